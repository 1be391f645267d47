#include <GGeom_CONEDriver.hxx>

#include <ParaSchema_CONE.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_ConicalSurface.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_CONEDriver::GetSourceType()
{
    return STANDARD_TYPE (CONE);
}

void GGeom_CONEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                              opencascade::handle<Standard_Transient>&       theResult,
                              Base_GeneratorV2*                              theGenerator) const
{
    const CONE&  aCone     = static_cast<const CONE&> (*theSource);
    const double aCoef     = theGenerator->UnitCoef();
    bool         isDefault = false;
    const gp_Ax3 aFrame    = SurfaceFrame (aCone.pvec, aCone.axis, aCone.x_axis, aCoef, isDefault);
    const double anAngle   = std::atan (aCone.sin_half_angle / aCone.cos_half_angle);
    const double aVScale   = aCoef / aCone.cos_half_angle;
    if (!std::isfinite (anAngle) || !std::isfinite (aVScale)) {
        throw Standard_ConstructionError ("XT geometry: a cone's half angle is not finite");
    }
    const opencascade::handle<BaseGGeom_Surface> aWrapper =
        new BaseGGeom_Surface (new Geom_ConicalSurface (aFrame, anAngle, std::fabs (Length (aCone.radius, aCoef))), 1.0, aVScale);
    aWrapper->SetPCurvesUnusable (isDefault);
    theResult = aWrapper;
    GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
