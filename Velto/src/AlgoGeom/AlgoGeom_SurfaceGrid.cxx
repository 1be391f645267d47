/*
 * Finds grid samples from which a search for the surface points nearest to a given point can
 * start. The provider fills the U and V parameter lists once a surface and a provider are both
 * set, and a cache keeps the points and derivatives evaluated at them. A query then works upwards
 * from nodes to edges to cells, each stage reading the squared distances of the one before, and
 * gathers the chosen nodes in a set. The work arrays and the edge scratch record are shared by
 * successive queries and overwritten by each.
 */
#include <AlgoGeom_SurfaceGrid.hxx>

#include <AlgoGeom_CurveGrid.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>
#include <utility>

namespace velto {
namespace internal {

namespace {

// Tells whether two projections have opposite signs, or whether one is so near zero that its sign
// means nothing. 1.2 and -0.8 cross; 5 and 3 do not; 5 and 0.00005 do, by the 1e-4 margin.
bool AlgoGeom_SurfaceGrid_Crossing (double theA, double theB)
{
    const double t = 1e-4;
    return (theA >= t && theB <= -t) || (theA <= -t && theB >= t) || std::abs (theA) <= t || std::abs (theB) <= t;
}

struct AlgoGeom_SurfaceGrid_PairHash
{
    size_t operator() (const std::pair<int, int>& thePair) const
    {
        // The first index fills the upper 32 bits and the second the lower, so different pairs
        // give different keys: (1, 2) becomes 4294967298. The cast to uint32_t stops a negative
        // second index from spreading its sign over the upper half.
        return std::hash<uint64_t>() ((uint64_t (uint32_t (thePair.first)) << 32) | uint32_t (thePair.second));
    }
};

typedef std::unordered_set<std::pair<int, int>, AlgoGeom_SurfaceGrid_PairHash, std::equal_to<std::pair<int, int>>,
                           Base_Allocator<std::pair<int, int>>> AlgoGeom_SurfaceGrid_PairSet;

} // namespace

AlgoGeom_SurfaceGrid::AlgoGeom_SurfaceGrid() {}

AlgoGeom_SurfaceGrid::~AlgoGeom_SurfaceGrid() {}

// Works in either order with SetGridProvider: whichever call comes second finds both parts present
// and builds the grid.
void AlgoGeom_SurfaceGrid::Init (const boost::intrusive_ptr<Geom_Surface>& theSurface, const std::array<double, 2>&)
{
    mySurface = theSurface;
    if (myProvider && mySurface) {
        BuildGrid();
    }
}

void AlgoGeom_SurfaceGrid::SetGridProvider (const std::shared_ptr<AlgoGeom_SurfaceGridProvider>& theProvider)
{
    myProvider = theProvider;
    if (myProvider && mySurface) {
        BuildGrid();
    }
}

void AlgoGeom_SurfaceGrid::BuildGrid()
{
    // Samples once placed are kept: the provider is not asked again and the cache stays as it is.
    if (!myU.empty()) {
        return;
    }
    myProvider->BuildGrid (mySurface, myU, myV);
    UpdateDataCache();
}

void AlgoGeom_SurfaceGrid::UpdateDataCache()
{
    const int aNbU = int (myU.size()), aNbV = int (myV.size());
    if (aNbU == 0 || aNbV == 0) {
        // With no samples there is no cache, so data() must not be called on an empty grid.
        myCache.reset();
        return;
    }
    myCache.reset (new NCollection_Array2<CacheData> (0, aNbU - 1, 0, aNbV - 1));
    // Only nodes off the border are evaluated ahead, derivatives included: a 5 x 4 grid evaluates
    // 3 x 2 = 6 of them. Border nodes wait until data() is asked for them.
    for (int i = 1; i + 1 < aNbU; ++i) {
        for (int j = 1; j + 1 < aNbV; ++j) {
            data (i, j, 2);
        }
    }
}

void AlgoGeom_SurfaceGrid::IncreaseGridDensity()
{
    AlgoGeom_CurveGrid::IncreaseGridDensity (myU);
    AlgoGeom_CurveGrid::IncreaseGridDensity (myV);
    // Cache entries are found by sample position, so they no longer fit once the lists have grown.
    // The work arrays follow at the next query, when makeWorkArrays sees the new size.
    UpdateDataCache();
}

// Returns the cached entry after evaluating what theFlags asks for and the entry lacks. The
// indices count from 0 and must lie within the parameter lists. The method is const but writes
// through the cache pointer.
const AlgoGeom_SurfaceGrid::CacheData& AlgoGeom_SurfaceGrid::data (unsigned int theRow, unsigned int theColumn, uint8_t theFlags) const
{
    CacheData& anEntry = myCache->ChangeValue (int (theRow), int (theColumn));
    if ((anEntry.myFlags & theFlags) == theFlags) {
        return anEntry;
    }
    if (theFlags & 2) {
        mySurface->D1 (myU[theRow], myV[theColumn], anEntry.myPoint, anEntry.myD1U, anEntry.myD1V);
        // D1 gives the point as well, so both bits are set and a later request for the point alone
        // costs nothing.
        anEntry.myFlags = 3;
    } else {
        mySurface->D0 (myU[theRow], myV[theColumn], anEntry.myPoint);
        anEntry.myFlags |= 1;
    }
    return anEntry;
}

void AlgoGeom_SurfaceGrid::D0 (unsigned int theRow, unsigned int theColumn, gp_Pnt& thePoint) const
{
    thePoint = data (theRow, theColumn, 1).myPoint;
}

void AlgoGeom_SurfaceGrid::D1 (unsigned int theRow, unsigned int theColumn, gp_Pnt& thePoint, gp_Vec& theD1U, gp_Vec& theD1V) const
{
    const CacheData& anEntry = data (theRow, theColumn, 2);
    thePoint = anEntry.myPoint;
    theD1U = anEntry.myD1U;
    theD1V = anEntry.myD1V;
}

// Both nodes must already hold their squared distance to the same thePoint, because the choice of
// the nearer node and the test for a foot outside the chord rest on them.
const AlgoGeom_SurfaceGrid::POnSurf& AlgoGeom_SurfaceGrid::ComputeEdgeParameters (int theDirection, const POnSurf& theA,
                                                                                  const POnSurf& theB, const gp_Pnt& thePoint,
                                                                                  double theTolerance)
{
    const double d2 = theA.myPoint.SquareDistance (theB.myPoint);
    if (theTolerance >= d2) {
        return theA;   // the nodes coincide
    }
    const POnSurf& aNearer = theA.mySqDistance <= theB.mySqDistance ? theA : theB;
    // The foot of the perpendicular leaves the chord exactly when the squared distances differ by
    // more than the squared chord length. With nodes at 0 and 2 and the point at 3 they are 9 and
    // 1: 8 exceeds 4, so the node at 2 is returned.
    if (std::abs (theA.mySqDistance - theB.mySqDistance) > d2) {
        return aNearer;
    }
    // The fraction of the chord at which the foot lies: nodes at 0 and 2 and a point at 0.5 give 1
    // / 4 = 0.25. After the test above it can fall below 0 only through rounding.
    const double r = gp_Vec (theA.myPoint, thePoint).Dot (gp_Vec (theA.myPoint, theB.myPoint)) / d2;
    if (r < 0.) {
        return aNearer;
    }
    // Copying theA brings its indices and the parameter that stays constant along the edge; the
    // type is replaced below, which also drops an added 16.
    myEdgeScratch = theA;
    if (theDirection == 0) {
        myEdgeScratch.myU = theA.myU + r * (theB.myU - theA.myU);
    } else {
        myEdgeScratch.myV = theA.myV + r * (theB.myV - theA.myV);
    }
    myEdgeScratch.myPoint = mySurface->Value (myEdgeScratch.myU, myEdgeScratch.myV);
    myEdgeScratch.mySqDistance = myEdgeScratch.myPoint.SquareDistance (thePoint);
    myEdgeScratch.myType = theDirection == 0 ? 1 : 2;
    return myEdgeScratch;
}

// Makes the arrays only when the grid size has changed. Nodes get a ring of extra records around
// 1..n, whose distance of -1 is below any real one, so neighbour tests at the border need no
// special case. PopulateGridData writes inside the ring only, so it survives from query to query.
void AlgoGeom_SurfaceGrid::makeWorkArrays (int theNbU, int theNbV)
{
    if (myNodes && myNodes->UpperRow() == theNbU + 1 && myNodes->UpperCol() == theNbV + 1) {
        return;
    }
    myNodes.reset (new NCollection_Array2<POnSurf> (0, theNbU + 1, 0, theNbV + 1));
    for (int i = 0; i <= theNbU + 1; ++i) {
        myNodes->ChangeValue (i, 0).mySqDistance = -1.;
        myNodes->ChangeValue (i, theNbV + 1).mySqDistance = -1.;
    }
    for (int j = 0; j <= theNbV + 1; ++j) {
        myNodes->ChangeValue (0, j).mySqDistance = -1.;
        myNodes->ChangeValue (theNbU + 1, j).mySqDistance = -1.;
    }
    myEdges[0].reset (new NCollection_Array2<POnSurf> (1, theNbU - 1, 1, theNbV));
    myEdges[1].reset (new NCollection_Array2<POnSurf> (1, theNbU, 1, theNbV - 1));
    myFaces.reset (new NCollection_Array2<POnSurf> (0, theNbU, 0, theNbV));
    const double aFar = std::numeric_limits<double>::max();
    for (int i = 0; i <= theNbU; ++i) {
        myFaces->ChangeValue (i, 0).mySqDistance = aFar;
        myFaces->ChangeValue (i, theNbV).mySqDistance = aFar;
    }
    for (int j = 0; j <= theNbV; ++j) {
        myFaces->ChangeValue (0, j).mySqDistance = aFar;
        myFaces->ChangeValue (theNbU, j).mySqDistance = aFar;
    }
}

void AlgoGeom_SurfaceGrid::PopulateGridData (const gp_Pnt& thePoint)
{
    const int nu = int (myU.size()), nv = int (myV.size());
    makeWorkArrays (nu, nv);
    NCollection_Array2<POnSurf>& aNodes = *myNodes;
    for (int i = 1; i <= nu; ++i) {
        for (int j = 1; j <= nv; ++j) {
            POnSurf& aNode = aNodes.ChangeValue (i, j);
            // Records count from 1 and samples from 0: node (1, 1) takes myU[0] and myV[0], while
            // indices 0 and n + 1 belong to the ring.
            aNode.myU = myU[i - 1];
            aNode.myV = myV[j - 1];
            D0 (i - 1, j - 1, aNode.myPoint);
            aNode.mySqDistance = aNode.myPoint.SquareDistance (thePoint);
            // The arrays are reused, so the type has to start from 0: adding 16 to a node still
            // marked from the last query would make 32, where the tested bit is clear.
            aNode.myType = 0;
            aNode.myUIndex = i;
            aNode.myVIndex = j;
        }
    }
    // Interior nodes across which the distance turns in both directions.
    for (int i = 2; i < nu; ++i) {
        for (int j = 2; j < nv; ++j) {
            const gp_Pnt& aCur = aNodes (i, j).myPoint;
            bool isTurning = true;
            for (int d = 0; d < 2 && isTurning; ++d) {
                const gp_Pnt& aPrev = d == 0 ? aNodes (i - 1, j).myPoint : aNodes (i, j - 1).myPoint;
                const gp_Pnt& aNext = d == 0 ? aNodes (i + 1, j).myPoint : aNodes (i, j + 1).myPoint;
                // K is positive when the point lies ahead of the previous node, L negative when it
                // lies behind the next one. With nodes at 0, 1, 2 and the point at 1.2, K is 1.2
                // and L is -0.8, so the distance turns near the middle node.
                const double K = gp_Vec (aPrev, aCur).Dot (gp_Vec (aPrev, thePoint));
                const double L = gp_Vec (aCur, aNext).Dot (gp_Vec (aNext, thePoint));
                isTurning = AlgoGeom_SurfaceGrid_Crossing (K, L);
            }
            if (isTurning) {
                aNodes.ChangeValue (i, j).myType += 16;
            }
        }
    }
    for (int i = 1; i < nu; ++i) {
        for (int j = 1; j <= nv; ++j) {
            // The returned reference is to the scratch record or to a node, so it is copied before
            // the next call overwrites the scratch. The 2e-7 is compared with a squared length:
            // nodes closer than about 4.5e-4 count as coinciding.
            myEdges[0]->ChangeValue (i, j) = ComputeEdgeParameters (0, aNodes (i, j), aNodes (i + 1, j), thePoint, 2e-7);
        }
    }
    for (int i = 1; i <= nu; ++i) {
        for (int j = 1; j < nv; ++j) {
            myEdges[1]->ChangeValue (i, j) = ComputeEdgeParameters (1, aNodes (i, j), aNodes (i, j + 1), thePoint, 2e-7);
        }
    }
    for (int i = 1; i < nu; ++i) {
        for (int j = 1; j < nv; ++j) {
            // The two U edges of the cell come first, at j and j + 1, then the two V edges, at i
            // and i + 1.
            const POnSurf* anEdges[4] = { &(*myEdges[0]) (i, j), &(*myEdges[0]) (i, j + 1), &(*myEdges[1]) (i, j), &(*myEdges[1]) (i + 1, j) };
            auto anOutside = [] (const POnSurf& a, const POnSurf& b) {
                return std::abs (a.mySqDistance - b.mySqDistance) > a.myPoint.SquareDistance (b.myPoint);
            };
            POnSurf& aFace = myFaces->ChangeValue (i, j);
            // The same test as on an edge, applied between opposite edge points: when either pair
            // shows the foot outside, the nearest of the four edge records stands for the cell and
            // its type is not 3.
            if (anOutside (*anEdges[0], *anEdges[1]) || anOutside (*anEdges[2], *anEdges[3])) {
                const POnSurf* aNearest = anEdges[0];
                for (int k = 1; k < 4; ++k) {
                    if (anEdges[k]->mySqDistance < aNearest->mySqDistance) {
                        aNearest = anEdges[k];
                    }
                }
                aFace = *aNearest;
            } else {
                // U comes from the edges along U and V from the edges along V, each averaged: edge
                // points at U 0.2 and 0.4 put the cell point at 0.3.
                aFace.myU = (anEdges[0]->myU + anEdges[1]->myU) * 0.5;
                aFace.myV = (anEdges[2]->myV + anEdges[3]->myV) * 0.5;
                aFace.myPoint = mySurface->Value (aFace.myU, aFace.myV);
                aFace.mySqDistance = aFace.myPoint.SquareDistance (thePoint);
                aFace.myType = 3;
                aFace.myUIndex = i;
                aFace.myVIndex = j;
            }
        }
    }
}

// Only a strictly farther neighbour refuses the node, so ties pass. Corner and border nodes may
// look one step outside 1..n because of the ring.
bool AlgoGeom_SurfaceGrid::isLocalMaximum (int theRow, int theColumn) const
{
    const double aD = (*myNodes) (theRow, theColumn).mySqDistance;
    for (int di = -1; di <= 1; ++di) {
        for (int dj = -1; dj <= 1; ++dj) {
            if ((di != 0 || dj != 0) && (*myNodes) (theRow + di, theColumn + dj).mySqDistance > aD) {
                return false;
            }
        }
    }
    return true;
}

AlgoGeom_SurfaceGrid::StartPoints AlgoGeom_SurfaceGrid::FindStartPoints (const gp_Pnt& thePoint)
{
    StartPoints aResult;
    const int nu = int (myU.size()), nv = int (myV.size());
    // The edge arrays run from 1 to n - 1, so PopulateGridData needs two samples in each
    // direction.
    if (nu < 2 || nv < 2) {
        return aResult;
    }
    PopulateGridData (thePoint);
    AlgoGeom_SurfaceGrid_PairSet aSet;
    aSet.max_load_factor (1.f);
    for (int i = 1; i < nu; ++i) {
        for (int j = 1; j < nv; ++j) {
            if ((*myFaces) (i, j).myType == 3) {
                // Cell (i, j) is entered under its lower corner node. If that node also qualifies
                // below, the set holds the pair once and one start point results.
                aSet.emplace (i, j);
            }
        }
    }
    for (int i = 1; i <= nu; ++i) {
        for (int j = 1; j <= nv; ++j) {
            if ((*myNodes) (i, j).myType & 16) {
                aSet.emplace (i, j);
            }
        }
    }
    // Boundary nodes no nearer than any neighbour (the border ring's -1
    // never stands in the way).
    for (int i = 1; i <= nu; ++i) {
        for (int j : { 1, nv }) {
            if (isLocalMaximum (i, j)) {
                aSet.emplace (i, j);
            }
        }
    }
    for (int j = 1; j <= nv; ++j) {
        for (int i : { 1, nu }) {
            if (isLocalMaximum (i, j)) {
                aSet.emplace (i, j);
            }
        }
    }
    aResult.reserve (aSet.size());
    for (const std::pair<int, int>& aPair : aSet) {
        const POnSurf& aNode = (*myNodes) (aPair.first, aPair.second);
        Extrema_POnSurfParams aRecord (aNode.myU, aNode.myV, aNode.myPoint);
        aRecord.SetSqrDistance (aNode.mySqDistance);
        // The mask removes the added 16, leaving the element type; for nodes that is 0.
        aRecord.SetElementType (Extrema_ElementType (aNode.myType & 3));
        aRecord.SetIndices (aNode.myUIndex, aNode.myVIndex);
        aResult.push_back (aRecord);
    }
    return aResult;
}

} // namespace internal
} // namespace velto
