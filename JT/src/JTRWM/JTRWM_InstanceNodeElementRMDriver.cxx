#include <JTRWM_InstanceNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_InstanceNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_InstanceNodeElementRMDriver::NewEmpty() const
{
    return new JTE_InstanceNodeElement();
}

void JTRWM_InstanceNodeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseNodeElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_InstanceNodeElement& anElement = JTRWM_Cast<JTE_InstanceNodeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    int anId = 0;
    theParser.Parse (theBuffer, anId);
    anElement.Child = JTBase_ElementRef::FromKey (anId);
}

} // namespace internal
} // namespace velto
