/*
 * Supplies the runtime type data and the GUID of the property proxy element, built on first use
 * and then shared.
 */
#include <JTE_PropertyProxyMetaDataElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PropertyProxyMetaDataElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PropertyProxyMetaDataElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("ce357247-38fb-11d1-a506-006097bdc6e1");
    return THE_ID;
}

} // namespace internal
} // namespace velto
