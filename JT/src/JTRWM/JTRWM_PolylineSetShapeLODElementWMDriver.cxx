#include <JTRWM_PolylineSetShapeLODElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_PolylineSetShapeLODElement.hxx>

namespace velto {
namespace internal {

} // namespace internal
} // namespace velto
