#include <JTE_BaseLightData.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_BaseLightData, velto::internal::JTE_GraphElement)

namespace velto {
namespace internal {

} // namespace internal
} // namespace velto
