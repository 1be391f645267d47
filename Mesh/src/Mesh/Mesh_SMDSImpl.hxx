#ifndef _Mesh_SMDSImpl_HeaderFile
#define _Mesh_SMDSImpl_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_ShapeHash.hxx>
#include <ModelData_IndexedTriangleSet.hxx>

#include <TopoDS_Face.hxx>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velto {

class Mesh_NetgenMeshDS;

namespace internal {

//! What a meshing run leaves behind. A mesher adds all nodes and triangles
//! of the run to the whole mesh in one addition and records, per B-rep face,
//! the face's triangles as index triples into the whole mesh's nodes.
class VELTO_EXPORT Mesh_SMDSImpl
{
public:
    //! Three whole-mesh node indices per triangle, in the mesher's order.
    class FaceTriangulation
    {
    public:
        std::vector<int32_t, Base_Allocator<int32_t>> myIndices;
    };

    //! Faces with the same underlying shape and location are one key.
    typedef std::unordered_map<TopoDS_Face, std::shared_ptr<FaceTriangulation>,
                               UnorientedShapeMapHash, UnorientedShapeMapEqual,
                               Base_Allocator<std::pair<const TopoDS_Face, std::shared_ptr<FaceTriangulation>>>>
        FaceMap;

    Mesh_SMDSImpl();
    ~Mesh_SMDSImpl();

    //! The face's record, made on first use.
    FaceTriangulation& Face (const TopoDS_Face& theFace);

    //! The face's record, or null.
    const FaceTriangulation* FindFace (const TopoDS_Face& theFace) const;

public:
    std::shared_ptr<Mesh_NetgenMeshDS> myNetgenMeshDS;
    ModelData_IndexedTriangleSet       myMesh;
    FaceMap                            myFaces;
};

} // namespace internal
} // namespace velto

#endif
