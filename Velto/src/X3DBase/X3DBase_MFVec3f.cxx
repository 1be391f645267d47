#include <X3DBase_MFVec3f.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DBase_MFVec3f, X3DBase_HVector<ModelData_BaseVector<float>>)

} // namespace internal
} // namespace velto
