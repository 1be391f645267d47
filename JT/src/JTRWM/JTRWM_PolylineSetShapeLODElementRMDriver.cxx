/*
 * Creates the polyline set element; the inherited Paste, shared with point sets, fills it.
 */
#include <JTRWM_PolylineSetShapeLODElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PolylineSetShapeLODElement.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PolylineSetShapeLODElementRMDriver::NewEmpty() const
{
    return new JTE_PolylineSetShapeLODElement();
}

} // namespace internal
} // namespace velto
