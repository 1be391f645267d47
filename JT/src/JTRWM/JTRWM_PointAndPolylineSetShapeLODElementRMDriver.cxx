#include <JTRWM_PointAndPolylineSetShapeLODElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PointAndPolylineSetShapeLODElement.hxx>

namespace velto {
namespace internal {

} // namespace internal
} // namespace velto
