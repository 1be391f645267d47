#include <JTRWM_JTBRepElementRMDriver.hxx>

#include <JTBRep_Model.hxx>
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
    JTE_JTBRepElement& anElement = JTRWM_Cast<JTE_JTBRepElement> (theElement);
    anElement.Parse (theBuffer, theParser);
    anElement.Model = std::make_shared<JTBRep_Model> (&anElement, theParser.Version());
}

} // namespace internal
} // namespace velto
