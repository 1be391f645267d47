/*
 * Passes a kernel cone's frame, radius and half-angle to the shared MakeCone, after moving the
 * base circle off the apex where the reference radius vanishes.
 */
#include <ACISWGGeom_ConicalSurfaceDriver.hxx>

#include <ACISWGGeom_GeometryDriverHelper.hxx>

#include <cmath>

namespace velto {
namespace internal {

void ACISWGGeom_ConicalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                             opencascade::handle<Standard_Transient>&       theResult,
                                             Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom_ConicalSurface>& aCone = opencascade::handle<Geom_ConicalSurface>::DownCast (theSource);
    const gp_Ax3& aFrame  = aCone->Position();
    const double  anAngle = aCone->SemiAngle();
    const double  aSin    = std::sin (anAngle);
    const double  aCos    = std::cos (anAngle);
    // Centre and radius are local copies in kernel lengths, so the shift below leaves the kernel
    // cone alone; MakeCone does the scaling.
    gp_XYZ        aCentre = aFrame.Location().XYZ();
    double        aRadius = aCone->RefRadius();
    // A base of radius 0 would give a major axis of zero length and lose the X direction. For a
    // half-angle of 30 degrees, the circle one unit along the axis has radius tan 30° = 0.577.
    if (aRadius < 1e-7) {
        // The reference circle is the apex: base the cone one unit further.
        aCentre += aFrame.Direction().XYZ();
        aRadius = aSin > 0.0 ? std::tan (anAngle) : -std::tan (anAngle);
    }
    theResult = ACISWGGeom_GeometryDriverHelper::MakeCone (aFrame, aCentre, aRadius, aSin, aCos, theGenerator);
}

} // namespace internal
} // namespace velto
