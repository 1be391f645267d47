/*
 * Declares the writer for line sets, built on the plain geometry base class rather than the
 * composed one, so Paste itself writes the coordinates and colours.
 */
#ifndef _X3DXml_LineSetDriver_HeaderFile
#define _X3DXml_LineSetDriver_HeaderFile

#include <X3DXml_X3DGeometryNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writes X3D LineSet nodes: the vertex counts, the coordinates and the colours.
class VELTO_EXPORT X3DXml_LineSetDriver : public X3DXml_X3DGeometryNodeDriver
{
public:
    //! X3DRendering_LineSet.
    static const opencascade::handle<Standard_Type>& GetSourceType();

    static const char* GetElementName() { return "LineSet"; }

    const opencascade::handle<Standard_Type>& SourceType() const override { return GetSourceType(); }

    const char* ElementName() const override { return GetElementName(); }

    // theNode must be an X3DRendering_LineSet; it is read through a const reference and left
    // unchanged.
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_LineSetDriver, X3DXml_X3DGeometryNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
