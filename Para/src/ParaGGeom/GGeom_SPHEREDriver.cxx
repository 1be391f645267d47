/*
 * Builds a kernel sphere on the node's own frame, or on the global Z axis when the node has no
 * x_axis. In the second case the wrapper is marked so that curves given in the sphere's parameters
 * are refused. The sense is applied last, by GGeom_SurfaceDriver::Paste.
 */
#include <GGeom_SPHEREDriver.hxx>

#include <ParaSchema_SPHERE.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_SphericalSurface.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_SPHEREDriver::GetSourceType()
{
    return STANDARD_TYPE (SPHERE);
}

void GGeom_SPHEREDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                opencascade::handle<Standard_Transient>&       theResult,
                                Base_GeneratorV2*                              theGenerator) const
{
    const SPHERE& aSphere   = static_cast<const SPHERE&> (*theSource);
    const double  aCoef     = theGenerator->UnitCoef();
    CheckAxes (theSource, "SPHERE", "axis", aSphere.axis, &aSphere.x_axis, theGenerator);
    const bool    isDefault = !HasXAxis (aSphere.x_axis);
    // Without an x_axis the sphere stands on the global Z axis: its own axis
    // alone gives no parametrisation the file's pcurves could follow.
    const gp_Ax3 aFrame =
        isDefault ? gp_Ax3 (Point (aSphere.centre, aCoef), gp::DZ())
                  : gp_Ax3 (Point (aSphere.centre, aCoef), Direction (aSphere.axis), Direction (aSphere.x_axis));
    // The kernel sphere rejects a negative radius, so the sign is dropped: -2 gives a sphere of
    // radius 2. No parameter scales are passed, unlike for the plane, because both sphere
    // parameters are angles.
    const opencascade::handle<BaseGGeom_Surface> aWrapper =
        new BaseGGeom_Surface (new Geom_SphericalSurface (aFrame, std::fabs (Length (aSphere.radius, aCoef))));
    aWrapper->SetPCurvesUnusable (isDefault);
    theResult = aWrapper;
    GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
