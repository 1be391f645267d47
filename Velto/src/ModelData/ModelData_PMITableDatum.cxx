#include <ModelData_PMITableDatum.hxx>

namespace velto {
namespace internal {

const Standard_GUID& ModelData_PMITableDatum::GetTypeGuid()
{
    static const Standard_GUID aGuid ("608d12d5-063b-4cd5-8572-0384d62ae0d9");
    return aGuid;
}

const Standard_GUID& ModelData_PMITableDatum::TypeGuid() const
{
    return GetTypeGuid();
}

} // namespace internal
} // namespace velto
