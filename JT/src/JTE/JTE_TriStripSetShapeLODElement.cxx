#include <JTE_TriStripSetShapeLODElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_TriStripSetShapeLODElement, velto::internal::JTE_VertexShapeLODElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_TriStripSetShapeLODElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd10ab-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

} // namespace internal
} // namespace velto
