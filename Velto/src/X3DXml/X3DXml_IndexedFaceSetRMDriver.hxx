#ifndef _X3DXml_IndexedFaceSetRMDriver_HeaderFile
#define _X3DXml_IndexedFaceSetRMDriver_HeaderFile

#include <X3DXml_X3DComposedGeometryNodeRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads X3D IndexedFaceSet nodes: index lists of faces of any number of
//! corners, split into the triangles the node holds.
class VELTO_EXPORT X3DXml_IndexedFaceSetRMDriver : public X3DXml_X3DComposedGeometryNodeRMDriver
{
public:
    //! X3DGeometry3D_IndexedFaceSet.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    //! "IndexedFaceSet".
    static const LDOMString& GetSourceXmlType();

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const LDOMString& SourceXmlType() const override { return GetSourceXmlType(); }

    opencascade::handle<X3DCore_X3DNode> NewEmpty() const override;

    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_IndexedFaceSetRMDriver, X3DXml_X3DComposedGeometryNodeRMDriver)
};

} // namespace internal
} // namespace velto

#endif
