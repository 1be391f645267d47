/*
 * Supplies the run-time type information for the texture coordinate node kind.
 */
#include <X3DRendering_X3DTextureCoordinateNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_X3DTextureCoordinateNode, X3DRendering_X3DGeometricPropertyNode)

} // namespace internal
} // namespace velto
