#include <JTRWM_TriStripSetShapeNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_TriStripSetShapeNodeElement.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_TriStripSetShapeNodeElementRMDriver::NewEmpty() const
{
    return new JTE_TriStripSetShapeNodeElement();
}

} // namespace internal
} // namespace velto
