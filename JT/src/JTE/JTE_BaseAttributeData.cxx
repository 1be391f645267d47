#include <JTE_BaseAttributeData.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_BaseAttributeData, velto::internal::JTE_GraphElement)

namespace velto {
namespace internal {

} // namespace internal
} // namespace velto
