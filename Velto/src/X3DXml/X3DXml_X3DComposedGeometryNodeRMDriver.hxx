#ifndef _X3DXml_X3DComposedGeometryNodeRMDriver_HeaderFile
#define _X3DXml_X3DComposedGeometryNodeRMDriver_HeaderFile

#include <X3DXml_X3DGeometryNodeRMDriver.hxx>

namespace velto {
namespace internal {

//! Reader base of the indexed face and triangle sets: the flags and the "Coordinate", "Color", "Normal" and "TextureCoordinate" children.
class VELTO_EXPORT X3DXml_X3DComposedGeometryNodeRMDriver : public X3DXml_X3DGeometryNodeRMDriver
{
public:
    void Paste (const LDOM_Element&                   theElement,
                opencascade::handle<X3DCore_X3DNode>& theNode,
                X3DXml_RMapper*                       theMapper) const override;

    DEFINE_STANDARD_RTTIEXT (X3DXml_X3DComposedGeometryNodeRMDriver, X3DXml_X3DGeometryNodeRMDriver)
};

} // namespace internal
} // namespace velto

#endif
