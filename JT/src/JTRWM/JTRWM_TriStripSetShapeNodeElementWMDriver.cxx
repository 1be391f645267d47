#include <JTRWM_TriStripSetShapeNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_TriStripSetShapeNodeElement.hxx>

namespace velto {
namespace internal {

} // namespace internal
} // namespace velto
