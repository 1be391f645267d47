// The splitter's geometric tests and its multi-planar boundary steps.

#include <AlgoSplitter_Helper.hxx>
#include <AlgoSplitter_MultiPlanarHoleSewerHelper.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

namespace AlgoSplitter_HelperTest {

using velto::internal::AlgoSplitter_Helper;
using velto::internal::AlgoSplitter_MultiPlanarHoleSewerHelper;

// Checks geometric comparisons, subshape lookups and hole-boundary steps on small shapes whose
// answers can be worked out by hand. Several cases come in pairs just inside and just outside a
// tolerance, and so pin how much slack the helpers allow. The later part follows the path of a
// multi-planar hole: a wire is ordered into a chain of edges, the chain yields candidate planes,
// and chain and planes together are split into runs. Each test builds its own shapes and shares no
// state with the others.
TEST (AlgoSplitter_HelperTest, SurfacesPlanesLinesAndBoxes)
{
    typedef boost::intrusive_ptr<Geom_CylindricalSurface> Cylinder;
    const Cylinder anUp (new Geom_CylindricalSurface (gp_Ax3 (gp::Origin(), gp::DZ()), 2.));
    const Cylinder aDown (new Geom_CylindricalSurface (gp_Ax3 (gp::Origin(), -gp::DZ()), 2.));
    const Cylinder aShifted (new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (0., 0., 5.), gp::DZ()), 2.));
    EXPECT_FALSE (AlgoSplitter_Helper::SurfaceComparer (anUp, aDown)); // opposite axes are not coaxial
    EXPECT_TRUE (AlgoSplitter_Helper::SurfaceComparer (anUp, aShifted));

    const gp_Pln aPlane (gp::Origin(), gp::DZ());
    EXPECT_TRUE (AlgoSplitter_Helper::DoPlanesCoincideInSpace (aPlane, gp_Pln (gp::Origin(), -gp::DZ())));
    // The sense of the normal does not matter above, but an offset of 2e-7 along it is already too
    // much.
    EXPECT_FALSE (AlgoSplitter_Helper::DoPlanesCoincideInSpace (aPlane, gp_Pln (gp_Pnt (0., 0., 2e-7), gp::DZ())));
    EXPECT_TRUE (AlgoSplitter_Helper::DoLinesCoincideInSpace (gp_Lin (gp::Origin(), gp::DX()), gp_Lin (gp_Pnt (3., 0., 0.), -gp::DX())));

    Bnd_Box anOuter, anInner, anOut;
    anOuter.Update (0., 0., 0., 1., 1., 1.);
    // Overshoots the outer box by 0.5e-7 at both ends of X and still counts as contained; the 2e-7
    // overshoot in Z below does not. The slack allowed must therefore lie between these two
    // values.
    anInner.Update (-0.5e-7, 0., 0., 1. + 0.5e-7, 1., 1.);
    anOut.Update (0., 0., 0., 1., 1., 1. + 2e-7);
    EXPECT_TRUE (AlgoSplitter_Helper::DoesFirstBndBoxContainTheSecond (anOuter, anInner));
    EXPECT_FALSE (AlgoSplitter_Helper::DoesFirstBndBoxContainTheSecond (anOuter, anOut));
}

TEST (AlgoSplitter_HelperTest, SubshapesAndExtraction)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    const TopoDS_Edge anEdge = TopoDS::Edge (TopExp_Explorer (aFace, TopAbs_EDGE).Current());
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (1., 0., 0.));
    EXPECT_TRUE (AlgoSplitter_Helper::DoesShapeContainTheSameSubshape (aBox, anEdge.Reversed()));
    // Sameness here means the same underlying edge at the same location, whatever its orientation.
    // The reversed edge passes; the moved one carries another location and fails.
    EXPECT_FALSE (AlgoSplitter_Helper::DoesShapeContainTheSameSubshape (aBox, anEdge.Moved (aShift)));
    EXPECT_TRUE (AlgoSplitter_Helper::GetSameProperSubshape (aFace, anEdge).IsNull()); // not a direct child
    // Standard_False leaves the face's own orientation out, so the wire comes with the orientation
    // stored in the face. The lookup below is asked with the reversed wire and must return the
    // stored one, not echo its argument.
    const TopoDS_Shape aWire = TopoDS_Iterator (aFace, Standard_False).Value();
    EXPECT_EQ (AlgoSplitter_Helper::GetSameProperSubshape (aFace, aWire.Reversed()).Orientation(), aWire.Orientation());

    // The same edges in another order and sense; an edge twice is not once.
    std::vector<TopoDS_Shape> anEdges;
    for (TopoDS_Iterator anIt (aWire); anIt.More(); anIt.Next()) {
        anEdges.push_back (anIt.Value());
    }
    TopoDS_Wire aSame, aTwice;
    BRep_Builder aBuilder;
    aBuilder.MakeWire (aSame);
    aBuilder.MakeWire (aTwice);
    for (auto anIt = anEdges.rbegin(); anIt != anEdges.rend(); ++anIt) {
        aBuilder.Add (aSame, anIt->Reversed());
        aBuilder.Add (aTwice, *anIt);
    }
    // The wire now has five entries but only four distinct edges, so comparing the two wires as
    // plain sets would wrongly call them the same.
    aBuilder.Add (aTwice, anEdges.front());
    EXPECT_TRUE (AlgoSplitter_Helper::AreSubshapesTheSame (aWire, aSame));
    EXPECT_FALSE (AlgoSplitter_Helper::AreSubshapesTheSame (aWire, aTwice));

    // Trims of trims of a plane: the plane, placed by the face's location.
    const opencascade::handle<Geom_Plane> aPlane = new Geom_Plane (gp::XOY());
    const opencascade::handle<Geom_Surface> aTrimmed =
      new Geom_RectangularTrimmedSurface (new Geom_RectangularTrimmedSurface (aPlane, 0., 5., 0., 5.), 1., 2., 1., 2.);
    const TopoDS_Face aTrimmedFace = TopoDS::Face (BRepBuilderAPI_MakeFace (aTrimmed, 1e-7).Face().Moved (aShift));
    const boost::intrusive_ptr<Geom_Surface> aSurface = AlgoSplitter_Helper::ExtractSurface (aTrimmedFace);
    ASSERT_TRUE (aSurface);
    ASSERT_TRUE (aSurface->IsKind (STANDARD_TYPE (Geom_Plane)));
    // The plane was built at the origin and only the face was moved by 1 along X, so X = 1 shows
    // that the face's location was applied to the returned surface.
    EXPECT_NEAR (static_cast<const Geom_Plane&> (*aSurface).Location().X(), 1., 1e-12);

    // A cylinder's lateral face meets itself smoothly along its seam line.
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (1., 2.).Shape();
    int aSeams = 0;
    for (TopExp_Explorer anExp (aCylinder, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face& aLateral = TopoDS::Face (anExp.Current());
        for (TopExp_Explorer anEdgeExp (aLateral, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
            // IsClosed is true for an edge that has two curves on this face, which picks the seam
            // out of the lateral face; the planar caps have no such edge and add nothing to the
            // count.
            if (BRep_Tool::IsClosed (TopoDS::Edge (anEdgeExp.Current()), aLateral)) {
                EXPECT_TRUE (AlgoSplitter_Helper::IsFaceConnectionSmooth (aLateral, aLateral, TopoDS::Edge (anEdgeExp.Current())));
                ++aSeams;
            }
        }
    }
    // Without this count the test would pass even if the loops met no seam at all.
    EXPECT_GT (aSeams, 0);
}

TEST (AlgoSplitter_HelperTest, HoleFillingFaceRunsAgainstTheWire)
{
    for (bool isReversed : { false, true }) {
        SCOPED_TRACE (isReversed);
        TopoDS_Wire aWire = BRepBuilderAPI_MakePolygon (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.), gp_Pnt (1., 1., 0.),
                                                        gp_Pnt (0., 1., 0.), Standard_True);
        if (isReversed) {
            aWire.Reverse();
        }
        const TopoDS_Face aFace = AlgoSplitter_Helper::MakeHoleFillingFace (new Geom_Plane (gp::XOY()), aWire);
        // As the face bounds its solid, its wire runs against the hole's.
        const TopoDS_Shape aStored = TopoDS_Iterator (aFace).Value(); // orientations composed
        // The iterator combines the face's orientation with that of its wire, so reversing either
        // one alone satisfies this, while reversing both would cancel out.
        EXPECT_NE (aStored.Orientation(), aWire.Orientation());
    }
}

TEST (AlgoSplitter_HelperTest, CurvesWireOrderAndRuns)
{
    const opencascade::handle<Geom_Curve> aLine = new Geom_Line (gp::Origin(), gp::DX());
    const opencascade::handle<Geom_Curve> aSkew = new Geom_Line (gp_Pnt (0.5, 0., 1e-8), gp::DY());
    // Starts at y = -1, so its range 0 to 2 reaches the X axis at parameter 1, where the first
    // line has parameter 0.5. The skew line passes the same spot 1e-8 higher and must not count as
    // a crossing.
    const opencascade::handle<Geom_Curve> aCrossing = new Geom_Line (gp_Pnt (0.5, -1., 0.), gp::DY());
    EXPECT_FALSE (velto::internal::DoCurvesIntersect (aLine, aSkew, 0., 1., -1., 1.));
    EXPECT_TRUE (velto::internal::DoCurvesIntersect (aLine, aCrossing, 0., 1., 0., 2.));

    // A wire whose order starts with a reversed edge: a chain of the same
    // edges, each with its orientation in the wire.
    const TopoDS_Edge anA = BRepBuilderAPI_MakeEdge (gp_Pnt (1., 0., 0.), gp_Pnt (0., 0., 0.));
    // The vertices come from the edge itself, so the three edges share them and IsSame can link
    // them; new vertices at equal points would not match. A runs from V1 to V0, and therefore from
    // V0 to V1 once reversed.
    const TopoDS_Vertex aV0 = TopExp::LastVertex (anA), aV1 = TopExp::FirstVertex (anA);
    const TopoDS_Vertex aV2 = BRepBuilderAPI_MakeVertex (gp_Pnt (0., 1., 0.));
    const TopoDS_Edge aB = BRepBuilderAPI_MakeEdge (aV1, aV2), aC = BRepBuilderAPI_MakeEdge (aV2, aV0);
    TopoDS_Wire aWire;
    BRep_Builder aBuilder;
    aBuilder.MakeWire (aWire);
    aBuilder.Add (aWire, anA.Reversed());
    aBuilder.Add (aWire, aC);
    aBuilder.Add (aWire, aB);
    const velto::internal::AlgoSplitter_EdgeVector aChain = AlgoSplitter_MultiPlanarHoleSewerHelper::OrderEdgesInWire (aWire);
    ASSERT_EQ (aChain.size(), 3u);
    // Read one way or the other round, the edges follow one another.
    bool isForward = true, isBackward = true;
    for (size_t i = 0; i < aChain.size(); ++i) {
        const TopoDS_Edge& aNext = aChain[(i + 1) % 3];
        // Standard_True makes first and last follow the edge's orientation, without which the
        // reversed edge would seem to run the wrong way. The order A, C, B passes as backward: A
        // starts at V0 where C ends, C at V2 where B ends, B at V1 where A ends.
        isForward = isForward && TopExp::LastVertex (aChain[i], Standard_True).IsSame (TopExp::FirstVertex (aNext, Standard_True));
        isBackward = isBackward && TopExp::FirstVertex (aChain[i], Standard_True).IsSame (TopExp::LastVertex (aNext, Standard_True));
        EXPECT_EQ (aChain[i].Orientation(), aChain[i].IsSame (anA) ? TopAbs_REVERSED : TopAbs_FORWARD);
    }
    EXPECT_TRUE (isForward || isBackward);

    // A rectangle in one plane: one plane, one run of all four edges.
    const TopoDS_Wire aRectangle = BRepBuilderAPI_MakePolygon (gp_Pnt (0., 0., 0.), gp_Pnt (2., 0., 0.), gp_Pnt (2., 1., 0.),
                                                               gp_Pnt (0., 1., 0.), Standard_True);
    const velto::internal::AlgoSplitter_EdgeVector aBoundary = AlgoSplitter_MultiPlanarHoleSewerHelper::OrderEdgesInWire (aRectangle);
    const velto::internal::AlgoSplitter_PlaneVector aPlanes =
      AlgoSplitter_MultiPlanarHoleSewerHelper::FindFillingPlanes (aBoundary, velto::internal::AlgoSplitter_EdgeSet());
    ASSERT_EQ (aPlanes.size(), 1u);
    const velto::internal::AlgoSplitter_SegmentVector aRuns =
      AlgoSplitter_MultiPlanarHoleSewerHelper::SeparateWireIntoSegments (aBoundary, aPlanes);
    ASSERT_EQ (aRuns.size(), 1u);
    EXPECT_EQ (aRuns.front().Edges.size(), 4u);

    // An L across two perpendicular planes: two runs.
    BRepBuilderAPI_MakePolygon aClosedL;
    for (const gp_Pnt& aPoint : { gp_Pnt (0., 0., 0.), gp_Pnt (2., 0., 0.), gp_Pnt (2., 2., 0.), gp_Pnt (2., 2., 1.), gp_Pnt (0., 2., 1.),
                                  gp_Pnt (0., 0., 1.) }) {
        aClosedL.Add (aPoint);
    }
    // Adds the sixth edge, from (0, 0, 1) back to the origin. Going round the wire, two edges lie
    // in z = 0, two in y = 2 and two in x = 0, so no single plane can hold the boundary.
    aClosedL.Close();
    const velto::internal::AlgoSplitter_EdgeVector anLBoundary = AlgoSplitter_MultiPlanarHoleSewerHelper::OrderEdgesInWire (aClosedL.Wire());
    const velto::internal::AlgoSplitter_PlaneVector anLPlanes =
      AlgoSplitter_MultiPlanarHoleSewerHelper::FindFillingPlanes (anLBoundary, velto::internal::AlgoSplitter_EdgeSet());
    EXPECT_GE (anLPlanes.size(), 2u);
    EXPECT_GE (AlgoSplitter_MultiPlanarHoleSewerHelper::SeparateWireIntoSegments (anLBoundary, anLPlanes).size(), 2u);
}

} // namespace AlgoSplitter_HelperTest
