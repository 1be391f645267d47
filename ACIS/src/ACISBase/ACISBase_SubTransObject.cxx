#include <ACISBase_SubTransObject.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_SubTransObject, ACISBase_SubTypeObject)

} // namespace internal
} // namespace velto
