/*
 * Turns a Geom_CylindricalSurface into a CYLINDER node inside a ParaWGGeom_Surface wrapper. The
 * node takes position, axis and radius, while the wrapper takes the parameter scales and the mark
 * that pcurves cannot be used. Location and radius are checked before anything is built.
 */
#include <ParaWGGeom_CylindricalSurfaceDriver.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_CYLINDER.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGGeom_Surface.hxx>

#include <Geom_CylindricalSurface.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ParaWGGeom_CylindricalSurfaceDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom_CylindricalSurface);
}

void ParaWGGeom_CylindricalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    typedef ParaWGGeom_GeometryDriverHelper Helper;
    const opencascade::handle<Geom_CylindricalSurface> aSurface = opencascade::handle<Geom_CylindricalSurface>::DownCast (theSource);
    const gp_Ax3&                   aFrame   = aSurface->Position();
    const bool                      isDirect = Helper::IsDirect (aFrame);
    const double                    c        = theGenerator->UnitCoef();
    // The U parameter is an angle and keeps the scale 1.0; V needs this factor. With c = 1000, a
    // radius of 5 becomes 0.005 and a V of 20 becomes 0.02.
    const double                    r        = 1.0 / c;
    if (!Helper::IsFinite (aFrame.Location().XYZ()) || !Helper::IsFinite (aSurface->Radius())) {
        Helper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    const opencascade::handle<CYLINDER> aNode = new CYLINDER();
    aNode->pvec   = Helper::ToLength (aFrame.Location().XYZ(), c);
    aNode->axis   = Helper::ToVector (aFrame.Direction().XYZ());
    aNode->radius = aSurface->Radius() / c;
    aNode->x_axis = Helper::ToVector (aFrame.XDirection().XYZ());
    // The V parameter is a length along the axis.
    const opencascade::handle<ParaWGGeom_Surface> aWrapper = new ParaWGGeom_Surface (aNode, 1.0, r);
    // Axis and X axis alone cannot tell a left-handed frame from a right-handed one. The reversed
    // sense keeps the direction of the surface normal.
    aNode->sense = isDirect ? '+' : '-';
    // In a left-handed frame U turns the other way about the axis, so the kernel's pcurves no
    // longer fit the node. A mark already on the wrapper is kept.
    aWrapper->SetPCurvesUnusable (aWrapper->IsPCurvesUnusable() || !isDirect);
    theResult = aWrapper;
    ParaWGGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
