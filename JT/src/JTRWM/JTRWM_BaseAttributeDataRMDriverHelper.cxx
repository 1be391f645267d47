/*
 * Reads the attribute fields straight into the element, with the file version deciding which of
 * them are present. The common element data must already be consumed, since reading goes on from
 * the buffer's current position.
 */
#include <JTRWM_BaseAttributeDataRMDriverHelper.hxx>

#include <JTBase_ElementRMDriver.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTE_BaseAttributeData.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_BaseAttributeDataRMDriverHelper::Parse (binary_memory_ibuffer&                     theBuffer,
                                                   const JTBase_EntityParser&                 theParser,
                                                   const opencascade::handle<JTBase_Element>& theElement)
{
    JTE_BaseAttributeData& anElement = JTRWM_Cast<JTE_BaseAttributeData> (theElement);
    const int              aVersion  = theParser.Version();
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser);
    if (aVersion < 900) {
        int anId = -1;
        theParser.Parse (theBuffer, anId);
        anElement.SetObjectId (anId);
    }
    theParser.Parse (theBuffer, anElement.StateFlags);
    theParser.Parse (theBuffer, anElement.FieldInhibitFlags);
    // Version 950, for example, reads neither the id above nor the final flags, which keep the
    // value they had before.
    if (aVersion > 999) {
        theParser.Parse (theBuffer, anElement.FieldFinalFlags);
    }
}

} // namespace internal
} // namespace velto
