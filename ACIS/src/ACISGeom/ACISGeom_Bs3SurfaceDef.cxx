/*
 * Holds one inline spline surface, with a degree, closure, singularity, knots and multiplicities
 * for each direction, and leaves its stream format to ACISGeom_BSplineTools. A new object is
 * "nullbs" with null arrays; its rational type starts as "both", a value that matters in the file
 * for "nurbs" only.
 */
#include <ACISGeom_Bs3SurfaceDef.hxx>

#include <ACISGeom_BSplineTools.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISGeom_Bs3SurfaceDef, Standard_Transient)

ACISGeom_Bs3SurfaceDef::ACISGeom_Bs3SurfaceDef()
    : kind (ACISGeom::Spline_Nullbs),
      uDegree (0),
      vDegree (0),
      rationalType (ACISGeom::SplineRationalType_Both),
      uClosure (ACISGeom::Closure_Unset),
      vClosure (ACISGeom::Closure_Unset),
      uSingularity (ACISGeom::Singularity_None),
      vSingularity (ACISGeom::Singularity_None)
{
}

ACISGeom_Bs3SurfaceDef::~ACISGeom_Bs3SurfaceDef() {}

void ACISGeom_Bs3SurfaceDef::Read (std::istream& theStream, ACISBase_Parser* theParser)
{
    ACISGeom_BSplineTools::Read (theStream, theParser, *this);
}

void ACISGeom_Bs3SurfaceDef::Write (std::ostream& theStream, ACISBase_Formatter* theFormatter) const
{
    ACISGeom_BSplineTools::Write (*this, theFormatter, theStream);
}

} // namespace internal
} // namespace velto
