#include <X3DBase_MFDouble.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DBase_MFDouble, X3DBase_HVector<double>)

} // namespace internal
} // namespace velto
