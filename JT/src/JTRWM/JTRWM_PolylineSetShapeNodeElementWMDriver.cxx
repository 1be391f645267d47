#include <JTRWM_PolylineSetShapeNodeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_PolylineSetShapeNodeElement.hxx>

namespace velto {
namespace internal {

} // namespace internal
} // namespace velto
