/*
 * Turns a Geom_Circle into a CIRCLE node placed by centre, normal and X axis. Location and radius
 * are checked before the node is made, so a bad circle is reported and theResult stays untouched.
 */
#include <ParaWGGeom_CircleDriver.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_CIRCLE.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>

#include <Geom_Circle.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ParaWGGeom_CircleDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom_Circle);
}

void ParaWGGeom_CircleDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                     opencascade::handle<Standard_Transient>&       theResult,
                                     Base_GeneratorV2*                              theGenerator) const
{
    typedef ParaWGGeom_GeometryDriverHelper Helper;
    const opencascade::handle<Geom_Circle> aCircle = opencascade::handle<Geom_Circle>::DownCast (theSource);
    // A gp_Ax2 is right-handed by construction, so the normal and the X axis fix the Y axis too,
    // and no handedness has to be handled here.
    const gp_Ax2&                          aFrame  = aCircle->Position();
    if (!Helper::IsFinite (aFrame.Location().XYZ()) || !Helper::IsFinite (aCircle->Radius())) {
        Helper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    const double                      c     = theGenerator->UnitCoef();
    const opencascade::handle<CIRCLE> aNode = new CIRCLE();
    aNode->centre    = Helper::ToLength (aFrame.Location().XYZ(), c);
    // Directions are unit vectors and take no unit coefficient.
    aNode->normal    = Helper::ToVector (aFrame.Direction().XYZ());
    aNode->x_axis    = Helper::ToVector (aFrame.XDirection().XYZ());
    // Lengths are divided by the coefficient: with c = 1000, a radius of 25 becomes 0.025.
    aNode->radius    = aCircle->Radius() / c;
    aNode->tolerance = ParaBase::THE_NULL_REAL;
    theResult        = aNode;
    ParaWGGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
