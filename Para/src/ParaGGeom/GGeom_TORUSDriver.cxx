/*
 * Builds a kernel torus, or a surface of revolution when the major radius is negative, on the
 * frame taken from the node. Both radii are scaled before the choice is made. The wrapper is
 * marked when the frame is a default one, and GGeom_SurfaceDriver::Paste then applies the sense.
 */
#include <GGeom_TORUSDriver.hxx>

#include <ParaSchema_TORUS.hxx>

#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Standard_ConstructionError.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_TORUSDriver::GetSourceType()
{
    return STANDARD_TYPE (TORUS);
}

void GGeom_TORUSDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                               opencascade::handle<Standard_Transient>&       theResult,
                               Base_GeneratorV2*                              theGenerator) const
{
    const TORUS& aTorus    = static_cast<const TORUS&> (*theSource);
    const double aCoef     = theGenerator->UnitCoef();
    CheckAxes (theSource, "TORUS", "axis", aTorus.axis, &aTorus.x_axis, theGenerator);
    bool         isDefault = false;
    const gp_Ax3 aFrame    = SurfaceFrame (aTorus.centre, aTorus.axis, aTorus.x_axis, aCoef, isDefault);
    const double aMajor    = Length (aTorus.major_radius, aCoef);
    const double aMinor    = Length (aTorus.minor_radius, aCoef);
    opencascade::handle<Geom_Surface> aSurface;
    // The kernel torus refuses a negative major radius, so its sign picks the branch: 5 and 0 go
    // to Geom_ToroidalSurface, -1 goes to the lemon surface.
    if (aMajor >= 0.0) {
        aSurface = new Geom_ToroidalSurface (aFrame, aMajor, aMinor);
    } else {
        aSurface = MakeLemonToroidalSurface (aFrame, aMajor, aMinor);
        if (aSurface.IsNull()) {
            // Radii that give no lemon surface end the conversion with an exception, not with
            // AddFail, so theResult is never assigned here.
            throw Standard_ConstructionError ("XT geometry: a lemon torus whose radii make no surface");
        }
    }
    const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface);
    aWrapper->SetPCurvesUnusable (isDefault);
    theResult = aWrapper;
    GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
