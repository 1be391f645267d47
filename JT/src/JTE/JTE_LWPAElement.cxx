/*
 * Defines the LWPA element's type id, built on first use, and its runtime type information.
 */
#include <JTE_LWPAElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_LWPAElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_LWPAElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("d67f8ea8-f524-4879-928c-4c3a561fb93a");
    return THE_ID;
}

} // namespace internal
} // namespace velto
