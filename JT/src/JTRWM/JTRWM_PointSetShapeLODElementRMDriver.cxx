/*
 * Creates the point set element; the inherited Paste chooses its data object and reads it.
 */
#include <JTRWM_PointSetShapeLODElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PointSetShapeLODElement.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PointSetShapeLODElementRMDriver::NewEmpty() const
{
    return new JTE_PointSetShapeLODElement();
}

} // namespace internal
} // namespace velto
