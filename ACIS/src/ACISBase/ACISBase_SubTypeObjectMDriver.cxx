#include <ACISBase_SubTypeObjectMDriver.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_SubTypeObjectMDriver, ACISBase_ACISObjectMDriver)

} // namespace internal
} // namespace velto
