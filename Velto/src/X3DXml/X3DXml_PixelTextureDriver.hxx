#ifndef _X3DXml_PixelTextureDriver_HeaderFile
#define _X3DXml_PixelTextureDriver_HeaderFile

#include <X3DXml_X3DTexture2DNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D PixelTexture nodes: "image" holds width, height, components and one hexadecimal number per pixel.
class VELTO_EXPORT X3DXml_PixelTextureDriver : public X3DXml_X3DTexture2DNodeDriver
{
public:
    //! X3DTexturing_PixelTexture.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    static const char* GetElementName() { return "PixelTexture"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_PixelTextureDriver, X3DXml_X3DTexture2DNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
