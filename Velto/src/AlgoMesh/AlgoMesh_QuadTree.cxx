/*
 * Halves rectangles in U or V into a tree of cells and triangulates the leaves so that neighbours
 * of different size still meet point to point. Iso values, points and cells live in growing tables
 * and refer to each other by index. Each point also names the cells in its four quadrants,
 * numbered like the corners: 0 lower left, 1 lower right, 2 upper left, 3 upper right. These links
 * let a cell find the points a finer neighbour put on its side. Roots come first, then MergeRoots
 * joins those that touch; every split keeps the links pointing at the current leaves.
 */
#include <AlgoMesh_QuadTree.hxx>

#include <ModelData_Box2d.hxx>

#include <algorithm>
#include <cstring>
#include <string>

namespace velto {
namespace internal {

size_t AlgoMesh_QuadTree::IsoValueHash::operator() (double theValue) const
{
    // Exact equality is the key's sameness: -0 and +0 are equal, so they
    // must hash alike.
    if (theValue == 0.) {
        theValue = 0.;
    }
    // Round values such as 0.5 have only zeros in their low bits, so the high bits are folded
    // down; otherwise many of them could share a bucket.
    uint64_t aBits = 0;
    std::memcpy (&aBits, &theValue, sizeof (aBits));
    aBits ^= aBits >> 29;
    aBits *= 0xbf58476d1ce4e5b9ULL;
    aBits ^= aBits >> 32;
    return static_cast<size_t> (aBits);
}

AlgoMesh_QuadTree::AlgoMesh_QuadTree() {}

// The two corners of a side are given counterclockwise round the cell: bottom left to right, right
// upwards, top right to left, left downwards. The end of one side is thus the start of the next,
// on which the triangulation relies. The same two numbers also name the quadrants of a point on
// that side that lie across it: for the bottom, 0 and 1 are the ones below.
AlgoMesh_QuadTree::Corner AlgoMesh_QuadTree::FirstCorner (Side theSide)
{
    static const Corner THE_FIRST[4] = { LowerLeft, UpperRight, UpperLeft, LowerRight };
    return THE_FIRST[theSide];
}

AlgoMesh_QuadTree::Corner AlgoMesh_QuadTree::SecondCorner (Side theSide)
{
    static const Corner THE_SECOND[4] = { LowerRight, UpperLeft, LowerLeft, UpperRight };
    return THE_SECOND[theSide];
}

// Values are matched exactly and indexed in order of arrival, not of size, so positions have to be
// compared by value and never by index.
AlgoMesh_QuadTree::IsoIndex AlgoMesh_QuadTree::FindOrAddIso (int theDirection, double theValue)
{
    IsoValueList& aValues = myIsoValues[theDirection];
    const auto    aFound  = myIsoIndices[theDirection].find (theValue);
    if (aFound != myIsoIndices[theDirection].end()) {
        return aFound->second;
    }
    // The index is 16 bits wide and 65535 means none: a further value would
    // wrap onto an existing line.
    if (aValues.size() >= MaxIsoCount) {
        throw std::string ("AlgoMesh_QuadTree::FindOrAddIso. Too many iso values in one direction.");
    }
    const IsoIndex anIndex = static_cast<IsoIndex> (aValues.size());
    myIsoIndices[theDirection].emplace (theValue, anIndex);
    aValues.push_back (theValue);
    return anIndex;
}

AlgoMesh_QuadTree::Index AlgoMesh_QuadTree::FindOrAddPoint (const IsoPair& theIsos)
{
    const Index aNew      = static_cast<Index> (myPoints.size());
    // The next free index is offered first; if the pair is already known, the emplace changes
    // nothing and the existing point's index is returned.
    const auto  anInserted = myPointIndices.emplace (theIsos, aNew);
    if (anInserted.second) {
        Point aPoint;
        aPoint.quadrants.fill (NoCell);
        aPoint.isos = theIsos;
        myPoints.push_back (aPoint);
        myIsoPoints[0][theIsos.first].push_back (aNew);
        myIsoPoints[1][theIsos.second].push_back (aNew);
    }
    return anInserted.first->second;
}

AlgoMesh_QuadTree::Index AlgoMesh_QuadTree::CreateCell (const std::array<Index, 4>& theCorners, int theLevel)
{
    // The level has 5 bits: a deeper cell would wrap to a root's level.
    if (theLevel < 0 || theLevel > MaxLevel) {
        throw std::string ("AlgoMesh_QuadTree::CreateCell. Level is out of range.");
    }
    const Index aNew = static_cast<Index> (myCells.size());
    Cell        aCell;
    aCell.corners  = theCorners;
    aCell.children = { NoCell, NoCell };
    aCell.bits     = 0;
    aCell.reserved = 0;
    aCell.SetLevel (theLevel);
    myCells.push_back (aCell);
    for (int i = 0; i < 4; ++i) {
        // A cell lies in the quadrant opposite to the corner it touches: from its lower left
        // corner (0) it is seen at the upper right (3). When a half is created, this also replaces
        // the link to the cell being split.
        myPoints[theCorners[i]].quadrants[3 - i] = aNew;
    }
    return aNew;
}

// Roots whose boxes have exactly equal coordinates share iso lines and corner points. A corner
// that falls in the middle of another root's side is not linked to that root here; MergeRoots does
// it.
AlgoMesh_QuadTree::Index AlgoMesh_QuadTree::StartNewRoot (const ModelData_Box2d& theBox)
{
    const IsoIndex aU0 = FindOrAddIso (0, theBox.MinCorner().X());
    const IsoIndex aU1 = FindOrAddIso (0, theBox.MaxCorner().X());
    const IsoIndex aV0 = FindOrAddIso (1, theBox.MinCorner().Y());
    const IsoIndex aV1 = FindOrAddIso (1, theBox.MaxCorner().Y());
    const Index    aP0 = FindOrAddPoint (IsoPair (aU0, aV0));
    const Index    aP1 = FindOrAddPoint (IsoPair (aU1, aV0));
    const Index    aP2 = FindOrAddPoint (IsoPair (aU0, aV1));
    const Index    aP3 = FindOrAddPoint (IsoPair (aU1, aV1));
    const Index    aRoot = CreateCell (aP0, aP1, aP2, aP3, 0);
    myRoots.push_back (aRoot);
    return aRoot;
}

// Both cells along a side of the same extent compute the middle from the same two iso values, so
// the second one to split finds the first one's point. For a cell from 0 to 1 in U, the bottom
// middle is at U = 0.5 on its lower V line.
AlgoMesh_QuadTree::Index AlgoMesh_QuadTree::FindOrAddMidPoint (const Cell& theCell, Side theSide)
{
    const IsoPair& aLow  = myPoints[theCell.corners[LowerLeft]].isos;
    const IsoPair& aHigh = myPoints[theCell.corners[UpperRight]].isos;
    if (theSide == Bottom || theSide == Top) {
        const double   aMid = (myIsoValues[0][aLow.first] + myIsoValues[0][aHigh.first]) * 0.5;
        const IsoIndex aU   = FindOrAddIso (0, aMid);
        return FindOrAddPoint (IsoPair (aU, theSide == Bottom ? aLow.second : aHigh.second));
    }
    const double   aMid = (myIsoValues[1][aLow.second] + myIsoValues[1][aHigh.second]) * 0.5;
    const IsoIndex aV   = FindOrAddIso (1, aMid);
    return FindOrAddPoint (IsoPair (theSide == Left ? aLow.first : aHigh.first, aV));
}

void AlgoMesh_QuadTree::ConnectSplitPoint (const Cell& theCell, const std::array<Side, 2>& theSides,
                                           const std::array<Index, 2>& thePoints)
{
    for (int i = 0; i < 2; ++i) {
        const Corner a = FirstCorner (theSides[i]);
        const Corner b = SecondCorner (theSides[i]);
        Point&       aMid = myPoints[thePoints[i]];
        // A mid point that a finer neighbour made already keeps its links.
        if (aMid.quadrants[b] == NoCell) {
            // Corner a sees, in quadrant b, the cell across the side. The new middle lies on that
            // cell's border, so both its outer quadrants get it; on the outer border of the tree
            // this is NoCell.
            const Index aFar = myPoints[theCell.corners[a]].quadrants[b];
            aMid.quadrants[b] = aFar;
            aMid.quadrants[a] = aFar;
        }
    }
}

void AlgoMesh_QuadTree::Split (Index theCell, bool theByU)
{
    // Copied, not referenced, because CreateCell adds to myCells below. The level is checked
    // before any point or cell is added.
    const std::array<Index, 4> c = myCells[theCell].corners;
    const int                  aLevel = myCells[theCell].Level() + 1;
    if (aLevel > MaxLevel) {
        throw std::string ("AlgoMesh_QuadTree::CreateCell. Level is out of range.");
    }
    // Each side along the cut gets its middle; the far sides of the cell keep
    // their hanging points, which now belong to one half.
    const Side  aCutSide0 = theByU ? Bottom : Left;
    const Side  aCutSide1 = theByU ? Top : Right;
    const Index aM0       = FindOrAddMidPoint (myCells[theCell], aCutSide0);
    const Index aM1       = FindOrAddMidPoint (myCells[theCell], aCutSide1);
    ConnectSplitPoint (myCells[theCell], { aCutSide0, aCutSide1 }, { aM0, aM1 });

    Index aHigh, aLow;
    if (theByU) {
        // Each half is a full cell with its own four corners; creating it also sets the inner
        // quadrants of the two middles and of the old corners.
        aHigh = CreateCell (aM0, c[1], aM1, c[3], aLevel);
        aLow  = CreateCell (c[0], aM0, c[2], aM1, aLevel);
    } else {
        aHigh = CreateCell (aM0, aM1, c[2], c[3], aLevel);
        aLow  = CreateCell (c[0], c[1], aM0, aM1, aLevel);
    }

    SideList aPoints;
    // Points hanging on the sides still name the old cell in their inner quadrants and are moved
    // to the half they now touch. The end points are left out, since CreateCell has set them. The
    // walk reads only links across the side, so it stays valid although the corners already point
    // at the halves.
    auto     aRelink = [&] (const Cell& theSideCell, Side theSide, int q0, int q1, Index theTo) {
        aPoints.clear();
        SidePoints (theSideCell, theSide, aPoints);
        for (size_t k = 1; k + 1 < aPoints.size(); ++k) {
            myPoints[aPoints[k]].quadrants[q0] = theTo;
            myPoints[aPoints[k]].quadrants[q1] = theTo;
        }
    };
    if (theByU) {
        aRelink (myCells[theCell], Left, 1, 3, aLow);
        aRelink (myCells[theCell], Right, 0, 2, aHigh);
        // The cut sides are walked half by half: hanging points before the middle go to the low
        // half, those after it to the high one.
        aRelink (myCells[aLow], Top, 0, 1, aLow);
        aRelink (myCells[aLow], Bottom, 2, 3, aLow);
        aRelink (myCells[aHigh], Top, 0, 1, aHigh);
        aRelink (myCells[aHigh], Bottom, 2, 3, aHigh);
    } else {
        aRelink (myCells[theCell], Bottom, 2, 3, aLow);
        aRelink (myCells[theCell], Top, 0, 1, aHigh);
        aRelink (myCells[aLow], Left, 1, 3, aLow);
        aRelink (myCells[aLow], Right, 0, 2, aLow);
        aRelink (myCells[aHigh], Left, 1, 3, aHigh);
        aRelink (myCells[aHigh], Right, 0, 2, aHigh);
    }
    Cell& aCell     = myCells[theCell];
    aCell.children  = { aLow, aHigh };
    aCell.SetSplit (theByU ? SplitU : SplitV);
}

void AlgoMesh_QuadTree::SplitByU (Index theCell)
{
    Split (theCell, true);
}

void AlgoMesh_QuadTree::SplitByV (Index theCell)
{
    Split (theCell, false);
}

// Makes four quarters by one cut in U and one in V through each half, so they lie two levels below
// the cell: 0 gives halves at 1 and quarters at 2. The second V cut finds the centre the first one
// made, and a lone root ends with 9 points.
void AlgoMesh_QuadTree::SplitByUV (Index theCell)
{
    Split (theCell, true);
    // Copied because the next Split adds to myCells.
    const std::array<Index, 2> aChildren = myCells[theCell].children;
    Split (aChildren[0], false);
    Split (aChildren[1], false);
}

// Appends the points of a side from its first corner to its second, at least those two. Above
// neighbours that end at 0.5 and 1, a bottom side from 0 to 1 gives 0, 0.5, 1. A neighbour of
// equal size adds nothing, as its far corner is the second corner at once.
void AlgoMesh_QuadTree::SidePoints (const Cell& theCell, Side theSide, SideList& theOut) const
{
    const Corner a  = FirstCorner (theSide);
    const Corner b  = SecondCorner (theSide);
    const Index  aA = theCell.corners[a];
    const Index  aB = theCell.corners[b];
    theOut.push_back (aA);
    const Point& aPA = myPoints[aA];
    const Point& aPB = myPoints[aB];
    const Index  cA  = aPA.quadrants[b];
    const Index  cB  = aPB.quadrants[a];
    // Only a finer neighbour across the side that ends at both corners puts
    // points on it; a coarser one reaches past a corner.
    if (cA != NoCell && cB != NoCell && cA != aPA.quadrants[a] && cB != aPB.quadrants[b]) {
        // The neighbour touching the current point has its next corner along the side diagonally
        // opposite to a: below a bottom side, walked from the lower left, that is its upper right
        // corner.
        const Corner aFar = Opposite (a);
        // Every step moves along the side's line towards the second corner;
        // in a tree built by splits it always does, and a damaged tree (read
        // from a file) cannot lead the walk round in circles.
        const bool      anAlongU = theSide == Bottom || theSide == Top;
        const IsoIndex  aLine    = anAlongU ? aPA.isos.second : aPA.isos.first;
        auto            aValue   = [&] (const Point& theP) {
            return anAlongU ? myIsoValues[0][theP.isos.first] : myIsoValues[1][theP.isos.second];
        };
        const double aEnd  = aValue (aPB);
        const double aSign = aEnd > aValue (aPA) ? 1. : -1.;
        Index        aCur  = aA;
        double       aAt   = aValue (aPA);
        for (;;) {
            const Index aNextCell = myPoints[aCur].quadrants[b];
            if (aNextCell == NoCell) {
                break;
            }
            const Index aNext = myCells[aNextCell].corners[aFar];
            if (aNext == aB) {
                break;
            }
            const Point& aP = myPoints[aNext];
            const double aX = aValue (aP);
            if ((anAlongU ? aP.isos.second : aP.isos.first) != aLine || !((aX - aAt) * aSign > 0.)
                || !((aEnd - aX) * aSign > 0.)) {
                break;
            }
            theOut.push_back (aNext);
            aCur = aNext;
            aAt  = aX;
        }
    }
    theOut.push_back (aB);
}

// Lists the points on the iso line the two share, both ends included, by rising coordinate
// whichever is given first. It takes points of any cell on the line, needing no quadrant links,
// which is why MergeRoots can use it. Points on no common line give an empty list.
AlgoMesh_QuadTree::IndexList AlgoMesh_QuadTree::GetPointsBetween (Index thePoint1, Index thePoint2) const
{
    IndexList      aResult;
    const IsoPair& aI1 = myPoints[thePoint1].isos;
    const IsoPair& aI2 = myPoints[thePoint2].isos;
    int            aLine;  // the direction whose index both share
    IsoIndex       aLineIndex;
    if (aI1.first == aI2.first) {
        aLine      = 0;
        aLineIndex = aI1.first;
    } else if (aI1.second == aI2.second) {
        aLine      = 1;
        aLineIndex = aI1.second;
    } else {
        return aResult;
    }
    const int    aVary = 1 - aLine;
    auto         aValueOf = [&] (Index thePoint) {
        const IsoPair& anIsos = myPoints[thePoint].isos;
        return myIsoValues[aVary][aVary == 0 ? anIsos.first : anIsos.second];
    };
    double aLo = aValueOf (thePoint1);
    double aHi = aValueOf (thePoint2);
    if (aHi < aLo) {
        std::swap (aLo, aHi);
    }
    const auto aLineIt = myIsoPoints[aLine].find (aLineIndex);
    if (aLineIt == myIsoPoints[aLine].end()) {
        return aResult;
    }
    for (Index aPoint : aLineIt->second) {
        const double x = aValueOf (aPoint);
        if (aLo <= x && x <= aHi) {
            aResult.push_back (aPoint);
        }
    }
    std::sort (aResult.begin(), aResult.end(), [&] (Index a, Index b) { return aValueOf (a) < aValueOf (b); });
    return aResult;
}

// Take a root from 0 to 2 in U with two roots above it that meet at 1. That meeting point has no
// cell below it, so the walk along the wide root's top gives it the wide root in both lower
// quadrants. At the end point the lower left quadrant is set already, and the walk takes up
// whatever lies beyond.
void AlgoMesh_QuadTree::MergeRoots()
{
    // Walking along a root side, a point with no cell behind it on one side
    // of the line takes the cell last seen in front of the previous point.
    auto aLinkAcross = [this] (const IndexList& theList, int theFront, int theBack, int theOther) {
        // theFront: quadrant read from p0 and from pk when it is set;
        // theBack: quadrant tested; theOther: written with theBack.
        Index g = myPoints[theList[0]].quadrants[theFront];
        if (g == NoCell) {
            return;
        }
        for (size_t k = 1; k < theList.size(); ++k) {
            Point& aP = myPoints[theList[k]];
            if (aP.quadrants[theBack] == NoCell) {
                aP.quadrants[theBack]  = g;
                aP.quadrants[theOther] = g;
            } else {
                g = aP.quadrants[theFront];
            }
        }
    };
    for (Index aRoot : myRoots) {
        const std::array<Index, 4> c = myCells[aRoot].corners;
        const IndexList aBottom = GetPointsBetween (c[0], c[1]);
        const IndexList aLeft   = GetPointsBetween (c[0], c[2]);
        const IndexList aRight  = GetPointsBetween (c[1], c[3]);
        const IndexList aTop    = GetPointsBetween (c[2], c[3]);
        for (const IndexList* aSide : { &aBottom, &aLeft, &aRight, &aTop }) {
            if (aSide->size() < 2) {
                continue;
            }
            if (aSide == &aBottom || aSide == &aTop) {
                aLinkAcross (*aSide, 3, 2, 3); // cells above
                aLinkAcross (*aSide, 1, 0, 1); // cells below
            } else {
                aLinkAcross (*aSide, 2, 0, 2); // cells to the left
                aLinkAcross (*aSide, 3, 1, 3); // cells to the right
            }
        }
    }
}

// Covers a leaf whose sides may carry extra points, using each of them and adding none. The four
// ranges come as bottom, top, left, right, run counterclockwise and hold at least two points each.
// Four plain corners give two triangles, and each hanging point adds one; all are
// counterclockwise.
void AlgoMesh_QuadTree::TriangulateLeaf (const std::array<std::pair<const Index*, const Index*>, 4>& theSides,
                                         TriangleList&                                            theOut)
{
    const Index* b  = theSides[0].first;
    const Index* t  = theSides[1].first;
    const Index* l  = theSides[2].first;
    const Index* r  = theSides[3].first;
    const size_t nb = static_cast<size_t> (theSides[0].second - b);
    const size_t nt = static_cast<size_t> (theSides[1].second - t);
    const size_t nl = static_cast<size_t> (theSides[2].second - l);
    const size_t nr = static_cast<size_t> (theSides[3].second - r);

    // The fan starts from the point just before the lower left corner on the left side: the upper
    // left corner, or the lowest hanging point if there is one.
    const Index A = l[nl - 2];
    theOut.push_back (Triangle { b[0], b[1], A });
    Index aPrev = b[1];
    auto  aFan  = [&] (Index p) {
        // Adjoining sides share a corner, and the first bottom point is used already; a repeat
        // would give a triangle of no area.
        if (p != aPrev) {
            theOut.push_back (Triangle { A, aPrev, p });
            aPrev = p;
        }
    };
    for (size_t k = 1; k + 1 < nb; ++k) {
        aFan (b[k]);
    }
    for (size_t k = 0; k + 1 < nr; ++k) {
        aFan (r[k]);
    }
    // With a hanging point on the left, the fan may go on along the top. Without one its centre is
    // the upper left corner, in line with the top points, and those triangles would be flat.
    if (nl >= 3) {
        for (size_t k = 0; k + 1 < nt; ++k) {
            aFan (t[k]);
        }
    }
    const Index E = aPrev;
    // What remains is the side the fan's centre lies on, closed from the last fan point, which is
    // off that line. With one hanging point on the left, this adds the triangle of upper left
    // corner, hanging point and upper right corner.
    if (nl >= 3) {
        for (size_t k = 0; k + 2 < nl; ++k) {
            theOut.push_back (Triangle { l[k], l[k + 1], E });
        }
    } else {
        for (size_t k = 0; k + 1 < nt; ++k) {
            theOut.push_back (Triangle { t[k], t[k + 1], E });
        }
    }
}

void AlgoMesh_QuadTree::TriangulateLeaf (const Cell& theCell, TriangleList& theOut) const
{
    const CellRelationType aRelation = theCell.Relation();
    if (aRelation == CellRelationType::Outside || aRelation == CellRelationType::Boundary) {
        return;
    }
    std::array<SideList, 4> aSides;
    for (int s = 0; s < 4; ++s) {
        SidePoints (theCell, static_cast<Side> (s), aSides[s]);
    }
    std::array<std::pair<const Index*, const Index*>, 4> aRanges;
    for (int s = 0; s < 4; ++s) {
        aRanges[s] = { aSides[s].data(), aSides[s].data() + aSides[s].size() };
    }
    TriangulateLeaf (aRanges, theOut);
}

AlgoMesh_QuadTree::TriangleList AlgoMesh_QuadTree::TriangulateTree() const
{
    TriangleList        aResult;
    std::vector<Index>  aStack;
    for (Index aRoot : myRoots) {
        aStack.push_back (aRoot);
        while (!aStack.empty()) {
            const Cell& aCell = myCells[aStack.back()];
            aStack.pop_back();
            if (aCell.IsLeaf()) {
                TriangulateLeaf (aCell, aResult);
            } else {
                // The second child is pushed first so that the low half is taken first; triangles
                // come out root by root in that order.
                aStack.push_back (aCell.children[1]);
                aStack.push_back (aCell.children[0]);
            }
        }
    }
    return aResult;
}

// The tables hold indices into one another, so they are emptied together: a leftover entry would
// hand out the index of a value or point that is gone.
void AlgoMesh_QuadTree::Clear()
{
    myCells.clear();
    myRoots.clear();
    for (int d = 0; d < 2; ++d) {
        myIsoValues[d].clear();
        myIsoIndices[d].clear();
        myIsoPoints[d].clear();
    }
    myPoints.clear();
    myPointIndices.clear();
}

} // namespace internal
} // namespace velto
