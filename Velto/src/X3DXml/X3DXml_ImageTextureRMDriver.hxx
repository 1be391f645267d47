/*
 * Declares the reader that turns an ImageTexture element into a node, adding the URL to what the
 * texture base class reads.
 */
#ifndef _X3DXml_ImageTextureRMDriver_HeaderFile
#define _X3DXml_ImageTextureRMDriver_HeaderFile

#include <X3DXml_X3DTexture2DNodeRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D ImageTexture nodes; the URL is the attribute text as it stands.
class VELTO_EXPORT X3DXml_ImageTextureRMDriver : public X3DXml_X3DTexture2DNodeRMDriver
{
public:
    //! X3DTexturing_ImageTexture.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "ImageTexture".
    static const LDOMString& GetSourceXmlType();

    // Returns the static form, so the type is the same whether it is asked of the class or through
    // a base class pointer.
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    // theNode must be an X3DTexturing_ImageTexture, because the body casts it without a check.
    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_ImageTextureRMDriver, X3DXml_X3DTexture2DNodeRMDriver)
};

} // namespace internal
} // namespace velto

#endif
