#include <JTRWM_IntegerPropertyAtomElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_IntegerPropertyAtomElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_IntegerPropertyAtomElementRMDriver::NewEmpty() const
{
    return new JTE_IntegerPropertyAtomElement();
}

void JTRWM_IntegerPropertyAtomElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BasePropertyAtomDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_IntegerPropertyAtomElement& anElement = JTRWM_Cast<JTE_IntegerPropertyAtomElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    theParser.Parse (theBuffer, anElement.Value);
}

} // namespace internal
} // namespace velto
