/*
 * Converts a spline surface that has no exact construction of its own. Passing the void typed
 * driver makes the helper skip the exact step, so theResult is filled from a full stored
 * approximation or stays as it was.
 */
#include <ACISGGeom_SplSurDriver.hxx>

#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_SplSur.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_SplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_SplSur);
}

void ACISGGeom_SplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_VoidSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
