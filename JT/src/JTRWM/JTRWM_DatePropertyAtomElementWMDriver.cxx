#include <JTRWM_DatePropertyAtomElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_DatePropertyAtomElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_DatePropertyAtomElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BasePropertyAtomDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_DatePropertyAtomElement& anElement = JTRWM_WriteCast<JTE_DatePropertyAtomElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber2 (theFormatter, theStream);
    anElement.Value.Format (theFormatter, theStream);
}

} // namespace internal
} // namespace velto
