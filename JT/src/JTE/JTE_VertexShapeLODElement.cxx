#include <JTE_VertexShapeLODElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_VertexShapeLODElement, velto::internal::JTE_BaseShapeLODElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_VertexShapeLODElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd10b0-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

} // namespace internal
} // namespace velto
