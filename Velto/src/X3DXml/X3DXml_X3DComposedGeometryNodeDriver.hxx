#ifndef _X3DXml_X3DComposedGeometryNodeDriver_HeaderFile
#define _X3DXml_X3DComposedGeometryNodeDriver_HeaderFile

#include <X3DXml_X3DGeometryNodeDriver.hxx>

namespace velto {
namespace internal {

//! Writer base of the indexed face and triangle sets: the flags (only those that differ from the X3D default true) and the "Coordinate", "Color", "Normal" and "TextureCoordinate" children.
class VELTO_EXPORT X3DXml_X3DComposedGeometryNodeDriver : public X3DXml_X3DGeometryNodeDriver
{
public:
    void Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_Persistent&                         theOut,
                X3DXml_WMapper*                            theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_X3DComposedGeometryNodeDriver, X3DXml_X3DGeometryNodeDriver)
};

} // namespace internal
} // namespace velto

#endif
