#include <X3DBase_MFFloat.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DBase_MFFloat, X3DBase_HVector<float>)

} // namespace internal
} // namespace velto
