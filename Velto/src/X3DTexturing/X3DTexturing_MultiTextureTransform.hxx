#ifndef _X3DTexturing_MultiTextureTransform_HeaderFile
#define _X3DTexturing_MultiTextureTransform_HeaderFile

#include <X3DTexturing_MFTextureTransfrom.hxx>
#include <X3DTexturing_X3DTextureTransformNode.hxx>

namespace velto {
namespace internal {

//! The X3D MultiTextureTransform node: one transform per texture of a
//! MultiTexture (an entry may be null).
class VELTO_EXPORT X3DTexturing_MultiTextureTransform : public X3DTexturing_X3DTextureTransformNode
{
public:
    X3DTexturing_MultiTextureTransform() {}

    const opencascade::handle<X3DTexturing_MFTextureTransfrom>& TextureTransform() const { return myTransforms; }
    void SetTextureTransform (const opencascade::handle<X3DTexturing_MFTextureTransfrom>& theList) { myTransforms = theList; }

    //! Appends a transform (null included), creating the list when missing.
    void AddTransform (const opencascade::handle<X3DTexturing_TextureTransform>& theTransform);

    //! Walks the transforms; the node's metadata is not walked.
    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DTexturing_MultiTextureTransform, X3DTexturing_X3DTextureTransformNode)

private:
    opencascade::handle<X3DTexturing_MFTextureTransfrom> myTransforms;
};

} // namespace internal
} // namespace velto

#endif
