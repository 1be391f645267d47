/*
 * Measures how far the geometry of edges and vertices really lies apart and gives that distance as
 * their tolerance, with Precision::Confusion() as the least value. The constructor builds the maps
 * from vertices to edges and from edges to faces; afterwards only the measured values inside their
 * entries change, so lookups need no lock. A vertex query measures its edges through Measure,
 * which in turn calls FaceDeviation for the faces, and it reuses the end distances left there.
 * Distances are compared as squares along the way, and the root is taken once at the end.
 */
#include <AlgoTolerance_ActualToleranceProvider.hxx>

#include <AlgoTolerance_ToleranceProviderHelper.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velto {
namespace internal {

// The allocator is declared before the maps that draw on it, so it is made before them and
// destroyed after them. A null shape leaves both maps empty, and every query then gives the least
// tolerance.
AlgoTolerance_ActualToleranceProvider::AlgoTolerance_ActualToleranceProvider (const TopoDS_Shape& theShape, int theNbControl)
: myShape (theShape),
  myAllocator (new NCollection_IncAllocator (24600)),
  myVertexEdges (0, VeltoHash<TopoDS_Shape>(), VeltoEqual<TopoDS_Shape>(),
                 NCollection_StdAllocator<std::pair<const TopoDS_Shape, Ancestors>> (myAllocator)),
  myEdgeFaces (0, VeltoHash<TopoDS_Shape>(), VeltoEqual<TopoDS_Shape>(),
               NCollection_StdAllocator<std::pair<const TopoDS_Shape, Ancestors>> (myAllocator)),
  myNbControl (theNbControl)
{
    FillAncestors (myShape, TopAbs_VERTEX, TopAbs_EDGE, myVertexEdges);
    FillAncestors (myShape, TopAbs_EDGE, TopAbs_FACE, myEdgeFaces);
}

// Walks the ancestors and, within each, its sub-shapes, so an ancestor reached by several paths is
// listed several times. In a box each edge gets 2 faces, while each vertex gets 6 entries: 3
// edges, each met once in both of its faces.
void AlgoTolerance_ActualToleranceProvider::FillAncestors (const TopoDS_Shape& theShape,
                                                           TopAbs_ShapeEnum    theSubType,
                                                           TopAbs_ShapeEnum    theAncestor,
                                                           AncestorMap&        theMap)
{
    if (theShape.IsNull()) {
        return;
    }
    // The list nodes come from the same pool as the map's own nodes.
    const NCollection_StdAllocator<TopoDS_Shape> aListAllocator (theMap.get_allocator());
    for (TopExp_Explorer anAncestorExp (theShape, theAncestor); anAncestorExp.More(); anAncestorExp.Next()) {
        for (TopExp_Explorer aSubExp (anAncestorExp.Current(), theSubType); aSubExp.More(); aSubExp.Next()) {
            AncestorMap::iterator anIt = theMap.find (aSubExp.Current());
            if (anIt == theMap.end()) {
                anIt = theMap.emplace (aSubExp.Current(), Ancestors (ShapeList (aListAllocator))).first;
            }
            anIt->second.myShapes.push_back (anAncestorExp.Current());
        }
    }
}

tbb::spin_mutex& AlgoTolerance_ActualToleranceProvider::Lock (const TopoDS_Shape& theShape)
{
    // The hash takes the underlying shape alone, without location or orientation. Shapes that land
    // on the same stripe share a lock, which costs waiting but does not mix up their values.
    const size_t aStripe = Base_MixedHash<VeltoHash<const TopoDS_TShape*>>() (theShape.TShape().get()) % THE_NB_STRIPES;
    return (theShape.ShapeType() == TopAbs_VERTEX ? myVertexLocks : myEdgeLocks)[aStripe];
}


double AlgoTolerance_ActualToleranceProvider::FaceDeviation (const TopoDS_Edge&                    theEdge,
                                                             const TopoDS_Face&                    theFace,
                                                             opencascade::handle<Adaptor3d_Curve>& theReference,
                                                             const TopoDS_Vertex (&theVertices)[2],
                                                             double (&theEnds)[2])
{
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (theEdge, theFace, aFirst, aLast);
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (aPCurve.IsNull() || aSurface.IsNull()) {
        return 0.;
    }
    // The ends are measured before the reference is looked at, so they count even for the pcurve
    // that becomes the reference itself.
    for (int i = 0; i < 2; ++i) {
        if (!theVertices[i].IsNull()) {
            const gp_Pnt2d aUV = aPCurve->Value (i == 0 ? aFirst : aLast);
            theEnds[i] = std::max (theEnds[i], BRep_Tool::Pnt (theVertices[i]).SquareDistance (aSurface->Value (aUV.X(), aUV.Y())));
        }
    }
    double u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
    aSurface->Bounds (u1, u2, v1, v2);
    const opencascade::handle<GeomAdaptor_Surface> aSurfaceAdaptor = new GeomAdaptor_Surface (aSurface, u1, u2, v1, v2, 0., 0.);
    const opencascade::handle<Geom2dAdaptor_Curve> aCurveAdaptor = new Geom2dAdaptor_Curve (aPCurve, aFirst, aLast);
    const opencascade::handle<Adaptor3d_CurveOnSurface> anOnSurface = new Adaptor3d_CurveOnSurface (aCurveAdaptor, aSurfaceAdaptor);
    if (theReference.IsNull()) {
        theReference = anOnSurface; // no 3D curve: the first pcurve measures the others
        return 0.;
    }
    const double aDeviation = AlgoTolerance_ToleranceProviderHelper::ComputeDeviation (
      *theReference, *anOnSurface, BRep_Tool::SameParameter (theEdge), myNbControl);
    // Squared to be comparable with the other maxima; a deviation of 3e-5 goes back as 9e-10, and
    // Measure takes the root.
    return aDeviation * aDeviation;
}

double AlgoTolerance_ActualToleranceProvider::Tolerance (const TopoDS_Edge& theEdge)
{
    // An edge on no face of the shape has nothing to be measured against.
    const AncestorMap::iterator aFaces = myEdgeFaces.find (theEdge);
    return aFaces == myEdgeFaces.end() ? Precision::Confusion() : Measure (theEdge, aFaces->second);
}

double AlgoTolerance_ActualToleranceProvider::Measure (const TopoDS_Edge& theEdge, Ancestors& theFaces)
{
    // The lock is held from the cache test to the store, so a second thread asking for the same
    // edge waits and then finds the value. It is not recursive: nothing called from here may ask
    // for an edge's tolerance again.
    tbb::spin_mutex::scoped_lock aLock (Lock (theEdge));
    double& aCached = theFaces.myTolerance;
    if (aCached > 0.) {
        return aCached;
    }
    // A seam's other side takes its other curve: the same vertices.
    TopoDS_Vertex aVertices[2];
    // The vertices come by their own orientation, forward first, whatever the orientation of the
    // edge. They therefore match the first and last parameters, also when the reversed edge is
    // passed on for a seam.
    TopExp::Vertices (theEdge, aVertices[0], aVertices[1]);
    opencascade::handle<Adaptor3d_Curve> aReference;
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    if (!aCurve.IsNull()) {
        aReference = new GeomAdaptor_Curve (aCurve, aFirst, aLast);
    }
    // A mesh's edges are lines on planes that keep no curves of them: the
    // kernel would project each onto the plane only to find it closer than
    // the least tolerance. A face whose bound settles that (with a margin far
    // above rounding) is not measured: what it would add is below the least
    // tolerance, which every result keeps anyway.
    const bool isLine  = !aCurve.IsNull() && aCurve->DynamicType() == STANDARD_TYPE (Geom_Line);
    const gp_Pnt anEnds[2] = { isLine ? aCurve->Value (aFirst) : gp_Pnt(), isLine ? aCurve->Value (aLast) : gp_Pnt() };
    // With a least tolerance of 1e-7 this is 2.5e-8. A line end 1e-8 off the plane and 1e-8 from
    // its vertex sums to 2e-8 and is settled; 2e-8 for each gives 4e-8, and the face is measured.
    const double aSettled  = 0.25 * Precision::Confusion();
    double aMax = 0.;
    for (const TopoDS_Shape& aShape : theFaces.myShapes) {
        const TopoDS_Face& aFace = TopoDS::Face (aShape);
        if (BRep_Tool::Surface (aFace).IsNull()) {
            continue;
        }
        gp_Pln aPlane;
        if (isLine && AlgoTolerance_ToleranceProviderHelper::IsLineOnBarePlane (theEdge, aFace, aPlane)) {
            // The distance of a line from a plane is greatest at one of its ends, so testing the
            // two ends covers the whole edge. Skipping the face cannot leave the reference unset,
            // because a line is itself a 3D curve.
            bool isSettled = true;
            for (int i = 0; i < 2 && isSettled; ++i) {
                const double anOff = aPlane.Distance (anEnds[i]);
                const double aGap  = aVertices[i].IsNull() ? 0. : BRep_Tool::Pnt (aVertices[i]).Distance (anEnds[i]);
                isSettled          = anOff + aGap <= aSettled;
            }
            if (isSettled) {
                continue;
            }
        }
        // Only the deviation along the curve enters the edge's own tolerance. The end distances
        // gather in myEnds and count for the vertices alone.
        aMax = std::max (aMax, FaceDeviation (theEdge, aFace, aReference, aVertices, theFaces.myEnds));
        if (BRep_Tool::IsClosed (theEdge, aFace)) { // a seam: its other pcurve too
            aMax = std::max (aMax, FaceDeviation (TopoDS::Edge (theEdge.Reversed()), aFace, aReference, aVertices, theFaces.myEnds));
        }
    }
    // The lower bound also keeps the stored value above 0, which is the mark for "not measured
    // yet".
    aCached = std::max (std::sqrt (aMax), Precision::Confusion());
    return aCached;
}

double AlgoTolerance_ActualToleranceProvider::Tolerance (const TopoDS_Vertex& theVertex)
{
    const AncestorMap::iterator anEdges = myVertexEdges.find (theVertex);
    if (anEdges == myVertexEdges.end()) {
        return Precision::Confusion();
    }
    // Held while the edges are measured, so a vertex lock is taken before an edge lock. Measure
    // must never take a vertex lock, or two threads could wait for each other.
    tbb::spin_mutex::scoped_lock aLock (Lock (theVertex));
    double& aCached = anEdges->second.myTolerance;
    if (aCached > 0.) {
        return aCached;
    }
    const gp_Pnt aPoint = BRep_Tool::Pnt (theVertex);
    double aMax = 0.;
    // The edges are listed once per face side; a further side of an edge
    // measured already adds nothing (a seam's edge measures both its curves).
    std::vector<const TopoDS_Shape*> aMeasured;
    for (const TopoDS_Shape& aShape : anEdges->second.myShapes) {
        if (std::any_of (aMeasured.begin(), aMeasured.end(), [&aShape] (const TopoDS_Shape* theDone) { return theDone->IsSame (aShape); })) {
            continue;
        }
        aMeasured.push_back (&aShape);
        const TopoDS_Edge& anEdge = TopoDS::Edge (aShape);
        TopoDS_Vertex aVertices[2];
        TopExp::Vertices (anEdge, aVertices[0], aVertices[1]);
        // Both are true for a closed edge, whose two ends then count for the one vertex.
        const bool isEnd[2] = { aVertices[0].IsSame (theVertex), aVertices[1].IsSame (theVertex) };
        double aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        for (int i = 0; i < 2 && !aCurve.IsNull(); ++i) {
            if (isEnd[i]) {
                aMax = std::max (aMax, aPoint.SquareDistance (aCurve->Value (i == 0 ? aFirst : aLast)));
            }
        }
        // Never below the tolerance of an edge through it, nor the distance
        // to where its face-side curves end here.
        double anEdgeTolerance = Precision::Confusion();
        const AncestorMap::iterator aFaces = myEdgeFaces.find (anEdge);
        if (aFaces != myEdgeFaces.end()) {
            // This call has to come before myEnds is read, as it fills them. They can be read
            // after its lock is released, because an edge is measured only once and they do not
            // change again.
            anEdgeTolerance = Measure (anEdge, aFaces->second);
            for (int i = 0; i < 2; ++i) {
                if (isEnd[i]) {
                    aMax = std::max (aMax, aFaces->second.myEnds[i]);
                }
            }
        }
        // If the curves end 2e-6 from the point and an edge has tolerance 5e-6, the vertex gets
        // 5e-6.
        aMax = std::max (aMax, anEdgeTolerance * anEdgeTolerance);
    }
    aCached = std::max (std::sqrt (aMax), Precision::Confusion());
    return aCached;
}

// The other two queries never give less than this value, so a face's tolerance does not exceed
// that of its edges and vertices.
double AlgoTolerance_ActualToleranceProvider::Tolerance (const TopoDS_Face&)
{
    return Precision::Confusion();
}

} // namespace internal
} // namespace velto
