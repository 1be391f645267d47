/*
 * Makes empty LOD node elements and fills them from a buffer. The group node data comes first,
 * then a version number, then two reserved fields that exist just in files below version 1000.
 */
#include <JTRWM_LODNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_LODNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_LODNodeElementRMDriver::NewEmpty() const
{
    return new JTE_LODNodeElement();
}

void JTRWM_LODNodeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_GroupNodeElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_LODNodeElement& anElement = JTRWM_Cast<JTE_LODNodeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    // A version 905 file has both reserved fields here, while a version 1000 file ends after the
    // version number and the element keeps its initial values.
    if (aVersion < 1000) {
        theParser.DataParser().ParsePODVector (theBuffer, anElement.ReservedFloats);
        theParser.Parse (theBuffer, anElement.ReservedInt);
    }
}

} // namespace internal
} // namespace velto
