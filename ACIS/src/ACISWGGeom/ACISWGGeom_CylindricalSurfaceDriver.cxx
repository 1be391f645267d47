/*
 * Writes a kernel cylinder as the special case of a cone whose radius does not change along the
 * axis, leaving the construction to MakeCone.
 */
#include <ACISWGGeom_CylindricalSurfaceDriver.hxx>

#include <ACISWGGeom_GeometryDriverHelper.hxx>

namespace velto {
namespace internal {

void ACISWGGeom_CylindricalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                 opencascade::handle<Standard_Transient>&       theResult,
                                                 Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom_CylindricalSurface>& aCylinder = opencascade::handle<Geom_CylindricalSurface>::DownCast (theSource);
    const gp_Ax3&                                       aFrame    = aCylinder->Position();
    // Sine 0 and cosine 1 stand for half-angle 0. Centre and radius go in as kernel lengths;
    // scaling them here would apply the factor twice.
    theResult = ACISWGGeom_GeometryDriverHelper::MakeCone (aFrame, aFrame.Location().XYZ(), aCylinder->Radius(), 0.0, 1.0, theGenerator);
}

} // namespace internal
} // namespace velto
