/*
 * Defines the type id of the late-loaded property atom; the static lives until program exit, so
 * the reference stays valid.
 */
#include <JTE_LateLoadedPropertyAtomElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_LateLoadedPropertyAtomElement, velto::internal::JTE_BasePropertyAtomData)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_LateLoadedPropertyAtomElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("e0b05be5-fbbd-11d1-a3a7-00aa00d10954");
    return THE_ID;
}

} // namespace internal
} // namespace velto
