/*
 * Ties the datum type to one constant GUID; the virtual call returns the static one, so the two
 * cannot differ.
 */
#include <ModelData_SceneGraphElementProviderDatum.hxx>

namespace velto {
namespace internal {

const Standard_GUID& ModelData_SceneGraphElementProviderDatum::GetTypeGuid()
{
    static const Standard_GUID aGuid ("cdc06c5f-5696-4bc4-bf90-36cbc87efa55");
    return aGuid;
}

const Standard_GUID& ModelData_SceneGraphElementProviderDatum::TypeGuid() const
{
    return GetTypeGuid();
}

} // namespace internal
} // namespace velto
