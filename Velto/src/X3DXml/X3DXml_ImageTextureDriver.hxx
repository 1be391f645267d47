/*
 * Declares the writing driver for image textures, which extends the 2D texture driver with the URL
 * and names the element and node type it serves.
 */
#ifndef _X3DXml_ImageTextureDriver_HeaderFile
#define _X3DXml_ImageTextureDriver_HeaderFile

#include <X3DXml_X3DTexture2DNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D ImageTexture nodes; the URL is one text, as it stands.
class VELTO_EXPORT X3DXml_ImageTextureDriver : public X3DXml_X3DTexture2DNodeDriver
{
public:
    //! X3DTexturing_ImageTexture.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    static const char* GetElementName() { return "ImageTexture"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    // Needs a non-null mapper whenever the URL is not empty, because the URL is recorded there as
    // well as in theOut.
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_ImageTextureDriver, X3DXml_X3DTexture2DNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
