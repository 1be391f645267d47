#include <X3DBase_MFString.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DBase_MFString, X3DBase_HVector<Base_String>)

} // namespace internal
} // namespace velto
