#include <ACISBase_WMDriver.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_WMDriver, Standard_Transient)

} // namespace internal
} // namespace velto
