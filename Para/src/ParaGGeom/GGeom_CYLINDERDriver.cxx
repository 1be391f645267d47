/*
 * Converts a cylinder node into a kernel cylinder in model units, wrapped with the scales that
 * take the file's parameters to the kernel's, and then runs the common surface step.
 */
#include <GGeom_CYLINDERDriver.hxx>

#include <ParaSchema_CYLINDER.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_CylindricalSurface.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_CYLINDERDriver::GetSourceType()
{
    return STANDARD_TYPE (CYLINDER);
}

void GGeom_CYLINDERDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  Base_GeneratorV2*                              theGenerator) const
{
    const CYLINDER& aCylinder = static_cast<const CYLINDER&> (*theSource);
    const double    aCoef     = theGenerator->UnitCoef();
    CheckAxes (theSource, "CYLINDER", "axis", aCylinder.axis, &aCylinder.x_axis, theGenerator);
    bool            isDefault = false;
    const gp_Ax3    aFrame    = SurfaceFrame (aCylinder.pvec, aCylinder.axis, aCylinder.x_axis, aCoef, isDefault);
    // U is an angle and stays as it is; V is a length and scales with the model, so with a
    // coefficient of 1000 a V of 0.05 becomes 50. The absolute value is there because the kernel
    // refuses a negative radius.
    const opencascade::handle<BaseGGeom_Surface> aWrapper =
        new BaseGGeom_Surface (new Geom_CylindricalSurface (aFrame, std::fabs (Length (aCylinder.radius, aCoef))), 1.0, aCoef);
    // The flag is filled by SurfaceFrame above, so it can only be read after that call.
    aWrapper->SetPCurvesUnusable (isDefault);
    theResult = aWrapper;
    GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
