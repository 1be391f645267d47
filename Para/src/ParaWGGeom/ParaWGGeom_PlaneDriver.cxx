/*
 * Turns a kernel plane into a PLANE node wrapped with its parameter scales. The location is
 * divided by the length coefficient and the directions are copied; a location that is not finite
 * is reported and gives no result.
 */
#include <ParaWGGeom_PlaneDriver.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_PLANE.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGGeom_Surface.hxx>

#include <Geom_Plane.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ParaWGGeom_PlaneDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom_Plane);
}

void ParaWGGeom_PlaneDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    typedef ParaWGGeom_GeometryDriverHelper Helper;
    const opencascade::handle<Geom_Plane> aSurface = opencascade::handle<Geom_Plane>::DownCast (theSource);
    const gp_Ax3&                   aFrame   = aSurface->Position();
    // With X = (1, 0, 0), Y = (0, 1, 0) and main direction (0, 0, -1), the product is -1 and the
    // frame is left-handed.
    const bool                      isDirect = Helper::IsDirect (aFrame);
    const double                    c        = theGenerator->UnitCoef();
    const double                    r        = 1.0 / c;
    if (!Helper::IsFinite (aFrame.Location().XYZ())) {
        Helper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    const opencascade::handle<PLANE> aNode = new PLANE();
    aNode->pvec   = Helper::ToLength (aFrame.Location().XYZ(), c);
    aNode->normal = Helper::ToVector (aFrame.Direction().XYZ());
    aNode->x_axis = Helper::ToVector (aFrame.XDirection().XYZ());
    // Plane parameters are lengths.
    const opencascade::handle<ParaWGGeom_Surface> aWrapper = new ParaWGGeom_Surface (aNode, r, r);
    aNode->sense = isDirect ? '+' : '-';
    // The node receives a normal and an X axis but no Y direction, so a left-handed frame's V
    // direction is lost and its pcurves cannot be mapped. The "or" keeps a flag that is already
    // set.
    aWrapper->SetPCurvesUnusable (aWrapper->IsPCurvesUnusable() || !isDirect);
    theResult = aWrapper;
    ParaWGGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
