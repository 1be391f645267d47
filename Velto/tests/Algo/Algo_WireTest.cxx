// Wire reordering and polygon convexity.

#include <Algo_Edge.hxx>
#include <Algo_Polygon.hxx>
#include <Algo_Wire.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace Algo_WireTest {

using velto::internal::Algo_Polygon;
using velto::internal::Algo_Wire;

//! A triangle's three edges, and the face of its plane.
struct Triangle
{
    // Neighbouring edges share these vertices, so the edges are connected by topology and not
    // merely by equal coordinates.
    TopoDS_Vertex myV[3];
    TopoDS_Edge   myE[3];
    // A face on the whole plane z = 0, without a boundary wire. It only supplies the surface on
    // which the wires lie.
    TopoDS_Face   myFace = BRepBuilderAPI_MakeFace (gp_Pln (gp::XOY())).Face();

    Triangle()
    {
        const gp_Pnt aPoints[3] = { gp_Pnt (0., 0., 0.), gp_Pnt (2., 0., 0.), gp_Pnt (0., 2., 0.) };
        for (int i = 0; i < 3; ++i) {
            myV[i] = BRepBuilderAPI_MakeVertex (aPoints[i]);
        }
        for (int i = 0; i < 3; ++i) {
            // Edge i runs from vertex i to the next one; the modulo closes the loop, so edge 2
            // goes from vertex 2 back to vertex 0.
            myE[i] = BRepBuilderAPI_MakeEdge (myV[i], myV[(i + 1) % 3]);
        }
    }

    // Adds the edges exactly in the given order. BRep_Builder neither sorts them nor checks that
    // they connect, which is what allows wires that are out of order or empty.
    TopoDS_Wire Wire (const std::vector<TopoDS_Edge>& theEdges) const
    {
        TopoDS_Wire aWire;
        BRep_Builder aBuilder;
        aBuilder.MakeWire (aWire);
        for (const TopoDS_Edge& anEdge : theEdges) {
            aBuilder.Add (aWire, anEdge);
        }
        return aWire;
    }
};

TEST (Algo_WireTest, Reorder)
{
    Triangle aT;
    opencascade::handle<ShapeExtend_WireData> aData;
    // In order and forward: nothing to do.
    const TopoDS_Wire anOrdered = aT.Wire ({ aT.myE[0], aT.myE[1], aT.myE[2] });
    // The return value tells whether the list differs from the wire. aData is filled in either
    // case, as the next checks read it after a false.
    EXPECT_FALSE (Algo_Wire::Reorder (anOrdered, aT.myFace, false, aData));
    ASSERT_EQ (aData->NbEdges(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE (aData->Edge (i + 1).IsSame (aT.myE[i]));
    }
    // The same wire reversed: the list differs.
    EXPECT_TRUE (Algo_Wire::Reorder (TopoDS::Wire (anOrdered.Reversed()), aT.myFace, false, aData));
    // Out of order: reordered.
    EXPECT_TRUE (Algo_Wire::Reorder (aT.Wire ({ aT.myE[0], aT.myE[2], aT.myE[1] }), aT.myFace, false, aData));
    // Edge counts from 1, so the second place is Edge (2). Edge 0 ends at vertex 1, where edge 1
    // starts, so edge 1 has to move up before edge 2.
    EXPECT_TRUE (aData->Edge (2).IsSame (aT.myE[1]));
    // Empty.
    EXPECT_FALSE (Algo_Wire::Reorder (aT.Wire ({}), aT.myFace, false, aData));

    // Two degenerated edges at a corner: both removed with the flag.
    const TopoDS_Edge aD1 = velto::internal::Algo_Edge::MakeDegenerated (aT.myV[1]);
    const TopoDS_Edge aD2 = velto::internal::Algo_Edge::MakeDegenerated (aT.myV[1]);
    // The three real edges are already in order here, so the true comes from the removal alone:
    // five edges go in, three come out.
    EXPECT_TRUE (Algo_Wire::Reorder (aT.Wire ({ aT.myE[0], aD1, aD2, aT.myE[1], aT.myE[2] }), aT.myFace, true, aData));
    ASSERT_EQ (aData->NbEdges(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE (BRep_Tool::Degenerated (aData->Edge (i)));
    }
    // Without the flag a degenerated first edge goes to the end.
    const TopoDS_Edge aD0 = velto::internal::Algo_Edge::MakeDegenerated (aT.myV[0]);
    // The degenerated edge sits at vertex 0, where edge 2 ends, so the loop stays connected when
    // it moves from the first place to the fourth.
    EXPECT_TRUE (Algo_Wire::Reorder (aT.Wire ({ aD0, aT.myE[0], aT.myE[1], aT.myE[2] }), aT.myFace, false, aData));
    ASSERT_EQ (aData->NbEdges(), 4);
    EXPECT_TRUE (aData->Edge (4).IsSame (aD0));
}

// Moves the points rigidly, which leaves convexity unchanged, but tilts the polygon out of the
// coordinate planes, so that a test looking at x and y only would fail. Reversing the order flips
// the polygon's normal, and the answer must not depend on that either.
std::vector<gp_Pnt> Placed (const std::vector<gp_Pnt>& thePoints, bool theReversed)
{
    gp_Trsf aPlace;
    aPlace.SetRotation (gp_Ax1 (gp_Pnt (1., 2., 3.), gp_Dir (1., -2., 0.5)), 1.1);
    aPlace.SetTranslationPart (gp_Vec (-3., 4., 7.));
    std::vector<gp_Pnt> aResult;
    for (const gp_Pnt& aPoint : thePoints) {
        aResult.push_back (aPoint.Transformed (aPlace));
    }
    if (theReversed) {
        std::reverse (aResult.begin(), aResult.end());
    }
    return aResult;
}

TEST (Algo_WireTest, Convexity)
{
    struct Case
    {
        const char*         myName;
        std::vector<gp_Pnt> myPoints;
        bool                myIsConvex;
    };
    // A convex polygon turns the same way at every corner. In the L shape the corner (1, 1) goes
    // from direction (-1, 0) to (0, 1), a cross product of -1 against positive ones elsewhere.
    // Points on one line have no turn that contradicts another, so they count as convex.
    const Case THE_CASES[] = {
        { "triangle", { gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (0, 1, 0) }, true },
        { "square", { gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (1, 1, 0), gp_Pnt (0, 1, 0) }, true },
        { "L-shaped hexagon", { gp_Pnt (0, 0, 0), gp_Pnt (2, 0, 0), gp_Pnt (2, 1, 0), gp_Pnt (1, 1, 0), gp_Pnt (1, 2, 0), gp_Pnt (0, 2, 0) }, false },
        // The first three points on one line: the polygon's normal still
        // gives its plane.
        { "square with a point on its first side", { gp_Pnt (0, 0, 0), gp_Pnt (0.5, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (1, 1, 0), gp_Pnt (0, 1, 0) }, true },
        // The reflex corner at the first point.
        { "arrow", { gp_Pnt (1, 1, 0), gp_Pnt (0, 0, 0), gp_Pnt (2, 0, 0), gp_Pnt (2, 2, 0), gp_Pnt (0, 2, 0) }, false },
        { "points on one line", { gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (2, 0, 0), gp_Pnt (3, 0, 0) }, true },
    };
    for (const Case& aCase : THE_CASES) {
        for (const bool isReversed : { false, true }) {
            const std::vector<gp_Pnt> aPoints = Placed (aCase.myPoints, isReversed);
            EXPECT_EQ (Algo_Polygon::IsConvex (aPoints.data(), aPoints.size()), aCase.myIsConvex)
              << aCase.myName << (isReversed ? ", reversed" : "");
        }
    }
}

} // namespace Algo_WireTest
