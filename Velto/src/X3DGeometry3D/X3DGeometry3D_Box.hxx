#ifndef _X3DGeometry3D_Box_HeaderFile
#define _X3DGeometry3D_Box_HeaderFile

#include <X3DRendering_X3DGeometryNode.hxx>

namespace velto {
namespace internal {

//! The X3D Box primitive. Colours and coordinates stay empty: the polygonal factory meshes the
//! primitive on demand.
class VELTO_EXPORT X3DGeometry3D_Box : public X3DRendering_X3DGeometryNode
{
public:
    X3DGeometry3D_Box() {}

    const float* Size() const { return mySize; }
    void SetSize (float theX, float theY, float theZ) { mySize[0] = theX; mySize[1] = theY; mySize[2] = theZ; }

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    DEFINE_STANDARD_RTTIEXT (X3DGeometry3D_Box, X3DRendering_X3DGeometryNode)

private:
    float mySize[3] = { 2.f, 2.f, 2.f };
};

} // namespace internal
} // namespace velto

#endif
