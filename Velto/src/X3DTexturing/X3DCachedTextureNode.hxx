#ifndef _X3DCachedTextureNode_HeaderFile
#define _X3DCachedTextureNode_HeaderFile

#include <X3DTexturing_X3DTextureNode.hxx>
#include <X3DTexturing_X3DTextureTransformNode.hxx>

namespace velto {
namespace internal {

//! Memo of one conversion of a model texture set: the texture node and the
//! texture transform node it produced. Kept in the maps of already
//! converted model objects, never placed in a scene graph.
class VELTO_EXPORT X3DCachedTextureNode : public X3DCore_X3DNode
{
public:
    X3DCachedTextureNode() {}

    X3DCachedTextureNode (const opencascade::handle<X3DTexturing_X3DTextureNode>& theTexture,
                          const opencascade::handle<X3DTexturing_X3DTextureTransformNode>& theTransform)
    : myTexture (theTexture), myTransform (theTransform) {}

    const opencascade::handle<X3DTexturing_X3DTextureNode>& Texture() const { return myTexture; }
    const opencascade::handle<X3DTexturing_X3DTextureTransformNode>& TextureTransform() const { return myTransform; }

    void SetTexture (const opencascade::handle<X3DTexturing_X3DTextureNode>& theNode) { myTexture = theNode; }
    void SetTextureTransform (const opencascade::handle<X3DTexturing_X3DTextureTransformNode>& theNode) { myTransform = theNode; }

    //! Does nothing: a memo entry is not part of a scene.
    void Accept (X3DBase_NodeVisitor&) const override {}

    DEFINE_STANDARD_RTTIEXT (X3DCachedTextureNode, X3DCore_X3DNode)

private:
    opencascade::handle<X3DTexturing_X3DTextureNode>          myTexture;
    opencascade::handle<X3DTexturing_X3DTextureTransformNode> myTransform;
};

} // namespace internal
} // namespace velto

#endif
