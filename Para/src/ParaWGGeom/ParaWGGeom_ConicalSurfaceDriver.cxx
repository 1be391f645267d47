/*
 * Turns a Geom_ConicalSurface into a CONE node inside a ParaWGGeom_Surface wrapper. The node
 * carries the shape, and the wrapper carries the parameter scales and whether pcurves on the
 * surface can still be used. Two cases make them unusable: a negative half angle and a left-handed
 * frame.
 */
#include <ParaWGGeom_ConicalSurfaceDriver.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_CONE.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGGeom_Surface.hxx>

#include <Geom_ConicalSurface.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ParaWGGeom_ConicalSurfaceDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom_ConicalSurface);
}

void ParaWGGeom_ConicalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    typedef ParaWGGeom_GeometryDriverHelper Helper;
    const opencascade::handle<Geom_ConicalSurface> aSurface = opencascade::handle<Geom_ConicalSurface>::DownCast (theSource);
    const gp_Ax3&                   aFrame   = aSurface->Position();
    // A gp_Ax3 may be left-handed, which the node's axis and X axis alone cannot express.
    const bool                      isDirect = Helper::IsDirect (aFrame);
    const double                    c        = theGenerator->UnitCoef();
    const double                    r        = 1.0 / c;
    const double anAngle = aSurface->SemiAngle();
    if (!Helper::IsFinite (aFrame.Location().XYZ()) || !Helper::AreFinite ({aSurface->RefRadius(), anAngle})) {
        Helper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    // XT cones open along their axis: a kernel cone that narrows along its
    // direction gets the opposite axis, and its parameters no longer map.
    const double                    aSign = anAngle < 0.0 ? -1.0 : 1.0;
    const opencascade::handle<CONE> aNode = new CONE();
    aNode->pvec           = Helper::ToLength (aFrame.Location().XYZ(), c);
    aNode->axis           = Helper::ToVector (aFrame.Direction().XYZ(), aSign);
    aNode->radius         = aSurface->RefRadius() / c;
    // The sign of the angle has already gone into the axis, so the sine is taken of its absolute
    // value; the cosine is the same for either sign. An angle of -0.5 gives an opposite axis, a
    // sine of about 0.479 and a cosine of about 0.878.
    aNode->sin_half_angle = std::sin (std::abs (anAngle));
    // This cosine also enters the V scale below. With c = 1000 and a cosine of 0.5, a kernel V of
    // 10 becomes 10 * 0.001 * 0.5 = 0.005 along the axis.
    aNode->cos_half_angle = std::cos (anAngle);
    aNode->x_axis         = Helper::ToVector (aFrame.XDirection().XYZ());
    // The kernel V runs along the generating line, the XT one along the axis.
    const opencascade::handle<ParaWGGeom_Surface> aWrapper = new ParaWGGeom_Surface (aNode, 1.0, r * aNode->cos_half_angle);
    aWrapper->SetPCurvesUnusable (anAngle < 0.0);
    aNode->sense = isDirect ? '+' : '-';
    // The old flag is kept in the test; without it a right-handed cone with a negative angle would
    // lose the mark set two lines above.
    aWrapper->SetPCurvesUnusable (aWrapper->IsPCurvesUnusable() || !isDirect);
    theResult = aWrapper;
    ParaWGGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
