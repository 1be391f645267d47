#include <X3DCore_MetadataObjectNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DCore_MetadataObjectNode, X3DCore_X3DNode)

} // namespace internal
} // namespace velto
