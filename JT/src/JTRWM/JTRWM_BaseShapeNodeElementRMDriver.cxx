/*
 * Extends the base node reader with the boxes, area, count ranges, size and compression level of a
 * shape node. The base Paste runs first because the node data precedes these fields in the buffer.
 */
#include <JTRWM_BaseShapeNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_BaseShapeNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_BaseShapeNodeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseNodeElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_BaseShapeNodeElement& anElement = JTRWM_Cast<JTE_BaseShapeNodeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    // From version 1000 on TransformedBox is not read and keeps its earlier value.
    if (aVersion < 1000) {
        theParser.Parse (theBuffer, anElement.TransformedBox);
    }
    theParser.Parse (theBuffer, anElement.UntransformedBox);
    theParser.Parse (theBuffer, anElement.Area);
    // Each pointer leads to two ints, so six are read in the order vertex pair, node pair, polygon
    // pair.
    for (int* aRange : {anElement.VertexCountRange, anElement.NodeCountRange, anElement.PolygonCountRange}) {
        theParser.Parse (theBuffer, aRange[0]);
        theParser.Parse (theBuffer, aRange[1]);
    }
    theParser.Parse (theBuffer, anElement.Size);
    theParser.Parse (theBuffer, anElement.CompressionLevel);
}

} // namespace internal
} // namespace velto
