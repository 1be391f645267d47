/*
 * Supplies the run-time type registration and the GUID, a function-local static built on first
 * call.
 */
#include <JTE_ULPElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_ULPElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_ULPElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("f338a4af-d7d2-41c5-bcf2-c55a88b21e73");
    return THE_ID;
}

} // namespace internal
} // namespace velto
