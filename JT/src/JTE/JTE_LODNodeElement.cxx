/*
 * Supplies the type id and the runtime type information that tie the level-of-detail node to its
 * group base.
 */
#include <JTE_LODNodeElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_LODNodeElement, velto::internal::JTE_GroupNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_LODNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd102c-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

} // namespace internal
} // namespace velto
