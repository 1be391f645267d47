#include <JTRWM_PointAndPolylineSetShapeLODElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_PointAndPolylineSetShapeLODElement.hxx>

namespace velto {
namespace internal {

} // namespace internal
} // namespace velto
