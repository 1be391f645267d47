/*
 * Writes a part node in the order the read driver expects: meta data node data, version number,
 * reserved value.
 */
#include <JTRWM_PartNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_PartNodeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_MetaDataNodeElementWMDriver::Paste (theElement, theFormatter, theStream);
    FormatVersionNumber (theFormatter, theStream, true);
    // The stored value is written rather than a constant, so what was read survives a rewrite.
    theFormatter.DataFormatter().Format (JTRWM_WriteCast<JTE_PartNodeElement> (theElement).Reserved, theStream);
}

} // namespace internal
} // namespace velto
