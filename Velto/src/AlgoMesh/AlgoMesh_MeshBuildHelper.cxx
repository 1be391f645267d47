/*
 * Works out the constraint edges that tie the grid of a quadtree to the polygon bounding a face.
 * BuildConstraints visits the leaves that are neither inside nor outside, and the builder sorts
 * each piece of their sides into one of three outcomes: frontier of the inside cells, plain grid
 * edge, or a piece to be intersected with the polygon. Frontier pieces are gathered over the whole
 * traversal and only then chained into boundaries, which are finally split at repeated points.
 * Polygon points are handed out as pointers into theEdgesData, so that data must stay in place as
 * long as the results are used.
 */
#include <AlgoMesh_MeshBuildHelper.hxx>

#include <AlgoMesh_BoostGeometry.hxx>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/linestring.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace {

typedef AlgoMesh_Polygon::PointType                              AlgoMesh_MBH_Point;
typedef boost::geometry::model::box<AlgoMesh_MBH_Point>         AlgoMesh_MBH_Box;
typedef boost::geometry::model::linestring<AlgoMesh_MBH_Point>  AlgoMesh_MBH_Line;

// The boost version here has no box-in-polygon test: the box goes as a ring.
bool AlgoMesh_MBH_Within (const AlgoMesh_MBH_Box& theBox, const AlgoMesh_Polygon::PolygonType& thePolygon)
{
    AlgoMesh_Polygon::PolygonType aRect;
    const double                  aU0 = theBox.min_corner().get<0>(), aV0 = theBox.min_corner().get<1>();
    const double                  aU1 = theBox.max_corner().get<0>(), aV1 = theBox.max_corner().get<1>();
    aRect.outer() = { { aU0, aV0 }, { aU1, aV0 }, { aU1, aV1 }, { aU0, aV1 }, { aU0, aV0 } };
    return boost::geometry::within (aRect, thePolygon);
}

// Direction does not count here: myHandled has to recognise a segment when the leaf on its other
// side lists it from the opposite end. The hash and the equality below must agree on that.
struct AlgoMesh_MBH_PairHash
{
    size_t operator() (const std::pair<size_t, size_t>& thePair) const
    {
        return std::hash<size_t>() (std::min (thePair.first, thePair.second) * 1000003u ^ std::max (thePair.first, thePair.second));
    }
};
struct AlgoMesh_MBH_PairEqual
{
    bool operator() (const std::pair<size_t, size_t>& theA, const std::pair<size_t, size_t>& theB) const
    {
        return (theA.first == theB.first && theA.second == theB.second) || (theA.first == theB.second && theA.second == theB.first);
    }
};

// Grid segments in chaining order: by the smaller index, then the larger.
struct AlgoMesh_MBH_SegmentLess
{
    bool operator() (const std::pair<size_t, size_t>& theA, const std::pair<size_t, size_t>& theB) const
    {
        const size_t aA0 = std::min (theA.first, theA.second), aA1 = std::max (theA.first, theA.second);
        const size_t aB0 = std::min (theB.first, theB.second), aB1 = std::max (theB.first, theB.second);
        return aA0 != aB0 ? aA0 < aB0 : aA1 < aB1;
    }
};

class AlgoMesh_MBH_Builder
{
public:
    AlgoMesh_MBH_Builder (const AlgoMesh_QuadTree& theTree, const AlgoMesh_Polygon& thePolygon,
                          const AlgoMesh_Polygon::EdgesDataType& theEdgesData)
        : myTree (theTree), myPolygon (thePolygon.Polygon()), myEdgesData (theEdgesData)
    {
        // The envelope and the box of each polyline are computed once, as cheap filters for tests
        // repeated on many grid segments.
        boost::geometry::envelope (myPolygon, myEnvelope);
        for (const AlgoMesh_Polygon::WireData& aWire : myEdgesData) {
            for (const AlgoMesh_Polygon::EdgeData& anEdge : aWire) {
                AlgoMesh_MBH_Box aBox;
                // An inverted box is the neutral start for expand; a box set to zero would wrongly
                // take in the origin.
                boost::geometry::assign_inverse (aBox);
                for (const AlgoMesh_MBH_Point& aP : anEdge.UVPoints) {
                    boost::geometry::expand (aBox, aP);
                }
                // Stored flat, in wire order and then edge order. Crossings counts through the
                // same two loops to find the box of an edge.
                myEdgeBoxes.push_back (aBox);
            }
        }
    }

    // Called once for each leaf on the polygon's border. A side is handled piece by piece between
    // consecutive points, since each piece can have a different cell across it. Results are
    // appended to the caller's lists, and frontier pieces go to mySegments for Chain.
    void Leaf (const AlgoMesh_QuadTree::Cell& theCell, AlgoMesh_MeshBuildHelper::FixedEdgeColType& theFixed,
               AlgoMesh_MeshBuildHelper::MixedEdgeColType& theMixed, AlgoMesh_MeshBuildHelper::QuadTreeEdgeColType& theGridEdges)
    {
        const double aTolU = 0.1 * std::fabs (myTree.U (theCell.corners[3]) - myTree.U (theCell.corners[0]));
        const double aTolV = 0.1 * std::fabs (myTree.V (theCell.corners[3]) - myTree.V (theCell.corners[0]));
        // For each side, the quadrant of a piece's first point in which the cell across that side
        // is looked up.
        static const int THE_ACROSS[4] = { 1, 2, 0, 3 };
        for (int aSide = 0; aSide < 4; ++aSide) {
            AlgoMesh_QuadTree::SideList aPoints;
            myTree.SidePoints (theCell, static_cast<AlgoMesh_QuadTree::Side> (aSide), aPoints);
            const bool anAlongU = aSide <= 1;
            for (size_t k = 0; k + 1 < aPoints.size(); ++k) {
                const size_t g = aPoints[k];
                const size_t h = aPoints[k + 1];
                const AlgoMesh_QuadTree::Index anAcross = myTree.GetPoint (g).quadrants[THE_ACROSS[aSide]];
                if (anAcross == AlgoMesh_QuadTree::NoCell) {
                    continue;
                }
                // Inside leaves are not passed to this method, so such a piece is met from this
                // side only and needs no entry in myHandled. Its direction is kept, because Chain
                // joins pieces end to start.
                if (myTree.GetCell (anAcross).Relation() == CellRelationType::Inside) {
                    mySegments.emplace_back (g, h);
                    continue;
                }
                // A piece between two border leaves comes up from both of them. The first visit
                // settles it, with that leaf's tolerances; without this check its edges would be
                // added twice.
                if (!myHandled.emplace (g, h).second) {
                    continue;
                }
                const double aGU = myTree.U (g), aGV = myTree.V (g), aHU = myTree.U (h), aHV = myTree.V (h);
                // The piece is widened by 5% of the cell on every side, so that a grid edge is
                // accepted only with some clearance from the polygon. In a cell 2 wide and 1 high,
                // the piece from (0,0) to (2,0) becomes the box from (-0.1,-0.05) to (2.1,0.05).
                const AlgoMesh_MBH_Box aRect (AlgoMesh_MBH_Point (std::min (aGU, aHU) - aTolU / 2., std::min (aGV, aHV) - aTolV / 2.),
                                              AlgoMesh_MBH_Point (std::max (aGU, aHU) + aTolU / 2., std::max (aGV, aHV) + aTolV / 2.));
                if (boost::geometry::within (aRect, myEnvelope) && AlgoMesh_MBH_Within (aRect, myPolygon)) {
                    theGridEdges.emplace_back (g, h);
                    continue;
                }
                Crossings (g, h, anAlongU, anAlongU ? aTolU : aTolV, theFixed, theMixed);
            }
        }
    }

    // Joins directed pieces into chains, closed ones repeating their first point at the end. From
    // 1-2, 2-5 and 5-1 it starts with 1, 2, puts 5 in front through 5-1, then adds 5 at the back
    // through 2-5: 5, 1, 2, 5. The set makes the result independent of the order in which leaves
    // were visited, and drops duplicates.
    void Chain (AlgoMesh_MeshBuildHelper::GridBoundaries& theBoundaries) const
    {
        std::set<std::pair<size_t, size_t>, AlgoMesh_MBH_SegmentLess> aSet;
        for (const auto& aSeg : mySegments) {
            aSet.insert (aSeg);
        }
        while (!aSet.empty()) {
            AlgoMesh_MeshBuildHelper::GridBoundary aChain;
            aChain.push_back (aSet.begin()->first);
            aChain.push_back (aSet.begin()->second);
            aSet.erase (aSet.begin());
            while (aChain.front() != aChain.back()) {
                bool aFound = false;
                for (auto anIt = aSet.begin(); anIt != aSet.end(); ++anIt) {
                    if (anIt->first == aChain.back()) {
                        aChain.push_back (anIt->second);
                    } else if (anIt->second == aChain.front()) {
                        aChain.push_front (anIt->first);
                    } else {
                        continue;
                    }
                    // The iterator is dead after the erase, so the search starts again from the
                    // beginning.
                    aSet.erase (anIt);
                    aFound = true;
                    break;
                }
                // No piece fits either end: the chain stays open and is still stored.
                if (!aFound) {
                    break;
                }
            }
            theBoundaries.push_back (std::move (aChain));
        }
    }

private:
    // A point next to an inside cell counts at once. Otherwise a small square around it, reaching
    // 5% of the smallest adjoining cell each way, must lie within the polygon, which refuses
    // points almost on the border. With adjoining cells 2 and 1 wide, the square reaches 0.05 to
    // either side in U.
    bool GridPointInside (size_t theQ) const
    {
        const AlgoMesh_QuadTree::Point& aPoint = myTree.GetPoint (theQ);
        double                          aMU = DBL_MAX, aMV = DBL_MAX;
        bool                            anAny = false;
        for (AlgoMesh_QuadTree::Index aCell : aPoint.quadrants) {
            if (aCell == AlgoMesh_QuadTree::NoCell) {
                continue;
            }
            anAny = true;
            const AlgoMesh_QuadTree::Cell& aC = myTree.GetCell (aCell);
            if (aC.Relation() == CellRelationType::Inside) {
                return true;
            }
            aMU = std::min (aMU, std::fabs (myTree.U (aC.corners[3]) - myTree.U (aC.corners[0])));
            aMV = std::min (aMV, std::fabs (myTree.V (aC.corners[3]) - myTree.V (aC.corners[0])));
        }
        if (!anAny) {
            return false;
        }
        const double           aU = myTree.U (theQ), aV = myTree.V (theQ);
        const AlgoMesh_MBH_Box aSquare (AlgoMesh_MBH_Point (aU - 0.05 * aMU, aV - 0.05 * aMV),
                                        AlgoMesh_MBH_Point (aU + 0.05 * aMU, aV + 0.05 * aMV));
        return AlgoMesh_MBH_Within (aSquare, myPolygon);
    }

    // Intersects one grid piece with the polygon's edges and turns the crossings into constraint
    // edges. Crossings are moved to existing polygon nodes, so no new point arises on the border
    // and the edges' own discretisation stays as it is.
    void Crossings (size_t theG, size_t theH, bool theAlongU, double theTol, AlgoMesh_MeshBuildHelper::FixedEdgeColType& theFixed,
                    AlgoMesh_MeshBuildHelper::MixedEdgeColType& theMixed) const
    {
        double aGU = myTree.U (theG), aGV = myTree.V (theG), aHU = myTree.U (theH), aHV = myTree.V (theH);
        {
            const double aDU = aHU - aGU, aDV = aHV - aGV;
            const double aLength = std::sqrt (aDU * aDU + aDV * aDV);
            // Both ends are pushed out by theTol, so a border passing just beyond a grid point is
            // found as well: a piece from U 0 to 2 with tolerance 0.2 runs from -0.2 to 2.2. A
            // piece of zero length has no direction and stays as it is.
            if (aLength > 0.) {
                const double aSU = aDU / aLength * theTol, aSV = aDV / aLength * theTol;
                aGU -= aSU;
                aGV -= aSV;
                aHU += aSU;
                aHV += aSV;
            }
        }
        AlgoMesh_MBH_Line aSegment;
        aSegment.push_back (AlgoMesh_MBH_Point (aGU, aGV));
        aSegment.push_back (AlgoMesh_MBH_Point (aHU, aHV));

        std::vector<AlgoMesh_MeshBuildHelper::PolygonPoint> aHits;
        AlgoMesh_MBH_Box                                    aSegmentBox;
        boost::geometry::envelope (aSegment, aSegmentBox);
        size_t anEdgeIndex = 0;
        for (const AlgoMesh_Polygon::WireData& aWire : myEdgesData) {
            for (size_t e = 0; e < aWire.size(); ++e) {
                const std::vector<AlgoMesh_MBH_Point>& aPoly = aWire[e].UVPoints;
                // The counter advances before the skip below; otherwise the boxes would fall out
                // of step with the edges.
                const AlgoMesh_MBH_Box&                anEdgeBox = myEdgeBoxes[anEdgeIndex++];
                // Polylines whose box the segment misses cannot cross it.
                if (aPoly.size() < 2 || boost::geometry::disjoint (aSegmentBox, anEdgeBox)) {
                    continue;
                }
                AlgoMesh_MBH_Line aLine (aPoly.begin(), aPoly.end());
                std::vector<AlgoMesh_MBH_Point> aCross;
                boost::geometry::intersection (aSegment, aLine, aCross);
                for (const AlgoMesh_MBH_Point& aX : aCross) {
                    size_t aBest = 0;
                    double aDist = 1e100;
                    for (size_t i = 0; i < aPoly.size(); ++i) {
                        const double aD = boost::geometry::distance (aX, aPoly[i]);
                        if (aD < aDist) {
                            aDist = aD;
                            aBest = i;
                        }
                    }
                    // Distance from the grid line, measured across it: in V for a piece along U,
                    // in U for one along V.
                    auto anAcross = [&] (size_t i) {
                        return theAlongU ? std::fabs (aX.get<1>() - aPoly[i].get<1>()) : std::fabs (aX.get<0>() - aPoly[i].get<0>());
                    };
                    // From the nearest node, moves along the polyline while a neighbour lies
                    // closer to the grid line, which keeps the new edge nearly aligned with the
                    // grid. With nodes at distances 0.3, 0.1 and 0.2, a start at 0.3 moves to 0.1
                    // and stops. Each move must strictly lower the distance, so the loop ends.
                    for (;;) {
                        if (aBest > 0 && anAcross (aBest - 1) < anAcross (aBest)) {
                            --aBest;
                        } else if (aBest + 1 < aPoly.size() && anAcross (aBest + 1) < anAcross (aBest)) {
                            ++aBest;
                        } else {
                            break;
                        }
                    }
                    aHits.push_back (Canonical (aWire, e, aBest));
                }
            }
        }
        // The pairing below takes neighbours in this list, so the nodes must stand in order along
        // the piece.
        std::sort (aHits.begin(), aHits.end(), [theAlongU] (AlgoMesh_MeshBuildHelper::PolygonPoint theA,
                                                             AlgoMesh_MeshBuildHelper::PolygonPoint theB) {
            return theAlongU ? theA->get<0>() < theB->get<0>() : theA->get<1>() < theB->get<1>();
        });
        // Several crossings can land on one node, and a joint can be hit through both of its
        // edges. Counting such a node twice would change the parity that decides below. All kept
        // nodes are compared, because the sort looks at one coordinate only.
        std::vector<AlgoMesh_MeshBuildHelper::PolygonPoint> aKept;
        for (AlgoMesh_MeshBuildHelper::PolygonPoint aHit : aHits) {
            bool aNear = false;
            for (AlgoMesh_MeshBuildHelper::PolygonPoint aK : aKept) {
                if (std::fabs (aK->get<0>() - aHit->get<0>()) < 1e-7 && std::fabs (aK->get<1>() - aHit->get<1>()) < 1e-7) {
                    aNear = true;
                    break;
                }
            }
            if (!aNear) {
                aKept.push_back (aHit);
            }
        }
        const size_t n = aKept.size();
        if (n == 0) {
            return;
        }
        // Four nodes give the edges 0-1 and 2-3, while the gap 1-2 gets none. A single node is
        // joined to a grid point instead, and an odd count of three or more adds nothing.
        if (n % 2 == 0) {
            for (size_t i = 0; i < n; i += 2) {
                theFixed.emplace_back (aKept[i], aKept[i + 1]);
            }
        } else if (n == 1) {
            // theG is preferred; when it is not inside, theH is taken and has to pass the same
            // test, or no edge is made.
            const size_t q = GridPointInside (theG) ? theG : theH;
            if (GridPointInside (q)) {
                theMixed.emplace_back (aKept[0], q);
            }
        }
    }

    // A joint of two edges has one address: the end of the earlier edge, and
    // the start of the first edge for the joint that closes the wire.
    static AlgoMesh_MeshBuildHelper::PolygonPoint Canonical (const AlgoMesh_Polygon::WireData& theWire, size_t theEdge, size_t theIndex)
    {
        const std::vector<AlgoMesh_MBH_Point>& aPoly = theWire[theEdge].UVPoints;
        if (theIndex == 0 && theEdge > 0) {
            return &theWire[theEdge - 1].UVPoints.back();
        }
        if (theIndex + 1 == aPoly.size() && theEdge + 1 == theWire.size()) {
            return &theWire[0].UVPoints.front();
        }
        return &aPoly[theIndex];
    }

    const AlgoMesh_QuadTree&                                                                       myTree;
    const AlgoMesh_Polygon::PolygonType&                                                           myPolygon;
    AlgoMesh_MBH_Box                                                                               myEnvelope;
    std::vector<AlgoMesh_MBH_Box>                                                                  myEdgeBoxes;
    const AlgoMesh_Polygon::EdgesDataType&                                                         myEdgesData;
    // Directed frontier pieces, filled by Leaf and read by Chain.
    std::vector<std::pair<size_t, size_t>>                                                         mySegments;
    std::unordered_set<std::pair<size_t, size_t>, AlgoMesh_MBH_PairHash, AlgoMesh_MBH_PairEqual> myHandled;
};

} // namespace

// The lists are appended to, not cleared. theBoundaries is best passed empty, since the final
// split runs over everything in it.
void AlgoMesh_MeshBuildHelper::BuildConstraints (const AlgoMesh_QuadTree& theTree, const AlgoMesh_Polygon& thePolygon,
                                                 const AlgoMesh_Polygon::EdgesDataType& theEdgesData, GridBoundaries& theBoundaries,
                                                 FixedEdgeColType& theFixed, MixedEdgeColType& theMixed,
                                                 QuadTreeEdgeColType& theGridEdges)
{
    AlgoMesh_MBH_Builder                  aBuilder (theTree, thePolygon, theEdgesData);
    std::vector<AlgoMesh_QuadTree::Index> aStack;
    // Roots go on the stack in reverse, and child 1 before child 0, so that cells come off in
    // their natural order. That order fixes the order of the edges in the results.
    for (auto anIt = theTree.Roots().rbegin(); anIt != theTree.Roots().rend(); ++anIt) {
        aStack.push_back (*anIt);
    }
    while (!aStack.empty()) {
        const AlgoMesh_QuadTree::Cell& aCell = theTree.GetCell (aStack.back());
        aStack.pop_back();
        if (!aCell.IsLeaf()) {
            aStack.push_back (aCell.children[1]);
            aStack.push_back (aCell.children[0]);
            continue;
        }
        const CellRelationType aRelation = aCell.Relation();
        // Sides shared with a border leaf are handled from that leaf, so these cells need no visit
        // of their own.
        if (aRelation == CellRelationType::Outside || aRelation == CellRelationType::Inside) {
            continue;
        }
        aBuilder.Leaf (aCell, theFixed, theMixed, theGridEdges);
    }
    // Chaining needs the pieces of all leaves; done earlier, it would leave chains open.
    aBuilder.Chain (theBoundaries);
    SplitBoundaries (theBoundaries);
}

// Cuts a loop out wherever a chain comes back to a point it has passed. The chain 1, 2, 3, 4, 2,
// 5, 1 meets 2 again, gives off 2, 3, 4, 2 and goes on from 1, 2 to end as 1, 2, 5, 1.
void AlgoMesh_MeshBuildHelper::SplitBoundaries (GridBoundaries& theBoundaries)
{
    GridBoundaries aResult;
    for (const GridBoundary& aChain : theBoundaries) {
        GridBoundary                       aWork;
        std::unordered_map<size_t, size_t> aSeen;
        bool                               aClosed = false;
        for (size_t aPoint : aChain) {
            aWork.push_back (aPoint);
            const auto anIt = aSeen.find (aPoint);
            if (anIt == aSeen.end()) {
                aSeen.emplace (aPoint, aWork.size() - 1);
                continue;
            }
            const size_t p = anIt->second;
            // Back at the first point: the chain itself is closed and is stored whole, not cut as
            // an inner loop.
            if (p == 0) {
                aClosed = true;
                break;
            }
            aResult.emplace_back (aWork.begin() + static_cast<std::ptrdiff_t> (p), aWork.end());
            // The repeated point stays once as the place to continue from. The positions
            // remembered for the removed points no longer hold, so the map starts afresh.
            aWork.erase (aWork.begin() + static_cast<std::ptrdiff_t> (p) + 1, aWork.end());
            aSeen.clear();
        }
        (void) aClosed;
        aResult.push_back (std::move (aWork));
    }
    theBoundaries.swap (aResult);
}

} // namespace internal
} // namespace velto
