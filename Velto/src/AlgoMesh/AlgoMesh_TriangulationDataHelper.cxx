/*
 * Inserts points and constrained edges into the triangulation, repairs the Delaunay property as it
 * goes, and checks the resulting links. A point is located, then splits a triangle or a free edge;
 * the split result gives the fan in which a fixed edge to another point is looked up, or from
 * which it is cut through the crossed triangles. A grid boundary is laid point by point, while a
 * face wire gets all its points first, in a shuffled order, and then its edges. Edge numbers are
 * signed by direction, and 0 stands for no edge or no point.
 */
#include <AlgoMesh_TriangulationDataHelper.hxx>

#include <AlgoMesh_DelaunayHelper.hxx>
#include <AlgoMesh_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerLocationInfo.hxx>
#include <Base_LoggerMessageConverter.hxx>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>

namespace velto {
namespace internal {

// Locates the point and splits what it falls in; on an existing vertex only theOut.Point is set.
// theOut must come in cleared: a point on a constrained edge returns without touching it, and the
// caller knows that case by Point still being 0.
void AlgoMesh_TriangulationDataHelper::AddPointToTriangulation (const ModelData_Point2d& thePoint, uint32_t& theStart,
                                                                AlgoMesh_TriangulationData& theData, AlgoMesh_SplitResult& theOut,
                                                                bool theRepair)
{
    AlgoMesh_DelaunayHelper::LocationStatus aStatus = AlgoMesh_DelaunayHelper::Undefined;
    size_t                                  aSlot   = 0;
    const uint32_t t = AlgoMesh_DelaunayHelper::FindTargetTriangle (theData, thePoint, theStart, aStatus, aSlot);
    // Handed back even when nothing is inserted, so that the next search begins where this one
    // ended.
    theStart         = t;
    switch (aStatus) {
        case AlgoMesh_DelaunayHelper::OnVertex:
            theOut.Point = theData.Triangle (t).Points[aSlot];
            return;
        case AlgoMesh_DelaunayHelper::Inside:
            theData.SplitTriangleByInternalPoint (t, thePoint, theOut);
            break;
        case AlgoMesh_DelaunayHelper::OnEdge:
            if (theData.Edge (t, aSlot).Constraint != AlgoMesh_Constraint::Free) {
                return;
            }
            theData.SplitEdge (t, aSlot, thePoint, theOut);
            break;
        default:
            break;
    }
    if (theRepair) {
        AlgoMesh_DelaunayHelper::FixDelaunay (theData, theOut.NewTriangles, theOut.OuterSlots);
    }
}

// Ties theFrom.Point to theTo and returns the edge signed as walked from theTo to theFrom.Point,
// or 0 when it could not be laid. For edge 7 stored as (5, 9), the call from 9 to 5 gives 7 and
// the call from 5 to 9 gives -7. A caller that wants the other direction negates the result.
int32_t AlgoMesh_TriangulationDataHelper::AddFixedEdgeToTriangulation (const AlgoMesh_SplitResult& theFrom, uint32_t theTo,
                                                                       AlgoMesh_Constraint theKind, AlgoMesh_TriangulationData& theData)
{
    theFrom.Refresh();
    for (int32_t c : theFrom.FanEdges) {
        // 0 is no edge, and Edge (0) would index the table at -1.
        if (c == 0) {
            continue;
        }
        AlgoMesh_Edge& anEdge = theData.Edge (c);
        if (anEdge.IsSame (theFrom.Point, theTo)) {
            // An edge that is already constrained keeps its kind, and still counts as laid.
            if (anEdge.Constraint == AlgoMesh_Constraint::Free) {
                anEdge.Constraint = theKind;
            }
            const int32_t anAbs = std::abs (c);
            return anEdge.Points[0] == theTo ? anAbs : -anAbs;
        }
    }
    return -AddFixedEdgeWithRemoval (theData, theFrom, theTo, theKind);
}

// Lays the edge when no spoke leads to theTo yet, by replacing the triangles it crosses. It reads
// theFrom.FanTriangles, so Refresh must have been called on theFrom before, as
// AddFixedEdgeToTriangulation does.
int32_t AlgoMesh_TriangulationDataHelper::AddFixedEdgeWithRemoval (AlgoMesh_TriangulationData& theData, const AlgoMesh_SplitResult& theFrom,
                                                                   uint32_t theTo, AlgoMesh_Constraint theKind)
{
    AlgoMesh_Helper::TriangleList aCrossed;
    if (!AlgoMesh_Helper::IntersectTriangles (theData, theFrom, theTo, aCrossed)) {
        return 0;
    }
    AlgoMesh_Helper::TriangleList aNew;
    const int32_t anEdge = AlgoMesh_Helper::RemoveAndBuild (theData, theFrom.Point, theTo, aCrossed, aNew);
    // Set before the repair, which could flip the new edge away if it were still marked Free.
    theData.Edge (anEdge).Constraint = theKind;
    // The triangles around the start point join the repair, because those beside the rebuilt strip
    // can have new neighbours.
    for (uint32_t t : theFrom.FanTriangles) {
        aNew.push_back (t);
    }
    AlgoMesh_DelaunayHelper::FixDelaunayForTriangles (theData, aNew.data(), aNew.data() + aNew.size());
    return anEdge;
}

// Ties each boundary point to the one before and closes the ring. On success theOutside gets one
// entry: the closing edge, or 0 for a boundary of two entries or fewer. An edge that cannot be
// laid is thrown as text, which Try logs.
void AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation (const GridBoundary& theBoundary, AlgoMesh_Constraint theKind,
                                                                   OutsideEdges& theOutside, AlgoMesh_TriangulationData& theData,
                                                                   AlgoMesh_QuadTree& theTree, GridSplitMap& theSplits)
{
    AlgoMesh_SplitResult aCurrent (theData);
    AlgoMesh_SplitResult aPrevious (theData);
    uint32_t             aStart = 1;
    if (theBoundary.size() <= 2) {
        theOutside.push_back (0);
        return;
    }
    uint32_t aPrevPoint  = 0;
    uint32_t aFirstPoint = 0;
    // The last entry is not inserted: it stands for the return to the first point. Five entries
    // give four points, three edges in the loop and the closing one after it.
    for (size_t i = 0; i + 1 < theBoundary.size(); ++i) {
        const AlgoMesh_QuadTree::Index q = theBoundary[i];
        aCurrent.Clear();
        const ModelData_Point2d aP (theTree.U (q), theTree.V (q));
        aStart = FindStartTriangle (aP, theData, aStart);
        AddPointToTriangulation (aP, aStart, theData, aCurrent, true);
        // Copied before the edge is laid: from here aPrevious is the split of the current point,
        // while aPrevPoint is still the point before it. After the loop aPrevious serves the
        // closing edge.
        aPrevious = aCurrent;
        // A point that fell on a constrained edge has index 0, and the edges to and from it are
        // left out here.
        if (i > 0 && aCurrent.Point != 0 && aPrevPoint != 0) {
            if (AddFixedEdgeToTriangulation (aPrevious, aPrevPoint, theKind, theData) == 0) {
                theOutside.push_back (0);
                throw std::string (
                    "AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation(GridBoundary): Fixed edge hasn't been added.");
            }
        }
        aPrevPoint = aCurrent.Point;
        if (i == 0) {
            aFirstPoint = aCurrent.Point;
        }
        const auto anIt = theSplits.find (q);
        // Only the indices that the caller put in the map beforehand are filled; no key is added.
        if (anIt != theSplits.end()) {
            anIt->second = aCurrent;
        }
        // Commits this point and its edge, so that under Try a later failure undoes only what came
        // after them.
        theData.FlushState();
    }
    // The call gives the edge from the first point to the last; negated, it runs from last to
    // first, along the boundary.
    const int32_t anEdge = -AddFixedEdgeToTriangulation (aPrevious, aFirstPoint, theKind, theData);
    if (anEdge == 0) {
        throw std::string (
            "AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation(GridBoundary): Last fixed edge hasn't been added.");
    }
    theOutside.push_back (anEdge);
}

namespace {

//! The place of a point along a Hilbert curve over a 2^16 x 2^16 grid.
uint64_t AlgoMesh_TriangulationDataHelper_Hilbert (uint32_t theX, uint32_t theY)
{
    const uint32_t n = 1u << 16;
    uint64_t       d = 0;
    for (uint32_t s = n / 2; s > 0; s /= 2) {
        const uint32_t rx = (theX & s) != 0 ? 1u : 0u;
        const uint32_t ry = (theY & s) != 0 ? 1u : 0u;
        // The quadrants (rx, ry) are numbered 0 for (0, 0), 1 for (0, 1), 2 for (1, 1) and 3 for
        // (1, 0), each spanning s * s places. The corner (65535, 0) falls in quadrant 3 at all 16
        // levels and gets 2^32 - 1, the last place.
        d += static_cast<uint64_t> (s) * s * ((3u * rx) ^ ry);
        // Turns the quadrant so that its piece of the curve joins its neighbours. Mirroring by n -
        // 1 also changes the higher bits, but later passes test only lower ones.
        if (ry == 0) {
            if (rx == 1) {
                theX = n - 1 - theX;
                theY = n - 1 - theY;
            }
            std::swap (theX, theY);
        }
    }
    return d;
}

//! The draws of the insertion order's engine, the same for every wire: its
//! first round of draws taken once, and the engine as it stands after them
//! for a wire of more points. Seeding the engine and its first round cost
//! more than ordering the points of a small wire.
class AlgoMesh_TriangulationDataHelper_Draws
{
public:
    AlgoMesh_TriangulationDataHelper_Draws()
        : myTable (TheTable()),
          myNext (0)
    {}

    // Continues as one engine would: 624 draws from the shared table, the rest from a private copy
    // of the engine. Ordering n points takes n - 1 draws, so 625 points still need no engine.
    std::mt19937::result_type operator()()
    {
        if (myNext < THE_FIRST) {
            return myTable.First[myNext++];
        }
        if (!myEngine) {
            myEngine.emplace (myTable.After);
        }
        return (*myEngine)();
    }

private:
    static constexpr size_t THE_FIRST = std::mt19937::state_size;

    struct Table
    {
        std::mt19937::result_type First[THE_FIRST];
        std::mt19937              After;
    };

    static const Table& TheTable()
    {
        // Built on the first call only, even when threads meet here, as C++ ensures for a local
        // static, and just read afterwards.
        static const Table THE_TABLE = [] {
            Table        aTable;
            std::mt19937 anEngine (5489u);
            for (std::mt19937::result_type& aDraw : aTable.First) {
                aDraw = anEngine();
            }
            aTable.After = anEngine;
            return aTable;
        }();
        return THE_TABLE;
    }

    const Table&                myTable;
    size_t                      myNext;
    std::optional<std::mt19937> myEngine; //!< only for a wire of more points than the table has draws
};

//! The order in which to insert theUV: rounds of doubling size, each drawn
//! at random from what is left and walked along a Hilbert curve. Points of
//! an outline inserted one after the other along it make each insertion
//! flip the edges of the whole fan built so far (the time grows with the
//! square of the count); spread out like this, each insertion flips a few
//! edges, and the walk to the next point stays short. The draw is seeded,
//! so that a face always meshes the same way.
std::vector<size_t> AlgoMesh_TriangulationDataHelper_InsertionOrder (const std::vector<ModelData_Point2d>& theUV)
{
    const size_t        n = theUV.size();
    std::vector<size_t> anOrder (n);
    for (size_t i = 0; i < n; ++i) {
        anOrder[i] = i;
    }
    if (n < 3) {
        return anOrder;
    }
    AlgoMesh_TriangulationDataHelper_Draws aRandom;
    // A Fisher-Yates shuffle. The plain modulo gives the same order with every standard library,
    // which std::uniform_int_distribution does not promise.
    for (size_t i = n - 1; i > 0; --i) {
        const size_t j = static_cast<size_t> (aRandom() % (i + 1));
        std::swap (anOrder[i], anOrder[j]);
    }
    double aXMin = theUV[0].X(), aXMax = aXMin, aYMin = theUV[0].Y(), aYMax = aYMin;
    for (const ModelData_Point2d& aP : theUV) {
        aXMin = std::min (aXMin, aP.X());
        aXMax = std::max (aXMax, aP.X());
        aYMin = std::min (aYMin, aP.Y());
        aYMax = std::max (aYMax, aP.Y());
    }
    // One scale for both axes keeps the outline's proportions: an extent of 2 by 1 gives 32767.5,
    // so the shorter side reaches only 32767. If all points coincide the scale is 0, the keys are
    // equal and the drawn order stands.
    const double aSize  = std::max (aXMax - aXMin, aYMax - aYMin);
    const double aScale = aSize > 0. ? 65535. / aSize : 0.;
    std::vector<uint64_t> aKeys (n);
    for (size_t i = 0; i < n; ++i) {
        // The clamp keeps the cast to uint32_t in range. A NaN becomes 0, since std::max returns
        // its first argument when the comparison fails.
        const double aX = std::min (65535., std::max (0., (theUV[i].X() - aXMin) * aScale));
        const double aY = std::min (65535., std::max (0., (theUV[i].Y() - aYMin) * aScale));
        aKeys[i]        = AlgoMesh_TriangulationDataHelper_Hilbert (static_cast<uint32_t> (aX), static_cast<uint32_t> (aY));
    }
    // Rounds [n/2, n), [n/4, n/2), ... down to a first one of a few points.
    size_t anEnd = n;
    while (anEnd > 0) {
        // For 100 points the rounds are [50, 100), [25, 50), [12, 25) and [0, 12). The stable sort
        // keeps the drawn order among equal keys, so the result does not depend on the library's
        // sort.
        const size_t aBegin = anEnd > 16 ? anEnd / 2 : 0;
        std::stable_sort (anOrder.begin() + static_cast<std::ptrdiff_t> (aBegin), anOrder.begin() + static_cast<std::ptrdiff_t> (anEnd),
                          [&] (size_t theA, size_t theB) { return aKeys[theA] < aKeys[theB]; });
        anEnd = aBegin;
    }
    return anOrder;
}

} // namespace

// theOutside receives, wire after wire, 0 for the first node, a signed edge along the wire for
// each further node reached, and the closing edge. This method commits nothing itself, so under
// Try a throw undoes its changes to theData; what was already put in theOutside, theSplits and
// theEdgeNodes stays.
void AlgoMesh_TriangulationDataHelper::AddWireToTriangulation (const AlgoMesh_Polygon::EdgesDataType& theWires, OutsideEdges& theOutside,
                                                               AlgoMesh_TriangulationData& theData, PolygonSplitMap& theSplits,
                                                               EdgeMapType& theEdgeNodes)
{
    // A node of the wire: a point of one of its edges' polygons, each shared
    // end taken once, the wire's last point being its first.
    struct Node
    {
        size_t   Edge;
        size_t   Index;
        // 0 until inserted, and still 0 afterwards if the point fell on a constrained edge, such
        // as one of an earlier wire.
        uint32_t Point;
    };
    for (const AlgoMesh_Polygon::WireData& aWire : theWires) {
        if (aWire.empty()) {
            continue;
        }
        std::vector<Node>              aNodes;
        std::vector<ModelData_Point2d> aUVs;
        for (size_t j = 0; j < aWire.size(); ++j) {
            const size_t n      = aWire[j].UVPoints.size();
            // Edges of 3, 2 and 4 points give 3 + 1 + 2 = 6 nodes. The loop that lays the edges
            // must skip by the same rule, or its running aNode would fall out of step with aNodes.
            const size_t aCount = j + 1 == aWire.size() ? (n == 0 ? 0 : n - 1) : n;
            for (size_t k = j > 0 ? 1 : 0; k < aCount; ++k) {
                const AlgoMesh_Polygon::PointType& aUV = aWire[j].UVPoints[k];
                aNodes.push_back (Node { j, k, 0 });
                aUVs.emplace_back (aUV.get<0>(), aUV.get<1>());
            }
        }

        // All the wire's points first, in an order that keeps the Delaunay
        // repair local; the wire's edges are then laid between them.
        uint32_t             aStart = 1;
        AlgoMesh_SplitResult anInsert (theData);
        for (const size_t i : AlgoMesh_TriangulationDataHelper_InsertionOrder (aUVs)) {
            // Without this, a point that falls on a constrained edge would take the index of the
            // point inserted before it.
            anInsert.Clear();
            AddPointToTriangulation (aUVs[i], aStart, theData, anInsert, true);
            aNodes[i].Point = anInsert.Point;
        }

        // The fan of a node's point as it stands now: the triangles made when
        // it was inserted have mostly been flipped away since.
        uint32_t aHint = 1;
        // Finds the node's vertex again by location and records one triangle there with the side
        // leaving the vertex, as a start for Refresh. If the search ends elsewhere, only Point is
        // set and aHint does not move.
        auto     aFan  = [&] (size_t theNode, AlgoMesh_SplitResult& theOut) {
            theOut.Clear();
            theOut.Point = aNodes[theNode].Point;
            if (theOut.Point == 0) {
                return;
            }
            AlgoMesh_DelaunayHelper::LocationStatus aStatus = AlgoMesh_DelaunayHelper::Undefined;
            size_t                                  aSlot   = 0;
            const uint32_t t = AlgoMesh_DelaunayHelper::FindTargetTriangle (theData, aUVs[theNode], aHint, aStatus, aSlot);
            if (aStatus == AlgoMesh_DelaunayHelper::OnVertex && theData.Triangle (t).Points[aSlot] == theOut.Point) {
                aHint                 = t;
                theOut.NewTriangles[0] = t;
                theOut.NewEdges[0]     = theData.Triangle (t).Edges[aSlot];
                theOut.Count           = 1;
            }
        };

        AlgoMesh_SplitResult aCurrent (theData);
        AlgoMesh_SplitResult aPrevious (theData);
        bool                 aFirst      = true;
        uint32_t             aFirstPoint = 0;
        size_t               aPrevNode   = 0;
        std::vector<size_t>  anEdgeNodes;
        size_t               aNode = 0;
        for (size_t j = 0; j < aWire.size(); ++j) {
            const AlgoMesh_Polygon::EdgeData& anEdge = aWire[j];
            const size_t                      n      = anEdge.UVPoints.size();
            anEdgeNodes.clear();
            anEdgeNodes.reserve (n);
            const bool   aLast  = j + 1 == aWire.size();
            const size_t aCount = aLast ? (n == 0 ? 0 : n - 1) : n;
            for (size_t k = 0; k < aCount; ++k) {
                if (k == 0 && j > 0) {
                    // The start of a further edge is the end of the one before, so it takes that
                    // node and leaves aNode alone. Subtracting 3 leaves the first three points of
                    // the table out of the numbering: point 4 becomes 1.
                    anEdgeNodes.push_back (static_cast<size_t> (aPrevious.Point) - 3);
                    continue;
                }
                const size_t anIndex = aNode++;
                aFan (anIndex, aCurrent);
                const AlgoMesh_Polygon::PointType& aUV = anEdge.UVPoints[k];
                // Recorded before the edge is tried, so the list keeps one entry per UV point even
                // where no edge is laid.
                anEdgeNodes.push_back (static_cast<size_t> (aCurrent.Point) - 3);
                int32_t aFixed = 0;
                if (aFirst) {
                    aFirstPoint = aCurrent.Point;
                } else if (aPrevious.Point != 0) {
                    const uint32_t p = aPrevious.Point;
                    // Two nodes on one vertex need no edge: aPrevious stays, and theOutside gets
                    // nothing.
                    if (p == aCurrent.Point) {
                        continue;
                    }
                    // Asked for from the current node back to the previous one, so that the
                    // returned sign points along the wire.
                    aFixed = AddFixedEdgeToTriangulation (aCurrent, p, AlgoMesh_Constraint::Loop, theData);
                    // Failing that, past the previous node to the one before it.
                    if (aFixed == 0 && aPrevNode > 0 && aNodes[aPrevNode - 1].Point != 0
                        && aNodes[aPrevNode - 1].Point != aCurrent.Point) {
                        aFixed = AddFixedEdgeToTriangulation (aCurrent, aNodes[aPrevNode - 1].Point, AlgoMesh_Constraint::Loop, theData);
                    }
                    if (aFixed == 0) {
                        if (Base_Logger::GlobalInstance().CanAccept (Base_Logger::WARNING)) {
                            const Base_LoggerMessageConverter aText (std::string ("Fixed edge hasn't been added"));
                            Base_Logger::GlobalInstance().ForcedLog (
                                Base_Logger::WARNING, aText.Data(),
                                Base_LoggerLocationInfo ("AlgoMesh/AlgoMesh_TriangulationDataHelper", __PRETTY_FUNCTION__, __LINE__));
                        }
                        // aPrevious is kept, so the next node is tied to the last one reached and
                        // the wire passes over this one.
                        continue;
                    }
                }
                aPrevious       = aCurrent;
                aPrevNode       = anIndex;
                // The key is the address of the UV point, so theWires must be the container whose
                // points were registered, not a copy of it.
                const auto anIt = theSplits.find (&aUV);
                if (anIt != theSplits.end()) {
                    anIt->second = aCurrent;
                }
                theOutside.push_back (aFixed);
                aFirst = false;
            }
            if (aLast) {
                anEdgeNodes.push_back (static_cast<size_t> (aFirstPoint) - 3);
            }
            // The nodes were collected in wire order; they are turned round for an edge that the
            // wire uses backwards.
            if (!anEdge.IsForward) {
                std::reverse (anEdgeNodes.begin(), anEdgeNodes.end());
            }
            theEdgeNodes.emplace (anEdge.Edge, anEdgeNodes);
        }
        if (aPrevious.Point == 0 || aFirstPoint == 0) {
            throw std::string ("AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation(Loop): Either start or terminate point "
                               "for last fixed edge is NULL.");
        }
        // Closed to the first node, or failing that to the next ones.
        aFan (aPrevNode, aPrevious);
        int32_t aClosing = 0;
        // Nodes on the same vertex as the last one are passed over, so a wire whose nodes all
        // share one vertex ends in the throw below.
        for (size_t c = 0; c < aNodes.size() && aClosing == 0; ++c) {
            if (aNodes[c].Point != 0 && aNodes[c].Point != aPrevious.Point) {
                aClosing = -AddFixedEdgeToTriangulation (aPrevious, aNodes[c].Point, AlgoMesh_Constraint::Loop, theData);
            }
        }
        if (aClosing == 0) {
            throw std::string (
                "AlgoMesh_TriangulationDataHelper::AddBoundaryToTriangulation(Loop): Last fixed edge hasn't been added.");
        }
        theOutside.push_back (aClosing);
    }
}

// An edge with a triangle on one side only has no quadrilateral to flip in. Whether that
// quadrilateral is convex is not tested here.
bool AlgoMesh_TriangulationDataHelper::IsEdgeFlippable (const AlgoMesh_TriangulationData& theData, int32_t theEdge)
{
    const AlgoMesh_Edge& anEdge = theData.Edge (theEdge);
    return anEdge.Triangles[0] != 0 && anEdge.Triangles[1] != 0 && IsEdgeFlippable (anEdge.Constraint);
}

// Checks the links only, not the orientation or the Delaunay property. A deleted triangle must
// have all its slots zeroed; a live one must agree with its edges and neighbours in both
// directions.
bool AlgoMesh_TriangulationDataHelper::CheckTriangleValidity (const AlgoMesh_TriangulationData& theData, uint32_t theTriangle)
{
    const AlgoMesh_Triangle& aTri = theData.Triangle (theTriangle);
    if (aTri.IsDeleted()) {
        for (size_t k = 0; k < 3; ++k) {
            if (aTri.Points[k] != 0 || aTri.Edges[k] != 0 || aTri.Triangles[k] != 0) {
                return false;
            }
        }
        return true;
    }
    for (size_t k = 0; k < 3; ++k) {
        const size_t k1 = (k + 1) % 3;
        // Comparing each slot with the next one covers all three pairs.
        if (aTri.Points[k1] == aTri.Points[k] || aTri.Edges[k] == 0 || aTri.Edges[k] == aTri.Edges[k1]) {
            return false;
        }
        const AlgoMesh_Edge& anEdge    = theData.Edge (aTri.Edges[k]);
        const bool           aPositive = aTri.Edges[k] > 0;
        if (anEdge.Triangles[aPositive ? 0 : 1] != theTriangle) {
            return false;
        }
        // If the side from 5 to 9 holds -7, edge 7 must be stored as (9, 5) with this triangle in
        // slot 1; if it holds 7, as (5, 9) with this triangle in slot 0.
        const uint32_t aFirst  = aPositive ? aTri.Points[k] : aTri.Points[k1];
        const uint32_t aSecond = aPositive ? aTri.Points[k1] : aTri.Points[k];
        if (anEdge.Points[0] != aFirst || anEdge.Points[1] != aSecond) {
            return false;
        }
        const uint32_t anOther = anEdge.Triangles[aPositive ? 1 : 0];
        if (aTri.Triangles[k] != anOther) {
            return false;
        }
        if (anOther != 0) {
            const AlgoMesh_Triangle& aNeighbour = theData.Triangle (anOther);
            // The neighbour walks the shared side the other way, so it must hold the same edge
            // with the opposite sign.
            const size_t             aSlot      = aNeighbour.EdgeSlot (-aTri.Edges[k]);
            if (aSlot == AlgoMesh_Triangle::NotFound || aNeighbour.Triangles[aSlot] != theTriangle) {
                return false;
            }
        }
    }
    return true;
}

// Visits deleted triangles too and stops at the first broken one. Indices begin at 1, so the count
// is itself the last index.
bool AlgoMesh_TriangulationDataHelper::CheckValidity (const AlgoMesh_TriangulationData& theData)
{
    for (uint32_t t = 1; t <= theData.TrianglesCount(); ++t) {
        if (!CheckTriangleValidity (theData, t)) {
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
