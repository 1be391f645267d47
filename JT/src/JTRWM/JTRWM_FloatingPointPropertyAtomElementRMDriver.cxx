#include <JTRWM_FloatingPointPropertyAtomElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_FloatingPointPropertyAtomElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_FloatingPointPropertyAtomElementRMDriver::NewEmpty() const
{
    return new JTE_FloatingPointPropertyAtomElement();
}

void JTRWM_FloatingPointPropertyAtomElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BasePropertyAtomDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_FloatingPointPropertyAtomElement& anElement = JTRWM_Cast<JTE_FloatingPointPropertyAtomElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    theParser.Parse (theBuffer, anElement.Value);
}

} // namespace internal
} // namespace velto
