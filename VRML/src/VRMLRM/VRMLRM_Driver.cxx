#include <VRMLRM_Driver.hxx>

namespace velto {
namespace internal {

VRMLRM_Driver::~VRMLRM_Driver() = default;

} // namespace internal
} // namespace velto
