/*
 * Declares the reader driver for PointSet elements, built on the general geometry reader. The
 * static getters give the node type and the element name without a driver object, and the virtual
 * ones forward to them, so both ways give the same answer. NewEmpty makes the node that Paste then
 * fills.
 */
#ifndef _X3DXml_PointSetRMDriver_HeaderFile
#define _X3DXml_PointSetRMDriver_HeaderFile

#include <X3DXml_X3DGeometryNodeRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D PointSet nodes.
class VELTO_EXPORT X3DXml_PointSetRMDriver : public X3DXml_X3DGeometryNodeRMDriver
{
public:
    //! X3DRendering_PointSet.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "PointSet".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_PointSetRMDriver, X3DXml_X3DGeometryNodeRMDriver)
};

} // namespace internal
} // namespace velto

#endif
