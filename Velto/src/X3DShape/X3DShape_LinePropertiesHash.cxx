/*
 * Threads one seed, starting at 0, through three Combine calls; a field that the node's equality
 * ignores must stay out, or equal nodes would hash apart.
 */
#include <X3DShape_LinePropertiesHash.hxx>

#include <X3DShape_HashTool.hxx>

namespace velto {
namespace internal {

size_t X3DShape_LinePropertiesHash::operator() (const X3DShape_LineProperties& theNode) const
{
    size_t aSeed = 0;
    X3DShape_HashTool::Combine (aSeed, theNode.Applied());
    X3DShape_HashTool::Combine (aSeed, theNode.Value().Type());
    X3DShape_HashTool::Combine (aSeed, theNode.Value().WidthScaleFactor());
    return aSeed;
}

} // namespace internal
} // namespace velto
