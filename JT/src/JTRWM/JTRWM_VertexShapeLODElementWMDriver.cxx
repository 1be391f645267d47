#include <JTRWM_VertexShapeLODElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_VertexShapeLODElement.hxx>

namespace velto {
namespace internal {

} // namespace internal
} // namespace velto
