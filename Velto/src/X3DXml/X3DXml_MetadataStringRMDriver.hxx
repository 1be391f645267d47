/*
 * Declares the reader driver for MetadataString elements, built on the driver that reads metadata
 * object nodes in general. The static getters give the node type and the element name without a
 * driver object, and the virtual ones forward to them. NewEmpty makes the node that Paste is then
 * given to fill.
 */
#ifndef _X3DXml_MetadataStringRMDriver_HeaderFile
#define _X3DXml_MetadataStringRMDriver_HeaderFile

#include <X3DXml_MetadataObjectNodeRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D MetadataString nodes.
class VELTO_EXPORT X3DXml_MetadataStringRMDriver : public X3DXml_MetadataObjectNodeRMDriver
{
public:
    //! X3DCore_MetadataString.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "MetadataString".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    // theNode comes in by reference to a handle.
    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_MetadataStringRMDriver, X3DXml_MetadataObjectNodeRMDriver)
};

} // namespace internal
} // namespace velto

#endif
