#include <X3DBase_MFVec3d.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DBase_MFVec3d, X3DBase_HVector<ModelData_Point>)

} // namespace internal
} // namespace velto
