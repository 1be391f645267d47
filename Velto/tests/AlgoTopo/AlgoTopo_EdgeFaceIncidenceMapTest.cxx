// The faces around each edge, kept as faces come and go.

#include <AlgoTopo_EdgeFaceIncidenceMap.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>

#include <gtest/gtest.h>

#include <memory>

namespace AlgoTopo_EdgeFaceIncidenceMapTest {

using velto::internal::AlgoTopo_EdgeFaceIncidenceMap;

TEST (AlgoTopo_EdgeFaceIncidenceMapTest, ClosedBox)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    // Held as callers hold it.
    const std::shared_ptr<AlgoTopo_EdgeFaceIncidenceMap> aMap =
      std::allocate_shared<AlgoTopo_EdgeFaceIncidenceMap> (velto::Base_Allocator<AlgoTopo_EdgeFaceIncidenceMap>(), aBox);
    EXPECT_EQ (aMap->size(), 12u);
    for (TopExp_Explorer aFaceExp (aBox, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            const auto anIt = aMap->find (anEdge);
            ASSERT_NE (anIt, aMap->end());
            ASSERT_EQ (anIt->second.size(), 2u);
            const TopoDS_Face anOther = aMap->FindSecondIncidentFace (anEdge, aFace);
            ASSERT_FALSE (anOther.IsNull());
            EXPECT_FALSE (anOther.IsSame (aFace));
            // and back; the stored face keeps its orientation in the shell
            EXPECT_TRUE (aMap->FindSecondIncidentFace (anEdge, anOther).IsEqual (aFace));
        }
    }
}

TEST (AlgoTopo_EdgeFaceIncidenceMapTest, SeamsFreeEdgesAndUnknownEdges)
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (1., 2.).Shape();
    const TopoDS_Face aLateral = TopoDS::Face (TopExp_Explorer (aCylinder, TopAbs_FACE).Current());
    AlgoTopo_EdgeFaceIncidenceMap aMap (aLateral);
    for (TopExp_Explorer anExp (aLateral, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        // A seam lists its face twice and has no other; a free edge one.
        EXPECT_EQ (aMap.at (anEdge).size(), BRep_Tool::IsClosed (anEdge, aLateral) ? 2u : 1u);
        EXPECT_TRUE (aMap.FindSecondIncidentFace (anEdge, aLateral).IsNull());
    }
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    EXPECT_TRUE (aMap.FindSecondIncidentFace (TopoDS::Edge (TopExp_Explorer (aBox, TopAbs_EDGE).Current()), aLateral).IsNull());
    EXPECT_TRUE (AlgoTopo_EdgeFaceIncidenceMap (TopoDS_Shape()).empty());
}

TEST (AlgoTopo_EdgeFaceIncidenceMapTest, AddAndRemoveFaces)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    AlgoTopo_EdgeFaceIncidenceMap aMap (aBox);
    TopExp_Explorer aFaceExp (aBox, TopAbs_FACE);
    const TopoDS_Face f = TopoDS::Face (aFaceExp.Current());
    const TopoDS_Edge e = TopoDS::Edge (TopExp_Explorer (f, TopAbs_EDGE).Current());
    const TopoDS_Face h = aMap.FindSecondIncidentFace (e, f);
    ASSERT_FALSE (h.IsNull());

    // Removing the face with the other orientation changes nothing.
    aMap.RemoveFace (TopoDS::Face (f.Reversed()));
    EXPECT_EQ (aMap.at (e).size(), 2u);
    // Removing it as stored leaves the other faces only.
    aMap.RemoveFace (f);
    ASSERT_EQ (aMap.at (e).size(), 1u);
    EXPECT_TRUE (aMap.at (e).front().IsEqual (h));
    EXPECT_TRUE (aMap.FindSecondIncidentFace (e, h).IsNull());
    // A new face g sharing e with h is h's neighbour across e.
    TopoDS_Face g = TopoDS::Face (f.EmptyCopied());
    BRep_Builder aBuilder;
    for (TopExp_Explorer aWireExp (f, TopAbs_WIRE); aWireExp.More(); aWireExp.Next()) {
        aBuilder.Add (g, aWireExp.Current());
    }
    aMap.AddFace (g);
    EXPECT_TRUE (aMap.FindSecondIncidentFace (e, h).IsEqual (g));
}

} // namespace AlgoTopo_EdgeFaceIncidenceMapTest
