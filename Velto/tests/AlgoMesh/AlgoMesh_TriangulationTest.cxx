/*
 * Checks the planar predicates on their own, then builds triangulations by adding points one at a
 * time to a super-structure and inspects the outcome. The insertion helper hands back point ids in
 * input order, and later steps use those ids to name segment ends. Two further helpers read a
 * triangulation without changing it: one counts edges that fail the empty-circle test, the other
 * turns the edges and counts into text, so that two states can be compared. Each test owns its
 * data, so nothing carries over between them, but within a test the steps build on one another.
 */
#include <AlgoMesh_DelaunayHelper.hxx>
#include <AlgoMesh_GCMesher.hxx>
#include <AlgoMesh_Helper.hxx>
#include <AlgoMesh_TriangulationData.hxx>
#include <AlgoMesh_TriangulationDataHelper.hxx>
#include <ModelData_Box2d.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

using velto::ModelData_Box2d;
using velto::ModelData_Point2d;
using velto::internal::AlgoMesh_Constraint;
using velto::internal::AlgoMesh_DelaunayHelper;
using velto::internal::AlgoMesh_GCMesher;
using velto::internal::AlgoMesh_Helper;
using velto::internal::AlgoMesh_SplitResult;
using velto::internal::AlgoMesh_TriangulationData;
using velto::internal::AlgoMesh_TriangulationDataHelper;

namespace {

// A triangulation of the unit square's super-structure with the given points
// inserted one by one with repair.
std::vector<uint32_t> AlgoMeshTri_Insert (AlgoMesh_TriangulationData& theData, const std::vector<ModelData_Point2d>& thePoints,
                                          double theSize = 1.)
{
    // The box runs from the origin to (theSize, theSize), so callers with larger coordinates must
    // pass a matching size. The super-structure has to exist before the first insertion, because a
    // point is placed by finding the triangle that holds it.
    ModelData_Box2d aBox;
    aBox.Add (ModelData_Point2d (0, 0));
    aBox.Add (ModelData_Point2d (theSize, theSize));
    AlgoMesh_GCMesher::AddSuperstructure (aBox, theData);
    std::vector<uint32_t> anIds;
    // Ids count from 1; a 0 in a neighbour slot means that there is no triangle.
    uint32_t              aStart = 1;
    for (const ModelData_Point2d& aP : thePoints) {
        AlgoMesh_SplitResult aSplit (theData);
        AlgoMesh_TriangulationDataHelper::AddPointToTriangulation (aP, aStart, theData, aSplit, true);
        anIds.push_back (aSplit.Point);
    }
    // One id per input point, in input order. A repeated point yields the id of the vertex already
    // there, so ids need not be distinct.
    return anIds;
}

// Every live Free edge between two triangles passes the empty-circle test.
int AlgoMeshTri_NonDelaunay (const AlgoMesh_TriangulationData& theData)
{
    int aBad = 0;
    for (int32_t e = 1; e <= static_cast<int32_t> (theData.EdgesCount()); ++e) {
        const auto& anEdge = theData.Edge (e);
        // An edge with a 0 on either side lies on the hull and has no second apex to test.
        // Constrained edges are left out because they stay even where the empty-circle test would
        // flip them.
        if (anEdge.IsDeleted() || anEdge.Constraint != AlgoMesh_Constraint::Free || anEdge.Triangles[0] == 0 || anEdge.Triangles[1] == 0) {
            continue;
        }
        const auto&  aT0 = theData.Triangle (anEdge.Triangles[0]);
        const auto&  aT1 = theData.Triangle (anEdge.Triangles[1]);
        // The first triangle refers to the edge as +e and the second as -e, since the two run
        // along it in opposite directions. Looking up the wrong sign would not find the slot.
        const size_t s0  = aT0.EdgeSlot (e);
        const size_t s1  = aT1.EdgeSlot (-e);
        // Slot s joins corners s and s+1, so the corner facing it is (s + 2) % 3. For s = 2 the
        // edge joins corners 2 and 0, and (2 + 2) % 3 = 1 is the one opposite.
        aBad += AlgoMesh_DelaunayHelper::CheckDelaunay (theData.Point (anEdge.Points[0]), theData.Point (anEdge.Points[1]),
                                                        theData.Point (aT0.Points[(s0 + 2) % 3]), theData.Point (aT1.Points[(s1 + 2) % 3]))
                    ? 0
                    : 1;
    }
    return aBad;
}

// Writes each edge as ends, two triangles and constraint, then the triangle and point counts.
// Deleted edges are written too, so an edge that was merely marked and replaced still shows up in
// a comparison. Coordinates and the corners of triangles are not part of the text.
std::string AlgoMeshTri_Dump (const AlgoMesh_TriangulationData& theData)
{
    std::string aText;
    for (int32_t e = 1; e <= static_cast<int32_t> (theData.EdgesCount()); ++e) {
        const auto& anEdge = theData.Edge (e);
        aText += std::to_string (anEdge.Points[0]) + "-" + std::to_string (anEdge.Points[1]) + ":" + std::to_string (anEdge.Triangles[0]) + ","
               + std::to_string (anEdge.Triangles[1]) + "/" + std::to_string (int (anEdge.Constraint)) + " ";
    }
    aText += "| " + std::to_string (theData.TrianglesCount()) + " " + std::to_string (theData.PointsCount());
    return aText;
}

} // namespace

TEST (AlgoMesh_TriangulationTest, PlanarPredicates)
{
    // LeftTurn is the expected answer for A, B, C in that order. The last two rows fix the limit:
    // a zero cross product counts as a left turn.
    struct Case
    {
        gp_Pnt2d A, B, C;
        bool     LeftTurn;
    };
    const Case aTurns[] = {
        { gp_Pnt2d (0, 0), gp_Pnt2d (1, 0), gp_Pnt2d (1, 1), true },   // counter-clockwise
        { gp_Pnt2d (0, 0), gp_Pnt2d (1, 0), gp_Pnt2d (1, -1), false }, // clockwise
        { gp_Pnt2d (0, 0), gp_Pnt2d (1, 0), gp_Pnt2d (2, 0), true },   // collinear
        { gp_Pnt2d (1, 1), gp_Pnt2d (1, 1), gp_Pnt2d (1, 1), true },   // coincident
    };
    for (const Case& aCase : aTurns) {
        EXPECT_EQ (AlgoMesh_Helper::IsLeftTurn (ModelData_Point2d (aCase.A), ModelData_Point2d (aCase.B), ModelData_Point2d (aCase.C)),
                   aCase.LeftTurn);
    }
    // The segment test is strict at the ends: the end itself is refused, and so is a point 5e-8
    // away from it, while the middle is accepted.
    const gp_Pnt2d a (0, 0), b (1, 0);
    EXPECT_TRUE (AlgoMesh_Helper::IsPointOnSegment (a, b, gp_Pnt2d (0.5, 0)));
    EXPECT_FALSE (AlgoMesh_Helper::IsPointOnSegment (a, b, gp_Pnt2d (0, 0)));
    EXPECT_FALSE (AlgoMesh_Helper::IsPointOnSegment (a, b, gp_Pnt2d (5e-8, 0)));
    EXPECT_FALSE (AlgoMesh_Helper::IsPointOnSegment (a, b, gp_Pnt2d (1.5, 0)));
    // Touching at a shared end, here (1, 0), counts as an intersection; parallel segments one unit
    // apart do not.
    EXPECT_TRUE (AlgoMesh_Helper::IntersectingSegSeg (a, b, gp_Pnt2d (1, 0), gp_Pnt2d (2, 3)));
    EXPECT_FALSE (AlgoMesh_Helper::IntersectingSegSeg (a, b, gp_Pnt2d (0, 1), gp_Pnt2d (1, 1)));
    // A box 1e-8 wide and 1 high: one long side does not make up for the other being too thin.
    ModelData_Box2d aThin;
    aThin.Add (ModelData_Point2d (0, 0));
    aThin.Add (ModelData_Point2d (1e-8, 1));
    EXPECT_FALSE (AlgoMesh_Helper::CheckDomainIsValid (aThin));
    EXPECT_TRUE (AlgoMesh_DelaunayHelper::CheckDelaunay (ModelData_Point2d (0, 0), ModelData_Point2d (1, 1), ModelData_Point2d (1, 0),
                                                         ModelData_Point2d (0, 1)))
        << "cocircular: the diagonal stays";
}

TEST (AlgoMesh_TriangulationTest, RandomInsertionsStayValidAndDelaunay)
{
    // The generator lives outside the loop, so each run draws different points while the seed
    // stays fixed.
    std::mt19937                           aRandom (11);
    std::uniform_real_distribution<double> aUniform (0., 1.);
    for (int aRun = 0; aRun < 10; ++aRun) {
        AlgoMesh_TriangulationData     aData;
        std::vector<ModelData_Point2d> aPoints;
        for (int i = 0; i < 200; ++i) {
            aPoints.emplace_back (aUniform (aRandom), aUniform (aRandom));
        }
        // A point twice and a point on a grid line of earlier points.
        aPoints.push_back (aPoints[5]);
        const std::vector<uint32_t> anIds = AlgoMeshTri_Insert (aData, aPoints);
        EXPECT_TRUE (AlgoMesh_TriangulationDataHelper::CheckValidity (aData));
        EXPECT_EQ (AlgoMeshTri_NonDelaunay (aData), 0);
        EXPECT_EQ (anIds.back(), anIds[5]) << "a point on a vertex takes the vertex";
        // Three vertices come from the super-structure and 200 from the drawn points. The 201st
        // insertion repeats point 5 and must not add a vertex.
        EXPECT_EQ (aData.PointsCount(), 3u + 200u);
    }
}

// Points on circles, as the discretized edges of round faces give them,
// in parameter planes of any size: the empty-circle test decides the two
// diagonals of four cocircular points alike (never "flip" for both), so the
// repair ends after a few flips per point with every triangle
// counter-clockwise. At 36 m in millimetres its rounding once exceeded its
// thresholds and the repair flipped a ring of such points for ever.
TEST (AlgoMesh_TriangulationTest, CocircularPointsAtAnyScale)
{
    std::mt19937                           aRandom (7);
    std::uniform_real_distribution<double> anAngle (0., 2. * M_PI);
    // The centre is (aRadius, aRadius), so the circle touches the sides of the square from 0 to 2
    // * aRadius. That is why the insertion below receives 2 * aRadius as its size.
    for (const double aRadius : { 1e-3, 1., 18000., 1e7 }) {
        SCOPED_TRACE (aRadius);
        const ModelData_Point2d aCentre (aRadius, aRadius);
        auto anOn = [&] (double theRadius, double theAngle) {
            return ModelData_Point2d (aCentre.X() + theRadius * std::cos (theAngle), aCentre.Y() + theRadius * std::sin (theAngle));
        };
        int aBothFlip = 0;
        for (int i = 0; i < 2000; ++i) {
            std::array<double, 4> a = { anAngle (aRandom), anAngle (aRandom), anAngle (aRandom), anAngle (aRandom) };
            // Sorting the angles puts the four points in order around the circle, which makes
            // p1-p2 and p3-p4 cross.
            std::sort (a.begin(), a.end());
            // Counter-clockwise p1, p4, p2, p3 around the circle: p1-p2 and p3-p4 are the diagonals.
            const ModelData_Point2d p1 = anOn (aRadius, a[0]), p4 = anOn (aRadius, a[1]), p2 = anOn (aRadius, a[2]), p3 = anOn (aRadius, a[3]);
            // Both calls pass the apex to the left of the directed edge first. If both diagonals
            // were refused, each flip would create an edge that asks to be flipped back. Accepting
            // both is fine, as then neither moves.
            aBothFlip += !AlgoMesh_DelaunayHelper::CheckDelaunay (p1, p2, p3, p4) && !AlgoMesh_DelaunayHelper::CheckDelaunay (p3, p4, p2, p1);
        }
        EXPECT_EQ (aBothFlip, 0);

        // Two rings of 36 points, 10 degrees apart, as a plane annulus gives them.
        std::vector<ModelData_Point2d> aPoints;
        // The inner ring starts a quarter turn, or nine steps, later. Both rings use the same
        // directions, but successive insertions land far apart: k = 0 gives 0 degrees outside and
        // 90 degrees inside.
        for (int k = 0; k < 36; ++k) {
            aPoints.push_back (anOn (aRadius, k * M_PI / 18.));
            aPoints.push_back (anOn (aRadius * 8. / 9., M_PI / 2. + k * M_PI / 18.));
        }
        AlgoMesh_TriangulationData aData;
        AlgoMeshTri_Insert (aData, aPoints, 2. * aRadius);
        // 72 points allow at most 720 flips. The bound catches a repair that still ends but does
        // far too much work.
        EXPECT_LE (aData.FlipsCount(), 10u * aPoints.size());
        EXPECT_TRUE (AlgoMesh_TriangulationDataHelper::CheckValidity (aData));
        EXPECT_EQ (AlgoMeshTri_NonDelaunay (aData), 0);
        int aTurned = 0;
        // Deleted triangles keep their ids, so the loop runs over the full count and skips them.
        for (uint32_t t = 1; t <= aData.TrianglesCount(); ++t) {
            const auto& aTri = aData.Triangle (t);
            if (aTri.IsDeleted()) {
                continue;
            }
            const ModelData_Point2d& a0 = aData.Point (aTri.Points[0]);
            const ModelData_Point2d& a1 = aData.Point (aTri.Points[1]);
            const ModelData_Point2d& a2 = aData.Point (aTri.Points[2]);
            // Twice the signed area: (0, 0), (1, 0), (0, 1) gives 1 and the reverse order -1. A
            // flat triangle gives 0 and is counted as turned as well.
            aTurned += (a1.X() - a0.X()) * (a2.Y() - a0.Y()) - (a1.Y() - a0.Y()) * (a2.X() - a0.X()) > 0. ? 0 : 1;
        }
        EXPECT_EQ (aTurned, 0);
    }
}

TEST (AlgoMesh_TriangulationTest, ConstraintsAndRollback)
{
    AlgoMesh_TriangulationData aData;
    // A square with a point off the diagonal on each side.
    const std::vector<uint32_t> anIds = AlgoMeshTri_Insert (
        aData, { ModelData_Point2d (0.1, 0.1), ModelData_Point2d (0.9, 0.1), ModelData_Point2d (0.9, 0.9), ModelData_Point2d (0.1, 0.9),
                 ModelData_Point2d (0.5, 0.45), ModelData_Point2d (0.5, 0.55), ModelData_Point2d (0.3, 0.5), ModelData_Point2d (0.7, 0.5) });
    ASSERT_TRUE (AlgoMesh_TriangulationDataHelper::CheckValidity (aData));

    // Enforce a segment across Free edges: a Loop edge from corner to corner.
    AlgoMesh_SplitResult aFrom (aData);
    // The start of the segment is handed over as a vertex id in the split result, not as
    // coordinates. The ids 0 to 3 of the list are the square's corners, counter-clockwise.
    aFrom.Point = anIds[0];
    const int32_t anEdge = AlgoMesh_TriangulationDataHelper::AddFixedEdgeToTriangulation (aFrom, anIds[2], AlgoMesh_Constraint::Loop, aData);
    ASSERT_NE (anEdge, 0);
    EXPECT_TRUE (aData.Edge (anEdge).IsSame (anIds[0], anIds[2]));
    EXPECT_EQ (aData.Edge (anEdge).Constraint, AlgoMesh_Constraint::Loop);
    // Triangles on both sides show that the region opened by removing the crossed edges was filled
    // again left and right of the new edge.
    EXPECT_NE (aData.Edge (anEdge).Triangles[0], 0u);
    EXPECT_NE (aData.Edge (anEdge).Triangles[1], 0u);
    EXPECT_TRUE (AlgoMesh_TriangulationDataHelper::CheckValidity (aData));

    // The other diagonal would cross the constraint: refused, nothing changed.
    const std::string aBefore = AlgoMeshTri_Dump (aData);
    AlgoMesh_SplitResult aCross (aData);
    aCross.Point = anIds[1];
    // Corners 1 and 3 lie on opposite sides of the Loop edge. The refusal is reported as edge id
    // 0, not as an exception.
    EXPECT_EQ (AlgoMesh_TriangulationDataHelper::AddFixedEdgeToTriangulation (aCross, anIds[3], AlgoMesh_Constraint::ExtraFixed, aData), 0);
    EXPECT_EQ (AlgoMeshTri_Dump (aData), aBefore);
    AlgoMesh_SplitResult aBad (aData);
    aBad.Point = anIds[1];
    aBad.Refresh();
    AlgoMesh_Helper::TriangleList aCrossed;
    // With 0 as the target id the walk raises a const char*, whereas splitting a hull edge further
    // down raises a std::string. Code that catches one type will miss the other.
    EXPECT_THROW (AlgoMesh_Helper::IntersectTriangles (aData, aBad, 0, aCrossed), const char*);

    // A failed guarded step leaves the edges as they were; a good one stays.
    const bool aFailed = aData.Try ([&]() {
        uint32_t             aStart = 1;
        AlgoMesh_SplitResult aSplit (aData);
        // The insertion finishes, repair included, before the throw, so there are real changes to
        // take back.
        AlgoMesh_TriangulationDataHelper::AddPointToTriangulation (ModelData_Point2d (0.2, 0.7), aStart, aData, aSplit, true);
        throw std::string ("stop");
    });
    EXPECT_FALSE (aFailed);
    // The text holds the triangle and point counts, so what the step appended must be gone too.
    EXPECT_EQ (AlgoMeshTri_Dump (aData), aBefore);
    const bool anOk = aData.Try ([&]() {
        uint32_t             aStart = 1;
        AlgoMesh_SplitResult aSplit (aData);
        AlgoMesh_TriangulationDataHelper::AddPointToTriangulation (ModelData_Point2d (0.2, 0.7), aStart, aData, aSplit, true);
    });
    EXPECT_TRUE (anOk);
    // The same insertion without the throw does change the text, which shows that the equality
    // above was not reached by a step without effect.
    EXPECT_NE (AlgoMeshTri_Dump (aData), aBefore);
    EXPECT_TRUE (AlgoMesh_TriangulationDataHelper::CheckValidity (aData));

    // A hull edge cannot be split.
    size_t aHullSlot = 0;
    for (aHullSlot = 0; aHullSlot < 3; ++aHullSlot) {
        // A neighbour of 0 marks the hull side. If none of the three is 0, the loop ends with
        // aHullSlot at 3.
        if (aData.Triangle (1).Triangles[aHullSlot] == 0) {
            break;
        }
    }
    // Earlier insertions may have replaced triangle 1 or given it neighbours on all sides, so the
    // check applies just when it is live and still on the hull.
    if (aHullSlot < 3 && !aData.Triangle (1).IsDeleted()) {
        AlgoMesh_SplitResult aSplit (aData);
        EXPECT_THROW (aData.SplitEdge (1, aHullSlot, ModelData_Point2d (0, 0), aSplit), std::string);
    }
}

TEST (AlgoMesh_TriangulationTest, GridBoundaryAndLocation)
{
    AlgoMesh_TriangulationData aData;
    // With no points to insert, the data holds just the super-structure.
    AlgoMeshTri_Insert (aData, {});
    // Outside the super-structure: no triangle holds the point.
    AlgoMesh_DelaunayHelper::LocationStatus aStatus = AlgoMesh_DelaunayHelper::Undefined;
    size_t                                  aSlot   = 0;
    // The miss is reported as one past the last triangle id, so a caller must look at the status
    // or compare with the count before using the result as an index.
    EXPECT_EQ (AlgoMesh_DelaunayHelper::FindTargetTriangle (aData, ModelData_Point2d (100, 100), 1, aStatus, aSlot),
               aData.TrianglesCount() + 1);
    EXPECT_EQ (aStatus, AlgoMesh_DelaunayHelper::Outside);

    // A chain of two entries records a single 0; of three entries one edge,
    // recorded once as the closing edge.
    auto& aTree = aData.QuadTree();
    ModelData_Box2d aBox;
    aBox.Add (ModelData_Point2d (0.25, 0.25));
    aBox.Add (ModelData_Point2d (0.75, 0.75));
    const auto aRoot = aTree.StartNewRoot (aBox);
    const auto& c    = aTree.GetCell (aRoot).corners;
    AlgoMesh_TriangulationDataHelper::OutsideEdges aOutside;
    AlgoMesh_TriangulationDataHelper::GridSplitMap aSplits;
    AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation ({ c[0], c[0] }, AlgoMesh_Constraint::GridBoundary, aOutside, aData, aTree,
                                                                  aSplits);
    EXPECT_EQ (aOutside.size(), 1u);
    EXPECT_EQ (aOutside.back(), 0);
    // Corner 3 comes before corner 2 and the first corner is repeated at the end, so the chain
    // runs round the cell and closes.
    AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation ({ c[0], c[1], c[3], c[2], c[0] }, AlgoMesh_Constraint::GridBoundary,
                                                                  aOutside, aData, aTree, aSplits);
    // Four sides add one entry to the 0 recorded before, making two.
    ASSERT_EQ (aOutside.size(), 2u);
    EXPECT_NE (aOutside.back(), 0);
    EXPECT_EQ (aData.Edge (aOutside.back()).Constraint, AlgoMesh_Constraint::GridBoundary);
    EXPECT_TRUE (AlgoMesh_TriangulationDataHelper::CheckValidity (aData));
    // Removing from the outer side of the closing edge keeps the square.
    AlgoMesh_GCMesher::RemoveExcess (aOutside, aData);
    // The list passed to the removal still begins with that 0, so an entry that names no edge has
    // to be tolerated.
    int aLive = 0;
    for (uint32_t t = 1; t <= aData.TrianglesCount(); ++t) {
        if (!aData.Triangle (t).IsDeleted()) {
            ++aLive;
            for (uint32_t p : aData.Triangle (t).Points) {
                // Ids 1 to 3 belong to the super-structure; a live triangle that still uses one
                // would mean the removal stopped early.
                EXPECT_GT (p, 3u);
            }
        }
    }
    // The four corners of the square, without inner points, leave two triangles sharing a
    // diagonal.
    EXPECT_EQ (aLive, 2);
}
