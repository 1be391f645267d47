/*
 * Reads the base part of a node: a version number or an object id, then the node flags and the
 * attribute references. ParseRefs turns a counted list of ids into keyed references; it is static
 * and public, so other drivers can read their own lists with it.
 */
#include <JTRWM_BaseNodeElementRMDriver.hxx>

#include <JTBase_DataParser.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTE_BaseNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_BaseNodeElementRMDriver::NewEmpty() const
{
    return new JTE_BaseNodeElement();
}

void JTRWM_BaseNodeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTBase_ElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_BaseNodeElement& anElement = JTRWM_Cast<JTE_BaseNodeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    // One or the other, unlike the attribute and light drivers: 810 takes only an id, 950 only a
    // version number.
    if (aVersion > 899) {
        ParseVersionNumber (theBuffer, theParser);
    } else {
        int anId = -1;
        theParser.Parse (theBuffer, anId);
        anElement.SetObjectId (anId);
    }
    theParser.Parse (theBuffer, anElement.NodeFlags);
    JTRWM_BaseNodeElementRMDriver::ParseRefs (theBuffer, theParser, anElement.Attributes);
}

void JTRWM_BaseNodeElementRMDriver::ParseRefs (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, JTBase_ElementRefs& theRefs)
{
    int aCount = 0;
    theParser.Parse (theBuffer, aCount);
    if (aCount < 0) {
        return;
    }
    // The count comes from the file, so it is checked against the size of one id before resize
    // allocates for it.
    JTBase_DataParser::CheckCount (theBuffer, aCount, sizeof (int));
    theRefs.resize (static_cast<size_t> (aCount));
    for (JTBase_ElementRef& aRef : theRefs) {
        int anId = 0;
        theParser.Parse (theBuffer, anId);
        aRef = JTBase_ElementRef::FromKey (anId);
    }
}

} // namespace internal
} // namespace velto
