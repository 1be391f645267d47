/*
 * Holds one inline 3D spline curve; ACISGeom_BSplineTools does the reading and writing, choosing
 * the 3D overload from the type of the object passed. A new object has degree 0, null arrays and
 * the kind "nullbs", which means no curve.
 */
#include <ACISGeom_Bs3CurveDef.hxx>

#include <ACISGeom_BSplineTools.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISGeom_Bs3CurveDef, Standard_Transient)

ACISGeom_Bs3CurveDef::ACISGeom_Bs3CurveDef()
    : kind (ACISGeom::Spline_Nullbs), degree (0), closure (ACISGeom::Closure_Unset)
{
}

ACISGeom_Bs3CurveDef::~ACISGeom_Bs3CurveDef() {}

void ACISGeom_Bs3CurveDef::Read (std::istream& theStream, ACISBase_Parser* theParser)
{
    ACISGeom_BSplineTools::Read (theStream, theParser, *this);
}

void ACISGeom_Bs3CurveDef::Write (std::ostream& theStream, ACISBase_Formatter* theFormatter) const
{
    ACISGeom_BSplineTools::Write (*this, theFormatter, theStream);
}

} // namespace internal
} // namespace velto
