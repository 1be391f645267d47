#include <X3DRendering_X3DColorNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_X3DColorNode, X3DRendering_X3DGeometricPropertyNode)

} // namespace internal
} // namespace velto
