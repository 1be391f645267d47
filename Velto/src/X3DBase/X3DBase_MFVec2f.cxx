#include <X3DBase_MFVec2f.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DBase_MFVec2f, X3DBase_HVector<ModelData_Point2d>)

} // namespace internal
} // namespace velto
