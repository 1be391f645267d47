#include <JTRWM_PrimitiveSetShapeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PrimitiveSetShapeElement.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PrimitiveSetShapeElementRMDriver::NewEmpty() const
{
    return new JTE_PrimitiveSetShapeElement();
}

} // namespace internal
} // namespace velto
