#include <JTRWM_FloatingPointPropertyAtomElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_FloatingPointPropertyAtomElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_FloatingPointPropertyAtomElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BasePropertyAtomDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_FloatingPointPropertyAtomElement& anElement = JTRWM_WriteCast<JTE_FloatingPointPropertyAtomElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber2 (theFormatter, theStream);
    aFormatter.Format (anElement.Value, theStream);
}

} // namespace internal
} // namespace velto
