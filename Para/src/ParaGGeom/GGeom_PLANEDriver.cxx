/*
 * Builds a kernel plane from the node's frame, scales its origin and both parameters by the unit
 * coefficient, and leaves the node's sense to GGeom_SurfaceDriver::Paste.
 */
#include <GGeom_PLANEDriver.hxx>

#include <ParaSchema_PLANE.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_Plane.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_PLANEDriver::GetSourceType()
{
    return STANDARD_TYPE (PLANE);
}

void GGeom_PLANEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                               opencascade::handle<Standard_Transient>&       theResult,
                               Base_GeneratorV2*                              theGenerator) const
{
    const PLANE& aPlane    = static_cast<const PLANE&> (*theSource);
    const double aCoef     = theGenerator->UnitCoef();
    CheckAxes (theSource, "PLANE", "normal", aPlane.normal, &aPlane.x_axis, theGenerator);
    bool         isDefault = false;
    const gp_Ax3 aFrame    = SurfaceFrame (aPlane.pvec, aPlane.normal, aPlane.x_axis, aCoef, isDefault);
    const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (new Geom_Plane (aFrame), aCoef, aCoef);
    // isDefault comes back from SurfaceFrame. Once it marks the wrapper, GGeom_SPCURVEDriver
    // refuses curves given on this plane instead of reading them against another parametrisation.
    aWrapper->SetPCurvesUnusable (isDefault);
    theResult = aWrapper;
    // The wrapper has to be in theResult by now, as the base flips its normal flag there.
    GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
