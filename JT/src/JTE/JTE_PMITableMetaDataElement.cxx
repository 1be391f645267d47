#include <JTE_PMITableMetaDataElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PMITableMetaDataElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PMITableMetaDataElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("ce357249-38fb-11d1-a506-006097bdc6e1");
    return THE_ID;
}

} // namespace internal
} // namespace velto
