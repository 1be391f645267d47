/*
 * Makes empty metadata nodes and reads them as group node data followed by a version number; no
 * further field is parsed here.
 */
#include <JTRWM_MetaDataNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_MetaDataNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_MetaDataNodeElementRMDriver::NewEmpty() const
{
    return new JTE_MetaDataNodeElement();
}

void JTRWM_MetaDataNodeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_GroupNodeElementRMDriver::Paste (theBuffer, theParser, theElement);
    // The metadata node writer also passes true as its last argument; the two calls have to agree.
    ParseVersionNumber (theBuffer, theParser, true);
}

} // namespace internal
} // namespace velto
