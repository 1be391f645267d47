/*
 * Reads a point set shape node: vertex shape node data, a version number, the area factor and, in
 * some files, a further set of vertex bindings.
 */
#include <JTRWM_PointSetShapeNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PointSetShapeNodeElement.hxx>
#include <JTE_VertexBindings.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PointSetShapeNodeElementRMDriver::NewEmpty() const
{
    return new JTE_PointSetShapeNodeElement();
}

void JTRWM_PointSetShapeNodeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_VertexShapeNodeElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_PointSetShapeNodeElement& anElement = JTRWM_Cast<JTE_PointSetShapeNodeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    unsigned char aPointVersion = ParseVersionNumber (theBuffer, theParser);
    theParser.Parse (theBuffer, anElement.AreaFactor);
    // The block needs a file version of 900 to 999 and a node version of at least 2: 950 with 2
    // reads it, 950 with 1 or 1000 with 2 does not.
    if (aVersion > 899 && aVersion < 1000 && aPointVersion >= 2) {
        JTE_VertexBindings aRepeated;
        // Parsed into a local just to move the buffer past it; the values are discarded.
        aRepeated.Parse (theBuffer, theParser);
    }
}

} // namespace internal
} // namespace velto
