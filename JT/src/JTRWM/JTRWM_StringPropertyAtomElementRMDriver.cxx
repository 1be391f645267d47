#include <JTRWM_StringPropertyAtomElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_StringPropertyAtomElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_StringPropertyAtomElementRMDriver::NewEmpty() const
{
    return new JTE_StringPropertyAtomElement();
}

void JTRWM_StringPropertyAtomElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BasePropertyAtomDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_StringPropertyAtomElement& anElement = JTRWM_Cast<JTE_StringPropertyAtomElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    theParser.DataParser().DoParseString (theBuffer, anElement.Value);
}

} // namespace internal
} // namespace velto
