#include <JTRWM_VertexShapeLODElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_VertexShapeLODElement.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_VertexShapeLODElementRMDriver::NewEmpty() const
{
    return new JTE_VertexShapeLODElement();
}

} // namespace internal
} // namespace velto
