/*
 * Supplies the type identifier of the string property atom, built on the first call and shared by
 * all later ones.
 */
#include <JTE_StringPropertyAtomElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_StringPropertyAtomElement, velto::internal::JTE_BasePropertyAtomData)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_StringPropertyAtomElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd106e-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

} // namespace internal
} // namespace velto
