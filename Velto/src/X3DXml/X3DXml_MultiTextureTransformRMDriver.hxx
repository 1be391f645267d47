/*
 * Declares the reader driver for MultiTextureTransform elements. The static getters give the node
 * type and the element name without a driver object, and the virtual ones forward to them, so both
 * ways give the same answer. NewEmpty makes the node, and Paste fills it, using the mapper to read
 * the child elements.
 */
#ifndef _X3DXml_MultiTextureTransformRMDriver_HeaderFile
#define _X3DXml_MultiTextureTransformRMDriver_HeaderFile

#include <X3DXml_RMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D MultiTextureTransform nodes (not registered with the mapper): the TextureTransform children.
class VELTO_EXPORT X3DXml_MultiTextureTransformRMDriver : public X3DXml_RMDriver
{
public:
    //! X3DTexturing_MultiTextureTransform.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "MultiTextureTransform".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_MultiTextureTransformRMDriver, X3DXml_RMDriver)
};

} // namespace internal
} // namespace velto

#endif
