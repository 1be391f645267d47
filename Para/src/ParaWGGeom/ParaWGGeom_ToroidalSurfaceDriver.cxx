/*
 * Writes a Geom_ToroidalSurface as a TORUS node held by a ParaWGGeom_Surface wrapper. Frame and
 * radii are checked first, lengths are then converted by the generator's unit coefficient, and the
 * base driver runs last, on the wrapper already in theResult.
 */
#include <ParaWGGeom_ToroidalSurfaceDriver.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_TORUS.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGGeom_Surface.hxx>

#include <Geom_ToroidalSurface.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ParaWGGeom_ToroidalSurfaceDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom_ToroidalSurface);
}

void ParaWGGeom_ToroidalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    typedef ParaWGGeom_GeometryDriverHelper Helper;
    const opencascade::handle<Geom_ToroidalSurface> aSurface = opencascade::handle<Geom_ToroidalSurface>::DownCast (theSource);
    const gp_Ax3&                   aFrame   = aSurface->Position();
    const bool                      isDirect = Helper::IsDirect (aFrame);
    const double                    c        = theGenerator->UnitCoef();
    // Tested before any node is made, so a non-finite centre or radius is reported and theResult
    // stays as the caller passed it.
    if (!Helper::IsFinite (aFrame.Location().XYZ()) || !Helper::AreFinite ({aSurface->MajorRadius(), aSurface->MinorRadius()})) {
        Helper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    const opencascade::handle<TORUS> aNode = new TORUS();
    aNode->centre       = Helper::ToLength (aFrame.Location().XYZ(), c);
    aNode->axis         = Helper::ToVector (aFrame.Direction().XYZ());
    // Radii are divided by the coefficient: with c = 1000, a radius of 50 is written as 0.05.
    // Directions carry no length and stay unscaled.
    aNode->major_radius = aSurface->MajorRadius() / c;
    aNode->minor_radius = aSurface->MinorRadius() / c;
    aNode->x_axis       = Helper::ToVector (aFrame.XDirection().XYZ());
    const opencascade::handle<ParaWGGeom_Surface> aWrapper = new ParaWGGeom_Surface (aNode, 1.0, 1.0);
    // The node receives no Y direction, so a left-handed frame shows only in the sense, and its
    // parameter curves are marked unusable.
    aNode->sense = isDirect ? '+' : '-';
    aWrapper->SetPCurvesUnusable (aWrapper->IsPCurvesUnusable() || !isDirect);
    theResult = aWrapper;
    ParaWGGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
