/*
 * Makes and reads late loaded property atoms: base atom data, version number, segment id and
 * segment type, then up to two fields that depend on the file version. Fields absent from a
 * version keep the values the new element started with.
 */
#include <JTRWM_LateLoadedPropertyAtomElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_LateLoadedPropertyAtomElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_LateLoadedPropertyAtomElementRMDriver::NewEmpty() const
{
    return new JTE_LateLoadedPropertyAtomElement();
}

void JTRWM_LateLoadedPropertyAtomElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BasePropertyAtomDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_LateLoadedPropertyAtomElement& anElement = JTRWM_Cast<JTE_LateLoadedPropertyAtomElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    theParser.Parse (theBuffer, anElement.SegmentId);
    theParser.Parse (theBuffer, anElement.SegmentType);
    if (aVersion > 899) {
        theParser.Parse (theBuffer, anElement.PayloadObjectId);
    }
    // Version 899 has neither optional field, 900 to 999 have the payload id and the reserved
    // value, and 1000 upwards have the payload id alone. Reading one too many would shift
    // everything after it.
    if (aVersion > 899 && aVersion < 1000) {
        theParser.Parse (theBuffer, anElement.ReservedValue);
    }
}

} // namespace internal
} // namespace velto
