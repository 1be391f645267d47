#ifndef _X3DShape_X3DMaterialNode_HeaderFile
#define _X3DShape_X3DMaterialNode_HeaderFile

#include <X3DShape_X3DAppearanceChildNode.hxx>

namespace velto {
namespace internal {

//! The kind of the material nodes.
class VELTO_EXPORT X3DShape_X3DMaterialNode : public X3DShape_X3DAppearanceChildNode
{
public:
    DEFINE_STANDARD_RTTIEXT (X3DShape_X3DMaterialNode, X3DShape_X3DAppearanceChildNode)
};

//! Nodes of different classes are never equal; values of one class are
//! equal within 1e-4 per float and per colour channel (the back values of a
//! two-sided material count only when it separates them).
VELTO_EXPORT bool operator== (const X3DShape_X3DMaterialNode& theLeft, const X3DShape_X3DMaterialNode& theRight);

} // namespace internal
} // namespace velto

#endif
