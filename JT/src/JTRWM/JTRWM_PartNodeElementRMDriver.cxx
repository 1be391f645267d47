/*
 * Reads a part node as meta data node data, then a version number, then one reserved value. Each
 * step advances the same buffer, so the order of calls is the file layout.
 */
#include <JTRWM_PartNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PartNodeElementRMDriver::NewEmpty() const
{
    return new JTE_PartNodeElement();
}

void JTRWM_PartNodeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_MetaDataNodeElementRMDriver::Paste (theBuffer, theParser, theElement);
    ParseVersionNumber (theBuffer, theParser, true);
    // Reserved is kept in the element because the write driver emits it again.
    theParser.Parse (theBuffer, JTRWM_Cast<JTE_PartNodeElement> (theElement).Reserved);
}

} // namespace internal
} // namespace velto
