/*
 * Supplies the fixed GUID that identifies property table data, the same through the static and the
 * virtual call.
 */
#include <ModelData_PropertyTableDatum.hxx>

namespace velto {
namespace internal {

const Standard_GUID& ModelData_PropertyTableDatum::GetTypeGuid()
{
    static const Standard_GUID aGuid ("f3201a68-82e6-42cf-bae3-6a0536ce15f4");
    return aGuid;
}

const Standard_GUID& ModelData_PropertyTableDatum::TypeGuid() const
{
    return GetTypeGuid();
}

} // namespace internal
} // namespace velto
