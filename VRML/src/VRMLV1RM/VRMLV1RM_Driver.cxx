#include <VRMLV1RM_Driver.hxx>

namespace velto {
namespace internal {

VRMLV1RM_Driver::~VRMLV1RM_Driver() {}

} // namespace internal
} // namespace velto
