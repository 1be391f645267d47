/*
 * Makes empty LWPA elements and reads the basic element data followed by a version number. Paste
 * takes nothing more from the buffer and sets no field of JTE_LWPAElement by name.
 */
#include <JTRWM_LWPAElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_LWPAElement.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_LWPAElementRMDriver::NewEmpty() const
{
    return new JTE_LWPAElement();
}

void JTRWM_LWPAElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    ParseVersionNumber (theBuffer, theParser);
}

} // namespace internal
} // namespace velto
