#include <JTRWM_XTBRepElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_XTBRepElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_XTBRepElementRMDriver::NewEmpty() const
{
    return new JTE_XTBRepElement();
}

void JTRWM_XTBRepElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTRWM_Cast<JTE_XTBRepElement> (theElement).Body.Parse (theBuffer, theParser);
}

} // namespace internal
} // namespace velto
