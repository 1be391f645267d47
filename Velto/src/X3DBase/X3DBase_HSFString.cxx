#include <X3DBase_HSFString.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DBase_HSFString, Standard_Transient)

} // namespace internal
} // namespace velto
