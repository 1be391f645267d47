#include <JTRWM_RangeLODNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_RangeLODNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_RangeLODNodeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_LODNodeElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_RangeLODNodeElement& anElement = JTRWM_WriteCast<JTE_RangeLODNodeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    aFormatter.FormatPODVector (anElement.RangeLimits, theStream);
    aFormatter.Format (anElement.Center, theStream);
}

} // namespace internal
} // namespace velto
