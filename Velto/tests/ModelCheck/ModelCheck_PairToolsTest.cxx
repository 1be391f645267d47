// The tools that test edges against each other: overlaps within a wire and
// crossings within a wire or between the wires of a face.

#include <ModelCheck_CompositeProblem.hxx>
#include <ModelCheck_IntersectionProblem.hxx>
#include <ModelCheck_IntersectionTool.hxx>
#include <ModelCheck_OverlapProblem.hxx>
#include <ModelCheck_OverlapTool.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <vector>

namespace vi = velto::internal;
using velto::ModelCheck_IntersectionProblem;
using velto::ModelCheck_OverlapProblem;
using velto::ModelCheck_ProblemType;

namespace {

// Each call makes two new vertices, so edges that meet at a point share its coordinates but no
// vertex. The two points must differ: the builder makes no edge from coincident points, and Edge()
// then throws.
TopoDS_Edge ModelCheck_PairToolsTest_Edge (double theX1, double theY1, double theX2, double theY2)
{
    return BRepBuilderAPI_MakeEdge (gp_Pnt (theX1, theY1, 0.), gp_Pnt (theX2, theY2, 0.)).Edge();
}

//! A wire of the edges as given, connected or not.
TopoDS_Wire ModelCheck_PairToolsTest_Wire (const std::vector<TopoDS_Edge>& theEdges)
{
    TopoDS_Wire  aWire;
    BRep_Builder aBuilder;
    // A default TopoDS_Wire is null, and Add needs a shape to add to, so MakeWire has to run
    // before the loop.
    aBuilder.MakeWire (aWire);
    for (const TopoDS_Edge& anEdge : theEdges) {
        // BRep_Builder does not test whether an edge connects to those already added. That is what
        // lets a test put crossing, folded or separate edges in one wire.
        aBuilder.Add (aWire, anEdge);
    }
    return aWire;
}

// Neighbouring edges share their corner vertex here, unlike edges built one at a time. Close()
// adds the edge from the last point back to the first, so the list must not repeat the first
// point.
TopoDS_Wire ModelCheck_PairToolsTest_Polygon (const std::vector<gp_Pnt>& thePoints)
{
    BRepBuilderAPI_MakePolygon aPolygon;
    for (const gp_Pnt& aPoint : thePoints) {
        aPolygon.Add (aPoint);
    }
    aPolygon.Close();
    return aPolygon.Wire();
}

// Flattens the overlap tool's answer into a list: the members of a composite, or an empty list
// when the answer is NoProblem. Another kind of answer records a failure through EXPECT_EQ and
// still returns the empty list, so the calling test goes on.
std::vector<std::shared_ptr<ModelCheck_OverlapProblem>> ModelCheck_PairToolsTest_Overlaps (const vi::ModelCheck_BaseTool& theTool,
                                                                                          const TopoDS_Shape&             theWire)
{
    std::vector<std::shared_ptr<ModelCheck_OverlapProblem>> aProblems;
    const auto anAnswer = theTool.Perform (theWire);
    if (const auto aComposite = std::dynamic_pointer_cast<vi::ModelCheck_CompositeProblem> (anAnswer)) {
        for (const auto& aMember : aComposite->Problems()) {
            aProblems.push_back (std::dynamic_pointer_cast<ModelCheck_OverlapProblem> (aMember));
        }
    } else {
        EXPECT_EQ (anAnswer->Type(), ModelCheck_ProblemType::NoProblem);
    }
    return aProblems;
}

// Flattens the intersection tool's answer into its points. An intersection must carry Warning2 and
// at least one point, so an empty result stands for NoProblem unless an expectation has already
// failed here.
std::vector<gp_Pnt> ModelCheck_PairToolsTest_Points (const vi::ModelCheck_BaseTool::ProblemPtr& theAnswer)
{
    std::vector<gp_Pnt> aPoints;
    if (const auto aProblem = std::dynamic_pointer_cast<ModelCheck_IntersectionProblem> (theAnswer)) {
        EXPECT_EQ (aProblem->Type(), ModelCheck_ProblemType::Intersection);
        EXPECT_EQ (aProblem->Level(), velto::ModelCheck_ErrorLevel::Warning2);
        EXPECT_FALSE (aProblem->Points().empty());
        for (const velto::ModelData_Point& aPoint : aProblem->Points()) {
            aPoints.push_back (aPoint);
        }
    } else {
        EXPECT_EQ (theAnswer->Type(), ModelCheck_ProblemType::NoProblem);
    }
    return aPoints;
}

} // namespace

// Runs wires against different allowed percentages. An overlap is reported only when its share is
// strictly above the allowed one, which is why a full overlap passes once the limit has been cut
// to 100.
TEST (ModelCheck_PairToolsTest, Overlaps)
{
    const TopoDS_Edge anEdge = ModelCheck_PairToolsTest_Edge (0., 0., 10., 0.);
    // A second, separate edge along the same segment, drawn backwards, so each edge is covered
    // whole.
    const TopoDS_Wire aFolded = ModelCheck_PairToolsTest_Wire ({ anEdge, ModelCheck_PairToolsTest_Edge (10., 0., 0., 0.) });
    // The edges span x = 0..10 and 9..19 and share 9..10, a length of 1 out of 10. That 10 percent
    // stays under a limit of 40 but is above a limit of 0.
    const TopoDS_Wire aTenPercent = ModelCheck_PairToolsTest_Wire ({ anEdge, ModelCheck_PairToolsTest_Edge (9., 0., 19., 0.) });
    const TopoDS_Wire aSquare = ModelCheck_PairToolsTest_Polygon ({ gp_Pnt (0, 0, 0), gp_Pnt (10, 0, 0), gp_Pnt (10, 10, 0), gp_Pnt (0, 10, 0) });
    // The reversed copy refers to the same underlying edge, so the wire holds one edge in two
    // orientations and not a pair of different edges. No overlap is expected even with nothing
    // allowed.
    const TopoDS_Wire aTwice = ModelCheck_PairToolsTest_Wire ({ anEdge, TopoDS::Edge (anEdge.Reversed()) });
    const struct
    {
        const char* myName;
        TopoDS_Wire myWire;
        double      myAllowed;
        size_t      myProblems;
    } aCases[] = {
        { "same line, both whole", aFolded, 40., 1 },
        { "same line, cap: 100 is not above 100", aFolded, 250., 0 },
        { "a tenth of each", aTenPercent, 40., 0 },
        { "a tenth of each, none allowed", aTenPercent, 0., 1 },
        { "corners only", aSquare, 0., 0 },
        { "one edge", ModelCheck_PairToolsTest_Wire ({ anEdge }), 0., 0 },
        { "one edge twice", aTwice, 0., 0 },
    };
    for (const auto& aCase : aCases) {
        const vi::ModelCheck_OverlapTool aTool (21, aCase.myAllowed);
        EXPECT_EQ (ModelCheck_PairToolsTest_Overlaps (aTool, aCase.myWire).size(), aCase.myProblems) << aCase.myName;
    }
    // The constructor cuts the percentage to 100, which explains the second row of the table: 100
    // percent covered is not more than 100 allowed.
    EXPECT_EQ (vi::ModelCheck_OverlapTool (21, 250.).AllowedOverlap(), 100.);

    // The folded pair: one segment over both whole ranges, within the sum of
    // the two tolerances.
    const vi::ModelCheck_OverlapTool aTool (21, 40.);
    const auto aProblems = ModelCheck_PairToolsTest_Overlaps (aTool, aFolded);
    // Has to stop the test on failure, since front() on an empty vector is undefined.
    ASSERT_EQ (aProblems.size(), 1u);
    const ModelCheck_OverlapProblem& aProblem = *aProblems.front();
    EXPECT_EQ (aProblem.Type(), ModelCheck_ProblemType::Overlap);
    EXPECT_EQ (aProblem.Level(), velto::ModelCheck_ErrorLevel::Warning2);
    // IsSame ignores orientation, so this holds whichever way the tool walks the edge.
    EXPECT_TRUE (aProblem.Edge1().IsSame (anEdge));
    EXPECT_DOUBLE_EQ (aProblem.ReqDistance(), BRep_Tool::Tolerance (aProblem.Edge1()) + BRep_Tool::Tolerance (aProblem.Edge2()));
    ASSERT_EQ (aProblem.Segments().size(), 1u);
    // A line edge made from two points is parametrised by length from its first point, so 0 to 10
    // is the whole first edge.
    EXPECT_NEAR (aProblem.Segments()[0].Curve1Params().first, 0., 1e-9);
    EXPECT_NEAR (aProblem.Segments()[0].Curve1Params().second, 10., 1e-9);
    // Only the length of the second range is checked. The difference has to be +10, so the range
    // is stored in rising order although the second edge runs against the first.
    EXPECT_NEAR (aProblem.Segments()[0].Curve2Params().second - aProblem.Segments()[0].Curve2Params().first, 10., 1e-9);
}

// Wires tested with an ancestor list that names no face, so there is no surface to compare the
// edges on.
TEST (ModelCheck_PairToolsTest, CrossingsInSpace)
{
    const vi::ModelCheck_IntersectionTool aTool;
    // An empty list is not the same as no list: it selects the in-context overload of Perform,
    // while the call without a list leaves the wire untested.
    const vi::ModelCheck_BaseTool::AncestorList aNone;
    // A meeting point counts when it lies inside at least one of the edges. At (5, 0, 0) the
    // second edge ends in the middle of the first, which is reported. In the last row both edges
    // end at (10, 0, 0), which is not, though they share no vertex.
    const struct
    {
        const char*         myName;
        TopoDS_Wire         myWire;
        std::vector<gp_Pnt> myPoints;
    } aCases[] = {
        { "rectangle", ModelCheck_PairToolsTest_Polygon ({ gp_Pnt (0, 0, 0), gp_Pnt (10, 0, 0), gp_Pnt (10, 5, 0), gp_Pnt (0, 5, 0) }), {} },
        { "figure eight",
          ModelCheck_PairToolsTest_Wire ({ ModelCheck_PairToolsTest_Edge (0., 0., 10., 10.), ModelCheck_PairToolsTest_Edge (0., 10., 10., 0.) }),
          { gp_Pnt (5., 5., 0.) } },
        { "vertex on the inside of an edge",
          ModelCheck_PairToolsTest_Wire ({ ModelCheck_PairToolsTest_Edge (0., 0., 10., 0.), ModelCheck_PairToolsTest_Edge (5., 0., 5., 5.) }),
          { gp_Pnt (5., 0., 0.) } },
        // Parallel edges have no extremum points to take: the overlap tool
        // is the one that reports them.
        { "collinear, overlapping",
          ModelCheck_PairToolsTest_Wire ({ ModelCheck_PairToolsTest_Edge (0., 0., 10., 0.), ModelCheck_PairToolsTest_Edge (5., 0., 15., 0.) }), {} },
        { "ends meeting", ModelCheck_PairToolsTest_Wire ({ ModelCheck_PairToolsTest_Edge (0., 0., 10., 0.), ModelCheck_PairToolsTest_Edge (10., 0., 10., 5.) }), {} },
    };
    for (const auto& aCase : aCases) {
        const std::vector<gp_Pnt> aPoints = ModelCheck_PairToolsTest_Points (aTool.Perform (aCase.myWire, aNone));
        // Guards the indexing below. No row expects more than one point, so the order in which the
        // tool lists points does not matter.
        ASSERT_EQ (aPoints.size(), aCase.myPoints.size()) << aCase.myName;
        for (size_t i = 0; i < aPoints.size(); ++i) {
            EXPECT_LT (aPoints[i].Distance (aCase.myPoints[i]), 1e-9) << aCase.myName;
        }
        // On its own (no face above) the wire is not tested.
        EXPECT_EQ (aTool.Perform (aCase.myWire)->Type(), ModelCheck_ProblemType::NoProblem) << aCase.myName;
    }
}

// Covers the two levels of the search: a wire given with its face is tested against itself, and a
// face on its own has its wires tested against each other.
TEST (ModelCheck_PairToolsTest, CrossingsOnFaces)
{
    const vi::ModelCheck_IntersectionTool aTool;

    // A bow tie: its wire crosses itself in the middle, seen on the face.
    const TopoDS_Wire aBowTie = ModelCheck_PairToolsTest_Polygon ({ gp_Pnt (0, 0, 0), gp_Pnt (10, 10, 0), gp_Pnt (10, 0, 0), gp_Pnt (0, 10, 0) });
    // The first edge runs from (0, 0) to (10, 10) and the third from (10, 0) to (0, 10), so they
    // cross at (5, 5). The other two edges are the sides x = 10 and x = 0.
    const TopoDS_Face aBowTieFace = BRepBuilderAPI_MakeFace (gp_Pln(), aBowTie).Face();
    vi::ModelCheck_BaseTool::AncestorList anAncestors;
    anAncestors.push_back (aBowTieFace);
    const std::vector<gp_Pnt> aCrossing = ModelCheck_PairToolsTest_Points (aTool.Perform (aBowTie, anAncestors));
    // The number of points is left open and each must lie at the crossing. Without this check an
    // empty answer would pass the loop unnoticed.
    ASSERT_FALSE (aCrossing.empty());
    for (const gp_Pnt& aPoint : aCrossing) {
        EXPECT_LT (aPoint.Distance (gp_Pnt (5., 5., 0.)), 1e-7);
    }
    // The face test looks between wires only: one wire, nothing.
    EXPECT_TRUE (ModelCheck_PairToolsTest_Points (aTool.Perform (aBowTieFace)).empty());

    // A hole whose corner touches the outer boundary.
    const TopoDS_Wire anOuter = ModelCheck_PairToolsTest_Polygon ({ gp_Pnt (0, 0, 0), gp_Pnt (10, 0, 0), gp_Pnt (10, 10, 0), gp_Pnt (0, 10, 0) });
    // The corner (0, 5) lies in the middle of the outer side x = 0, while the other corners have x
    // of 3 or 6. The wires therefore touch at that one point and share no vertex there.
    const TopoDS_Wire aHole = ModelCheck_PairToolsTest_Polygon ({ gp_Pnt (0, 5, 0), gp_Pnt (3, 8, 0), gp_Pnt (6, 5, 0), gp_Pnt (3, 2, 0) });
    BRepBuilderAPI_MakeFace aMaker (gp_Pln(), anOuter);
    aMaker.Add (TopoDS::Wire (aHole.Reversed()));
    const std::vector<gp_Pnt> aTouch = ModelCheck_PairToolsTest_Points (aTool.Perform (aMaker.Face()));
    ASSERT_FALSE (aTouch.empty());
    for (const gp_Pnt& aPoint : aTouch) {
        EXPECT_LT (aPoint.Distance (gp_Pnt (0., 5., 0.)), 1e-7);
    }
    // A hole well inside: nothing.
    BRepBuilderAPI_MakeFace aClear (gp_Pln(), anOuter);
    // The triangle comes no closer than 2 to the outer square. Its points are listed
    // counter-clockwise like the outer ones, so it is reversed to bound a hole.
    aClear.Add (TopoDS::Wire (ModelCheck_PairToolsTest_Polygon ({ gp_Pnt (2, 2, 0), gp_Pnt (4, 2, 0), gp_Pnt (4, 4, 0) }).Reversed()));
    EXPECT_TRUE (ModelCheck_PairToolsTest_Points (aTool.Perform (aClear.Face())).empty());
}
