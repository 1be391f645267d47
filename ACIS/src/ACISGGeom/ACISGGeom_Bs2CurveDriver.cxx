/*
 * Hands a stored 2D B-spline to the shared PasteBs routine and publishes the curve only if one was
 * made.
 */
#include <ACISGGeom_Bs2CurveDriver.hxx>

#include <ACISGGeom_PasteBs.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>

#include <Geom2d_BSplineCurve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_Bs2CurveDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_Bs2CurveDef);
}

void ACISGGeom_Bs2CurveDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    opencascade::handle<Geom2d_BSplineCurve> aCurve;
    // The final 1.0 leaves the poles unscaled: a pole at (0.5, 2) is a pair of surface parameters,
    // not lengths, so the unit coefficient must not reach it.
    acis::PasteBs (opencascade::handle<ACISGeom_Bs2CurveDef>::DownCast (theSource), theSource, aCurve, theGenerator, 1e-9, 1.0);
    if (!aCurve.IsNull()) {
        theResult = aCurve;
    }
}

} // namespace internal
} // namespace velto
