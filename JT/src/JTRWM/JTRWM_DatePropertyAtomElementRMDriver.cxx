#include <JTRWM_DatePropertyAtomElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_DatePropertyAtomElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_DatePropertyAtomElementRMDriver::NewEmpty() const
{
    return new JTE_DatePropertyAtomElement();
}

void JTRWM_DatePropertyAtomElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BasePropertyAtomDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_DatePropertyAtomElement& anElement = JTRWM_Cast<JTE_DatePropertyAtomElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    anElement.Value.Parse (theBuffer, theParser);
}

} // namespace internal
} // namespace velto
