/*
 * Keeps a planar triangulation as tables of points, edges and triangles that refer to each other
 * by 1-based numbers, with 0 for none, and changes it by local splits, flips and removals. A
 * triangle names its edges with a sign for the direction of use, and each change has to keep the
 * edge's owners and the neighbour links in step. Splits report what they made in a split result,
 * which can later walk the fan of triangles around the new point. A replaceable state object
 * answers the Safe methods, while splits and flips work on the tables directly.
 */
#include <AlgoMesh_TriangulationData.hxx>

#include <AlgoMesh_TriangulationDataSafeState.hxx>
#include <AlgoMesh_TriangulationDataUnsafeState.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerLocationInfo.hxx>
#include <Base_LoggerMessageConverter.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt.hxx>

namespace velto {
namespace internal {

// ---------------------------------------------------------------- split result

AlgoMesh_SplitResult::AlgoMesh_SplitResult (const AlgoMesh_TriangulationData& theData) : myData (&theData)
{
    Clear();
}

// Assignment also takes over the pointer to the other result's data, which is not owned and must
// outlive both.
AlgoMesh_SplitResult& AlgoMesh_SplitResult::operator= (const AlgoMesh_SplitResult& theOther)
{
    if (this != &theOther) {
        myData       = theOther.myData;
        FanTriangles = theOther.FanTriangles;
        FanEdges     = theOther.FanEdges;
        Point        = theOther.Point;
        NewTriangles = theOther.NewTriangles;
        NewEdges     = theOther.NewEdges;
        OuterSlots   = theOther.OuterSlots;
        Count        = theOther.Count;
    }
    return *this;
}

void AlgoMesh_SplitResult::Clear()
{
    Point = 0;
    Count = 0;
    NewTriangles.fill (0);
    NewEdges.fill (0);
    OuterSlots.fill (0);
    FanTriangles.clear();
    FanEdges.clear();
}

// Rebuilds the fan by finding one live triangle at the point and crossing from edge to edge until
// the other edge of that triangle is met. Right after a split into T0, T1, T2 with spokes S0, S1,
// S2, it starts in T0 with -S0 and ends at S1: the triangles come out as T0, T2, T1 and the edges
// as -S0, -S2, -S1.
void AlgoMesh_SplitResult::Refresh() const
{
    const AlgoMesh_TriangulationData& aData = *myData;
    FanTriangles.clear();
    FanEdges.clear();
    auto aTouches = [&] (const AlgoMesh_Triangle& theTri) {
        for (int32_t anEdge : theTri.Edges) {
            if (anEdge != 0) {
                const AlgoMesh_Edge& anE = aData.Edge (anEdge);
                if (anE.Points[0] == Point || anE.Points[1] == Point) {
                    return true;
                }
            }
        }
        return false;
    };
    uint32_t aStart = 0;
    for (uint64_t i = 0; i < Count && aStart == 0; ++i) {
        const AlgoMesh_Triangle& aTri = aData.Triangle (NewTriangles[i]);
        if (!aTri.IsDeleted() && aTouches (aTri)) {
            aStart = NewTriangles[i];
        }
    }
    // If no new triangle touches the point any more, a live new edge that still ends there
    // supplies its first owner. An owner of 0 keeps the search going.
    for (uint64_t i = 0; i < Count && aStart == 0; ++i) {
        const AlgoMesh_Edge& anEdge = aData.Edge (NewEdges[i]);
        if (!anEdge.IsDeleted() && (anEdge.Points[0] == Point || anEdge.Points[1] == Point)) {
            aStart = anEdge.Triangles[0];
        }
    }
    if (aStart == 0) {
        if (Point == 0 || Point > aData.PointsCount()) {
            throw "AlgoMesh_SplitResult::Refresh: incorrect data";
        }
        // The last resort costs a pass over the whole table, so it comes after the two cheap
        // searches.
        for (uint32_t t = 1; t <= aData.TrianglesCount() && aStart == 0; ++t) {
            const AlgoMesh_Triangle& aTri = aData.Triangle (t);
            if (!aTri.IsDeleted() && aTri.PointSlot (Point) != AlgoMesh_Triangle::NotFound) {
                aStart = t;
            }
        }
        // No live triangle holds the point: there is no fan to walk.
        if (aStart == 0) {
            throw "AlgoMesh_SplitResult::Refresh: incorrect data";
        }
    }
    FanTriangles.push_back (aStart);
    const AlgoMesh_Triangle& aFirst = aData.Triangle (aStart);
    if (aFirst.IsDeleted()) {
        throw std::string ("AlgoMesh_SplitResult: Constarint of triangle has been deleted.");
    }
    // The two edges of the first triangle that end at the point: o is crossed first, w is where
    // the walk has to arrive.
    int32_t o = 0, w = 0;
    for (int32_t anEdge : aFirst.Edges) {
        const AlgoMesh_Edge& anE = aData.Edge (anEdge);
        if (anE.Points[0] == Point || anE.Points[1] == Point) {
            if (o == 0) {
                o = anEdge;
            } else if (w == 0) {
                w = anEdge;
            }
        }
    }
    FanEdges.push_back (o);
    uint32_t aCurrent = aStart;
    // A valid fan closes within as many steps as there are triangles.
    for (size_t aSteps = 0; o != w && o != -w; ++aSteps) {
        const AlgoMesh_Edge& anO    = aData.Edge (o);
        const uint32_t       aNext  = anO.Triangles[anO.TriangleSlot (aCurrent) == 0 ? 1 : 0];
        FanTriangles.push_back (aNext);
        // A 0 means that nothing lies beyond the edge. An open fan is an error here, not a regular
        // end.
        if (aNext == 0 || aSteps > aData.TrianglesCount()) {
            throw std::string ("AlgoMesh_SplitResult: CurrentEdge is not valid.");
        }
        const AlgoMesh_Triangle& aTri = aData.Triangle (aNext);
        int32_t                  aNew = 0;
        for (int32_t anEdge : aTri.Edges) {
            // Of the two edges at the point, the one just crossed is skipped in either sign, which
            // leaves the one to cross next.
            if (anEdge == o || anEdge == -o || anEdge == 0) {
                continue;
            }
            const AlgoMesh_Edge& anE = aData.Edge (anEdge);
            if (anE.Points[0] == Point || anE.Points[1] == Point) {
                aNew = anEdge;
                break;
            }
        }
        if (aNew == 0) {
            throw std::string ("AlgoMesh_SplitResult: CurrentEdge is not valid.");
        }
        o = aNew;
        FanEdges.push_back (o);
        aCurrent = aNext;
    }
}

// ---------------------------------------------------------------- data

AlgoMesh_TriangulationData::AlgoMesh_TriangulationData()
    : myState (new AlgoMesh_TriangulationDataUnsafeState (*this)),
      myIsSafe (false),
      myPointAllocator (new NCollection_IncAllocator()),
      myEdgeAllocator (new NCollection_IncAllocator()),
      myTriangleAllocator (new NCollection_IncAllocator()),
      myPoints (PointTable::allocator_type (myPointAllocator)),
      myEdges (EdgeTable::allocator_type (myEdgeAllocator)),
      myTriangles (TriangleTable::allocator_type (myTriangleAllocator))
{
}

AlgoMesh_TriangulationData::~AlgoMesh_TriangulationData() {}

// The Safe methods forward to the current state object, so the same call can behave differently
// after SetSafeState or SetUnsafeState.
uint32_t AlgoMesh_TriangulationData::SafeAddPoint (const ModelData_Point2d& thePoint)
{
    return myState->AddPoint (thePoint);
}

uint32_t AlgoMesh_TriangulationData::SafeAddEdge (const AlgoMesh_Edge& theEdge)
{
    return myState->AddEdge (theEdge);
}

uint32_t AlgoMesh_TriangulationData::SafeAddTriangle (const AlgoMesh_Triangle& theTriangle)
{
    return myState->AddTriangle (theTriangle);
}

const ModelData_Point2d& AlgoMesh_TriangulationData::SafePoint (uint32_t thePoint) const
{
    return myState->Point (thePoint);
}

AlgoMesh_Edge& AlgoMesh_TriangulationData::SafeEdge (int32_t theEdge)
{
    return myState->Edge (theEdge);
}

AlgoMesh_Triangle& AlgoMesh_TriangulationData::SafeTriangle (uint32_t theTriangle)
{
    return myState->Triangle (theTriangle);
}

size_t AlgoMesh_TriangulationData::SafeEdgesCount() const
{
    return myState->EdgesCount();
}

size_t AlgoMesh_TriangulationData::SafeTrianglesCount() const
{
    return myState->TrianglesCount();
}

size_t AlgoMesh_TriangulationData::SafePointsCount() const
{
    return myState->PointsCount();
}

// Finds the neighbour across a slot and the slot in which that neighbour points back. With no
// neighbour the result is 0 and theSlotOut keeps its old value, so test the result first.
uint32_t AlgoMesh_TriangulationData::AdjacentTriangleWithSlot (uint32_t theTriangle, size_t theSlot, size_t& theSlotOut) const
{
    const uint32_t aNeighbour = Triangle (theTriangle).Triangles[theSlot];
    if (aNeighbour != 0) {
        theSlotOut = Triangle (aNeighbour).TriangleSlot (theTriangle);
    }
    return aNeighbour;
}

// Replaces one owner of an edge and returns the slot it had. theFrom must be an owner, because the
// slot is used as found.
size_t AlgoMesh_TriangulationData::ReconnectEdge (int32_t theEdge, uint32_t theFrom, uint32_t theTo)
{
    AlgoMesh_Edge& anEdge = Edge (theEdge);
    const size_t   aSlot  = anEdge.TriangleSlot (theFrom);
    anEdge.Triangles[aSlot] = theTo;
    return aSlot;
}

// Unlike the edge variant, this accepts a triangle number of 0 and a neighbour that has no link to
// theFrom; both leave the tables unchanged.
void AlgoMesh_TriangulationData::ReconnectTriangle (uint32_t theTriangle, uint32_t theFrom, uint32_t theTo)
{
    if (theTriangle == 0) {
        return;
    }
    AlgoMesh_Triangle& aTri  = Triangle (theTriangle);
    const size_t       aSlot = aTri.TriangleSlot (theFrom);
    if (aSlot != AlgoMesh_Triangle::NotFound) {
        aTri.Triangles[aSlot] = theTo;
    }
}

// Redirects what lies around one side of a triangle, the edge's owner and the neighbour's back
// link, from theFrom to theTo. The triangle's own record is not changed, and a theTo of 0 detaches
// it on that side.
void AlgoMesh_TriangulationData::UpdateConnection (AlgoMesh_Triangle& theTriangle, uint32_t theFrom, size_t theSlot, uint32_t theTo)
{
    ReconnectEdge (theTriangle.Edges[theSlot], theFrom, theTo);
    ReconnectTriangle (theTriangle.Triangles[theSlot], theFrom, theTo);
}

void AlgoMesh_TriangulationData::UpdateConnection (uint32_t theTriangle, size_t theSlot, uint32_t theTo)
{
    UpdateConnection (Triangle (theTriangle), theTriangle, theSlot, theTo);
}

namespace {
// The slot of an edge that a triangle uses with the given sign.
inline size_t AlgoMesh_TriangulationData_SignSlot (int32_t theEdge)
{
    // A triangle that uses an edge as positive is its owner 0, one that uses it as negative is
    // owner 1. If triangle 4 has edge 7 and triangle 9 has -7, the owners are { 4, 9 }.
    return theEdge > 0 ? 0 : 1;
}
} // namespace

// Replaces a triangle by three around a point inside it. The first keeps the old number, so
// triangle 5 with corners 1, 2, 3 and new point 12 becomes 5 = (12, 1, 2), and two added triangles
// become (12, 2, 3) and (12, 3, 1).
void AlgoMesh_TriangulationData::SplitTriangleByInternalPoint (uint32_t theTriangle, const ModelData_Point2d& thePoint,
                                                               AlgoMesh_SplitResult& theOut)
{
    // Every insertion and flip polls the face's budget, before it changes
    // anything.
    AlgoMesh_FaceBudget::Poll();
    // A copy is needed: the first pass of the loop overwrites this record, and the later passes
    // still read the old corners, edges and neighbours.
    const AlgoMesh_Triangle anOld = Triangle (theTriangle);
    const uint32_t          n     = AddPoint (thePoint);
    std::array<int32_t, 3>  S;
    for (int i = 0; i < 3; ++i) {
        S[i] = static_cast<int32_t> (AddEdge (AlgoMesh_Edge { { anOld.Points[i], n }, { 0, 0 }, AlgoMesh_Constraint::Free }));
    }
    std::array<uint32_t, 3> T;
    T[0]                   = theTriangle;
    AlgoMesh_Triangle aNew = { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, AlgoMesh_Constraint::None };
    T[1]                   = AddTriangle (aNew);
    T[2]                   = AddTriangle (aNew);
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        const int k = (i + 2) % 3;
        AlgoMesh_Triangle& aTri = Triangle (T[i]);
        // Edge k of a triangle runs from corner k to corner k + 1. Spoke S[i] runs from old corner
        // i to n, so it is used as negative on the way out and S[j] as positive on the way back.
        aTri.Points             = { n, anOld.Points[i], anOld.Points[j] };
        aTri.Edges              = { -S[i], anOld.Edges[i], S[j] };
        aTri.Triangles          = { T[k], anOld.Triangles[i], T[j] };
        aTri.Constraint         = AlgoMesh_Constraint::None;
        Edge (anOld.Edges[i]).Triangles[AlgoMesh_TriangulationData_SignSlot (anOld.Edges[i])] = T[i];
        if (anOld.Triangles[i] != 0) {
            AlgoMesh_Triangle& anOuter = Triangle (anOld.Triangles[i]);
            // The outer neighbour uses the shared edge in the other direction, hence the lookup
            // with the opposite sign.
            const size_t       aSlot   = anOuter.EdgeSlot (-anOld.Edges[i]);
            if (aSlot != AlgoMesh_Triangle::NotFound) {
                anOuter.Triangles[aSlot] = T[i];
            }
        }
    }
    // The owners follow the sign rule: T[2] uses S[0] as positive and T[0] uses it as negative.
    Edge (S[0]).Triangles = { T[2], T[0] };
    Edge (S[1]).Triangles = { T[0], T[1] };
    Edge (S[2]).Triangles = { T[1], T[2] };
    theOut.Count          = 3;
    theOut.Point          = n;
    theOut.NewTriangles   = { T[0], T[1], T[2], 0 };
    theOut.NewEdges[0]    = S[0];
    theOut.NewEdges[1]    = S[1];
    theOut.NewEdges[2]    = S[2];
    // The new point is corner 0 of each new triangle, so the edge facing it is in slot 1. The
    // fourth entry has no meaning while Count is 3.
    theOut.OuterSlots     = { 1, 1, 1, 0 };
}

// Replaces the two triangles at an edge by four around a point on it. Both owners must exist; an
// edge with a triangle on one side only is refused before anything has changed.
void AlgoMesh_TriangulationData::SplitEdge (uint32_t theTriangle, size_t theSlot, const ModelData_Point2d& thePoint,
                                            AlgoMesh_SplitResult& theOut)
{
    AlgoMesh_FaceBudget::Poll();
    const AlgoMesh_Triangle tt    = Triangle (theTriangle);
    const int32_t           aE    = tt.Edges[theSlot];
    const AlgoMesh_Edge     anOld = Edge (aE);
    const uint32_t          u     = anOld.Triangles[0] == theTriangle ? anOld.Triangles[1] : anOld.Triangles[0];
    if (u == 0 || theTriangle == 0) {
        throw std::string ("AlgoMesh_TriangulationData::SplitEdge. Owners of edge have been deleted.");
    }
    const AlgoMesh_Triangle uu  = Triangle (u);
    const size_t            s   = theSlot;
    const size_t            su  = uu.EdgeSlot (-aE);
    const uint32_t          a   = tt.Points[(s + 2) % 3];
    const uint32_t          X   = tt.Points[s];
    const uint32_t          b   = uu.Points[(su + 2) % 3];
    const uint32_t          Y   = tt.Points[(s + 1) % 3];
    // Q, N and V describe the quadrilateral around the edge in one turn: Q[k] runs from V[k] to
    // V[k + 1], and N[k] is the triangle beyond it. V[0] and V[2] are the corners facing the split
    // edge, V[1] and V[3] are its ends.
    const std::array<int32_t, 4>  Q  = { tt.Edges[(s + 2) % 3], uu.Edges[(su + 1) % 3], uu.Edges[(su + 2) % 3], tt.Edges[(s + 1) % 3] };
    const std::array<uint32_t, 4> N  = { tt.Triangles[(s + 2) % 3], uu.Triangles[(su + 1) % 3], uu.Triangles[(su + 2) % 3],
                                         tt.Triangles[(s + 1) % 3] };
    const std::array<uint32_t, 4> V  = { a, X, b, Y };
    const AlgoMesh_Constraint     aKind = anOld.Constraint;

    const uint32_t         n = AddPoint (thePoint);
    std::array<int32_t, 4> S;
    // The old edge number lives on but now joins V[0] and the new point. The two halves of the
    // split edge are S[1] and S[3], so a caller holding the old number must not take it for one of
    // them.
    S[0]             = std::abs (aE);
    Edge (S[0])      = AlgoMesh_Edge { { V[0], n }, { 0, 0 }, aKind };
    for (int i = 1; i < 4; ++i) {
        S[i] = static_cast<int32_t> (AddEdge (AlgoMesh_Edge { { V[i], n }, { 0, 0 }, aKind }));
    }
    std::array<uint32_t, 4> T;
    T[0]                   = theTriangle;
    T[1]                   = u;
    AlgoMesh_Triangle aNew = { { 0, 0, 0 }, { 0, 0, 0 }, { 0, 0, 0 }, AlgoMesh_Constraint::None };
    T[2]                   = AddTriangle (aNew);
    T[3]                   = AddTriangle (aNew);
    // Triangle k spans the new point, V[k] and V[k + 1]. Passes 0 and 1 overwrite the two old
    // records, which is why their contents were copied above. Adding 3 modulo 4 steps back by one:
    // for k = 0 the previous triangle is 3.
    for (int k = 0; k < 4; ++k) {
        const int          aPrev = (k + 3) % 4;
        const int          aNext = (k + 1) % 4;
        AlgoMesh_Triangle& aTri  = Triangle (T[k]);
        aTri.Points              = { n, V[k], V[aNext] };
        aTri.Edges               = { -S[k], Q[k], S[aNext] };
        aTri.Triangles           = { T[aPrev], N[k], T[aNext] };
        aTri.Constraint          = AlgoMesh_Constraint::None;
        Edge (Q[k]).Triangles[AlgoMesh_TriangulationData_SignSlot (Q[k])] = T[k];
        if (N[k] != 0) {
            AlgoMesh_Triangle& anOuter = Triangle (N[k]);
            const size_t       aSlot   = anOuter.EdgeSlot (-Q[k]);
            if (aSlot != AlgoMesh_Triangle::NotFound) {
                anOuter.Triangles[aSlot] = T[k];
            }
        }
        Edge (S[k]).Triangles = { T[aPrev], T[k] };
    }
    theOut.Count        = 4;
    theOut.Point        = n;
    theOut.NewTriangles = T;
    for (int k = 0; k < 4; ++k) {
        theOut.NewEdges[k] = S[k];
    }
    theOut.OuterSlots = { 1, 1, 1, 1 };
}

// Turns the edge in slot i of theA and slot j of theB into the other diagonal of their
// quadrilateral. A = (1, 2, 3) and B = (2, 1, 4), with i = j = 0, become A = (4, 2, 3) and B = (3,
// 1, 4). Neither the constraint of the edge nor the shape of the quadrilateral is tested here, so
// the caller has to decide beforehand that the flip is allowed.
void AlgoMesh_TriangulationData::FlipEdge (uint32_t theA, uint32_t theB, size_t i, size_t j)
{
    AlgoMesh_FaceBudget::Poll();
    ++myFlipsCount;
    AlgoMesh_Triangle& a  = Triangle (theA);
    AlgoMesh_Triangle& b  = Triangle (theB);
    const size_t       i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    const size_t       j1 = (j + 1) % 3, j2 = (j + 2) % 3;
    (void) i1;
    (void) j1;
    const int32_t  c  = a.Edges[i];
    const uint32_t pa = a.Points[i2];
    const uint32_t pb = b.Points[j2];
    // Each triangle hands one outer side to the other. These two calls read the old edges and
    // neighbours from the records, so they must run before the assignments below overwrite them.
    UpdateConnection (b, theB, j2, theA);
    UpdateConnection (a, theA, i2, theB);
    a.Triangles[i] = b.Triangles[j2];
    b.Triangles[j] = a.Triangles[i2];
    a.Edges[i]     = b.Edges[j2];
    b.Edges[j]     = a.Edges[i2];
    a.Points[i]    = pb;
    b.Points[j]    = pa;
    AlgoMesh_Edge& anEdge = Edge (c);
    anEdge.Points         = { pa, pb };
    // A keeps using the edge as c and B as -c, only in other slots, so the edge's owners need no
    // update.
    a.Edges[i2]           = c;
    b.Edges[j2]           = -c;
    a.Triangles[i2]       = theB;
    b.Triangles[j2]       = theA;
}

// Removes a triangle together with the edges it leaves without an owner. The record stays in the
// table, marked and zeroed, so the numbers of other triangles do not shift.
void AlgoMesh_TriangulationData::RemoveTriangle (uint32_t theTriangle)
{
    if (theTriangle == 0) {
        return;
    }
    AlgoMesh_Triangle& aTri = Triangle (theTriangle);
    if (aTri.IsDeleted()) {
        return;
    }
    // Marked before anything else, because RemoveEdge and RemoveTriangle call each other and this
    // mark ends the recursion.
    aTri.Constraint = AlgoMesh_Constraint::Deleted;
    for (size_t k = 0; k < 3; ++k) {
        const int32_t anEdge = aTri.Edges[k];
        if (anEdge != 0) {
            UpdateConnection (aTri, theTriangle, k, 0);
            const AlgoMesh_Edge& anE = Edge (anEdge);
            // An edge goes only when its second owner is gone as well; an edge shared with a live
            // triangle stays.
            if (anE.Triangles[0] == 0 && anE.Triangles[1] == 0) {
                RemoveEdge (anEdge);
            }
        } else {
            // A slot without an edge can still have a neighbour, whose link back is cleared.
            ReconnectTriangle (aTri.Triangles[k], theTriangle, 0);
        }
        aTri.Triangles[k] = 0;
        aTri.Edges[k]     = 0;
        aTri.Points[k]    = 0;
    }
}

// Removes an edge and the triangles on both sides, which in turn can remove further edges left
// without owners. Either sign of the number is accepted.
void AlgoMesh_TriangulationData::RemoveEdge (int32_t theEdge)
{
    // The edges of the super-structure triangle stay: they bound everything.
    if (std::abs (theEdge) <= 3) {
        return;
    }
    AlgoMesh_Edge& anEdge = Edge (theEdge);
    if (anEdge.IsDeleted()) {
        return;
    }
    anEdge.Constraint = AlgoMesh_Constraint::Deleted;
    RemoveTriangle (anEdge.Triangles[0]);
    anEdge.Points[0] = 0;
    RemoveTriangle (anEdge.Triangles[1]);
    anEdge.Points[1] = 0;
}

// Replaces the state object without calling FlushState on the one before.
void AlgoMesh_TriangulationData::SetSafeState()
{
    myState.reset (new AlgoMesh_TriangulationDataSafeState (*this));
    myIsSafe = true;
}

void AlgoMesh_TriangulationData::FlushState()
{
    if (myIsSafe) {
        // The cast relies on myIsSafe changing together with the type of the state, so any new
        // place that replaces myState must set the flag too.
        static_cast<AlgoMesh_TriangulationDataSafeState*> (myState.get())->ApplyChanges();
    }
}

// Changes have to be applied before the reset, which destroys the state that holds them. With
// theApply false, ApplyChanges is not called.
void AlgoMesh_TriangulationData::SetUnsafeState (bool theApply)
{
    if (theApply) {
        FlushState();
    }
    myState.reset (new AlgoMesh_TriangulationDataUnsafeState (*this));
    myIsSafe = false;
}

void AlgoMesh_TriangulationData::LogFailure (const std::string& theText)
{
    // Written whatever the logger's level: a constraint that had to be
    // dropped changes the mesh.
    const Base_LoggerMessageConverter aText (theText);
    // The location macros expand here, so the log names this function for each failure; theText
    // has to say where the failure arose.
    Base_Logger::GlobalInstance().ForcedLog (Base_Logger::WARNING, aText.Data(),
                                             Base_LoggerLocationInfo (__FILE__, __PRETTY_FUNCTION__, __LINE__));
}

// Writes the live edges as straight segments in the plane z = 0, with u and v as x and y. The edge
// table is read directly, so changes the safe state has yet to apply are not in the file.
void AlgoMesh_TriangulationData::SaveCurrentState (const char* thePath) const
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (size_t e = 1; e <= myEdges.size(); ++e) {
        const AlgoMesh_Edge& anEdge = myEdges[e - 1];
        if (anEdge.IsDeleted()) {
            continue;
        }
        TopoDS_Vertex aV1, aV2;
        const ModelData_Point2d& aP1 = Point (anEdge.Points[0]);
        const ModelData_Point2d& aP2 = Point (anEdge.Points[1]);
        // Vertices are made anew for each edge, so segments that meet in the drawing share a
        // position but not a vertex.
        aBuilder.MakeVertex (aV1, gp_Pnt (aP1.X(), aP1.Y(), 0.), 1e-7);
        aBuilder.MakeVertex (aV2, gp_Pnt (aP2.X(), aP2.Y(), 0.), 1e-7);
        BRepBuilderAPI_MakeEdge aMaker (aV1, aV2);
        // An edge whose two points coincide cannot be built and is left out of the drawing.
        if (aMaker.IsDone()) {
            aBuilder.Add (aCompound, aMaker.Edge());
        }
    }
    if (!BRepTools::Write (aCompound, thePath)) {
        VELTO_LOG_ERROR ("Triangulation edges: cannot write " << thePath);
    }
}

} // namespace internal
} // namespace velto
