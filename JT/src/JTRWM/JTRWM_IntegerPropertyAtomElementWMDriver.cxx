#include <JTRWM_IntegerPropertyAtomElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_IntegerPropertyAtomElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_IntegerPropertyAtomElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BasePropertyAtomDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_IntegerPropertyAtomElement& anElement = JTRWM_WriteCast<JTE_IntegerPropertyAtomElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber2 (theFormatter, theStream);
    aFormatter.Format (anElement.Value, theStream);
}

} // namespace internal
} // namespace velto
