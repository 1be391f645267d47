#include <JTRWM_DrawStyleAttributeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_DrawStyleAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_DrawStyleAttributeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseAttributeDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_DrawStyleAttributeElement& anElement = JTRWM_WriteCast<JTE_DrawStyleAttributeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    if (aVersion > 899) {
        aFormatter.Format (anElement.DataFlags, theStream);
        return;
    }
    aFormatter.Format (static_cast<unsigned char> (anElement.DataFlags & 0x07), theStream);
    if (aVersion > 800) {
        if ((anElement.DataFlags & 0xF0) != 0) {
            aFormatter.Format (static_cast<short> (1), theStream);
            aFormatter.Format (anElement.DataFlags, theStream);
        } else {
            aFormatter.Format (static_cast<short> (0), theStream);
        }
    }
}

} // namespace internal
} // namespace velto
