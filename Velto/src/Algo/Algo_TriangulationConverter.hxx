#ifndef _Algo_TriangulationConverter_HeaderFile
#define _Algo_TriangulationConverter_HeaderFile

#include <ModelData_IndexedTriangleSet.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <TopoDS_Face.hxx>

namespace velto {
namespace internal {

//! Turns the triangulation stored on one face into a triangle set: node
//! coordinates in the face's placement, per-node normals when the
//! triangulation has them, optionally the UV nodes, and the triangles wound
//! to match the face's orientation. One index list serves all of them.
class VELTO_EXPORT Algo_TriangulationConverter
{
public:
    explicit Algo_TriangulationConverter (const TopoDS_Face& theFace);

    //! Fills the result; nothing when the face has no triangulation.
    void Perform (bool theUVCoordinates);

    //! The triangle set over the result (shares the face set).
    const ModelData_IndexedTriangleSet& Result() const { return myResult; }

    //! The triangles as a face set (empty until performed).
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& FaceSet() const { return myFaceSet; }

private:
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> myFaceSet;
    ModelData_IndexedTriangleSet                      myResult;
    TopoDS_Face                                       myFace;
};

} // namespace internal
} // namespace velto

#endif
