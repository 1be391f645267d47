/*
 * Reads the vertex shape part of a node, after the base shape node part, in one of three layouts
 * picked by file version: from 1000, from 900 to 999, and below 900.
 */
#include <JTRWM_VertexShapeNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PolylineSetShapeNodeElement.hxx>
#include <JTE_TriStripSetShapeNodeElement.hxx>
#include <JTE_VertexShapeNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_VertexShapeNodeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseShapeNodeElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_VertexShapeNodeElement& anElement = JTRWM_Cast<JTE_VertexShapeNodeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    if (aVersion > 999) {
        ParseVersionNumber (theBuffer, theParser);
        anElement.VertexBindings.Parse (theBuffer, theParser);
    } else if (aVersion > 899) {
        short aShapeVersion = 0;
        theParser.Parse (theBuffer, aShapeVersion);
        anElement.VertexBindings.Parse (theBuffer, theParser);
        anElement.QuantizationParameters.Parse (theBuffer, theParser);
        // From shape version 2 the bindings come a second time. They go into a throwaway object
        // just to move the buffer past them; the first copy is the one kept.
        if (aShapeVersion >= 2) {
            JTE_VertexBindings aRepeated;
            aRepeated.Parse (theBuffer, theParser);
        }
    } else if (HasBinding81 (anElement, aVersion)) {
        anElement.Binding81.Parse (theBuffer, theParser);
        anElement.QuantizationParameters.Parse (theBuffer, theParser);
        // Remembered so that the writer can emit the record again.
        anElement.HasBinding81 = true;
    }
}

bool JTRWM_VertexShapeNodeElementRMDriver::HasBinding81 (const JTE_VertexShapeNodeElement& theElement, int theVersion)
{
    // The casts also accept derived types. At version 800 a tri-strip set has the record and a
    // plain vertex shape node does not; at 801 both do.
    return dynamic_cast<const JTE_TriStripSetShapeNodeElement*> (&theElement) != nullptr
        || dynamic_cast<const JTE_PolylineSetShapeNodeElement*> (&theElement) != nullptr || theVersion > 800;
}

} // namespace internal
} // namespace velto
