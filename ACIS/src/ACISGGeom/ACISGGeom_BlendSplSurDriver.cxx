/*
 * Passes the conversion straight to ACISGGeom_SplSurDriver, giving derived blend drivers a Paste
 * they can override or fall back on.
 */
#include <ACISGGeom_BlendSplSurDriver.hxx>

namespace velto {
namespace internal {

void ACISGGeom_BlendSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                         opencascade::handle<Standard_Transient>&       theResult,
                                         Base_GeneratorV2*                              theGenerator) const
{
    ACISGGeom_SplSurDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
