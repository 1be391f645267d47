#include <JTRWM_JTObjectReferencePropertyAtomElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_JTObjectReferencePropertyAtomElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_JTObjectReferencePropertyAtomElementRMDriver::NewEmpty() const
{
    return new JTE_JTObjectReferencePropertyAtomElement();
}

void JTRWM_JTObjectReferencePropertyAtomElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BasePropertyAtomDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_JTObjectReferencePropertyAtomElement& anElement = JTRWM_Cast<JTE_JTObjectReferencePropertyAtomElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    theParser.Parse (theBuffer, anElement.ReferencedObjectId);
}

} // namespace internal
} // namespace velto
