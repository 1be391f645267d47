#ifndef _X3DAIS_TextureConverter_HeaderFile
#define _X3DAIS_TextureConverter_HeaderFile

#include <X3DBase_VoidNodeVisitor.hxx>

#include <Graphic3d_Texture2Dmanual.hxx>

namespace velto {
namespace internal {

//! Turns an X3D texture node into a kernel texture: the first image or pixel
//! texture met, with its properties and transform. A multi-texture gives its
//! first texture only.
class VELTO_EXPORT X3DAIS_TextureConverter : public X3DBase_VoidNodeVisitor
{
public:
    X3DAIS_TextureConverter() {}
    ~X3DAIS_TextureConverter() override;

    //! The texture made so far, or null.
    const opencascade::handle<Graphic3d_Texture2Dmanual>& Texture() const { return myTexture; }

    using X3DBase_VoidNodeVisitor::VisitEnter;
    using X3DBase_VoidNodeVisitor::operator();

    bool VisitEnter (const X3DTexturing_ImageTexture& theNode) override;
    bool VisitEnter (const X3DTexturing_PixelTexture& theNode) override;
    void operator() (const X3DTexturing_TextureProperties& theNode) override;
    void operator() (const X3DTexturing_TextureTransform& theNode) override;
    bool VisitEnter (const X3DTexturing_MultiTexture& theNode) override;
    bool VisitEnter (const X3DTexturing_MultiTextureTransform& theNode) override;

private:
    opencascade::handle<Graphic3d_Texture2Dmanual> myTexture;
};

} // namespace internal
} // namespace velto

#endif
