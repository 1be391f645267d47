/*
 * Declares the writer for indexed triangle sets, which differs from its composed geometry base
 * class in the type and element name it reports and in the index attribute it adds.
 */
#ifndef _X3DXml_IndexedTriangleSetDriver_HeaderFile
#define _X3DXml_IndexedTriangleSetDriver_HeaderFile

#include <X3DXml_X3DComposedGeometryNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D IndexedTriangleSet nodes.
class VELTO_EXPORT X3DXml_IndexedTriangleSetDriver : public X3DXml_X3DComposedGeometryNodeDriver
{
public:
    //! X3DRendering_IndexedTriangleSet.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    static const char* GetElementName() { return "IndexedTriangleSet"; }

    // Must agree with the cast in Paste, which takes a node of this type without checking it.
    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    // Hands out the static name, so both ways of asking give the same text.
    const char* ElementName() const override { return GetElementName(); }

    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_IndexedTriangleSetDriver, X3DXml_X3DComposedGeometryNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
