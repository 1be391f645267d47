#include <JTRWM_JTBRepElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_JTBRepElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_JTBRepElementRMDriver::NewEmpty() const
{
    return new JTE_JTBRepElement();
}

void JTRWM_JTBRepElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTRWM_Cast<JTE_JTBRepElement> (theElement).Body.Parse (theBuffer, theParser);
}

} // namespace internal
} // namespace velto
