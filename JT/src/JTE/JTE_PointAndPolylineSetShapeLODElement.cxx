#include <JTE_PointAndPolylineSetShapeLODElement.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PointAndPolylineSetShapeLODElement, velto::internal::JTE_VertexShapeLODElement)

namespace velto {
namespace internal {

} // namespace internal
} // namespace velto
