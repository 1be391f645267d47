// The face graph: order between faces that share a vertex, parallel and
// serial runs, free vertices, results.

#include <Algo_ShapeGraph.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <tbb/task_arena.h>

#include <gtest/gtest.h>

#include <map>
#include <mutex>

namespace Algo_ShapeGraphTest {

using velto::internal::ShapeGraph;
using velto::internal::ShapeProcessor;

//! Numbers the shapes in the order they are processed.
class Recorder : public ShapeProcessor
{
public:
    void Process (const TopoDS_Shape& theShape) const override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        EXPECT_TRUE (theShape.Location().IsIdentity());
        EXPECT_EQ (theShape.Orientation(), TopAbs_FORWARD);
        myOrder[theShape.TShape().get()] = static_cast<int> (myOrder.size());
    }

    mutable std::mutex                           myMutex;
    mutable std::map<const TopoDS_TShape*, int>  myOrder;
};

//! Faces A, B, C around one vertex: A shares an edge with B and one with C;
//! B and C share that vertex only.
NCollection_List<TopoDS_Shape> Fan (TopoDS_Face theFaces[3])
{
    const TopoDS_Vertex v = BRepBuilderAPI_MakeVertex (gp_Pnt (0., 0., 0.));
    const TopoDS_Vertex p1 = BRepBuilderAPI_MakeVertex (gp_Pnt (1., 0., 0.));
    const TopoDS_Vertex p2 = BRepBuilderAPI_MakeVertex (gp_Pnt (0., 1., 0.));
    const TopoDS_Vertex p3 = BRepBuilderAPI_MakeVertex (gp_Pnt (1., -1., 0.));
    const TopoDS_Vertex p4 = BRepBuilderAPI_MakeVertex (gp_Pnt (-1., 1., 0.));
    auto anEdge = [] (const TopoDS_Vertex& a, const TopoDS_Vertex& b) { return BRepBuilderAPI_MakeEdge (a, b).Edge(); };
    const TopoDS_Edge vp1 = anEdge (v, p1), vp2 = anEdge (v, p2);
    auto aFace = [] (const TopoDS_Edge& a, const TopoDS_Edge& b, const TopoDS_Edge& c) {
        return BRepBuilderAPI_MakeFace (BRepBuilderAPI_MakeWire (a, b, c).Wire(), Standard_True).Face();
    };
    theFaces[0] = aFace (vp1, anEdge (p1, p2), vp2);
    theFaces[1] = aFace (vp1, anEdge (p1, p3), anEdge (p3, v));
    theFaces[2] = aFace (vp2, anEdge (p2, p4), anEdge (p4, v));
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (int i = 0; i < 3; ++i) {
        aBuilder.Add (aCompound, theFaces[i]);
    }
    NCollection_List<TopoDS_Shape> aShapes;
    aShapes.Append (aCompound);
    return aShapes;
}

TEST (Algo_ShapeGraphTest, LaterUsersOfAVertexAreOrderedToo)
{
    TopoDS_Face aFaces[3];
    Recorder aRecorder;
    ShapeGraph aGraph (Fan (aFaces), &aRecorder);
    aGraph.ComputeDAG();
    ShapeGraph::Node* a = aGraph.FindOrCreateNode (aFaces[0].TShape().get());
    ShapeGraph::Node* b = aGraph.FindOrCreateNode (aFaces[1].TShape().get());
    ShapeGraph::Node* c = aGraph.FindOrCreateNode (aFaces[2].TShape().get());
    EXPECT_EQ (a->myCounter.load(), 0);
    EXPECT_EQ (b->myCounter.load(), 1);
    EXPECT_EQ (c->myCounter.load(), 2); // after A and after B
    EXPECT_TRUE (c->myPredecessors.IsBound (b));
    EXPECT_EQ (c->myPredecessors.Find (b).Extent(), 1); // only the common vertex
    std::vector<ShapeGraph::Node*> aRoots;
    aGraph.ComputeRoots (aRoots);
    ASSERT_EQ (aRoots.size(), 1u);
    EXPECT_EQ (aRoots[0], a);
    tbb::task_arena (4).execute ([&] { aGraph.ParallelExecute (aRoots); });
    ASSERT_EQ (aRecorder.myOrder.size(), 3u);
    EXPECT_LT (aRecorder.myOrder[aFaces[0].TShape().get()], aRecorder.myOrder[aFaces[1].TShape().get()]);
    EXPECT_LT (aRecorder.myOrder[aFaces[1].TShape().get()], aRecorder.myOrder[aFaces[2].TShape().get()]);
    EXPECT_FALSE (c->myReShape.IsNull());
    EXPECT_TRUE (c->myReShape->IsKind (STANDARD_TYPE (velto::internal::ShapeGraph_ReShape)));
    EXPECT_TRUE (c->myReShape->ModeConsiderLocation());
}

// A box placed twice and a free vertex: one node per underlying face, the
// free vertex a root of its own; every node runs once, after all the nodes
// before it that share a vertex with it.
TEST (Algo_ShapeGraphTest, BoxPlacedTwiceAndAFreeVertex)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (5., 0., 0.));
    NCollection_List<TopoDS_Shape> aShapes;
    aShapes.Append (aBox);
    aShapes.Append (aBox.Moved (TopLoc_Location (aMove)));
    aShapes.Append (BRepBuilderAPI_MakeVertex (gp_Pnt (9., 9., 9.)).Vertex());
    Recorder aRecorder;
    ShapeGraph aGraph (aShapes, &aRecorder);
    aGraph.ComputeDAG();
    EXPECT_EQ (aGraph.Nodes().Extent(), 7); // six faces and the free vertex
    std::vector<ShapeGraph::Node*> aRoots;
    aGraph.ComputeRoots (aRoots);
    EXPECT_EQ (aRoots.size(), 3u); // the two first faces (opposite sides) and the vertex
    tbb::task_arena (8).execute ([&] { aGraph.ParallelExecute (aRoots); });
    EXPECT_EQ (aRecorder.myOrder.size(), 7u);
    for (int i = 1; i <= aGraph.Nodes().Extent(); ++i) {
        const ShapeGraph::Node& aNode = aGraph.Nodes() (i);
        EXPECT_EQ (aNode.myCounter.load(), 0);
        for (NCollection_DataMap<ShapeGraph::Node*, ShapeGraph::Connection>::Iterator anIt (aNode.myPredecessors); anIt.More(); anIt.Next()) {
            EXPECT_LT (aRecorder.myOrder[anIt.Key()->myShape], aRecorder.myOrder[aNode.myShape]);
        }
    }
    // No result re-shape: no results.
    NCollection_List<TopoDS_Shape> aResults;
    aResults.Append (aBox);
    aGraph.CollectResults (aResults);
    EXPECT_TRUE (aResults.IsEmpty());
    // With one, the input shapes through it.
    opencascade::handle<ShapeBuild_ReShape> aReShape = new ShapeBuild_ReShape();
    aGraph.SetResultReShape (aReShape);
    aGraph.CollectResults (aResults);
    ASSERT_EQ (aResults.Extent(), 3);
    EXPECT_TRUE (aResults.First().IsEqual (aBox));
}

TEST (Algo_ShapeGraphTest, SerialRunOfTheRootsAndASingleFace)
{
    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), TopAbs_FACE).Current());
    NCollection_List<TopoDS_Shape> aShapes;
    aShapes.Append (aFace);
    Recorder aRecorder;
    ShapeGraph aGraph (aShapes, &aRecorder);
    aGraph.ComputeDAG();
    std::vector<ShapeGraph::Node*> aRoots;
    aGraph.ComputeRoots (aRoots);
    ASSERT_EQ (aRoots.size(), 1u);
    aGraph.SerialExecute (aRoots);
    EXPECT_EQ (aRecorder.myOrder.size(), 1u);

    TopoDS_Face aFaces[3];
    Recorder aFanRecorder;
    ShapeGraph aFan (Fan (aFaces), &aFanRecorder);
    aFan.ComputeDAG();
    aFan.ComputeRoots (aRoots);
    aFan.SerialExecute (aRoots); // the roots only
    EXPECT_EQ (aFanRecorder.myOrder.size(), 1u);
    velto::internal::ShapeFixer aFixer;
    aFixer.Process (aFaces[0]);
}

} // namespace Algo_ShapeGraphTest
