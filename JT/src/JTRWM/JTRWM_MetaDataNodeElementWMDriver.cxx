/*
 * Writes a metadata node as the group node data and a version number, with nothing after it.
 */
#include <JTRWM_MetaDataNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_MetaDataNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_MetaDataNodeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_GroupNodeElementWMDriver::Paste (theElement, theFormatter, theStream);
    // The number follows the group data because the reader parses the group part first.
    FormatVersionNumber (theFormatter, theStream, true);
}

} // namespace internal
} // namespace velto
