/*
 * Writes a LOD node as the group node data, a version number and, for targets below version 1000,
 * the two reserved fields. The sequence and the version limit are the same as in the LOD reader.
 */
#include <JTRWM_LODNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_LODNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_LODNodeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_GroupNodeElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_LODNodeElement& anElement = JTRWM_WriteCast<JTE_LODNodeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    // The target version decides, not the element: written as 1000, a node read from a 905 file
    // loses its reserved values.
    if (aVersion < 1000) {
        aFormatter.FormatPODVector (anElement.ReservedFloats, theStream);
        aFormatter.Format (anElement.ReservedInt, theStream);
    }
}

} // namespace internal
} // namespace velto
