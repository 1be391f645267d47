#include <SLDRM_BaseDriver.hxx>

namespace velto {
namespace internal {

SLDRM_BaseDriver::~SLDRM_BaseDriver() {}

} // namespace internal
} // namespace velto
