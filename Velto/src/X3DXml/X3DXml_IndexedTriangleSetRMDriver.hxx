/*
 * Declares the reader for indexed triangle sets, which adds the index list to what the composed
 * geometry base class reads.
 */
#ifndef _X3DXml_IndexedTriangleSetRMDriver_HeaderFile
#define _X3DXml_IndexedTriangleSetRMDriver_HeaderFile

#include <X3DXml_X3DComposedGeometryNodeRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D IndexedTriangleSet nodes.
class VELTO_EXPORT X3DXml_IndexedTriangleSetRMDriver : public X3DXml_X3DComposedGeometryNodeRMDriver
{
public:
    //! X3DRendering_IndexedTriangleSet.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "IndexedTriangleSet".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    // Returns the same static string on each call, so no name is built per driver.
    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    // Makes a node of the type that SourceType reports, which is what Paste expects in theNode.
    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    // The handle is passed by reference, but the body fills the node it refers to and uses it at
    // once, so it must not be null.
    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_IndexedTriangleSetRMDriver, X3DXml_X3DComposedGeometryNodeRMDriver)
};

} // namespace internal
} // namespace velto

#endif
