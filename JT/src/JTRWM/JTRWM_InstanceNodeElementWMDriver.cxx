#include <JTRWM_InstanceNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_InstanceNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_InstanceNodeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseNodeElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_InstanceNodeElement& anElement = JTRWM_WriteCast<JTE_InstanceNodeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    aFormatter.Format (anElement.Child, theStream);
}

} // namespace internal
} // namespace velto
