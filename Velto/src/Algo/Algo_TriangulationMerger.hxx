#ifndef _Algo_TriangulationMerger_HeaderFile
#define _Algo_TriangulationMerger_HeaderFile

#include <Base_Allocator.hxx>
#include <VeltoHash.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Vec3f.hxx>

#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! Joins the triangulations of several faces into one triangle set in which
//! the nodes that the faces share along common edges and at common vertices
//! appear once, so that the result is one connected mesh. Relies on
//! conforming triangulations: each edge has, on every face that uses it, a
//! polygon on that face's triangulation with the same nodes in the same
//! order.
class VELTO_EXPORT Algo_TriangulationMerger
{
public:
    typedef std::vector<TopoDS_Face, Base_Allocator<TopoDS_Face>> FaceArray;

    //! The list must outlive the merger.
    explicit Algo_TriangulationMerger (const FaceArray& theFaces);
    ~Algo_TriangulationMerger();

    //! Prepare, MapVertices, MapEdges, MapFaces and Build, when there are faces.
    void Perform();

    void Prepare();
    void MapVertices();
    void MapEdges();
    void MapFaces();
    void Build();

    //! The triangle set over the result (shares the face set).
    const ModelData_IndexedTriangleSet& Result() const { return myResult; }

    //! The merged triangles as a face set (empty until performed).
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& FaceSet() const { return myFaceSet; }

private:
    //! Merged number of node theNode of face theFace (-1 when none yet).
    int& NodeId (int theFace, int theNode);

private:
    typedef std::vector<TopoDS_Edge, Base_Allocator<TopoDS_Edge>>       EdgeList;
    typedef std::vector<TopoDS_Vertex, Base_Allocator<TopoDS_Vertex>>   VertexList;
    typedef std::vector<int, Base_Allocator<int>>                       IntList;

    opencascade::handle<X3DGeometry3D_IndexedFaceSet>  myFaceSet;
    ModelData_IndexedTriangleSet                        myResult;
    const FaceArray&                                    myFaces;
    std::unordered_map<TopoDS_Vertex, EdgeList, VeltoHash<TopoDS_Vertex>, VeltoEqual<TopoDS_Vertex>> myVertexEdges;
    VertexList                                          myVertices;
    std::unordered_map<TopoDS_Edge, IntList, VeltoHash<TopoDS_Edge>, VeltoEqual<TopoDS_Edge>> myEdgeFaces;
    EdgeList                                            myEdges;
    int                                                 myNextId;
    std::vector<IntList>                                myNodeIds;  //!< per face, per node (1-based)
    IntList                                             myCoordIndices;
    std::vector<ModelData_Point>                        myPoints;
    IntList                                             myNormalIndices;
    std::vector<ModelData_BaseVector<float>>            myNormals;
    bool                                                myHasAllNormals;
};

} // namespace internal
} // namespace velto

#endif
