/*
 * Reads a partition node by consuming fields in file order from one buffer. The file version and
 * the partition flags decide which optional fields are present. The write driver applies the same
 * tests, so both must change together.
 */
#include <JTRWM_PartitionNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PartitionNodeElementRMDriver::NewEmpty() const
{
    return new JTE_PartitionNodeElement();
}

void JTRWM_PartitionNodeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_GroupNodeElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_PartitionNodeElement& anElement = JTRWM_Cast<JTE_PartitionNodeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    // Versions from 1000 on carry this extra byte; it is read to advance the buffer, and its value
    // is dropped.
    if (aVersion > 999) {
        unsigned char aPartitionVersion = 0;
        theParser.Parse (theBuffer, aPartitionVersion);
    }
    theParser.Parse (theBuffer, anElement.PartitionFlags);
    theParser.DataParser().DoParseString (theBuffer, anElement.FileName);
    theParser.Parse (theBuffer, anElement.TransformedBox);
    theParser.Parse (theBuffer, anElement.Area);
    for (int* aRange : {anElement.VertexCountRange, anElement.NodeCountRange, anElement.PolygonCountRange}) {
        theParser.Parse (theBuffer, aRange[0]);
        theParser.Parse (theBuffer, aRange[1]);
    }
    // Bit 0 has opposite senses by version: with flags 0, version 1000 reads the box and version
    // 900 does not; with flags 1 it is the reverse.
    const bool hasUntransformed = aVersion > 999 ? (anElement.PartitionFlags & 1) == 0 : (anElement.PartitionFlags & 1) != 0;
    if (hasUntransformed) {
        theParser.Parse (theBuffer, anElement.UntransformedBox);
    }
}

} // namespace internal
} // namespace velto
