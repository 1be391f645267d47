/*
 * Converts an offset intcurve by forcing the stored-data route of ACISGGeom_IntCurDriver.
 */
#include <ACISGGeom_OffsetIntCurDriver.hxx>

#include <ACISGeom_OffsetIntCur.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_OffsetIntCurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_OffsetIntCur);
}

void ACISGGeom_OffsetIntCurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                          opencascade::handle<Standard_Transient>&       theResult,
                                          Base_GeneratorV2*                              theGenerator) const
{
    // The true argument skips the preference setting. A record whose level is ApproxLevel_None
    // still gives no result, and no fail is added on that path.
    TryApprox (theSource, theResult, theGenerator, true);
}

} // namespace internal
} // namespace velto
