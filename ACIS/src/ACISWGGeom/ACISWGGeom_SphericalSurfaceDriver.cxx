/*
 * Turns a kernel sphere into a wrapped ACIS sphere, expressing the handedness of its frame through
 * the radius sign and the v flag while the pole keeps its direction.
 */
#include <ACISWGGeom_SphericalSurfaceDriver.hxx>

#include <ACISGeom_Sphere.hxx>
#include <ACISGeom_SphereDef.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>
#include <ACISWGGeom_Surface.hxx>

namespace velto {
namespace internal {

void ACISWGGeom_SphericalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                               opencascade::handle<Standard_Transient>&       theResult,
                                               Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom_SphericalSurface>& aSphere = opencascade::handle<Geom_SphericalSurface>::DownCast (theSource);
    const gp_Ax3& aFrame  = aSphere->Position();
    const double  aFactor = ACISWGGeom_GeometryDriverHelper::LengthFactor (theGenerator);
    const bool    isRight = ACISWGGeom_GeometryDriverHelper::IsRightHanded (aFrame);
    opencascade::handle<ACISGeom_SphereDef> aDef = new ACISGeom_SphereDef();
    aDef->centre           = aFrame.Location().XYZ() * aFactor;
    aDef->uOriginDirection = aFrame.XDirection().XYZ();
    aDef->poleDirection    = aFrame.Direction().XYZ();
    // A left-handed frame turns the kernel's normal inwards, which ACIS states by a negative
    // radius: 5 with a factor of 10 becomes -50.
    aDef->radius           = (isRight ? 1.0 : -1.0) * aSphere->Radius() * aFactor;
    // The angle about the pole then runs the other way too, so this flag and the radius sign must
    // change together.
    aDef->reverseV         = !isRight;
    opencascade::handle<ACISGeom_Sphere> aSurface = new ACISGeom_Sphere();
    aSurface->definition = aDef;
    theResult = new ACISWGGeom_Surface (aSurface);
}

} // namespace internal
} // namespace velto
