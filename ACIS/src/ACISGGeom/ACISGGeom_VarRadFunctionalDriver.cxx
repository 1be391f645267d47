/*
 * Obtains a radius law by converting the source's own radius curve through the generator, instead
 * of building a linear one. The curve is passed on as converted, with no scaling here.
 */
#include <ACISGGeom_VarRadFunctionalDriver.hxx>

#include <ACISGeom_VarRadFunctional.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom2d_BSplineCurve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_VarRadFunctionalDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_VarRadFunctional);
}

void ACISGGeom_VarRadFunctionalDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_VarRadFunctional& aRadius = static_cast<const ACISGeom_VarRadFunctional&> (*theSource);
    opencascade::handle<Standard_Transient> aLaw;
    if (!aRadius.radiusCurve.IsNull()) {
        theGenerator->Paste (aRadius.radiusCurve, aLaw, true);
    }
    // theResult becomes null when there is no radius curve or when its conversion is not a 2D
    // B-spline; this method adds no message in either case.
    theResult = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aLaw);
}

} // namespace internal
} // namespace velto
