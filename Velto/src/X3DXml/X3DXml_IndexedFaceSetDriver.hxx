/*
 * Declares the writer for indexed face sets, which adds the coordinate, colour, normal and texture
 * coordinate indices to the output of the composed geometry base class.
 */
#ifndef _X3DXml_IndexedFaceSetDriver_HeaderFile
#define _X3DXml_IndexedFaceSetDriver_HeaderFile

#include <X3DXml_X3DComposedGeometryNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D IndexedFaceSet nodes: index lists of triangles with "-1" after each face.
class VELTO_EXPORT X3DXml_IndexedFaceSetDriver : public X3DXml_X3DComposedGeometryNodeDriver
{
public:
    //! X3DGeometry3D_IndexedFaceSet.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    // Static, so the element name can be had without a driver; ElementName returns the same text.
    static const char* GetElementName() { return "IndexedFaceSet"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    // theNode must be an X3DGeometry3D_IndexedFaceSet, since the body casts it unchecked. It is
    // not changed, even when another node is written in its place.
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_IndexedFaceSetDriver, X3DXml_X3DComposedGeometryNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
