/*
 * Turns a kernel plane into an ACIS plane inside a surface wrapper that also carries the scale of
 * its parameters.
 */
#include <ACISWGGeom_PlaneDriver.hxx>

#include <ACISGeom_Plane.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>
#include <ACISWGGeom_Surface.hxx>

namespace velto {
namespace internal {

void ACISWGGeom_PlaneDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom_Plane>& aPlane = opencascade::handle<Geom_Plane>::DownCast (theSource);
    const gp_Ax3& aFrame = aPlane->Position();
    opencascade::handle<ACISGeom_PlaneDef> aDef = new ACISGeom_PlaneDef();
    aDef->rootPoint  = aFrame.Location().XYZ() * ACISWGGeom_GeometryDriverHelper::LengthFactor (theGenerator);
    // In a left-handed frame X × Y is opposite to the main direction: X (1, 0, 0) and Y (0, -1, 0)
    // give (0, 0, -1) where the direction is (0, 0, 1), hence the reversal.
    aDef->normal     = ACISWGGeom_GeometryDriverHelper::IsRightHanded (aFrame) ? aFrame.Direction().XYZ() : aFrame.Direction().Reversed().XYZ();
    aDef->uDirection = aFrame.XDirection().XYZ();
    // The normal chosen above already makes normal × u the kernel's Y, so v needs no reversal of
    // its own.
    aDef->reverseV   = false;
    opencascade::handle<ACISGeom_Plane> aSurface = new ACISGeom_Plane();
    aSurface->definition = aDef;
    // Plane parameters are lengths: they follow the root into the file's unit
    // (pcurves reach a plane through an offset of it).
    const double aFactor = ACISWGGeom_GeometryDriverHelper::LengthFactor (theGenerator);
    const opencascade::handle<ACISWGGeom_Surface> aWrapper = new ACISWGGeom_Surface (aSurface);
    // With a factor of 10 the kernel's (2, 3) becomes (20, 30).
    aWrapper->myUScale = aFactor;
    aWrapper->myVScale = aFactor;
    theResult          = aWrapper;
}

} // namespace internal
} // namespace velto
