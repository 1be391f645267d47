/*
 * Declares the reader that turns a MetadataFloat element into a node. It adds the number list to
 * what the metadata base reads.
 */
#ifndef _X3DXml_MetadataFloatRMDriver_HeaderFile
#define _X3DXml_MetadataFloatRMDriver_HeaderFile

#include <X3DXml_MetadataObjectNodeRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D MetadataFloat nodes.
class VELTO_EXPORT X3DXml_MetadataFloatRMDriver : public X3DXml_MetadataObjectNodeRMDriver
{
public:
    //! X3DCore_MetadataFloat.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "MetadataFloat".
    static const LDOMString& GetSourceXmlType();

    // Gives the static answer to callers that hold the driver only through its base class.
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    // The result has to be an X3DCore_MetadataFloat, as Paste casts to it without a check.
    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    // The second argument must name the direct base, because IsKind follows that chain.
    DEFINE_STANDARD_RTTIEXT (X3DXml_MetadataFloatRMDriver, X3DXml_MetadataObjectNodeRMDriver)
};

} // namespace internal
} // namespace velto

#endif
