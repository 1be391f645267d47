/*
 * Answers the static and the virtual type query from one id, and wraps the object itself as a base
 * object.
 */
#include <ModelData_SubshapeImpl.hxx>

#include <ModelData_TypeIds.hxx>

namespace velto {
namespace internal {

int ModelData_SubshapeImpl::GetTypeId()
{
    return ModelData_TypeIds::Subshape;
}

int ModelData_SubshapeImpl::TypeId() const
{
    return GetTypeId();
}

ModelData_BaseObject ModelData_SubshapeImpl::Construct()
{
    return ModelData_BaseObject (this);
}

} // namespace internal
} // namespace velto
