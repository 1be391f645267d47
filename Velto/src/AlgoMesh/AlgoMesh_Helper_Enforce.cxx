/*
 * Forces a straight edge between two existing points of a triangulation. IntersectTriangles walks
 * from the start point to the target and lists the triangles the segment crosses; RemoveAndBuild
 * takes that list, reduces it to the outline of the hole, splits the outline at the two points and
 * deletes the triangles; FillHole then closes each half with ears until both meet in the wanted
 * edge. Edge numbers are signed throughout: a negative number means the edge is run from its
 * second point to its first. Point, triangle and edge number 0 means none.
 */
#include <AlgoMesh_Helper.hxx>

#include <AlgoMesh_TriangulationData.hxx>

#include <NCollection_BaseAllocator.hxx>
#include <NCollection_StdAllocator.hxx>

#include <AlgoMesh_BoostGeometry.hxx>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/segment.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

// Compared with unnormalised cross products, so it bounds an area and not a distance.
const double THE_ALGOMESH_ENFORCE_TOL = 1e-7 * 1e-7;

typedef std::pair<uint32_t, uint32_t> AlgoMesh_Enforce_Segment;

// The smaller index goes into the high half, so (3,7) and (7,3) hash alike. This has to agree with
// the equality below, which ignores direction too; otherwise the two uses of a shared edge would
// not find each other in RemoveAndBuild.
struct AlgoMesh_Enforce_SegmentHash
{
    size_t operator() (const AlgoMesh_Enforce_Segment& theSeg) const
    {
        const uint64_t aLow  = std::min (theSeg.first, theSeg.second);
        const uint64_t aHigh = std::max (theSeg.first, theSeg.second);
        return std::hash<uint64_t>() ((aLow << 32) | aHigh);
    }
};

struct AlgoMesh_Enforce_SegmentEqual
{
    bool operator() (const AlgoMesh_Enforce_Segment& theA, const AlgoMesh_Enforce_Segment& theB) const
    {
        return (theA.first == theB.first && theA.second == theB.second)
            || (theA.first == theB.second && theA.second == theB.first);
    }
};

double AlgoMesh_Enforce_Cross (const ModelData_Point2d& theA, const ModelData_Point2d& theB, const ModelData_Point2d& theC,
                               const ModelData_Point2d& theD)
{
    // (B - A) x (D - C)
    return (theB.X() - theA.X()) * (theD.Y() - theC.Y()) - (theB.Y() - theA.Y()) * (theD.X() - theC.X());
}

// Tests the endless line through A and B, not the segment. The callers apply it to ends of an edge
// already found to meet that line, where it singles out a crossing that runs through a vertex.
bool AlgoMesh_Enforce_OnLine (const ModelData_Point2d& theP, const ModelData_Point2d& theA, const ModelData_Point2d& theB)
{
    return std::fabs (AlgoMesh_Enforce_Cross (theA, theP, theA, theB)) <= THE_ALGOMESH_ENFORCE_TOL;
}

bool AlgoMesh_Enforce_Intersects (const ModelData_Point2d& theA, const ModelData_Point2d& theB, const ModelData_Point2d& theC,
                                  const ModelData_Point2d& theD)
{
    typedef boost::geometry::model::d2::point_xy<double> Point;
    typedef boost::geometry::model::segment<Point>      Segment;
    return boost::geometry::intersects (Segment (Point (theA.X(), theA.Y()), Point (theB.X(), theB.Y())),
                                        Segment (Point (theC.X(), theC.Y()), Point (theD.X(), theD.Y())));
}

} // namespace

// theCrossed must come in empty, because the visited set is seeded from it and the walk continues
// from its last entry. After a false return it may hold part of the walk, so its content counts
// only when the result is true.
bool AlgoMesh_Helper::IntersectTriangles (const AlgoMesh_TriangulationData& theData, const AlgoMesh_SplitResult& theFrom,
                                          uint32_t theTo, TriangleList& theCrossed)
{
    if (theTo == 0 || theTo > theData.PointsCount()) {
        // Thrown as a string literal, so a handler has to catch const char*; RemoveAndBuild also
        // throws std::string.
        throw "AlgoMesh_Helper::IntersectTriangles Out of bounds";
    }
    const uint32_t           anA  = theFrom.Point;
    const ModelData_Point2d& aPA  = theData.Point (anA);
    const ModelData_Point2d& aPB  = theData.Point (theTo);
    size_t                   aSlot = 0;
    bool                     aFound = false;
    for (uint32_t aFan : theFrom.FanTriangles) {
        if (aFan == 0) {
            continue;
        }
        const AlgoMesh_Triangle& aTri = theData.Triangle (aFan);
        if (aTri.IsDeleted()) {
            continue;
        }
        for (size_t k = 0; k < 3 && !aFound; ++k) {
            const AlgoMesh_Edge& anEdge = theData.Edge (aTri.Edges[k]);
            // Edges that contain the start point touch the segment there and would pass the
            // intersection test, so only the edge opposite that point is examined.
            if (anEdge.Points[0] == anA || anEdge.Points[1] == anA) {
                continue;
            }
            const ModelData_Point2d& aP0 = theData.Point (anEdge.Points[0]);
            const ModelData_Point2d& aP1 = theData.Point (anEdge.Points[1]);
            if (!AlgoMesh_Enforce_Intersects (aP0, aP1, aPA, aPB)) {
                continue;
            }
            if (anEdge.Constraint != AlgoMesh_Constraint::Free) {
                return false;
            }
            // This also covers a target that is already a corner of the fan triangle: the opposite
            // edge then ends in theTo, which lies on the line, and there is nothing to cross.
            if (AlgoMesh_Enforce_OnLine (aP0, aPA, aPB) || AlgoMesh_Enforce_OnLine (aP1, aPA, aPB)) {
                return false;
            }
            theCrossed.push_back (aFan);
            theCrossed.push_back (theData.AdjacentTriangleWithSlot (aFan, k, aSlot));
            aFound = true;
        }
        if (aFound) {
            break;
        }
    }
    if (!aFound) {
        return false;
    }

    std::unordered_set<uint32_t> aVisited (theCrossed.begin(), theCrossed.end());
    for (;;) {
        const uint32_t t = theCrossed.back();
        // Number 0 was pushed as the neighbour across an edge without one: the segment has left
        // the triangulation.
        if (t == 0) {
            return false;
        }
        const AlgoMesh_Triangle& aTri  = theData.Triangle (t);
        size_t                   anExit = AlgoMesh_Triangle::NotFound;
        // aSlot is taken as the edge the walk came in by, so steps 1 and 2 visit the other two
        // edges of t. If theTo is the corner facing the entry edge, both of them contain it and
        // the first one ends the walk.
        for (size_t aStep = 1; aStep <= 2; ++aStep) {
            const size_t         k      = (aSlot + aStep) % 3;
            const AlgoMesh_Edge& anEdge = theData.Edge (aTri.Edges[k]);
            if (anEdge.Points[0] == theTo || anEdge.Points[1] == theTo) {
                return true;
            }
            const ModelData_Point2d& aP0 = theData.Point (anEdge.Points[0]);
            const ModelData_Point2d& aP1 = theData.Point (anEdge.Points[1]);
            const double             aD1 = AlgoMesh_Enforce_Cross (aPB, aPA, aPA, aP0);
            const double             aD2 = AlgoMesh_Enforce_Cross (aPB, aPA, aP1, aP0);
            const bool               anOpposite = (aD1 > 0. && aD2 < 0.) || (aD1 < 0. && aD2 > 0.);
            // aD1 / aD2 is where the line cuts the edge, 0 at aP0 and 1 at aP1; comparing signs
            // and sizes avoids dividing by a zero aD2. For A (0,0), B (4,0) and an edge from (1,1)
            // to (1,-3), aD1 is -4 and aD2 is -16: the cut is a quarter of the way along, at
            // (1,0). An edge lying on the line gives 0 and 0, is taken as the exit and is then
            // refused by the on-line test.
            if (!anOpposite && std::fabs (aD1) <= std::fabs (aD2)) {
                anExit = k;
                break;
            }
        }
        if (anExit == AlgoMesh_Triangle::NotFound) {
            return false;
        }
        const AlgoMesh_Edge& anEdge = theData.Edge (aTri.Edges[anExit]);
        if (anEdge.Constraint != AlgoMesh_Constraint::Free
            || AlgoMesh_Enforce_OnLine (theData.Point (anEdge.Points[0]), aPA, aPB)
            || AlgoMesh_Enforce_OnLine (theData.Point (anEdge.Points[1]), aPA, aPB)) {
            return false;
        }
        const uint32_t aNext = theData.AdjacentTriangleWithSlot (t, anExit, aSlot);
        // Coming back to a triangle would repeat the same walk for ever, so it counts as failure.
        if (!aVisited.insert (aNext).second) {
            return false;
        }
        theCrossed.push_back (aNext);
    }
}

int32_t AlgoMesh_Helper::RemoveAndBuild (AlgoMesh_TriangulationData& theData, uint32_t theA, uint32_t theB,
                                         const TriangleList& theCrossed, TriangleList& theNewTriangles)
{
    typedef std::unordered_map<AlgoMesh_Enforce_Segment, int32_t, AlgoMesh_Enforce_SegmentHash, AlgoMesh_Enforce_SegmentEqual,
                               NCollection_StdAllocator<std::pair<const AlgoMesh_Enforce_Segment, int32_t>>>
        BoundaryMap;
    BoundaryMap aBoundary (1, AlgoMesh_Enforce_SegmentHash(), AlgoMesh_Enforce_SegmentEqual(),
                           BoundaryMap::allocator_type (NCollection_BaseAllocator::CommonBaseAllocator()));
    aBoundary.max_load_factor (1.f);
    // Insertion order decides which side is followed at a pinched vertex:
    // keep it, so the choice does not depend on the hash.
    std::vector<AlgoMesh_Enforce_Segment> anOrder;
    // An edge shared by two crossed triangles is met twice and cancels out, which leaves only the
    // outline. Triangles (1,2,3) and (2,4,3) share 2-3; what remains is 1-2, 3-1, 2-4 and 4-3,
    // each in the direction its own triangle runs it.
    for (uint32_t t : theCrossed) {
        const AlgoMesh_Triangle aTri = theData.Triangle (t);
        for (size_t k = 0; k < 3; ++k) {
            const AlgoMesh_Enforce_Segment aKey (aTri.Points[k], aTri.Points[(k + 1) % 3]);
            const auto                     anIt = aBoundary.find (aKey);
            if (anIt != aBoundary.end()) {
                if (theData.IsSafe() && theData.Edge (anIt->second).Constraint != AlgoMesh_Constraint::Free) {
                    throw std::string ("Shared structure edge in wire!");
                }
                aBoundary.erase (anIt);
            } else {
                aBoundary.emplace (aKey, aTri.Edges[k]);
                anOrder.push_back (aKey);
            }
        }
    }

    HoleChains aHoles;
    // Follows the outline against its direction: it looks for an edge that ends in the current
    // point and moves on to that edge's start. In the example above, going from 1 to 4 collects
    // 3-1 and 4-3, and going back from 4 to 1 collects 2-4 and 1-2. Used edges leave the map, so
    // the second walk sees only the other side.
    auto aWalk = [&] (uint32_t theFrom, uint32_t theUntil, HoleChain& theChain) {
        uint32_t aCur = theFrom;
        while (aCur != theUntil) {
            bool aFound = false;
            for (const AlgoMesh_Enforce_Segment& aKey : anOrder) {
                if (aKey.second != aCur) {
                    continue;
                }
                const auto anIt = aBoundary.find (aKey);
                // anOrder still lists cancelled and used edges, so the map decides. The lookup
                // ignores direction, hence the second check on the stored key.
                if (anIt == aBoundary.end() || anIt->first.second != aCur) {
                    continue;
                }
                theChain.push_back (anIt->second);
                aCur = anIt->first.first;
                aBoundary.erase (anIt);
                aFound = true;
                break;
            }
            if (!aFound) {
                throw "AlgoMesh_Helper::RemoveAndBuild";
            }
        }
    };
    aWalk (theA, theB, aHoles[0]);
    aWalk (theB, theA, aHoles[1]);

    // Removal waits until both chains are complete, so a walk that fails throws with theData
    // untouched.
    for (uint32_t t : theCrossed) {
        theData.RemoveTriangle (t);
    }
    const int32_t anEdge = FillHole (theData, aHoles, theNewTriangles);
    if (anEdge == 0) {
        throw std::string ("AlgoMesh_Helper::RemoveAndBuild. Target edge has a nullindex.");
    }
    return anEdge;
}

// In a chain, each edge starts where the next one ends. An ear replaces two neighbouring edges by
// one closing edge, so a chain of n edges takes n - 1 triangles. theHoles[0] needs at least two
// edges, because its last ear creates the edge that the second hole reuses. The returned edge is
// still Free.
int32_t AlgoMesh_Helper::FillHole (AlgoMesh_TriangulationData& theData, const HoleChains& theHoles, TriangleList& theNewTriangles)
{
    int32_t aResult = 0;
    auto    aStart  = [&] (int32_t theEdge) {
        const AlgoMesh_Edge& anEdge = theData.Edge (theEdge);
        return theEdge > 0 ? anEdge.Points[0] : anEdge.Points[1];
    };
    auto anEnd = [&] (int32_t theEdge) {
        const AlgoMesh_Edge& anEdge = theData.Edge (theEdge);
        return theEdge > 0 ? anEdge.Points[1] : anEdge.Points[0];
    };
    for (size_t h = 0; h < 2; ++h) {
        HoleChain aChain = theHoles[h];
        while (aChain.size() > 1) {
            HoleChain aNext;
            size_t    i = 0;
            while (i + 1 < aChain.size()) {
                const int32_t  e1 = aChain[i];
                const int32_t  e2 = aChain[i + 1];
                const uint32_t aS = aStart (e2);
                const uint32_t aM = anEnd (e2);
                const uint32_t anE = anEnd (e1);
                // The corner runs backwards along the outline, so a right turn marks a convex
                // corner that can be cut. With 1 (0,0), 3 (1,1), 4 (2,0) the cross product is -2,
                // and the new triangle is 1, 4, 3, counter-clockwise.
                if (IsLeftTurn (theData.Point (anE), theData.Point (aM), theData.Point (aS))) {
                    aNext.push_back (e1);
                    ++i;
                    continue;
                }
                int32_t aClosing;
                // Two edges left in the second hole span the same two points as the first hole's
                // last closing edge, in the opposite direction. Adding a new edge here would leave
                // the halves unconnected.
                if (h == 1 && aChain.size() == 2) {
                    aClosing = -aResult;
                } else {
                    AlgoMesh_Edge aNew;
                    aNew.Points     = { anE, aS };
                    aNew.Triangles  = { 0, 0 };
                    aNew.Constraint = AlgoMesh_Constraint::Free;
                    aClosing        = static_cast<int32_t> (theData.AddEdge (aNew));
                }
                // The rest of the hole lies on the other side of the closing edge, hence the minus
                // sign.
                aNext.push_back (-aClosing);
                AlgoMesh_Triangle aTri;
                aTri.Points     = { anE, aS, aM };
                aTri.Edges      = { aClosing, e2, e1 };
                aTri.Triangles  = { 0, 0, 0 };
                aTri.Constraint = AlgoMesh_Constraint::None;
                const uint32_t aNewTri = theData.AddTriangle (aTri);
                theNewTriangles.push_back (aNewTri);
                for (size_t aSlot = 1; aSlot <= 2; ++aSlot) {
                    const int32_t  aSide = aSlot == 1 ? e2 : e1;
                    AlgoMesh_Edge& anEdge = theData.Edge (aSide);
                    // Triangles[0] belongs to the triangle that runs the edge forward,
                    // Triangles[1] to the one that runs it backward. For side -7 the new triangle
                    // goes into slot 1 of edge 7, and the neighbour in slot 0 knows the edge as
                    // +7.
                    const uint32_t aFar   = anEdge.Triangles[aSide > 0 ? 1 : 0];
                    anEdge.Triangles[aSide > 0 ? 0 : 1] = aNewTri;
                    theData.Triangle (aNewTri).Triangles[aSlot] = aFar;
                    if (aFar != 0) {
                        AlgoMesh_Triangle& aFarTri = theData.Triangle (aFar);
                        const size_t       aFarSlot = aFarTri.EdgeSlot (-aSide);
                        if (aFarSlot != AlgoMesh_Triangle::NotFound) {
                            aFarTri.Triangles[aFarSlot] = aNewTri;
                        }
                    }
                }
                theData.Edge (aClosing).Triangles[aClosing > 0 ? 0 : 1] = aNewTri;
                if (h == 0) {
                    aResult = aClosing;
                }
                i += 2;
            }
            if (i < aChain.size()) {
                aNext.push_back (aChain[i]);
            }
            // A pass that cut no ear would repeat unchanged, so it reports failure.
            if (aNext.size() == aChain.size()) {
                return 0;
            }
            aChain.swap (aNext);
        }
    }
    // The two triangles at the target edge have so far been entered in the edge record only. Their
    // neighbour slots across it are still 0 and are linked here, once both exist.
    if (aResult != 0) {
        const AlgoMesh_Edge anEdge = theData.Edge (aResult);
        const uint32_t      aT0    = anEdge.Triangles[0];
        const uint32_t      aT1    = anEdge.Triangles[1];
        if (aT1 != 0) {
            AlgoMesh_Triangle& aTri  = theData.Triangle (aT1);
            const size_t       aSlot = aTri.EdgeSlot (-aResult);
            if (aSlot != AlgoMesh_Triangle::NotFound) {
                aTri.Triangles[aSlot] = aT0;
            }
        }
        if (aT0 != 0) {
            AlgoMesh_Triangle& aTri  = theData.Triangle (aT0);
            const size_t       aSlot = aTri.EdgeSlot (aResult);
            if (aSlot != AlgoMesh_Triangle::NotFound) {
                aTri.Triangles[aSlot] = aT1;
            }
        }
    }
    return aResult;
}

} // namespace internal
} // namespace velto
