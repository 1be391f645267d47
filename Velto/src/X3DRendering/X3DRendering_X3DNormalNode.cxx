#include <X3DRendering_X3DNormalNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_X3DNormalNode, X3DRendering_X3DGeometricPropertyNode)

} // namespace internal
} // namespace velto
