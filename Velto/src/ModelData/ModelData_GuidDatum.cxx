/*
 * Gives the datum one fixed type GUID, built on first use and shared by the static and virtual
 * calls.
 */
#include <ModelData_GuidDatum.hxx>

namespace velto {
namespace internal {

const Standard_GUID& ModelData_GuidDatum::GetTypeGuid()
{
    static const Standard_GUID aGuid ("bbd0f357-6308-4e2e-818d-351b3c9c4ea4");
    return aGuid;
}

const Standard_GUID& ModelData_GuidDatum::TypeGuid() const
{
    return GetTypeGuid();
}

} // namespace internal
} // namespace velto
