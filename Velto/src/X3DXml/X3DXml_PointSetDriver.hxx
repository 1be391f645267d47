/*
 * Declares the writer driver for PointSet nodes. The static getters give the node type and the
 * element name without a driver object, and the virtual ones forward to them, so the two ways
 * cannot differ. Paste writes one node into the output cursor.
 */
#ifndef _X3DXml_PointSetDriver_HeaderFile
#define _X3DXml_PointSetDriver_HeaderFile

#include <X3DXml_X3DGeometryNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D PointSet nodes: the coordinates and the colours.
class VELTO_EXPORT X3DXml_PointSetDriver : public X3DXml_X3DGeometryNodeDriver
{
public:
    //! X3DRendering_PointSet.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    static const char* GetElementName() { return "PointSet"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_PointSetDriver, X3DXml_X3DGeometryNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
