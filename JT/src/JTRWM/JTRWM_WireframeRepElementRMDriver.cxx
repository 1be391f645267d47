#include <JTRWM_WireframeRepElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_WireframeRepElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_WireframeRepElementRMDriver::NewEmpty() const
{
    return new JTE_WireframeRepElement();
}

void JTRWM_WireframeRepElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTRWM_Cast<JTE_WireframeRepElement> (theElement).Body.Parse (theBuffer, theParser);
}

} // namespace internal
} // namespace velto
