/*
 * Supplies the type id of the base shape LOD element, built on the first call and shared
 * afterwards.
 */
#include <JTE_BaseShapeLODElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_BaseShapeLODElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_BaseShapeLODElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd10a4-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

} // namespace internal
} // namespace velto
