#include <X3DBase_MFInt32.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DBase_MFInt32, X3DBase_HVector<int>)

} // namespace internal
} // namespace velto
