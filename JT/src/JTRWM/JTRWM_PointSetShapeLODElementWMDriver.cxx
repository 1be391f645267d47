#include <JTRWM_PointSetShapeLODElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_PointSetShapeLODElement.hxx>

namespace velto {
namespace internal {

} // namespace internal
} // namespace velto
