/*
 * Holds one inline 2D spline curve and hands its reading and writing to ACISGeom_BSplineTools,
 * passing itself as the object to fill or to put out. A new object is "nullbs" with null arrays,
 * so it stands for no curve until its fields are set.
 */
#include <ACISGeom_Bs2CurveDef.hxx>

#include <ACISGeom_BSplineTools.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISGeom_Bs2CurveDef, Standard_Transient)

ACISGeom_Bs2CurveDef::ACISGeom_Bs2CurveDef()
    : kind (ACISGeom::Spline_Nullbs), degree (0), closure (ACISGeom::Closure_Unset)
{
}

ACISGeom_Bs2CurveDef::~ACISGeom_Bs2CurveDef() {}

void ACISGeom_Bs2CurveDef::Read (std::istream& theStream, ACISBase_Parser* theParser)
{
    ACISGeom_BSplineTools::Read (theStream, theParser, *this);
}

void ACISGeom_Bs2CurveDef::Write (std::ostream& theStream, ACISBase_Formatter* theFormatter) const
{
    ACISGeom_BSplineTools::Write (*this, theFormatter, theStream);
}

} // namespace internal
} // namespace velto
