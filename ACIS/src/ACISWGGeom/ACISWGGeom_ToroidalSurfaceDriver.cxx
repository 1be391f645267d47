/*
 * Turns a kernel torus into a wrapped ACIS torus, with centre and radii in the file's unit and the
 * frame's handedness carried by the minor radius and the v flag.
 */
#include <ACISWGGeom_ToroidalSurfaceDriver.hxx>

#include <ACISGeom_Torus.hxx>
#include <ACISGeom_TorusDef.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>
#include <ACISWGGeom_Surface.hxx>

namespace velto {
namespace internal {

void ACISWGGeom_ToroidalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                              opencascade::handle<Standard_Transient>&       theResult,
                                              Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom_ToroidalSurface>& aTorus = opencascade::handle<Geom_ToroidalSurface>::DownCast (theSource);
    const gp_Ax3& aFrame  = aTorus->Position();
    const double  aFactor = ACISWGGeom_GeometryDriverHelper::LengthFactor (theGenerator);
    const bool    isRight = ACISWGGeom_GeometryDriverHelper::IsRightHanded (aFrame);
    opencascade::handle<ACISGeom_TorusDef> aDef = new ACISGeom_TorusDef();
    aDef->centre           = aFrame.Location().XYZ() * aFactor;
    aDef->normal           = aFrame.Direction().XYZ();
    aDef->majorRadius      = aTorus->MajorRadius() * aFactor;
    // The major radius stays positive and the minor one takes the sign, which turns the normal
    // into the tube: radii 5 and 2 in a left-handed frame with a factor of 10 give 50 and -20.
    aDef->minorRadius      = (isRight ? 1.0 : -1.0) * aTorus->MinorRadius() * aFactor;
    aDef->uOriginDirection = aFrame.XDirection().XYZ();
    // The angle about the axis turns the other way in such a frame, so the flag goes with the
    // sign.
    aDef->reverseV         = !isRight;
    opencascade::handle<ACISGeom_Torus> aSurface = new ACISGeom_Torus();
    aSurface->definition = aDef;
    // Torus parameters are angles, so no scale is set here, unlike for a plane.
    theResult = new ACISWGGeom_Surface (aSurface);
}

} // namespace internal
} // namespace velto
