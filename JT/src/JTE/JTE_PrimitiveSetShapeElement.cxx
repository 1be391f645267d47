#include <JTE_PrimitiveSetShapeElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PrimitiveSetShapeElement, velto::internal::JTE_BaseShapeLODElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PrimitiveSetShapeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("e40373c2-1ad9-11d3-9daf-00a0c9c7ddc2");
    return THE_ID;
}

} // namespace internal
} // namespace velto
