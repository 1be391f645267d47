/*
 * Gives the string datum its type identity: the static and the virtual accessor return the same
 * GUID object.
 */
#include <ModelData_UTF16StringDatum.hxx>

namespace velto {
namespace internal {

const Standard_GUID& ModelData_UTF16StringDatum::GetTypeGuid()
{
    static const Standard_GUID aGuid ("a56340b5-f520-46b1-bf10-0b9d9b0e71d5");
    return aGuid;
}

const Standard_GUID& ModelData_UTF16StringDatum::TypeGuid() const
{
    return GetTypeGuid();
}

} // namespace internal
} // namespace velto
