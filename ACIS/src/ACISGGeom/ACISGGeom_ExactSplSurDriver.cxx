/*
 * Routes an exact spline surface through the shared helper.
 */
#include <ACISGGeom_ExactSplSurDriver.hxx>

#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_ExactSplSur.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_ExactSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_ExactSplSur);
}

void ACISGGeom_ExactSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    // ACISGGeom_VoidSplSurTypedDriver fills the place that ACISGGeom_CylSplSurTypedDriver takes
    // for swept surfaces, so no surface is constructed in this method itself.
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_VoidSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
