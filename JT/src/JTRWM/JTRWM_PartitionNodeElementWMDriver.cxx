/*
 * Writes a partition node field by field, after the group node data, in the order the read driver
 * consumes it. The target version held by the formatter selects the layout, whatever version the
 * element came from.
 */
#include <JTRWM_PartitionNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_PartitionNodeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_GroupNodeElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_PartitionNodeElement& anElement = JTRWM_WriteCast<JTE_PartitionNodeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    if (aVersion > 999) {
        // Targets from 1000 on get a version byte of 1; the cast matters because a plain 1 is an
        // int and could select a wider format.
        aFormatter.Format (static_cast<unsigned char> (1), theStream);
    }
    aFormatter.Format (anElement.PartitionFlags, theStream);
    aFormatter.Format (anElement.FileName, theStream);
    aFormatter.Format (anElement.TransformedBox, theStream);
    aFormatter.Format (anElement.Area, theStream);
    for (const int* aRange : {anElement.VertexCountRange, anElement.NodeCountRange, anElement.PolygonCountRange}) {
        aFormatter.Format (aRange[0], theStream);
        aFormatter.Format (aRange[1], theStream);
    }
    // The flags were written unchanged above, so this test must match the reader's: flags 1 writes
    // the box for version 900 but omits it for 1000.
    const bool hasUntransformed = aVersion > 999 ? (anElement.PartitionFlags & 1) == 0 : (anElement.PartitionFlags & 1) != 0;
    if (hasUntransformed) {
        aFormatter.Format (anElement.UntransformedBox, theStream);
    }
}

} // namespace internal
} // namespace velto
