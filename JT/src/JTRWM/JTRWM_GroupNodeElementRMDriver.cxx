#include <JTRWM_GroupNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_GroupNodeElementRMDriver::NewEmpty() const
{
    return new JTE_GroupNodeElement();
}

void JTRWM_GroupNodeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseNodeElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_GroupNodeElement& anElement = JTRWM_Cast<JTE_GroupNodeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    ParseRefs (theBuffer, theParser, anElement.Children);
}

} // namespace internal
} // namespace velto
