#include <X3DRendering_X3DGeometricPropertyNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_X3DGeometricPropertyNode, X3DCore_X3DNode)

} // namespace internal
} // namespace velto
