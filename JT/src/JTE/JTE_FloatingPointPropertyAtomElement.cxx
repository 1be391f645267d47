/*
 * Supplies the type id of the float property element, built on the first call and returned by
 * reference from then on.
 */
#include <JTE_FloatingPointPropertyAtomElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_FloatingPointPropertyAtomElement, velto::internal::JTE_BasePropertyAtomData)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_FloatingPointPropertyAtomElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd1019-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

} // namespace internal
} // namespace velto
