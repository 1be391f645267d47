/*
 * Creates the polyline set node; its data is read by the Paste inherited from the point set node
 * driver.
 */
#include <JTRWM_PolylineSetShapeNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PolylineSetShapeNodeElement.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PolylineSetShapeNodeElementRMDriver::NewEmpty() const
{
    return new JTE_PolylineSetShapeNodeElement();
}

} // namespace internal
} // namespace velto
