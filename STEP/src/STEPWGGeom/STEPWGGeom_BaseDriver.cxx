/*
 * Guards a conversion on both sides: a null source never reaches DoPaste, and the driver fills a
 * local handle that replaces the caller's result only when it is set. The generator may be null
 * here, so it is tested before the Fail is added.
 */
#include <STEPWGGeom_BaseDriver.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

void STEPWGGeom_BaseDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    if (theSource.IsNull()) {
        if (theGenerator) {
            theGenerator->AddFail (theSource, "Null entity");
        }
        return;
    }
    opencascade::handle<Standard_Transient> aResult;
    DoPaste (theSource, aResult, theGenerator);
    if (!aResult.IsNull()) {
        theResult = aResult;
    }
}

} // namespace internal
} // namespace velto
