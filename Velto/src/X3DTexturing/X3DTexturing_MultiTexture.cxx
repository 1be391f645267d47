/*
 * Builds up parallel lists of modes, sources and textures, and walks the textures for a visitor in
 * list order.
 */
#include <X3DTexturing_MultiTexture.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_MultiTexture, X3DTexturing_X3DTextureNode)

void X3DTexturing_MultiTexture::AddTexture (BlendMode theMode, SourceType theSource,
                                            const opencascade::handle<X3DTexturing_X3DTexture2DNode>& theTexture)
{
    // Each list is checked separately because each has its own setter; one already set is extended
    // in place, seen by its other holders too.
    if (myMode.IsNull()) {
        myMode = new X3DBase_MFInt32();
    }
    if (mySource.IsNull()) {
        mySource = new X3DBase_MFInt32();
    }
    if (myTexture.IsNull()) {
        myTexture = new X3DTexturing_MFTexture();
    }
    myMode->push_back (theMode);
    mySource->push_back (theSource);
    myTexture->push_back (theTexture);
}

void X3DTexturing_MultiTexture::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this) && !myTexture.IsNull()) {
        for (const opencascade::handle<X3DTexturing_X3DTexture2DNode>& aTexture : *myTexture) {
            // AddTexture stores null textures as well, which keeps the indices aligned.
            if (!aTexture.IsNull()) {
                aTexture->Accept (theVisitor);
            }
        }
    }
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
