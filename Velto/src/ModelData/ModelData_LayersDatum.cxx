/*
 * Supplies the fixed GUID that identifies the layer-list datum type; the virtual call and the
 * static one return the same object.
 */
#include <ModelData_LayersDatum.hxx>

namespace velto {
namespace internal {

const Standard_GUID& ModelData_LayersDatum::GetTypeGuid()
{
    static const Standard_GUID aGuid ("fdd8bb2a-8ded-4315-96c1-e2621a578be7");
    return aGuid;
}

const Standard_GUID& ModelData_LayersDatum::TypeGuid() const
{
    return GetTypeGuid();
}

} // namespace internal
} // namespace velto
