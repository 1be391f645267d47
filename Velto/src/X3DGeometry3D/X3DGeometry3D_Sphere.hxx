#ifndef _X3DGeometry3D_Sphere_HeaderFile
#define _X3DGeometry3D_Sphere_HeaderFile

#include <X3DRendering_X3DGeometryNode.hxx>

namespace velto {
namespace internal {

//! The X3D Sphere primitive. Colours and coordinates stay empty: the polygonal factory meshes the
//! primitive on demand.
class VELTO_EXPORT X3DGeometry3D_Sphere : public X3DRendering_X3DGeometryNode
{
public:
    X3DGeometry3D_Sphere() {}

    float Radius() const { return myRadius; }
    void SetRadius (float theValue) { myRadius = theValue; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DGeometry3D_Sphere, X3DRendering_X3DGeometryNode)

private:
    float myRadius = 1.f;
};

} // namespace internal
} // namespace velto

#endif
