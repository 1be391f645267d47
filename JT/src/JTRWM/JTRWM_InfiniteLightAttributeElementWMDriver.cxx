#include <JTRWM_InfiniteLightAttributeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_InfiniteLightAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_InfiniteLightAttributeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseLightDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_InfiniteLightAttributeElement& anElement = JTRWM_WriteCast<JTE_InfiniteLightAttributeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    aFormatter.Format (anElement.Direction, theStream);
    FormatTrailer (theFormatter, theStream, anElement);
}

} // namespace internal
} // namespace velto
