#include <JTRWM_DrawStyleAttributeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_DrawStyleAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_DrawStyleAttributeElementRMDriver::NewEmpty() const
{
    return new JTE_DrawStyleAttributeElement();
}

void JTRWM_DrawStyleAttributeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseAttributeDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_DrawStyleAttributeElement& anElement = JTRWM_Cast<JTE_DrawStyleAttributeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    theParser.Parse (theBuffer, anElement.DataFlags);
    if (aVersion < 900) {
        anElement.DataFlags = static_cast<unsigned char> (anElement.DataFlags | 0x08);
        if (aVersion > 800) {
            short aStyleVersion = 0;
            theParser.Parse (theBuffer, aStyleVersion);
            if (aStyleVersion == 1) {
                theParser.Parse (theBuffer, anElement.DataFlags);
            }
        }
    }
}

} // namespace internal
} // namespace velto
