#ifndef _AlgoMesh_BodyData_HeaderFile
#define _AlgoMesh_BodyData_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_Box2d.hxx>

#include <NCollection_IncAllocator.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_StdAllocator.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_OrientedShapeMapHasher.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

#include <boost/container/deque.hpp>

namespace velto {
namespace internal {

//! What the face mesher collects from a body before meshing: the faces meshed
//! on a rectangular domain (each with its UV box), the other (general) faces,
//! and the free edges of a wireframe body. Built once per run on the calling
//! thread, read concurrently afterwards.
class VELTO_EXPORT AlgoMesh_BodyData
{
public:
    typedef NCollection_IndexedDataMap<TopoDS_Face, ModelData_Box2d, TopTools_OrientedShapeMapHasher> RectangularFaceTable;
    typedef boost::container::deque<TopoDS_Face, NCollection_StdAllocator<TopoDS_Face>>                FaceList;
    typedef boost::container::deque<TopoDS_Edge, NCollection_StdAllocator<TopoDS_Edge>>                EdgeList;
    typedef boost::container::deque<gp_Pnt, NCollection_StdAllocator<gp_Pnt>>                          PointList;

    explicit AlgoMesh_BodyData (const ModelData_Body& theBody);

    AlgoMesh_BodyData (const AlgoMesh_BodyData&) = delete;
    AlgoMesh_BodyData& operator= (const AlgoMesh_BodyData&) = delete;

    //! Appends the vertex's point; its 0-based index.
    int AddVertex (const TopoDS_Vertex& theVertex);

    const ModelData_Body& Body() const { return myBody; }

    //! Every distinct face (record and location), from 1.
    int                FaceCount() const { return myFaces.Extent(); }
    const TopoDS_Face& Face (int theIndex) const;

    //! Faces of the rectangular-domain mesher, from 1.
    int                    RectangularFaceCount() const { return myRectangularFaces.Extent(); }
    const TopoDS_Face&     RectangularFace (int theIndex) const { return myRectangularFaces.FindKey (theIndex); }
    const ModelData_Box2d& RectangularFaceBox (int theIndex) const { return myRectangularFaces.FindFromIndex (theIndex); }

    const FaceList&  GeneralFaces() const { return myGeneralFaces; }
    const EdgeList&  FreeEdges() const { return myFreeEdges; }
    const PointList& VertexPoints() const { return myVertexPoints; }

private:
    void PrepareData();
    void PrepareFreeEdges (const TopoDS_Shape& theShape);
    bool IsUnshared (const TopoDS_Face& theFace) const;

    opencascade::handle<NCollection_IncAllocator> myAllocator;
    ModelData_Body                                myBody;
    TopTools_IndexedMapOfShape                    myFaces;
    PointList                                     myVertexPoints;
    TopTools_IndexedDataMapOfShapeListOfShape     myAncestors;
    RectangularFaceTable                          myRectangularFaces;
    FaceList                                      myGeneralFaces;
    EdgeList                                      myFreeEdges;
};

} // namespace internal
} // namespace velto

#endif
