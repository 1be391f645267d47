/*
 * Supplies the run-time type registration and the type id, one function-local static shared by all
 * instances.
 */
#include <JTE_UnrecognizedElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_UnrecognizedElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_UnrecognizedElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("00000000-0000-0000-0000-000000000000");
    return THE_ID;
}

} // namespace internal
} // namespace velto
