/*
 * Collects texture transforms in a list created on first use and walks them in order for a
 * visitor.
 */
#include <X3DTexturing_MultiTextureTransform.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_MultiTextureTransform, X3DTexturing_X3DTextureTransformNode)

void X3DTexturing_MultiTextureTransform::AddTransform (const opencascade::handle<X3DTexturing_TextureTransform>& theTransform)
{
    if (myTransforms.IsNull()) {
        myTransforms = new X3DTexturing_MFTextureTransfrom();
    }
    // A null is stored too, holding the place of a texture without a transform so that later
    // entries keep their index.
    myTransforms->push_back (theTransform);
}

void X3DTexturing_MultiTextureTransform::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this) && !myTransforms.IsNull()) {
        for (const opencascade::handle<X3DTexturing_TextureTransform>& aTransform : *myTransforms) {
            if (!aTransform.IsNull()) {
                aTransform->Accept (theVisitor);
            }
        }
    }
    // Called even when entry was refused or the list is missing.
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
