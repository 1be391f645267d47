#ifndef _X3DXml_PixelTextureRMDriver_HeaderFile
#define _X3DXml_PixelTextureRMDriver_HeaderFile

#include <X3DXml_X3DTexture2DNodeRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D PixelTexture nodes (not registered with the mapper): the 2D texture fields only; "image" is not read.
class VELTO_EXPORT X3DXml_PixelTextureRMDriver : public X3DXml_X3DTexture2DNodeRMDriver
{
public:
    //! X3DTexturing_PixelTexture.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "PixelTexture".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_PixelTextureRMDriver, X3DXml_X3DTexture2DNodeRMDriver)
};

} // namespace internal
} // namespace velto

#endif
