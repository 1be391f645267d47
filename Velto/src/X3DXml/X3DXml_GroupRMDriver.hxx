/*
 * Declares the reading driver for the Group element; it answers which element and node type it
 * serves and makes the empty node, while its base class does the reading.
 */
#ifndef _X3DXml_GroupRMDriver_HeaderFile
#define _X3DXml_GroupRMDriver_HeaderFile

#include <X3DXml_X3DGroupingNodeRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D Group nodes.
class VELTO_EXPORT X3DXml_GroupRMDriver : public X3DXml_X3DGroupingNodeRMDriver
{
public:
    //! X3DGrouping_Group.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "Group".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    // Returns a new node on each call, held by a handle, so nodes read from different elements are
    // never shared.
    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_GroupRMDriver, X3DXml_X3DGroupingNodeRMDriver)
};

} // namespace internal
} // namespace velto

#endif
