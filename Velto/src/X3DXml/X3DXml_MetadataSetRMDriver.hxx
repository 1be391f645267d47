/*
 * Declares the reader for MetadataSet elements, whose content is child elements instead of a
 * "value" attribute.
 */
#ifndef _X3DXml_MetadataSetRMDriver_HeaderFile
#define _X3DXml_MetadataSetRMDriver_HeaderFile

#include <X3DXml_MetadataObjectNodeRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D MetadataSet nodes: metadata child elements become the members in document order.
class VELTO_EXPORT X3DXml_MetadataSetRMDriver : public X3DXml_MetadataObjectNodeRMDriver
{
public:
    //! X3DCore_MetadataSet.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "MetadataSet".
    static const LDOMString& GetSourceXmlType();

    // Same answer as the static getter, for use through the base class.
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    // Starts as a set without content from the file; Paste adds members to it and does not clear
    // it first, so reading twice into one node would append.
    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    // Names the direct base, which keeps type tests by IsKind working.
    DEFINE_STANDARD_RTTIEXT (X3DXml_MetadataSetRMDriver, X3DXml_MetadataObjectNodeRMDriver)
};

} // namespace internal
} // namespace velto

#endif
