#ifndef _X3DTexturing_ImageTexture_HeaderFile
#define _X3DTexturing_ImageTexture_HeaderFile

#include <X3DTexturing_X3DTexture2DNode.hxx>

namespace velto {
namespace internal {

//! The X3D ImageTexture node: an image named by path or address (UTF-8).
class VELTO_EXPORT X3DTexturing_ImageTexture : public X3DTexturing_X3DTexture2DNode
{
public:
    explicit X3DTexturing_ImageTexture (const Base_String& theUrl = Base_String()) : myUrl (theUrl) {}

    const Base_String& Url() const { return myUrl; }
    void SetUrl (const Base_String& theUrl) { myUrl = theUrl; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DTexturing_ImageTexture, X3DTexturing_X3DTexture2DNode)

private:
    Base_String myUrl;
};

} // namespace internal
} // namespace velto

#endif
