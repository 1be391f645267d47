/*
 * Prepares version dependent storage for point and polyline set elements, then lets the vertex
 * shape driver do the reading.
 */
#include <JTRWM_PointAndPolylineSetShapeLODElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PointAndPolylineSetShapeLODElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_PointAndPolylineSetShapeLODElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                                                              const JTBase_EntityParser&                 theParser,
                                                              const opencascade::handle<JTBase_Element>& theElement) const
{
    JTE_PointAndPolylineSetShapeLODElement& anElement = JTRWM_Cast<JTE_PointAndPolylineSetShapeLODElement> (theElement);
    // Drops this element's reference to any earlier data before the new object is allocated.
    anElement.Data.reset();
    // Version 899 gets DataV8 and 900 gets DataV9. The choice is made before the base Paste runs,
    // so that it already finds the matching object.
    if (theParser.Version() < 900) {
        anElement.Data = std::make_shared<JTE_VertexShapeLODElement::DataV8>();
    } else {
        anElement.Data = std::make_shared<JTE_PointAndPolylineSetShapeLODElement::DataV9>();
    }
    JTRWM_VertexShapeLODElementRMDriver::Paste (theBuffer, theParser, theElement);
}

} // namespace internal
} // namespace velto
