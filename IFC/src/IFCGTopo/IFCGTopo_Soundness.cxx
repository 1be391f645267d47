#include <IFCGTopo_Soundness.hxx>

#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_Boolean.hxx>
#include <IFCGTopo_IndexParts.hxx>

#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <NCollection_DataMap.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <Precision.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>
#include <TopLoc_Location.hxx>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/enumerable_thread_specific.h>
#include <tbb/parallel_sort.h>
#include <tbb/task_arena.h>

namespace velto {
namespace internal {

namespace IFCGTopo_SoundLocal {

//! Edges of a wire above which a face is left to the healing, whatever
//! its shape: a bound on the work of the test, far above any face of a
//! building.
const size_t THE_MAX_WIRE = 1 << 20;

//! Closed polygons of a face in the parameters of its plane, one after
//! another: the edge from point i runs to point Next (i) of the same ring.
struct Rings
{
    std::vector<gp_XY>  Points;
    std::vector<size_t> RingOf;
    std::vector<size_t> Starts = { 0 };
    //! The first corner: far from the plane's origin the coordinates would
    //! lose the digits that tell a gap.
    gp_XYZ Origin;
    bool   HasOrigin = false;

    size_t Count() const { return Points.size(); }
    size_t Next (size_t i) const { return i + 1 == Starts[RingOf[i] + 1] ? Starts[RingOf[i]] : i + 1; }
    void   Add (const gp_XY& thePoint)
    {
        Points.push_back (thePoint);
        RingOf.push_back (Starts.size() - 1);
    }
    void Close() { Starts.push_back (Points.size()); }
    void Clear()
    {
        Points.clear();
        RingOf.clear();
        Starts.assign (1, 0);
        HasOrigin = false;
    }
};

//! Whether edges i and j (not neighbours) of the rings come within theGap
//! of each other.
bool AreEdgesNear (const Rings& theRings, size_t i, size_t j, double theGap)
{
    if (i == j || theRings.Next (i) == j || theRings.Next (j) == i) {
        return false;
    }
    const std::vector<gp_XY>& aPoints = theRings.Points;
    return IFCGTopo_Helper::SegmentDistance (aPoints[i], aPoints[theRings.Next (i)], aPoints[j], aPoints[theRings.Next (j)]) <= theGap;
}

//! Edges of a face up to which every pair is tested; above, only the
//! pairs sharing a cell of a grid over the face's box.
const size_t THE_MAX_PAIRWISE = 64;

//! Entries of edges in grid cells, per edge, beyond which the grid would
//! cost more than the healing it spares (long edges across a fine grid).
const size_t THE_MAX_CELLS_PER_EDGE = 64;

//! Whether two edges of the rings that are not neighbours come within
//! theGap of each other, false as well when the test would cost too much.
bool HasNearEdges (const Rings& theRings, double theGap, bool& theIsTooCostly)
{
    const std::vector<gp_XY>& aPoints = theRings.Points;
    const size_t              aCount = theRings.Count();
    theIsTooCostly = false;
    if (aCount <= THE_MAX_PAIRWISE) {
        for (size_t i = 0; i < aCount; ++i) {
            for (size_t j = i + 1; j < aCount; ++j) {
                if (AreEdgesNear (theRings, i, j, theGap)) {
                    return true;
                }
            }
        }
        return false;
    }
    // About one edge per cell: each edge is tested against those near it.
    gp_XY aMin = aPoints.front(), aMax = aPoints.front();
    for (const gp_XY& aPoint : aPoints) {
        aMin.SetCoord (std::min (aMin.X(), aPoint.X()), std::min (aMin.Y(), aPoint.Y()));
        aMax.SetCoord (std::max (aMax.X(), aPoint.X()), std::max (aMax.Y(), aPoint.Y()));
    }
    const double aSide = std::max (std::max (aMax.X() - aMin.X(), aMax.Y() - aMin.Y()) / std::sqrt (static_cast<double> (aCount)), theGap * 4.);
    const size_t aColumns = static_cast<size_t> ((aMax.X() - aMin.X()) / aSide) + 1;
    const size_t aRows = static_cast<size_t> ((aMax.Y() - aMin.Y()) / aSide) + 1;
    if (aColumns * aRows > 16 * aCount) {
        theIsTooCostly = true;
        return false;
    }
    std::vector<std::vector<size_t>> aCells (aColumns * aRows);
    size_t anEntries = 0;
    for (size_t i = 0; i < aCount; ++i) {
        const gp_XY& a = aPoints[i];
        const gp_XY& b = aPoints[theRings.Next (i)];
        const auto   aCell = [&] (double theValue, double theOrigin, size_t theLimit) {
            const double aIndex = std::floor ((theValue - theOrigin) / aSide);
            return static_cast<size_t> (std::max (0., std::min (static_cast<double> (theLimit - 1), aIndex)));
        };
        const size_t aX0 = aCell (std::min (a.X(), b.X()) - theGap, aMin.X(), aColumns);
        const size_t aX1 = aCell (std::max (a.X(), b.X()) + theGap, aMin.X(), aColumns);
        const size_t aY0 = aCell (std::min (a.Y(), b.Y()) - theGap, aMin.Y(), aRows);
        const size_t aY1 = aCell (std::max (a.Y(), b.Y()) + theGap, aMin.Y(), aRows);
        anEntries += (aX1 - aX0 + 1) * (aY1 - aY0 + 1);
        if (anEntries > THE_MAX_CELLS_PER_EDGE * aCount) {
            theIsTooCostly = true;
            return false;
        }
        for (size_t x = aX0; x <= aX1; ++x) {
            for (size_t y = aY0; y <= aY1; ++y) {
                aCells[y * aColumns + x].push_back (i);
            }
        }
    }
    for (const std::vector<size_t>& aCellEdges : aCells) {
        for (size_t k = 0; k < aCellEdges.size(); ++k) {
            for (size_t l = k + 1; l < aCellEdges.size(); ++l) {
                if (AreEdgesNear (theRings, aCellEdges[k], aCellEdges[l], theGap)) {
                    return true;
                }
            }
        }
    }
    return false;
}

//! Whether thePoint lies inside ring theRing (the crossings of a ray
//! towards +X); the caller knows it is not on the ring.
bool IsInside (const Rings& theRings, size_t theRing, const gp_XY& thePoint)
{
    bool isInside = false;
    for (size_t i = theRings.Starts[theRing]; i < theRings.Starts[theRing + 1]; ++i) {
        const gp_XY& a = theRings.Points[i];
        const gp_XY& b = theRings.Points[theRings.Next (i)];
        if ((a.Y() > thePoint.Y()) != (b.Y() > thePoint.Y())
            && thePoint.X() < a.X() + (b.X() - a.X()) * (thePoint.Y() - a.Y()) / (b.Y() - a.Y())) {
            isInside = !isInside;
        }
    }
    return isInside;
}

//! Whether the rings bound one region of the plane: one turns about the
//! plane's normal, the others, holes in it, the other way, each inside the
//! first and outside the other holes; no ring crosses or touches itself or
//! another, nor folds back at a corner, within theGap.
bool IsSimpleRegion (const Rings& theRings, double theGap)
{
    const size_t aRingCount = theRings.Starts.size() - 1;
    size_t       anOuter = aRingCount;
    for (size_t r = 0; r < aRingCount; ++r) {
        double anArea = 0.;
        for (size_t i = theRings.Starts[r]; i < theRings.Starts[r + 1]; ++i) {
            const gp_XY& a = theRings.Points[i];
            const gp_XY& b = theRings.Points[theRings.Next (i)];
            const gp_XY& c = theRings.Points[theRings.Next (theRings.Next (i))];
            anArea += a.Crossed (b);
            // The next edge turning back along this one.
            if (std::abs ((b - a).Crossed (c - b)) <= theGap * (c - b).Modulus() && (b - a).Dot (c - b) < 0.) {
                return false;
            }
        }
        if (std::abs (anArea) <= theGap * theGap || (anArea > 0. && anOuter != aRingCount)) {
            return false;
        }
        if (anArea > 0.) {
            anOuter = r;
        }
    }
    bool isTooCostly = false;
    if (anOuter == aRingCount || HasNearEdges (theRings, theGap, isTooCostly) || isTooCostly) {
        return false;
    }
    // No two rings meet: one corner of a hole tells where all of it lies.
    for (size_t r = 0; r < aRingCount; ++r) {
        const gp_XY& aCorner = theRings.Points[theRings.Starts[r]];
        if (r != anOuter && !IsInside (theRings, anOuter, aCorner)) {
            return false;
        }
        for (size_t h = 0; h < aRingCount && r != anOuter; ++h) {
            if (h != r && h != anOuter && IsInside (theRings, h, aCorner)) {
                return false;
            }
        }
    }
    return true;
}

//! An edge of a face as the face holds it, and the points of its ends in
//! the order it runs.
struct EdgeUse
{
    //! The edge's own shape, which the face keeps: the faces of a large
    //! shell are tested on several threads and their edges joined on one,
    //! and a copy of each edge per use, counted on the testing thread and
    //! released on the joining one, was a third of the join.
    const TopoDS_TShape* TShape;
    //! The edge itself when it is placed (null otherwise), for the kernel's
    //! map to tell which are the same.
    TopoDS_Shape         Placed;
    TopAbs_Orientation   Orientation;
    gp_XYZ               First, Last;
};

//! An end of an edge as AddWire needs it: the vertex as the kernel's IsSame
//! tells vertices apart (its own shape and its place), its point and its
//! tolerance, read while the edge is walked. A copy of the vertex counts
//! it twice more, and the faces around a vertex are tested on several
//! threads at once, each count a write to the vertex on every one of them.
struct EdgeEnd
{
    const TopoDS_TShape* TShape = nullptr;
    TopLoc_Location      Location;
    gp_Pnt               Point;
    double               Tolerance = 0.;

    EdgeEnd() = default;
    explicit EdgeEnd (const TopoDS_Vertex& theVertex)
        : TShape (theVertex.TShape().get()), Location (theVertex.Location()), Point (BRep_Tool::Pnt (theVertex)),
          Tolerance (BRep_Tool::Tolerance (theVertex))
    {}
    bool IsNull() const { return TShape == nullptr; }
    bool IsSame (const EdgeEnd& theOther) const { return TShape == theOther.TShape && Location == theOther.Location; }
};

//! The ends of theEdge as TopExp::Vertices gives them: the last vertex
//! the edge holds forward and the last it holds reversed, null when none.
void EdgeEnds (const TopoDS_Edge& theEdge, EdgeEnd& theStart, EdgeEnd& theEnd)
{
    theStart = EdgeEnd();
    theEnd = EdgeEnd();
    for (TopoDS_Iterator anIt (theEdge, false); anIt.More(); anIt.Next()) {
        if (anIt.Value().Orientation() == TopAbs_FORWARD) {
            theStart = EdgeEnd (TopoDS::Vertex (anIt.Value()));
        } else if (anIt.Value().Orientation() == TopAbs_REVERSED) {
            theEnd = EdgeEnd (TopoDS::Vertex (anIt.Value()));
        }
    }
}

//! The buffers the tests of faces on one thread reuse: a face of a large
//! shell allocated a handful of small vectors of its own, on threads that
//! share the allocator.
struct FaceScratch
{
    Rings                Corners;
    std::vector<gp_XY>   Polygon;
    std::vector<EdgeEnd> Firsts, Lasts;
};

//! Appends the wire's corners to theRings in the order its edges run (a
//! reversed wire lists them from the last, a swept face in any order):
//! false unless its edges are lines within their tolerance of the plane
//! and of their vertices, longer than thePrecision, in one cycle. Each
//! edge, as the wire lists them, goes to theUses; the corners go to
//! theScratch's rings.
bool AddWire (const TopoDS_Shape& theWire, const gp_Pln& thePlane, double thePrecision, std::vector<EdgeUse>& theUses,
              FaceScratch& theScratch)
{
    Rings&                aRings = theScratch.Corners;
    std::vector<gp_XY>&   aPolygon = theScratch.Polygon;
    std::vector<EdgeEnd>& aFirsts = theScratch.Firsts;
    std::vector<EdgeEnd>& aLasts = theScratch.Lasts;
    aPolygon.clear();
    aFirsts.clear();
    aLasts.clear();
    // A wire's children are its edges: room for all of them at once.
    aPolygon.reserve (theWire.NbChildren());
    aFirsts.reserve (theWire.NbChildren());
    aLasts.reserve (theWire.NbChildren());
    const gp_Dir&              anX = thePlane.Position().XDirection();
    const gp_Dir&              anY = thePlane.Position().YDirection();
    // Room for the wire's corners, growing as a vector grows: a face of
    // many holes adds a wire at a time.
    const size_t aRoom = std::max (aRings.Count() + theWire.NbChildren(), 2 * aRings.Points.capacity());
    if (aRings.Points.capacity() < aRings.Count() + theWire.NbChildren()) {
        aRings.Points.reserve (aRoom);
        aRings.RingOf.reserve (aRoom);
    }
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        if (aRings.Count() + aPolygon.size() >= THE_MAX_WIRE || anIt.Value().ShapeType() != TopAbs_EDGE) {
            return false;
        }
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        if (BRep_Tool::Degenerated (anEdge)) {
            return false;
        }
        TopLoc_Location                       aCurveLocation;
        double                                aFirstParameter = 0., aLastParameter = 0.;
        const opencascade::handle<Geom_Curve>& aCurve = BRep_Tool::Curve (anEdge, aCurveLocation, aFirstParameter, aLastParameter);
        if (aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line)) {
            return false;
        }
        EdgeEnd aStart, anEnd;
        EdgeEnds (anEdge, aStart, anEnd);
        if (aStart.IsNull() || anEnd.IsNull() || aStart.IsSame (anEnd)) {
            return false;
        }
        const double aTolerance = BRep_Tool::Tolerance (anEdge);
        const gp_Pnt& aStartPoint = aStart.Point;
        const gp_Pnt& anEndPoint = anEnd.Point;
        const gp_Trsf& aPlacement = aCurveLocation.Transformation();
        if (aStart.Tolerance < aTolerance || anEnd.Tolerance < aTolerance
            || aStartPoint.Distance (anEndPoint) <= thePrecision
            || thePlane.Distance (aStartPoint) > aTolerance || thePlane.Distance (anEndPoint) > aTolerance
            || aCurve->Value (aFirstParameter).Transformed (aPlacement).Distance (aStartPoint) > aTolerance
            || aCurve->Value (aLastParameter).Transformed (aPlacement).Distance (anEndPoint) > aTolerance) {
            return false;
        }
        // The ends in the order the edge runs: a forward or reversed edge
        // has them already (the point and IsSame do not look at the
        // vertex's own orientation), any other asks again.
        EdgeEnd aFirst, aLast;
        if (anEdge.Orientation() == TopAbs_FORWARD) {
            aFirst = std::move (aStart);
            aLast = std::move (anEnd);
        } else if (anEdge.Orientation() == TopAbs_REVERSED) {
            aFirst = std::move (anEnd);
            aLast = std::move (aStart);
        } else {
            TopoDS_Vertex aFirstVertex, aLastVertex;
            TopExp::Vertices (anEdge, aFirstVertex, aLastVertex, true);
            aFirst = EdgeEnd (aFirstVertex);
            aLast = EdgeEnd (aLastVertex);
        }
        const gp_XYZ aPoint = aFirst.Point.XYZ();
        theUses.push_back (EdgeUse { anEdge.TShape().get(), anEdge.Location().IsIdentity() ? TopoDS_Shape() : TopoDS_Shape (anEdge),
                                     anEdge.Orientation(), aPoint, aLast.Point.XYZ() });
        if (!aRings.HasOrigin) {
            aRings.Origin = aPoint;
            aRings.HasOrigin = true;
        }
        const gp_XYZ anOffset = aPoint - aRings.Origin;
        aPolygon.emplace_back (anOffset.Dot (anX.XYZ()), anOffset.Dot (anY.XYZ()));
        aFirsts.push_back (std::move (aFirst));
        aLasts.push_back (std::move (aLast));
    }
    const size_t aCount = aFirsts.size();
    if (aCount < 3) {
        return false;
    }
    size_t anEdge = 0, aRun = 0;
    do {
        aRings.Add (aPolygon[anEdge]);
        ++aRun;
        // The neighbours in the list first: a wire lists its edges in
        // order, either way, so the search is rarely needed.
        size_t aNext = aCount;
        for (const size_t j : { (anEdge + 1) % aCount, (anEdge + aCount - 1) % aCount }) {
            if (aNext == aCount && aFirsts[j].IsSame (aLasts[anEdge])) {
                aNext = j;
            }
        }
        for (size_t j = 0; j < aCount && aNext == aCount; ++j) {
            if (aFirsts[j].IsSame (aLasts[anEdge])) {
                aNext = j;
            }
        }
        if (aNext == aCount || aRun > aCount) {
            return false;
        }
        anEdge = aNext;
    } while (anEdge != 0);
    aRings.Close();
    return aRun == aCount;
}

//! Whether the face lies on a plane bounded by closed simple wires of line
//! edges, each within its tolerance of the plane and of its vertices and
//! longer than thePrecision: one outer wire and holes inside it. Its edges,
//! as a walk of the face meets them, are appended to theUses.
bool IsSoundFace (const TopoDS_Face& theFace, double thePrecision, std::vector<EdgeUse>& theUses, FaceScratch& theScratch)
{
    TopLoc_Location                         aLocation;
    const opencascade::handle<Geom_Plane>   aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (theFace, aLocation));
    if (aPlane.IsNull()) {
        return false;
    }
    const gp_Pln aPln = aLocation.IsIdentity() ? aPlane->Pln() : aPlane->Pln().Transformed (aLocation.Transformation());
    // The wires as the parameters of the surface see them.
    theScratch.Corners.Clear();
    bool         hasWire = false;
    const size_t aFirstUse = theUses.size();
    for (TopoDS_Iterator anIt (theFace.Oriented (TopAbs_FORWARD)); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_WIRE || !AddWire (anIt.Value(), aPln, thePrecision, theUses, theScratch)) {
            return false;
        }
        hasWire = true;
    }
    // The walk above saw the face forward; a reversed face turns its edges.
    if (theFace.Orientation() == TopAbs_REVERSED) {
        for (size_t i = aFirstUse; i < theUses.size(); ++i) {
            EdgeUse& aUse = theUses[i];
            aUse.Orientation = TopAbs::Reverse (aUse.Orientation);
            if (!aUse.Placed.IsNull()) {
                aUse.Placed.Reverse();
            }
            if (aUse.Orientation == TopAbs_FORWARD || aUse.Orientation == TopAbs_REVERSED) {
                std::swap (aUse.First, aUse.Last);
            }
        }
    }
    return hasWire && IsSimpleRegion (theScratch.Corners, thePrecision);
}

//! Faces of a shell from which a concurrent test checks them on several
//! threads: fewer are checked faster than the threads start.
const size_t THE_PARALLEL_FACES = 256;

//! Counts a face met by a walk, its own shape to theUnplaced when it is not
//! placed, else the face to thePlaced.
void NoteFace (const TopoDS_Shape& theFace, std::vector<const TopoDS_TShape*>& theUnplaced, TopTools_IndexedMapOfShape& thePlaced,
               size_t& theCount)
{
    if (theFace.Location().IsIdentity()) {
        theUnplaced.push_back (theFace.TShape().get());
    } else {
        thePlaced.Add (theFace);
    }
    ++theCount;
}

//! Notes the faces of theShape as the kernel's explorer meets them, placed
//! as it places them, when nothing but compounds, solids and shells lies
//! above them; false when theShape is none of these or holds anything else
//! (an edge, a wire, a vertex) beside its faces.
//! Such a shape holds no edge outside a face, and a vertex inside a face
//! that no edge holds makes the test of that face fail: the walk of every
//! wire down to its edges, which only this looked for, nearly a quarter of
//! the check of a large body, is left out.
bool CollectFaces (const TopoDS_Shape& theShape, std::vector<const TopoDS_TShape*>& theUnplaced, TopTools_IndexedMapOfShape& thePlaced,
                   size_t& theCount)
{
    const auto isAbove = [] (TopAbs_ShapeEnum theType) {
        return theType == TopAbs_COMPOUND || theType == TopAbs_COMPSOLID || theType == TopAbs_SOLID || theType == TopAbs_SHELL;
    };
    if (!isAbove (theShape.ShapeType())) {
        return false;
    }
    // A stack, not a recursion: compounds may nest as deep as the file does.
    std::vector<TopoDS_Iterator> aStack;
    aStack.emplace_back (theShape);
    while (!aStack.empty()) {
        TopoDS_Iterator& anIt = aStack.back();
        if (!anIt.More()) {
            aStack.pop_back();
            continue;
        }
        const TopAbs_ShapeEnum aType = anIt.Value().ShapeType();
        if (aType == TopAbs_FACE) {
            NoteFace (anIt.Value(), theUnplaced, thePlaced, theCount);
            anIt.Next();
        } else if (isAbove (aType)) {
            TopoDS_Iterator aParts (anIt.Value());
            anIt.Next();
            aStack.push_back (std::move (aParts));
        } else {
            return false;
        }
    }
    return true;
}

//! Faces a block of the test of a shell holds: the test of a block reads
//! its own faces only and writes its own lists.
const size_t THE_FACE_BLOCK = 64;

//! Whether the shell's faces are sound, connected through their edges and
//! oriented alike (every edge used at most once each way; with theIsClosed
//! exactly once each way); theVolume receives the volume they bound
//! (meaningful for a closed shell), measured from theOrigin.
//! theIsConcurrent tests the faces of a large shell on several threads.
bool IsSoundShell (const TopoDS_Shape& theShell, bool theIsClosed, double thePrecision, const gp_XYZ& theOrigin, double& theVolume,
                   bool theIsConcurrent = false)
{
    std::vector<TopoDS_Shape> aFaces;
    aFaces.reserve (theShell.NbChildren());
    for (TopoDS_Iterator anIt (theShell, false, false); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_FACE) {
            return false;
        }
        aFaces.push_back (anIt.Value());
    }
    if (aFaces.empty()) {
        return false;
    }
    // The faces in blocks, each block's edges in one list, each face's
    // ending at its end in the block: a list per face was made on the
    // testing threads and let go on this one, one allocation and one release
    // per face beside the release of the body's tables.
    struct Block
    {
        std::vector<EdgeUse> Uses;
        std::vector<size_t>  Ends;
        bool                 IsSound = true;
    };
    std::vector<Block> aBlocks ((aFaces.size() + THE_FACE_BLOCK - 1) / THE_FACE_BLOCK);
    // The faces as the shell orients them.
    const auto aTestBlock = [&] (size_t theBlock, FaceScratch& theScratch) {
        Block&       aBlock = aBlocks[theBlock];
        const size_t anEnd = std::min (aFaces.size(), (theBlock + 1) * THE_FACE_BLOCK);
        aBlock.Ends.reserve (THE_FACE_BLOCK);
        for (size_t i = theBlock * THE_FACE_BLOCK; i < anEnd; ++i) {
            const TopoDS_Shape aFace = aFaces[i].Oriented (TopAbs::Compose (aFaces[i].Orientation(), theShell.Orientation()));
            if (!IsSoundFace (TopoDS::Face (aFace), thePrecision, aBlock.Uses, theScratch)) {
                aBlock.IsSound = false;
                return;
            }
            aBlock.Ends.push_back (aBlock.Uses.size());
        }
    };
    // Each block's test reads its own shapes only: the faces of a large shell
    // are tested on several threads (a sixth of the read of a body of 17,000
    // faces at eight threads went to testing them one by one), and their
    // edges join below in the shell's order, as on one thread: the same
    // answer, the same volume.
    const bool isAhead = theIsConcurrent && aFaces.size() >= THE_PARALLEL_FACES;
    if (isAhead) {
        tbb::enumerable_thread_specific<FaceScratch> aScratch;
        // Isolated, so that a waiting thread never picks up an outer task
        // that may need a source this thread holds.
        tbb::this_task_arena::isolate ([&] {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, aBlocks.size(), 1), [&] (const tbb::blocked_range<size_t>& theRange) {
                FaceScratch& aLocal = aScratch.local();
                for (size_t b = theRange.begin(); b != theRange.end(); ++b) {
                    aTestBlock (b, aLocal);
                }
            });
        });
    } else {
        FaceScratch aScratch;
        for (size_t b = 0; b < aBlocks.size(); ++b) {
            aTestBlock (b, aScratch);
            if (!aBlocks[b].IsSound) {
                return false;
            }
        }
    }
    size_t aNbUses = 0;
    for (const Block& aBlock : aBlocks) {
        if (!aBlock.IsSound) {
            return false;
        }
        aNbUses += aBlock.Uses.size();
    }
    struct Uses
    {
        int    Forward = 0;
        int    Reversed = 0;
        size_t Face = 0;
    };
    // The placed edges by the kernel's map, the others by their own shapes
    // in a list of (edge, face and way) sorted below: the kernel's hash of a
    // shape and of its location, on this thread, cost a twelfth of the read
    // of a faceted body of 17,000 faces, and a table of the unplaced edges
    // made and let go one node after another on this thread was most of the
    // rest of the join.
    NCollection_DataMap<TopoDS_Shape, Uses, TopTools_ShapeMapHasher> aPlacedEdges;
    std::vector<std::pair<const TopoDS_TShape*, size_t>>            anUnplacedUses;
    anUnplacedUses.reserve (aNbUses);
    IFCGTopo_IndexParts aParts (aFaces.size());
    size_t              aGroups = aFaces.size();
    theVolume = 0.;
    for (size_t b = 0, i = 0; b < aBlocks.size(); ++b) {
        const Block& aBlock = aBlocks[b];
        for (size_t f = 0, aUse = 0; f < aBlock.Ends.size(); ++f, ++i) {
            bool   hasReference = false;
            gp_XYZ aReference;
            for (; aUse < aBlock.Ends[f]; ++aUse) {
                const EdgeUse& anEdgeUse = aBlock.Uses[aUse];
                const bool     isReversed = anEdgeUse.Orientation == TopAbs_REVERSED;
                if (anEdgeUse.Placed.IsNull()) {
                    anUnplacedUses.emplace_back (anEdgeUse.TShape, (i << 1) | (isReversed ? 1 : 0));
                } else {
                    Uses* aUses = aPlacedEdges.ChangeSeek (anEdgeUse.Placed);
                    if (!aUses) {
                        aUses = aPlacedEdges.Bound (anEdgeUse.Placed, Uses());
                        aUses->Face = i;
                    } else if (aParts.Join (i, aUses->Face)) {
                        --aGroups;
                    }
                    if (++(isReversed ? aUses->Reversed : aUses->Forward) > 1) {
                        return false;
                    }
                }
                const gp_XYZ a = anEdgeUse.First - theOrigin, c = anEdgeUse.Last - theOrigin;
                if (!hasReference) {
                    aReference = a;
                    hasReference = true;
                }
                theVolume += aReference.Dot (a.Crossed (c)) / 6.;
            }
        }
    }
    if (isAhead) {
        tbb::this_task_arena::isolate ([&] { tbb::parallel_sort (anUnplacedUses.begin(), anUnplacedUses.end()); });
    } else {
        std::sort (anUnplacedUses.begin(), anUnplacedUses.end());
    }
    // The uses of one edge side by side.
    for (size_t k = 0; k < anUnplacedUses.size();) {
        const TopoDS_TShape* anEdge = anUnplacedUses[k].first;
        const size_t         aFace = anUnplacedUses[k].second >> 1;
        int                  aWays[2] = { 0, 0 };
        for (; k < anUnplacedUses.size() && anUnplacedUses[k].first == anEdge; ++k) {
            if (++aWays[anUnplacedUses[k].second & 1] > 1) {
                return false;
            }
            if (aParts.Join (anUnplacedUses[k].second >> 1, aFace)) {
                --aGroups;
            }
        }
        if (theIsClosed && (aWays[0] != 1 || aWays[1] != 1)) {
            return false;
        }
    }
    if (aGroups != 1) {
        return false;
    }
    if (theIsClosed) {
        for (NCollection_DataMap<TopoDS_Shape, Uses, TopTools_ShapeMapHasher>::Iterator anIt (aPlacedEdges); anIt.More(); anIt.Next()) {
            if (anIt.Value().Forward != 1 || anIt.Value().Reversed != 1) {
                return false;
            }
        }
    }
    return true;
}

} // namespace IFCGTopo_SoundLocal

bool IFCGTopo_Soundness::IsSoundPolyhedron (const TopoDS_Shape& theShape, double thePrecision, bool theIsConcurrent)
{
    if (theShape.IsNull()) {
        return false;
    }
    // The faces met, unplaced ones by their own shapes, placed ones by the
    // kernel's map.
    std::vector<const TopoDS_TShape*> anUnplacedFaces;
    TopTools_IndexedMapOfShape        aPlacedFaces;
    size_t                            aNbFaces = 0;
    if (!IFCGTopo_SoundLocal::CollectFaces (theShape, anUnplacedFaces, aPlacedFaces, aNbFaces)) {
        // No edge outside a face, no vertex outside an edge.
        if (TopExp_Explorer (theShape, TopAbs_EDGE, TopAbs_FACE).More() || TopExp_Explorer (theShape, TopAbs_VERTEX, TopAbs_EDGE).More()) {
            return false;
        }
        anUnplacedFaces.clear();
        aPlacedFaces.Clear();
        aNbFaces = 0;
        for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            IFCGTopo_SoundLocal::NoteFace (anExp.Current(), anUnplacedFaces, aPlacedFaces, aNbFaces);
        }
    }
    // No face in two shells, nor twice in one.
    if (aNbFaces == 0 || aNbFaces != anUnplacedFaces.size() + static_cast<size_t> (aPlacedFaces.Extent())) {
        return false;
    }
    if (theIsConcurrent && anUnplacedFaces.size() >= IFCGTopo_SoundLocal::THE_PARALLEL_FACES) {
        tbb::this_task_arena::isolate ([&] { tbb::parallel_sort (anUnplacedFaces.begin(), anUnplacedFaces.end()); });
    } else {
        std::sort (anUnplacedFaces.begin(), anUnplacedFaces.end());
    }
    if (std::adjacent_find (anUnplacedFaces.begin(), anUnplacedFaces.end()) != anUnplacedFaces.end()) {
        return false;
    }
    // Volumes are summed from a corner of the body: far from the origin, the
    // products of coordinates would lose the digits that tell the sign. A
    // face without a corner (a surface unbounded along a direction, its
    // edges infinite) bounds no polyhedron; the explorer's current shape
    // past its end is the whole body, which is no vertex.
    TopExp_Explorer aVertex (theShape, TopAbs_VERTEX);
    if (!aVertex.More()) {
        return false;
    }
    const gp_XYZ    anOrigin = BRep_Tool::Pnt (TopoDS::Vertex (aVertex.Current())).XYZ();
    for (TopExp_Explorer aSolids (theShape, TopAbs_SOLID); aSolids.More(); aSolids.Next()) {
        TopoDS_Iterator aShells (aSolids.Current(), false, false);
        if (!aShells.More() || aShells.Value().ShapeType() != TopAbs_SHELL) {
            return false;
        }
        const TopoDS_Shape aShell = aShells.Value().Oriented (TopAbs::Compose (aShells.Value().Orientation(), aSolids.Current().Orientation()));
        aShells.Next();
        double aVolume = 0.;
        if (aShells.More() || !IFCGTopo_SoundLocal::IsSoundShell (aShell, true, thePrecision, anOrigin, aVolume, theIsConcurrent)
            || aVolume <= 0.) {
            return false;
        }
    }
    for (TopExp_Explorer aShells (theShape, TopAbs_SHELL, TopAbs_SOLID); aShells.More(); aShells.Next()) {
        double aVolume = 0.;
        if (!IFCGTopo_SoundLocal::IsSoundShell (aShells.Current(), false, thePrecision, anOrigin, aVolume, theIsConcurrent)) {
            return false;
        }
    }
    // Faces outside shells (a face based surface model) are left by the
    // healing as they are when each is sound by itself.
    std::vector<IFCGTopo_SoundLocal::EdgeUse> aUses;
    IFCGTopo_SoundLocal::FaceScratch          aScratch;
    for (TopExp_Explorer aLoose (theShape, TopAbs_FACE, TopAbs_SHELL); aLoose.More(); aLoose.Next()) {
        aUses.clear();
        if (!IFCGTopo_SoundLocal::IsSoundFace (TopoDS::Face (aLoose.Current()), thePrecision, aUses, aScratch)) {
            return false;
        }
    }
    return true;
}

bool IFCGTopo_Soundness::IsSoundBooleanResult (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull() || !IFCGTopo_Boolean::HasOnlyOrientedSubShapes (theShape)) {
        return false;
    }
    // Edges closer than the widest vertex are what the kernel's check of a
    // wire takes for crossing.
    double aPrecision = Precision::Confusion();
    for (TopExp_Explorer aVertices (theShape, TopAbs_VERTEX); aVertices.More(); aVertices.Next()) {
        aPrecision = std::max (aPrecision, 2. * BRep_Tool::Tolerance (TopoDS::Vertex (aVertices.Current())));
    }
    return IsSoundPolyhedron (theShape, aPrecision);
}

bool IFCGTopo_Soundness::IsSoundShell (const TopoDS_Shape& theShell, bool theIsClosed, double thePrecision, const gp_XYZ& theOrigin, double& theVolume)
{
    return IFCGTopo_SoundLocal::IsSoundShell (theShell, theIsClosed, thePrecision, theOrigin, theVolume);
}

size_t IFCGTopo_Soundness::ParallelFaces()
{
    return IFCGTopo_SoundLocal::THE_PARALLEL_FACES;
}

} // namespace internal
} // namespace velto
