#include <X3DBase_MFColor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DBase_MFColor, X3DBase_HVector<ModelData_Color>)

} // namespace internal
} // namespace velto
