#include <IGESGTopo_Helper.hxx>

#include <Base_Logger.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_Wire.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeBuild_Edge.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_Curve.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <IntRes2d_SequenceOfIntersectionPoint.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_Wire.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_SequenceOfReal.hxx>
#include <TColgp_SequenceOfPnt.hxx>
#include <TopExp.hxx>
#include <TopLoc_Location.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The part [theFirst, theLast] of a forward edge, between two vertices; the
//! curves on surfaces come along (same parameter edges only).
TopoDS_Edge IGESGTopo_Helper_Piece (const TopoDS_Edge& theForward, const TopoDS_Vertex& theStart, const TopoDS_Vertex& theEnd,
                                    double theFirst, double theLast)
{
    TopoDS_Edge anEdge = TopoDS::Edge (theForward.EmptyCopied());
    anEdge.Orientation (TopAbs_FORWARD);
    BRep_Builder aBuilder;
    aBuilder.Add (anEdge, theStart.Oriented (TopAbs_FORWARD));
    aBuilder.Add (anEdge, theEnd.Oriented (TopAbs_REVERSED));
    aBuilder.Range (anEdge, theFirst, theLast);
    return anEdge;
}

double IGESGTopo_Helper_Distance (const gp_Pnt& thePoint, const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast)
{
    double aDistance = std::min (thePoint.Distance (theCurve->Value (theFirst)), thePoint.Distance (theCurve->Value (theLast)));
    GeomAPI_ProjectPointOnCurve aProjection (thePoint, theCurve, theFirst, theLast);
    if (aProjection.NbPoints() > 0) {
        aDistance = std::min (aDistance, aProjection.LowerDistance());
    }
    return aDistance;
}

//! The direction in which an oriented edge leaves its first (theAtStart)
//! or arrives at its last vertex; false when the curve has no tangent there.
bool IGESGTopo_Helper_Travel (const TopoDS_Edge& theEdge, bool theAtStart, gp_Vec& theDirection)
{
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    if (aCurve.IsNull()) {
        return false;
    }
    const bool   isForward = theEdge.Orientation() == TopAbs_FORWARD;
    const double aParameter = (theAtStart == isForward) ? aFirst : aLast;
    gp_Pnt       aPoint;
    aCurve->D1 (aParameter, aPoint, theDirection);
    if (theDirection.SquareMagnitude() < 1e-24) {
        return false;
    }
    if (!isForward) {
        theDirection.Reverse();
    }
    return true;
}

//! Replaces, inside the face itself (its identity, and so what was recorded
//! about it, stays), every wire holding theA or theB by one where theA
//! becomes theAPieces and theB theBPieces (pieces oriented as forward parts
//! of their edge).
void IGESGTopo_Helper_Substitute (const TopoDS_Face& theFace, const TopoDS_Edge& theA, const std::vector<TopoDS_Edge>& theAPieces,
                                  const TopoDS_Edge& theB, const std::vector<TopoDS_Edge>& theBPieces)
{
    BRep_Builder              aBuilder;
    std::vector<TopoDS_Shape> anOld, aNew;
    for (TopoDS_Iterator aWires (theFace, false, false); aWires.More(); aWires.Next()) {
        if (aWires.Value().ShapeType() != TopAbs_WIRE) {
            continue;
        }
        bool        isTouched = false;
        TopoDS_Wire aWire;
        aBuilder.MakeWire (aWire);
        for (TopoDS_Iterator anEdges (aWires.Value(), false, false); anEdges.More(); anEdges.Next()) {
            const TopoDS_Shape&      anEdge = anEdges.Value();
            const TopAbs_Orientation anOrientation = anEdge.Orientation();
            const std::vector<TopoDS_Edge>* aPieces = anEdge.IsSame (theA) ? &theAPieces : (anEdge.IsSame (theB) ? &theBPieces : nullptr);
            if (!aPieces) {
                aBuilder.Add (aWire, anEdge);
                continue;
            }
            isTouched = true;
            for (const TopoDS_Edge& aPiece : *aPieces) {
                aBuilder.Add (aWire, aPiece.Oriented (TopAbs::Compose (anOrientation, aPiece.Orientation())));
            }
        }
        if (isTouched) {
            aWire.Orientation (aWires.Value().Orientation());
            anOld.push_back (aWires.Value());
            aNew.push_back (aWire);
        }
    }
    TopoDS_Shape aFace = theFace;
    aFace.Free (Standard_True);
    for (size_t i = 0; i < anOld.size(); ++i) {
        aBuilder.Remove (aFace, anOld[i]);
        aBuilder.Add (aFace, aNew[i]);
    }
    aFace.Free (Standard_False);
}

//! Removes the first fold found: two consecutive edges A, B of a face's
//! wire where B, from their common vertex V, runs back over A up to a
//! point Q and only then leaves it. The face keeps A up to Q and B from Q;
//! A's part QV becomes B's part VQ in B's other faces, so the shell stays
//! closed.
bool IGESGTopo_Helper_RemoveFold (const TopoDS_Shape& theShape)
{
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    for (TopExp_Explorer aFaces (theShape, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaces.Current());
        for (TopoDS_Iterator aWires (aFace); aWires.More(); aWires.Next()) {
            if (aWires.Value().ShapeType() != TopAbs_WIRE) {
                continue;
            }
            const opencascade::handle<ShapeExtend_WireData> aData = new ShapeExtend_WireData (TopoDS::Wire (aWires.Value()));
            const int                                       n = aData->NbEdges();
            opencascade::handle<ShapeAnalysis_Wire>         anAnalysis;
            for (int i = 1; n >= 3 && i <= n; ++i) {
                const int         j = i % n + 1;
                const TopoDS_Edge a = aData->Edge (i), b = aData->Edge (j);
                if (a.IsSame (b) || BRep_Tool::Degenerated (a) || BRep_Tool::Degenerated (b) || !BRep_Tool::SameParameter (a)
                    || !BRep_Tool::SameParameter (b) || !TopExp::LastVertex (a, true).IsSame (TopExp::FirstVertex (b, true))) {
                    continue;
                }
                // Cheap test first: B leaves V against the way A came.
                gp_Vec anArrival, aDeparture;
                if (!IGESGTopo_Helper_Travel (a, false, anArrival) || !IGESGTopo_Helper_Travel (b, true, aDeparture)
                    || anArrival.Normalized().Dot (aDeparture.Normalized()) > -0.995) {
                    continue;
                }
                if (anAnalysis.IsNull()) {
                    anAnalysis = new ShapeAnalysis_Wire (aData, aFace, Precision::Confusion());
                }
                IntRes2d_SequenceOfIntersectionPoint aPoints;
                TColgp_SequenceOfPnt                 aPoints3d;
                TColStd_SequenceOfReal               anErrors;
                if (!anAnalysis->CheckIntersectingEdges (i, j, aPoints, aPoints3d, anErrors)) {
                    continue;
                }
                double fa = 0., la = 0., fb = 0., lb = 0.;
                const opencascade::handle<Geom_Curve> ca = BRep_Tool::Curve (a, fa, la), cb = BRep_Tool::Curve (b, fb, lb);
                if (ca.IsNull() || cb.IsNull()) {
                    continue;
                }
                const bool   isAForward = a.Orientation() == TopAbs_FORWARD, isBForward = b.Orientation() == TopAbs_FORWARD;
                const double aEnd = isAForward ? la : fa, bStart = isBForward ? fb : lb;
                // Q: the crossing furthest along B.
                int aBest = 0;
                for (int q = 1; q <= aPoints.Length(); ++q) {
                    if (aBest == 0
                        || std::fabs (aPoints (q).ParamOnSecond() - bStart) > std::fabs (aPoints (aBest).ParamOnSecond() - bStart)) {
                        aBest = q;
                    }
                }
                const double aQ = aPoints (aBest).ParamOnFirst(), bQ = aPoints (aBest).ParamOnSecond();
                if (!(aQ > fa && aQ < la && bQ > fb && bQ < lb)) {
                    continue;
                }
                // A crossing of two edges that part at V is no fold: B must
                // stay within the edges' tolerance, or a hundredth of the
                // fold's length, of A all the way.
                const double aLength = ca->Value (aEnd).Distance (ca->Value (aQ));
                const double aTolerance = std::max ({ BRep_Tool::Tolerance (a), BRep_Tool::Tolerance (b), 0.01 * aLength });
                bool         isFold = aLength > Precision::Confusion();
                for (int k = 1; k < 8 && isFold; ++k) {
                    const gp_Pnt aPoint = cb->Value (bStart + (bQ - bStart) * k / 8.);
                    isFold = IGESGTopo_Helper_Distance (aPoint, ca, std::min (aQ, aEnd), std::max (aQ, aEnd)) <= aTolerance;
                }
                if (!isFold) {
                    continue;
                }
                const gp_Pnt  aPA = ca->Value (aQ), aPB = cb->Value (bQ);
                TopoDS_Vertex aVertex;
                BRep_Builder  aBuilder;
                const double  aVertexTolerance =
                    std::max ({ BRep_Tool::Tolerance (a), BRep_Tool::Tolerance (b), aPA.Distance (aPB), Precision::Confusion() });
                aBuilder.MakeVertex (aVertex, gp_Pnt ((aPA.XYZ() + aPB.XYZ()) / 2.), aVertexTolerance);
                const TopoDS_Edge   aF = TopoDS::Edge (a.Oriented (TopAbs_FORWARD)), bF = TopoDS::Edge (b.Oriented (TopAbs_FORWARD));
                const TopoDS_Vertex a1 = TopExp::FirstVertex (aF), a2 = TopExp::LastVertex (aF);
                const TopoDS_Vertex b1 = TopExp::FirstVertex (bF), b2 = TopExp::LastVertex (bF);
                const TopoDS_Edge   aKept = isAForward ? IGESGTopo_Helper_Piece (aF, a1, aVertex, fa, aQ)
                                                       : IGESGTopo_Helper_Piece (aF, aVertex, a2, aQ, la);
                const TopoDS_Edge   aFolded = isAForward ? IGESGTopo_Helper_Piece (aF, aVertex, a2, aQ, la)
                                                         : IGESGTopo_Helper_Piece (aF, a1, aVertex, fa, aQ);
                const TopoDS_Edge   bKept = isBForward ? IGESGTopo_Helper_Piece (bF, aVertex, b2, bQ, lb)
                                                       : IGESGTopo_Helper_Piece (bF, b1, aVertex, fb, bQ);
                // A's folded part runs from Q when A is forward; B's from Q
                // when B is reversed.
                const TopoDS_Edge bFolded = isAForward == !isBForward ? aFolded : TopoDS::Edge (aFolded.Reversed());

                TopTools_IndexedMapOfShape aTouched;
                for (const TopoDS_Edge& anEdge : { a, b }) {
                    for (TopTools_ListIteratorOfListOfShape anIt (anEdgeFaces.FindFromKey (anEdge)); anIt.More(); anIt.Next()) {
                        aTouched.Add (anIt.Value());
                    }
                }
                const TopTools_ListOfShape aFacesOfB = anEdgeFaces.FindFromKey (b);
                for (int k = 1; k <= aTouched.Extent(); ++k) {
                    const TopoDS_Face& aTouchedFace = TopoDS::Face (aTouched (k));
                    if (aTouchedFace.IsSame (aFace)) {
                        IGESGTopo_Helper_Substitute (aTouchedFace, a, { aKept }, b, { bKept });
                    } else {
                        IGESGTopo_Helper_Substitute (aTouchedFace, a, { aKept, aFolded }, b, { bFolded, bKept });
                    }
                }
                // The folded part now also bounds B's other faces.
                ShapeFix_Edge aFix;
                for (TopTools_ListIteratorOfListOfShape anIt (aFacesOfB); anIt.More(); anIt.Next()) {
                    if (!anIt.Value().IsSame (aFace)) {
                        aFix.FixAddPCurve (aFolded, TopoDS::Face (anIt.Value()), false, Precision::Confusion());
                    }
                }
                aFix.FixSameParameter (aFolded);
                return true;
            }
        }
    }
    return false;
}

//! How far the ends at the vertex of the edge's curve and of its p-curves
//! on their surfaces lie from the vertex's point.
double IGESGTopo_Helper_VertexDistance (const TopoDS_Vertex& theVertex, const TopoDS_Edge& theEdge, const TopTools_ListOfShape& theFaces)
{
    double             aNeed = 0.;
    const gp_Pnt       aPoint = BRep_Tool::Pnt (theVertex);
    const TopoDS_Edge  aForward = TopoDS::Edge (theEdge.Oriented (TopAbs_FORWARD));
    TopoDS_Vertex      aFirstVertex, aLastVertex;
    TopExp::Vertices (aForward, aFirstVertex, aLastVertex);
    const bool isAtFirst = aFirstVertex.IsSame (theVertex), isAtLast = aLastVertex.IsSame (theVertex);
    const auto aCover = [&] (double theFirst, double theLast, const auto& theValue) {
        if (isAtFirst) {
            aNeed = std::max (aNeed, aPoint.Distance (theValue (theFirst)));
        }
        if (isAtLast) {
            aNeed = std::max (aNeed, aPoint.Distance (theValue (theLast)));
        }
    };
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (aForward, aFirst, aLast);
    if (!aCurve.IsNull()) {
        aCover (aFirst, aLast, [&] (double theParameter) { return aCurve->Value (theParameter); });
    }
    for (TopTools_ListIteratorOfListOfShape anIt (theFaces); anIt.More(); anIt.Next()) {
        const TopoDS_Face&                      aFace = TopoDS::Face (anIt.Value());
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace);
        // A seam has a p-curve for each orientation.
        for (const TopoDS_Edge& anOriented : { aForward, TopoDS::Edge (aForward.Reversed()) }) {
            const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anOriented, aFace, aFirst, aLast);
            if (!aPCurve.IsNull() && !aSurface.IsNull()) {
                aCover (aFirst, aLast, [&] (double theParameter) {
                    const gp_Pnt2d anUV = aPCurve->Value (theParameter);
                    return aSurface->Value (anUV.X(), anUV.Y());
                });
            }
        }
    }
    return aNeed;
}

//! Sets the tolerance of a vertex or an edge in place: the settling moves
//! it up and down many times on the shape healing left.
void IGESGTopo_Helper_SetTolerance (const TopoDS_Vertex& theVertex, double theTolerance)
{
    static_cast<BRep_TVertex*> (theVertex.TShape().get())->Tolerance (theTolerance);
}

void IGESGTopo_Helper_SetTolerance (const TopoDS_Edge& theEdge, double theTolerance)
{
    static_cast<BRep_TEdge*> (theEdge.TShape().get())->Tolerance (theTolerance);
}

//! A vertex or an edge the settling may lower: its tolerance as healing
//! left it, and the least it needs.
template <class TheShape>
struct IGESGTopo_Helper_Lowered
{
    TheShape Shape;
    double   Old;
    double   Need;
    bool     IsGuarded = false; //!< an edge's faces broke at Need: it goes down step by step

    void Set (double theTolerance) const { IGESGTopo_Helper_SetTolerance (Shape, theTolerance); }
};

//! Half settled is no state to leave: every shape of theLowered back to the
//! tolerance healing left it.
template <class TheShape>
void IGESGTopo_Helper_Restore (const std::vector<IGESGTopo_Helper_Lowered<TheShape>>& theLowered)
{
    for (const IGESGTopo_Helper_Lowered<TheShape>& aLowered : theLowered) {
        aLowered.Set (aLowered.Old);
    }
}

//! The number of shapes of theLowered that stand below their old tolerance.
template <class TheShape>
int IGESGTopo_Helper_CountLowered (const std::vector<IGESGTopo_Helper_Lowered<TheShape>>& theLowered)
{
    int aCount = 0;
    for (const IGESGTopo_Helper_Lowered<TheShape>& aLowered : theLowered) {
        aCount += BRep_Tool::Tolerance (aLowered.Shape) < aLowered.Old ? 1 : 0;
    }
    return aCount;
}

//! Lowers each vertex's tolerance to what its edges need of it: their
//! tolerances, and IGESGTopo_Helper_VertexDistance with theMargin; where
//! a face valid before would be invalid, only the vertices that keep it
//! valid come down. Returns the number of vertices lowered.
int IGESGTopo_Helper_SettleVertices (const TopoDS_Shape& theShape, double theMargin)
{
    TopTools_IndexedDataMapOfShapeListOfShape aVertexEdges, anEdgeFaces, aVertexFaces;
    TopExp::MapShapesAndAncestors (theShape, TopAbs_VERTEX, TopAbs_EDGE, aVertexEdges);
    TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    TopExp::MapShapesAndAncestors (theShape, TopAbs_VERTEX, TopAbs_FACE, aVertexFaces);
    typedef IGESGTopo_Helper_Lowered<TopoDS_Vertex> Lowered;
    std::vector<Lowered>                            aVertices;
    try {
        for (int i = 1; i <= aVertexEdges.Extent(); ++i) {
            const TopoDS_Vertex& aVertex = TopoDS::Vertex (aVertexEdges.FindKey (i));
            // A vertex is at least as wide as its edges, and covers the
            // ends of their curves with the margin of a measured deviation.
            double aNeed = Precision::Confusion();
            for (TopTools_ListIteratorOfListOfShape anIt (aVertexEdges (i)); anIt.More(); anIt.Next()) {
                const TopoDS_Edge&         anEdge = TopoDS::Edge (anIt.Value());
                const int                  anIndex = anEdgeFaces.FindIndex (anEdge);
                const TopTools_ListOfShape aNone;
                const double               aDistance =
                    IGESGTopo_Helper_VertexDistance (aVertex, anEdge, anIndex > 0 ? anEdgeFaces (anIndex) : aNone);
                aNeed = std::max ({ aNeed, BRep_Tool::Tolerance (anEdge), theMargin * aDistance });
            }
            const double anOld = BRep_Tool::Tolerance (aVertex);
            if (aNeed < anOld) {
                aVertices.push_back ({ aVertex, anOld, aNeed });
            }
        }
        if (aVertices.empty()) {
            return 0;
        }
        // The faces around the lowered vertices, as valid as healing left
        // them.
        TopTools_IndexedMapOfShape aFaces;
        for (const Lowered& aVertex : aVertices) {
            const int anIndex = aVertexFaces.FindIndex (aVertex.Shape);
            if (anIndex == 0) {
                continue;
            }
            for (TopTools_ListIteratorOfListOfShape anIt (aVertexFaces (anIndex)); anIt.More(); anIt.Next()) {
                aFaces.Add (anIt.Value());
            }
        }
        std::vector<bool> wasValid (static_cast<size_t> (aFaces.Extent()));
        for (int i = 1; i <= aFaces.Extent(); ++i) {
            wasValid[static_cast<size_t> (i - 1)] = BRepCheck_Analyzer (aFaces (i)).IsValid();
        }
        for (const Lowered& aVertex : aVertices) {
            aVertex.Set (aVertex.Need);
        }
        // A face the lowering broke gets its vertices' old tolerances back;
        // then they go down again one by one, each only where it leaves
        // every face around it that was valid so.
        const auto isKept = [&] (const TopoDS_Vertex& theVertex) {
            for (TopTools_ListIteratorOfListOfShape anIt (aVertexFaces.FindFromKey (theVertex)); anIt.More(); anIt.Next()) {
                if (wasValid[static_cast<size_t> (aFaces.FindIndex (anIt.Value()) - 1)] && !BRepCheck_Analyzer (anIt.Value()).IsValid()) {
                    return false;
                }
            }
            return true;
        };
        for (int i = 1; i <= aFaces.Extent(); ++i) {
            const TopoDS_Shape& aFace = aFaces (i);
            if (!wasValid[static_cast<size_t> (i - 1)] || BRepCheck_Analyzer (aFace).IsValid()) {
                continue;
            }
            TopTools_IndexedMapOfShape aFaceVertices;
            TopExp::MapShapes (aFace, TopAbs_VERTEX, aFaceVertices);
            std::vector<const Lowered*> aRestored;
            for (const Lowered& aVertex : aVertices) {
                if (aFaceVertices.Contains (aVertex.Shape)) {
                    aVertex.Set (aVertex.Old);
                    aRestored.push_back (&aVertex);
                }
            }
            for (const Lowered* aVertex : aRestored) {
                aVertex->Set (aVertex->Need);
                if (!isKept (aVertex->Shape)) {
                    aVertex->Set (aVertex->Old);
                }
            }
        }
    } catch (const Standard_Failure&) {
        IGESGTopo_Helper_Restore (aVertices);
        VELTO_LOG_DEBUG ("Settling of vertex tolerances failed in the kernel");
        return 0;
    }
    return IGESGTopo_Helper_CountLowered (aVertices);
}

//! How far apart, on theSurface, the p-curve of theData's edge theFirst
//! ends and that of edge theSecond starts (edges from 1); negative where
//! either has none.
double IGESGTopo_Helper_Gap (const opencascade::handle<ShapeExtend_WireData>& theData, const TopoDS_Face& theFace,
                             const opencascade::handle<Geom_Surface>& theSurface, int theFirst, int theSecond)
{
    ShapeAnalysis_Edge                anAnalysis;
    opencascade::handle<Geom2d_Curve> aCurve1, aCurve2;
    double                            f1 = 0., l1 = 0., f2 = 0., l2 = 0.;
    if (!anAnalysis.PCurve (theData->Edge (theFirst), theFace, aCurve1, f1, l1)
        || !anAnalysis.PCurve (theData->Edge (theSecond), theFace, aCurve2, f2, l2)) {
        return -1.;
    }
    const gp_Pnt2d anEnd = aCurve1->Value (l1), aStart = aCurve2->Value (f2);
    return theSurface->Value (anEnd.X(), anEnd.Y()).Distance (theSurface->Value (aStart.X(), aStart.Y()));
}

//! Whether the edges theFirst to theLast of theData (from 1, in order),
//! closed by a straight line in the parameter plane, bound a band narrower
//! than thePrecision: their area on the surface (the parameter plane's,
//! scaled at the loop's middle) is below thePrecision times half their
//! length.
bool IGESGTopo_Helper_IsSlit (const opencascade::handle<ShapeExtend_WireData>& theData, const TopoDS_Face& theFace,
                              const opencascade::handle<Geom_Surface>& theSurface, int theFirst, int theLast, double thePrecision)
{
    const int             aSamples = 32;
    ShapeAnalysis_Edge    anAnalysis;
    std::vector<gp_Pnt2d> aPoints;
    for (int k = theFirst; k <= theLast; ++k) {
        opencascade::handle<Geom2d_Curve> aCurve;
        double                            f = 0., l = 0.;
        if (!anAnalysis.PCurve (theData->Edge (k), theFace, aCurve, f, l)) {
            return false;
        }
        for (int m = 0; m <= aSamples; ++m) {
            aPoints.push_back (aCurve->Value (f + (l - f) * m / aSamples));
        }
    }
    double aTwiceArea = 0., aLength = 0.;
    gp_XY  aMiddle (0., 0.);
    for (size_t k = 0; k < aPoints.size(); ++k) {
        const gp_Pnt2d& p = aPoints[k];
        const gp_Pnt2d& q = aPoints[(k + 1) % aPoints.size()];
        aTwiceArea += p.X() * q.Y() - q.X() * p.Y();
        aLength += theSurface->Value (p.X(), p.Y()).Distance (theSurface->Value (q.X(), q.Y()));
        aMiddle += p.XY();
    }
    aMiddle /= static_cast<double> (aPoints.size());
    gp_Pnt aPoint;
    gp_Vec aDU, aDV;
    theSurface->D1 (aMiddle.X(), aMiddle.Y(), aPoint, aDU, aDV);
    return std::fabs (aTwiceArea) / 2. * aDU.Crossed (aDV).Magnitude() < thePrecision * aLength / 2.;
}

//! Leaves out of theData the first run of edges that starts where an edge
//! ends and comes back to where a later one starts (within thePrecision on
//! the surface) around a slit: the later edge then starts from the
//! earlier's end. Runs of fewer than half the edges are looked at.
bool IGESGTopo_Helper_RemoveSlit (const opencascade::handle<ShapeExtend_WireData>& theData, const TopoDS_Face& theFace,
                                  const opencascade::handle<Geom_Surface>& theSurface, double thePrecision)
{
    const int n = theData->NbEdges();
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 2; j <= n && j - i - 1 < n / 2; ++j) {
            const double aGap = IGESGTopo_Helper_Gap (theData, theFace, theSurface, i, j);
            if (aGap < 0. || aGap > thePrecision || !IGESGTopo_Helper_IsSlit (theData, theFace, theSurface, i + 1, j - 1, thePrecision)) {
                continue;
            }
            const TopoDS_Vertex aVertex = ShapeAnalysis_Edge().LastVertex (theData->Edge (i));
            theData->Set (ShapeBuild_Edge().CopyReplaceVertices (theData->Edge (j), aVertex, TopoDS_Vertex()), j);
            for (int k = j - 1; k > i; --k) {
                theData->Remove (k);
            }
            return true;
        }
    }
    return false;
}

//! The widest gap, on theSurface, between the p-curves of consecutive edges
//! of theWire of theFace; 0 for a wire of no edge.
double IGESGTopo_Helper_WidestGap (const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const opencascade::handle<Geom_Surface>& theSurface)
{
    const opencascade::handle<ShapeExtend_WireData> aData = new ShapeExtend_WireData (theWire);
    const int                                       n = aData->NbEdges();
    double                                          aGap = 0.;
    for (int i = 1; i <= n; ++i) {
        aGap = std::max (aGap, IGESGTopo_Helper_Gap (aData, theFace, theSurface, i, i % n + 1));
    }
    return aGap;
}

//! theWire of theFace closed in the parameter plane (see
//! IGESGTopo_Helper::CloseLoops); null where it is closed already or the
//! kernel closes nothing. theGap: the widest gap it had.
TopoDS_Wire IGESGTopo_Helper_CloseLoop (const TopoDS_Wire& theWire, const TopoDS_Face& theFace, const opencascade::handle<Geom_Surface>& theSurface,
                                        double thePrecision, double& theGap, bool& theHasSlit)
{
    theHasSlit = false;
    theGap = IGESGTopo_Helper_WidestGap (theWire, theFace, theSurface);
    if (!(theGap > thePrecision)) {
        return TopoDS_Wire();
    }
    const opencascade::handle<ShapeFix_Wire> aFixer = new ShapeFix_Wire (theWire, theFace, thePrecision);
    aFixer->SetContext (new ShapeBuild_ReShape());
    aFixer->ModifyGeometryMode() = Standard_True;
    aFixer->ModifyTopologyMode() = Standard_False;
    if (!aFixer->FixGaps2d()) {
        return TopoDS_Wire();
    }
    const opencascade::handle<ShapeAnalysis_Wire> anAnalysis = new ShapeAnalysis_Wire (aFixer->WireData(), theFace, thePrecision);
    if (anAnalysis->CheckSelfIntersection()) {
        aFixer->FixIntersectingEdgesMode() = 1;
        aFixer->FixNonAdjacentIntersectingEdgesMode() = 1;
        aFixer->FixSelfIntersection();
        theHasSlit = IGESGTopo_Helper_RemoveSlit (aFixer->WireData(), theFace, theSurface, thePrecision);
        if (theHasSlit) {
            aFixer->FixGaps2d();
        }
    }
    TopoDS_Wire aWire = aFixer->WireAPIMake();
    aWire.Orientation (theWire.Orientation());
    return aWire;
}

//! The p-curves of theEdge on theFace, one for each orientation (a seam
//! has two); null where there is none.
std::vector<opencascade::handle<Geom2d_Curve>> IGESGTopo_Helper_PCurves (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
    std::vector<opencascade::handle<Geom2d_Curve>> aCurves;
    for (const TopAbs_Orientation anOrientation : { TopAbs_FORWARD, TopAbs_REVERSED }) {
        double aFirst = 0., aLast = 0.;
        aCurves.push_back (BRep_Tool::CurveOnSurface (TopoDS::Edge (theEdge.Oriented (anOrientation)), theFace, aFirst, aLast));
    }
    return aCurves;
}

//! theClosed with the model curve of each edge whose p-curve closing moved
//! (one not in theKept) built anew from that p-curve, and the vertices at
//! their ends put where the p-curves now meet. The old curves still end
//! where the file's did, up to the gaps apart: a reader that bounds the
//! face by its edges' curves (STEP written without p-curves, SAT) would
//! find the gaps again. Null where no edge moved, a curve cannot be built
//! or the face comes out invalid: then the closed face keeps its curves.
TopoDS_Face IGESGTopo_Helper_FollowPCurves (const TopoDS_Face& theClosed, const std::set<const Geom2d_Curve*>& theKept)
{
    // On a copy, so that a failure leaves the closed face as it was.
    const TopoDS_Face                        aFace = TopoDS::Face (BRepBuilderAPI_Copy (theClosed, Standard_False).Shape());
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (aFace);
    TopTools_IndexedMapOfShape               aMoved;
    for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        for (const opencascade::handle<Geom2d_Curve>& aCurve : IGESGTopo_Helper_PCurves (anEdge, aFace)) {
            if (!aCurve.IsNull() && !theKept.count (aCurve.get())) {
                aMoved.Add (anEdge.Oriented (TopAbs_FORWARD));
            }
        }
    }
    if (aMoved.IsEmpty()) {
        return TopoDS_Face();
    }
    ShapeBuild_Edge aBuild;
    ShapeFix_Edge   aFix;
    for (int i = 1; i <= aMoved.Extent(); ++i) {
        const TopoDS_Edge&                anEdge = TopoDS::Edge (aMoved (i));
        opencascade::handle<Geom2d_Curve> aPCurve;
        opencascade::handle<Geom_Surface> anOn;
        TopLoc_Location                   aLocation;
        double                            aFirst = 0., aLast = 0.;
        // The curve is built from the edge's first p-curve: it must be the
        // one on this face.
        BRep_Tool::CurveOnSurface (anEdge, aPCurve, anOn, aLocation, aFirst, aLast, 1);
        if (aPCurve.IsNull() || anOn != aSurface || !aLocation.IsIdentity()) {
            return TopoDS_Face();
        }
        aBuild.RemoveCurve3d (anEdge);
        if (!BRepLib::BuildCurve3d (anEdge, Precision::Confusion()) || !BRep_Tool::SameParameter (anEdge)) {
            return TopoDS_Face();
        }
    }
    // Each vertex of a moved edge goes to where the ends of its edges'
    // p-curves lie on the surface, widened to reach their curves' ends.
    TopTools_IndexedDataMapOfShapeListOfShape aVertexEdges;
    TopExp::MapShapesAndAncestors (aFace, TopAbs_VERTEX, TopAbs_EDGE, aVertexEdges);
    TopTools_ListOfShape aFaces;
    aFaces.Append (aFace);
    BRep_Builder aBuilder;
    for (int i = 1; i <= aVertexEdges.Extent(); ++i) {
        const TopoDS_Vertex&        aVertex = TopoDS::Vertex (aVertexEdges.FindKey (i));
        const TopTools_ListOfShape& anEdges = aVertexEdges (i);
        bool                        isMoved = false;
        gp_XYZ                      aSum (0., 0., 0.);
        int                         aCount = 0;
        for (TopTools_ListIteratorOfListOfShape anIt (anEdges); anIt.More(); anIt.Next()) {
            const TopoDS_Edge anEdge = TopoDS::Edge (anIt.Value().Oriented (TopAbs_FORWARD));
            isMoved = isMoved || aMoved.Contains (anEdge);
            TopoDS_Vertex aFirstVertex, aLastVertex;
            TopExp::Vertices (anEdge, aFirstVertex, aLastVertex);
            for (const opencascade::handle<Geom2d_Curve>& aCurve : IGESGTopo_Helper_PCurves (anEdge, aFace)) {
                double f = 0., l = 0.;
                if (aCurve.IsNull()) {
                    continue;
                }
                BRep_Tool::Range (anEdge, aFace, f, l);
                for (const std::pair<bool, double>& anEnd : { std::make_pair (aFirstVertex.IsSame (aVertex), f),
                                                              std::make_pair (aLastVertex.IsSame (aVertex), l) }) {
                    if (anEnd.first) {
                        const gp_Pnt2d anUV = aCurve->Value (anEnd.second);
                        aSum += aSurface->Value (anUV.X(), anUV.Y()).XYZ();
                        ++aCount;
                    }
                }
            }
        }
        if (!isMoved || aCount == 0) {
            continue;
        }
        aBuilder.UpdateVertex (aVertex, gp_Pnt (aSum / aCount), BRep_Tool::Tolerance (aVertex));
        double aNeed = Precision::Confusion();
        for (TopTools_ListIteratorOfListOfShape anIt (anEdges); anIt.More(); anIt.Next()) {
            aNeed = std::max (aNeed, IGESGTopo_Helper_VertexDistance (aVertex, TopoDS::Edge (anIt.Value()), aFaces));
        }
        aBuilder.UpdateVertex (aVertex, aNeed);
    }
    for (int i = 1; i <= aMoved.Extent(); ++i) {
        aFix.FixSameParameter (TopoDS::Edge (aMoved (i)));
    }
    for (TopExp_Explorer anEdges (aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        aFix.FixVertexTolerance (TopoDS::Edge (anEdges.Current()), aFace);
    }
    return BRepCheck_Analyzer (aFace).IsValid() ? aFace : TopoDS_Face();
}

} // namespace

double IGESGTopo_Helper::CloseLoops (const TopoDS_Shape& theShape, double thePrecision, bool& theHasSlit)
{
    theHasSlit = false;
    TopExp_Explorer aFaces (theShape, TopAbs_FACE);
    if (theShape.IsNull() || !aFaces.More()) {
        return 0.;
    }
    // The face as its wires are stored in it, unplaced and forward: they are
    // read and replaced as they stand.
    const TopoDS_Face anOriginal = TopoDS::Face (aFaces.Current().Located (TopLoc_Location()).Oriented (TopAbs_FORWARD));
    aFaces.Next();
    // The edges of a body of one face bound nothing else: changed here, they
    // need changing nowhere else.
    if (aFaces.More() || BRep_Tool::Surface (anOriginal).IsNull()) {
        return 0.;
    }
    try {
        bool isOpen = false;
        for (TopoDS_Iterator aWires (anOriginal, false, false); aWires.More() && !isOpen; aWires.Next()) {
            isOpen = aWires.Value().ShapeType() == TopAbs_WIRE
                     && IGESGTopo_Helper_WidestGap (TopoDS::Wire (aWires.Value()), anOriginal, BRep_Tool::Surface (anOriginal)) > thePrecision;
        }
        if (!isOpen) {
            return 0.;
        }
        // The p-curves as healing left them: the edges whose p-curves closing
        // replaces get model curves that follow the new ones.
        std::set<const Geom2d_Curve*> aKept;
        for (TopExp_Explorer anEdges (anOriginal, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            for (const opencascade::handle<Geom2d_Curve>& aCurve : IGESGTopo_Helper_PCurves (TopoDS::Edge (anEdges.Current()), anOriginal)) {
                aKept.insert (aCurve.get());
            }
        }
        // Worked out on a copy (of the topology: the p-curves must stay on
        // the face's own surface), which the face takes over only when it is
        // valid: a half-mended face is no better than a face as healed.
        const TopoDS_Face                        aFace = TopoDS::Face (BRepBuilderAPI_Copy (anOriginal, Standard_False).Shape());
        const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (aFace);
        TopoDS_Face                              aResult = TopoDS::Face (aFace.EmptyCopied());
        BRep_Builder                             aBuilder;
        double                                   aWidest = 0.;
        bool                                     hasSlit = false;
        for (TopoDS_Iterator aWires (aFace, false, false); aWires.More(); aWires.Next()) {
            double      aGap = 0.;
            bool        isSlit = false;
            TopoDS_Wire aClosed;
            if (aWires.Value().ShapeType() == TopAbs_WIRE) {
                aClosed = IGESGTopo_Helper_CloseLoop (TopoDS::Wire (aWires.Value()), aFace, aSurface, thePrecision, aGap, isSlit);
            }
            if (aClosed.IsNull()) {
                aBuilder.Add (aResult, aWires.Value());
                continue;
            }
            aBuilder.Add (aResult, aClosed);
            aWidest = std::max (aWidest, aGap);
            hasSlit = hasSlit || isSlit;
        }
        if (aWidest == 0.) {
            return 0.;
        }
        ShapeFix_Edge aFix;
        for (TopExp_Explorer anEdges (aResult, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            aFix.FixSameParameter (TopoDS::Edge (anEdges.Current()));
        }
        for (TopExp_Explorer anEdges (aResult, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            aFix.FixVertexTolerance (TopoDS::Edge (anEdges.Current()), aResult);
        }
        if (!BRepCheck_Analyzer (aResult).IsValid()) {
            return 0.;
        }
        // A failure there leaves the loop closed all the same.
        try {
            const TopoDS_Face aFollowing = IGESGTopo_Helper_FollowPCurves (aResult, aKept);
            if (!aFollowing.IsNull()) {
                aResult = aFollowing;
            }
        } catch (const Standard_Failure&) {
            VELTO_LOG_DEBUG ("Rebuilding the curves of a closed face boundary failed in the kernel");
        }
        // In place, so that the face's identity, and what is recorded about
        // it, stays.
        std::vector<TopoDS_Shape> anOld, aNew;
        for (TopoDS_Iterator aWires (anOriginal, false, false); aWires.More(); aWires.Next()) {
            anOld.push_back (aWires.Value());
        }
        for (TopoDS_Iterator aWires (aResult, false, false); aWires.More(); aWires.Next()) {
            aNew.push_back (aWires.Value());
        }
        TopoDS_Shape aTarget = anOriginal;
        aTarget.Free (Standard_True);
        for (const TopoDS_Shape& aWire : anOld) {
            aBuilder.Remove (aTarget, aWire);
        }
        for (const TopoDS_Shape& aWire : aNew) {
            aBuilder.Add (aTarget, aWire);
        }
        aTarget.Free (Standard_False);
        theHasSlit = hasSlit;
        return aWidest;
    } catch (const Standard_Failure&) {
        VELTO_LOG_DEBUG ("Closing an open face boundary failed in the kernel");
    }
    return 0.;
}

void IGESGTopo_Helper::FixEdge (const TopoDS_Edge& theEdge, Base_GeneratorV2&, const opencascade::handle<Geom_Surface>&)
{
    // A degenerated edge has no 3D curve to agree with its p-curves.
    if (BRep_Tool::Degenerated (theEdge)) {
        return;
    }
    try {
        ShapeFix_Edge aFix;
        aFix.FixSameParameter (theEdge);
    } catch (const Standard_Failure&) {
    }
}

int IGESGTopo_Helper::RemoveFolds (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return 0;
    }
    // Each fold removed takes two edges' worth of work; a shape cannot hold
    // more folds than it has edges.
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    int aCount = 0;
    try {
        while (aCount < anEdges.Extent() && IGESGTopo_Helper_RemoveFold (theShape)) {
            ++aCount;
        }
    } catch (const Standard_Failure&) {
        VELTO_LOG_DEBUG ("Removal of a folded boundary failed in the kernel");
    }
    return aCount;
}

int IGESGTopo_Helper::SettleTolerances (const TopoDS_Shape& theShape)
{
    if (theShape.IsNull()) {
        return 0;
    }
    // A margin over the sampled deviation, as the healing's own raises take.
    const double aMargin = 1.00005;
    // Steps of the search between an edge's deviation and its old tolerance
    // for the least that keeps its faces valid: to 1/16 of that span, as
    // each step checks the faces' wires again.
    const int aSteps = 4;
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    typedef IGESGTopo_Helper_Lowered<TopoDS_Edge> Lowered;
    std::vector<Lowered>                          anEdges;
    const auto aSetAll = [&] (double theShare) {
        for (const Lowered& anEdge : anEdges) {
            anEdge.Set (anEdge.IsGuarded ? anEdge.Need + theShare * (anEdge.Old - anEdge.Need) : anEdge.Need);
        }
    };
    int aLowered = 0;
    try {
        // A tolerance is never lowered below the edge's deviation; what that
        // can break is a wire, which then crosses itself where p-curves meet
        // outside their vertices' and edges' tolerances.
        const auto isValid = [] (const TopoDS_Face& theFace) {
            for (TopoDS_Iterator aWires (theFace); aWires.More(); aWires.Next()) {
                if (aWires.Value().ShapeType() != TopAbs_WIRE) {
                    continue;
                }
                TopoDS_Edge                               anE1, anE2;
                const opencascade::handle<BRepCheck_Wire> aCheck = new BRepCheck_Wire (TopoDS::Wire (aWires.Value()));
                if (aCheck->SelfIntersect (theFace, anE1, anE2) != BRepCheck_NoError) {
                    return false;
                }
            }
            return true;
        };
        ShapeAnalysis_Edge anAnalysis;
        for (int i = 1; i <= anEdgeFaces.Extent(); ++i) {
            const TopoDS_Edge&          anEdge = TopoDS::Edge (anEdgeFaces.FindKey (i));
            const TopTools_ListOfShape& anOwners = anEdgeFaces (i);
            if (anOwners.IsEmpty() || BRep_Tool::Degenerated (anEdge) || !BRep_Tool::SameParameter (anEdge)
                || !BRep_Tool::SameRange (anEdge)) {
                continue;
            }
            double aNeed = Precision::Confusion();
            bool   isMeasured = true;
            for (TopTools_ListIteratorOfListOfShape anIt (anOwners); anIt.More() && isMeasured; anIt.Next()) {
                const TopoDS_Face& aFace = TopoDS::Face (anIt.Value());
                double             aFirst = 0., aLast = 0., aDeviation = -1.;
                isMeasured = !BRep_Tool::CurveOnSurface (anEdge, aFace, aFirst, aLast).IsNull();
                if (isMeasured) {
                    anAnalysis.CheckSameParameter (anEdge, aFace, aDeviation);
                    isMeasured = aDeviation >= 0.;
                    aNeed = std::max (aNeed, aMargin * aDeviation);
                }
            }
            const double anOld = BRep_Tool::Tolerance (anEdge);
            if (isMeasured && aNeed < anOld) {
                anEdges.push_back ({ anEdge, anOld, aNeed, false });
            }
        }
        if (anEdges.empty()) {
            return IGESGTopo_Helper_SettleVertices (theShape, aMargin);
        }
        // The faces the lowering breaks; those broken as healing left them
        // already keep their edges' tolerances.
        TopTools_IndexedMapOfShape aBroken;
        aSetAll (0.);
        for (int i = 1; i <= aFaces.Extent(); ++i) {
            if (!isValid (TopoDS::Face (aFaces (i)))) {
                aBroken.Add (aFaces (i));
            }
        }
        for (Lowered& anEdge : anEdges) {
            for (TopTools_ListIteratorOfListOfShape anIt (anEdgeFaces.FindFromKey (anEdge.Shape)); anIt.More(); anIt.Next()) {
                anEdge.IsGuarded = anEdge.IsGuarded || aBroken.Contains (anIt.Value());
            }
        }
        std::vector<TopoDS_Face> aWatched;
        aSetAll (1.);
        for (int i = 1; i <= aBroken.Extent(); ++i) {
            const TopoDS_Face& aFace = TopoDS::Face (aBroken (i));
            if (isValid (aFace)) {
                aWatched.push_back (aFace);
                continue;
            }
            for (Lowered& anEdge : anEdges) {
                for (TopTools_ListIteratorOfListOfShape anIt (anEdgeFaces.FindFromKey (anEdge.Shape)); anIt.More(); anIt.Next()) {
                    if (anIt.Value().IsSame (aFace)) {
                        anEdge.Need = anEdge.Old;
                    }
                }
            }
        }
        // From there each guarded edge in turn goes down to its deviation,
        // or as far as the faces it broke stay valid.
        for (const Lowered& anEdge : anEdges) {
            if (!anEdge.IsGuarded || anEdge.Need >= anEdge.Old) {
                continue;
            }
            std::vector<TopoDS_Face> aFacesOfEdge;
            for (const TopoDS_Face& aFace : aWatched) {
                for (TopTools_ListIteratorOfListOfShape anIt (anEdgeFaces.FindFromKey (anEdge.Shape)); anIt.More(); anIt.Next()) {
                    if (anIt.Value().IsSame (aFace)) {
                        aFacesOfEdge.push_back (aFace);
                    }
                }
            }
            const auto isKept = [&] (double theTolerance) {
                anEdge.Set (theTolerance);
                return std::all_of (aFacesOfEdge.begin(), aFacesOfEdge.end(), isValid);
            };
            if (isKept (anEdge.Need)) {
                continue;
            }
            double aLow = anEdge.Need, aHigh = anEdge.Old;
            for (int aStep = 0; aStep < aSteps; ++aStep) {
                const double aMiddle = 0.5 * (aLow + aHigh);
                (isKept (aMiddle) ? aHigh : aLow) = aMiddle;
            }
            anEdge.Set (aHigh);
        }
        aLowered = IGESGTopo_Helper_CountLowered (anEdges);
    } catch (const Standard_Failure&) {
        IGESGTopo_Helper_Restore (anEdges);
        aLowered = 0;
        VELTO_LOG_DEBUG ("Settling of edge tolerances failed in the kernel");
        return 0;
    }
    // The vertices go down once their edges have settled.
    return aLowered + IGESGTopo_Helper_SettleVertices (theShape, aMargin);
}

} // namespace internal
} // namespace velto
