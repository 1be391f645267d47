#include <JTRWM_GroupNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_GroupNodeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseNodeElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_GroupNodeElement& anElement = JTRWM_WriteCast<JTE_GroupNodeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    FormatRefs (theFormatter, theStream, anElement.Children);
}

} // namespace internal
} // namespace velto
