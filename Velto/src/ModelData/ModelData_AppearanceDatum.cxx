/*
 * Gives the appearance datum one constant GUID, available statically or, through the virtual
 * method, from a base reference.
 */
#include <ModelData_AppearanceDatum.hxx>

namespace velto {
namespace internal {

const Standard_GUID& ModelData_AppearanceDatum::GetTypeGuid()
{
    static const Standard_GUID aGuid ("5e69ca59-f5e1-4e81-affc-367225a9b253");
    return aGuid;
}

const Standard_GUID& ModelData_AppearanceDatum::TypeGuid() const
{
    return GetTypeGuid();
}

} // namespace internal
} // namespace velto
