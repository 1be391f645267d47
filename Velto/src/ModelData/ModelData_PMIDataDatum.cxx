/*
 * Supplies the fixed GUID that identifies the PMI datum type, both statically and through the
 * virtual call.
 */
#include <ModelData_PMIDataDatum.hxx>

namespace velto {
namespace internal {

const Standard_GUID& ModelData_PMIDataDatum::GetTypeGuid()
{
    static const Standard_GUID aGuid ("00a82223-1cbd-44fd-8f3c-3f06cc17d382");
    return aGuid;
}

const Standard_GUID& ModelData_PMIDataDatum::TypeGuid() const
{
    return GetTypeGuid();
}

} // namespace internal
} // namespace velto
