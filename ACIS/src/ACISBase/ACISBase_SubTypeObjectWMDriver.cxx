#include <ACISBase_SubTypeObjectWMDriver.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_SubTypeObjectWMDriver, ACISBase_WMDriver)

} // namespace internal
} // namespace velto
