#include <JTRWM_TriStripSetShapeLODElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>

namespace velto {
namespace internal {

} // namespace internal
} // namespace velto
