#include <JTRWM_TriStripSetShapeLODElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_TriStripSetShapeLODElementRMDriver::NewEmpty() const
{
    return new JTE_TriStripSetShapeLODElement();
}

} // namespace internal
} // namespace velto
