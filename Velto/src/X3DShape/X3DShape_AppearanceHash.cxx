/*
 * Builds the hash by folding line properties and then material into one seed.
 */
#include <X3DShape_AppearanceHash.hxx>

#include <X3DShape_LinePropertiesHash.hxx>
#include <X3DShape_X3DMaterialNodeHash.hxx>

#include <X3DShape_HashTool.hxx>

namespace velto {
namespace internal {

size_t X3DShape_AppearanceHash::operator() (const X3DShape_Appearance& theNode) const
{
    size_t aSeed = 0;
    // A missing part is still folded in, as 0, so each part keeps its place in the sequence.
    X3DShape_HashTool::Combine (aSeed, theNode.LineProperties().IsNull()
                                  ? size_t (0) : X3DShape_LinePropertiesHash() (*theNode.LineProperties()));
    // The order of the two steps is part of the result; swapping them can change the hash.
    X3DShape_HashTool::Combine (aSeed, theNode.Material().IsNull()
                                  ? size_t (0) : X3DShape_X3DMaterialNodeHash() (*theNode.Material()));
    return aSeed;
}

} // namespace internal
} // namespace velto
