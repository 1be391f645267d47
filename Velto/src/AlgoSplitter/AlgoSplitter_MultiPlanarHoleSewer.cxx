/*
 * Sew turns the hole's wire into a cyclic list of edges and shrinks that list cap by cap until it
 * is empty or no run can be capped. MakeRuledPatch runs first, so that the list holds only edges
 * that are straight or lie in a plane. The helper class then finds the planes, splits the list
 * into runs and builds each cap's wire, while Sew ranks the runs, rejects bad caps and puts the
 * chord in place of the run. Shell and incidence map are edited in place, so whatever was added
 * stays when Sew gives up early.
 */
#include <AlgoSplitter_MultiPlanarHoleSewer.hxx>

#include <AlgoSplitter_MultiPlanarHoleSewerHelper.hxx>

#include <BRepBuilderAPI_FindPlane.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomFill.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_OutOfRange.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

typedef AlgoSplitter_MultiPlanarHoleSewerHelper AlgoSplitter_MPHelper;

//! The normal of a planar face as it faces out of the shell.
bool AlgoSplitter_MPFaceNormal (const TopoDS_Face& theFace, gp_Pln& thePlane, gp_Dir& theNormal)
{
    const boost::intrusive_ptr<Geom_Surface> aSurface = AlgoSplitter_Helper::ExtractSurface (theFace);
    const Geom_Plane* aPlane = dynamic_cast<const Geom_Plane*> (aSurface.get());
    // Any other surface has no single normal; the output arguments are then left as they were.
    if (!aPlane) {
        return false;
    }
    thePlane = aPlane->Pln();
    theNormal = aPlane->Position().Direction();
    if (theFace.Orientation() == TopAbs_REVERSED) {
        theNormal.Reverse();
    }
    return true;
}

//! How many runs of the pass hold the chord line of theRun.
int AlgoSplitter_MPChordPlaneCount (const SinglePlanarWireSegment& theRun, const AlgoSplitter_SegmentVector& theRuns)
{
    const TopoDS_Vertex aVF = TopExp::FirstVertex (theRun.Edges.front(), Standard_True);
    const TopoDS_Vertex aVL = TopExp::LastVertex (theRun.Edges.back(), Standard_True);
    // A run that ends where it began has no chord, so it ranks lowest with a count of 0.
    if (aVF.IsSame (aVL)) {
        return 0;
    }
    const gp_Pnt aP = BRep_Tool::Pnt (aVF), aQ = BRep_Tool::Pnt (aVL);
    // gp_Dir cannot be built from a vector of no length, so coinciding end points must be caught
    // first.
    if (aP.Distance (aQ) <= gp::Resolution()) {
        return 0;
    }
    const gp_Dir aD (gp_Vec (aP, aQ));
    int aCount = 0;
    for (const SinglePlanarWireSegment& anOther : theRuns) {
        // A plane holds the chord when the chord's start is within 1e-7 of it and the chord is
        // perpendicular to its normal. A chord along X through the origin counts for the planes z
        // = 0 and y = 0, which gives 2.
        const gp_Dir aN = anOther.Plane.Axis().Direction();
        const bool isOn = std::abs (gp_Vec (aN).Dot (gp_Vec (anOther.Plane.Location(), aP))) <= 1e-7
                       && std::abs (M_PI / 2. - aN.Angle (aD)) <= 1e-12;
        aCount += isOn ? 1 : 0;
    }
    return aCount;
}

bool AlgoSplitter_MPIsSingleCurve (const SinglePlanarWireSegment& theRun, const AlgoSplitter_EdgeSet& theReplacements)
{
    // A replacement chord is excluded because its curve comes from a ruled surface and need not be
    // of type Geom_Line, so IsLine alone could take it for a curved edge.
    return theRun.Edges.size() == 1 && !AlgoSplitter_MPHelper::IsLine (theRun.Edges.front())
        && theReplacements.count (theRun.Edges.front()) == 0;
}

//! A lexicographic order on points, X first.
bool AlgoSplitter_MPIsGreater (const gp_Pnt& theFirst, const gp_Pnt& theSecond)
{
    // The comparisons are exact, so Y matters only on equal X and Z only on equal X and Y: (1, 5,
    // 0) is greater than (1, 3, 9).
    if (theFirst.X() != theSecond.X()) {
        return theFirst.X() > theSecond.X();
    }
    if (theFirst.Y() != theSecond.Y()) {
        return theFirst.Y() > theSecond.Y();
    }
    return theFirst.Z() > theSecond.Z();
}

} // namespace

TopoDS_Edge AlgoSplitter_MultiPlanarHoleSewer::MakeRuledPatch (const TopoDS_Edge& theEdge, TopoDS_Shell& theShell,
                                                               AlgoTopo_EdgeFaceIncidenceMap& theMap)
{
    const TopoDS_Vertex aStart = TopExp::FirstVertex (theEdge, Standard_True);
    // Reversed() gives another view of the same underlying edge, so the pcurve added below also
    // belongs to theEdge. The patch is built on this reversed sense: for theEdge from A to B it
    // runs from B to A.
    TopoDS_Edge aReversed = TopoDS::Edge (theEdge.Reversed());
    double f = 0., l = 0.;
    opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (aReversed, f, l);
    if (aCurve.IsNull()) {
        return theEdge;
    }
    // The curve is flipped to run the way the edge does, and its range is mirrored so that f stays
    // below l. A circle arc over [0, pi/2] becomes [3pi/2, 2pi]. The new first value is held in
    // aFirst because f is still needed to compute l.
    if (aReversed.Orientation() == TopAbs_REVERSED) {
        const double aFirst = aCurve->ReversedParameter (l);
        l = aCurve->ReversedParameter (f);
        f = aFirst;
        aCurve = aCurve->Reversed();
    }
    TColgp_Array1OfPnt aPoles (1, 2);
    aPoles (1) = aCurve->Value (f);
    aPoles (2) = aCurve->Value (l);
    // The chord is a degree 1 B-spline over the same parameter range as the curve. Multiplicity 2
    // at both knots clamps it to its end points and matches the two poles: 2 + 2 - 1 - 1 = 2.
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = std::min (f, l);
    aKnots (2) = std::max (f, l);
    TColStd_Array1OfInteger aMults (1, 2);
    aMults.Init (2);
    opencascade::handle<Geom_Surface> aSurface;
    try {
        const opencascade::handle<Geom_BSplineCurve> aChordCurve = new Geom_BSplineCurve (aPoles, aKnots, aMults, 1);
        const opencascade::handle<Geom_TrimmedCurve> aTrimmed = new Geom_TrimmedCurve (aCurve, f, l, Standard_True, Standard_True);
        aSurface = GeomFill::Surface (aTrimmed, aChordCurve);
    } catch (const Standard_ConstructionError&) {
        // Nothing has been added to the shell or the map yet, so returning the edge itself is a
        // clean way to report that no patch was made.
        return theEdge;
    } catch (const Standard_OutOfRange&) {
        return theEdge;
    }
    // The vertices in the sense the curve now runs: taken without the
    // orientation, they would sit at the wrong ends of a forward edge's
    // reversed curve and no chord could be made.
    TopoDS_Vertex aVFirst, aVLast;
    TopExp::Vertices (aReversed, aVFirst, aVLast, Standard_True);
    double u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
    aSurface->Bounds (u1, u2, v1, v2);
    // Pcurves in the parameters of their edges: the chord and an edge whose
    // curve was not reversed run with u; a reversed curve's edge runs against
    // it (u = first + last - t); the sides run with v from 0.
    const bool isCurveReversed = aReversed.Orientation() == TopAbs_REVERSED;
    const opencascade::handle<Geom2d_Line> aL1 =
      isCurveReversed ? new Geom2d_Line (gp_Pnt2d (u1 + u2, v1), gp_Dir2d (-1., 0.)) : new Geom2d_Line (gp_Pnt2d (0., v1), gp_Dir2d (1., 0.));
    const opencascade::handle<Geom2d_Line> aL2 = new Geom2d_Line (gp_Pnt2d (u2, v1 - v1), gp_Dir2d (0., 1.));
    const opencascade::handle<Geom2d_Line> aL3 = new Geom2d_Line (gp_Pnt2d (0., v2), gp_Dir2d (1., 0.));
    // This side runs against v: with bounds 0 and 1 it is at v = 1 for parameter 0 and at v = 0
    // for parameter 1, leading from the chord back to the curve.
    const opencascade::handle<Geom2d_Line> aL4 = new Geom2d_Line (gp_Pnt2d (u1, v2 + v1), gp_Dir2d (0., -1.));
    // The chord reuses the vertices of the edge, which lets it take the edge's place in the
    // boundary without breaking the connection to the neighbours.
    BRepBuilderAPI_MakeEdge aChordMaker (aSurface->VIso (v2), aVFirst, aVLast, u1, u2);
    if (!aChordMaker.IsDone()) {
        return theEdge;
    }
    TopoDS_Edge aChord = aChordMaker.Edge();
    BRep_Builder aBuilder;
    // The edge enters the patch running along u, as its curve was taken.
    aBuilder.UpdateEdge (aReversed, aL1, aSurface, TopLoc_Location(), BRep_Tool::Tolerance (aReversed));
    aBuilder.UpdateEdge (aChord, aL3, aSurface, TopLoc_Location(), BRep_Tool::Tolerance (aChord));
    aChord.Reverse();
    // Curve and chord meet at both ends, so each side of the patch shrinks to a point. The side
    // edges therefore start and end at one vertex and are marked degenerated, but the wire still
    // needs them to close in parameter space.
    BRepBuilderAPI_MakeEdge aSideLast (aL2, aSurface, aVLast, aVLast, v1, v2);
    BRepBuilderAPI_MakeEdge aSideFirst (aL4, aSurface, aVFirst, aVFirst, v1, v2);
    if (!aSideLast.IsDone() || !aSideFirst.IsDone()) {
        return theEdge;
    }
    TopoDS_Edge aSide1 = aSideLast.Edge(), aSide2 = aSideFirst.Edge();
    aBuilder.Degenerated (aSide1, Standard_True);
    aBuilder.Degenerated (aSide2, Standard_True);
    TopoDS_Wire aWire;
    aBuilder.MakeWire (aWire);
    aBuilder.Add (aWire, aReversed);
    aBuilder.Add (aWire, aSide1);
    aBuilder.Add (aWire, aChord);
    aBuilder.Add (aWire, aSide2);
    BRepBuilderAPI_MakeFace aFaceMaker (aSurface, aWire, Standard_True);
    if (!aFaceMaker.IsDone()) {
        return theEdge;
    }
    TopoDS_Face aFace = aFaceMaker.Face();
    // The chord returned must start where theEdge starts, since it replaces theEdge in the
    // boundary. For theEdge from A to B the chord was made from B to A and then reversed, so it
    // already starts at A; otherwise face and chord are turned together to keep them consistent.
    if (!TopExp::FirstVertex (aChord, Standard_True).IsSame (aStart)) {
        aFace.Reverse();
        aChord.Reverse();
    }
    theShell.TShape()->Free (Standard_True);
    aBuilder.Add (theShell, aFace);
    // Sew looks up the neighbour of a boundary edge in this map, so the new chord has to be listed
    // with its patch.
    theMap[aChord].push_back (aFace);
    return aChord;
}

TopoDS_Shell AlgoSplitter_MultiPlanarHoleSewer::Sew (const AlgoSplitter_MultiPlanarHole& theHole)
{
    TopoDS_Shell aShell = theHole.Shell();
    // A shell that is not free cannot take new faces. The flag sits on the shared TShape, so the
    // caps also appear in other copies of this shell.
    aShell.TShape()->Free (Standard_True);
    AlgoTopo_EdgeFaceIncidenceMap& aMap = *theHole.Map();

    // Curved edges in no plane give way to their chords.
    AlgoSplitter_EdgeSet aReplacements;
    BRep_Builder aBuilder;
    TopoDS_Wire aWire;
    aBuilder.MakeWire (aWire);
    for (TopoDS_Iterator anIt (theHole.Wire()); anIt.More(); anIt.Next()) {
        TopoDS_Edge anEdge = TopoDS::Edge (anIt.Value());
        // The negative tolerance makes the plane search use the edge's own tolerance.
        if (!AlgoSplitter_MPHelper::IsLine (anEdge) && !BRepBuilderAPI_FindPlane (anEdge, -1.).Found()) {
            const TopoDS_Edge aChord = MakeRuledPatch (anEdge, aShell, aMap);
            // Getting the same edge back means that no patch could be made. Sewing stops here, and
            // patches made for earlier edges remain in the shell.
            if (aChord.IsSame (anEdge)) {
                return aShell;
            }
            aReplacements.insert (aChord);
            anEdge = aChord;
        }
        aBuilder.Add (aWire, anEdge);
    }

    // The chain starts at the greatest vertex, whatever the wire's start.
    AlgoSplitter_EdgeVector aChain = AlgoSplitter_MPHelper::OrderEdgesInWire (aWire);
    if (aChain.empty()) {
        return aShell;
    }
    gp_Pnt aMax = BRep_Tool::Pnt (TopExp::FirstVertex (aChain.front(), Standard_True));
    for (const TopoDS_Edge& anEdge : aChain) {
        TopoDS_Vertex aV1, aV2;
        TopExp::Vertices (anEdge, aV1, aV2);
        for (const TopoDS_Vertex& aVertex : { aV1, aV2 }) {
            if (!aVertex.IsNull() && AlgoSplitter_MPIsGreater (BRep_Tool::Pnt (aVertex), aMax)) {
                aMax = BRep_Tool::Pnt (aVertex);
            }
        }
    }
    // The first edge that starts within 1e-7 of the greatest point leads the chain; if none does,
    // the chain keeps its order.
    size_t aStartIndex = 0;
    for (size_t i = 0; i < aChain.size(); ++i) {
        if (BRep_Tool::Pnt (TopExp::FirstVertex (aChain[i], Standard_True)).Distance (aMax) <= 1e-7) {
            aStartIndex = i;
            break;
        }
    }
    // Rotates the chain: with edges a, b, c, d and start index 2 the boundary becomes c, d, a, b.
    AlgoSplitter_EdgeVector aBoundary (aChain.begin() + aStartIndex, aChain.end());
    aBoundary.insert (aBoundary.end(), aChain.begin(), aChain.begin() + aStartIndex);

    // Each pass closes one planar run: the boundary loses the run's edges
    // less one, or a curved edge gives way to a straight chord; so no more
    // passes than twice its length are needed.
    for (size_t aPasses = 2 * aBoundary.size() + 1; !aBoundary.empty() && aPasses > 0; --aPasses) {
        // Planes and runs are worked out afresh in each pass, because the chord of the last cap is
        // now a boundary edge and can span new planes with its neighbours.
        const AlgoSplitter_PlaneVector aPlanes = AlgoSplitter_MPHelper::FindFillingPlanes (aBoundary, aReplacements);
        AlgoSplitter_SegmentVector aRuns = AlgoSplitter_MPHelper::SeparateWireIntoSegments (aBoundary, aPlanes);
        const size_t n = aRuns.size();
        if (n == 0) {
            break;
        }
        if (n > 1) {
            std::vector<int> aCounts;
            for (const SinglePlanarWireSegment& aRun : aRuns) {
                aCounts.push_back (AlgoSplitter_MPChordPlaneCount (aRun, aRuns));
            }
            // Indices are sorted instead of the runs, as the comparison reads aRuns and aCounts by
            // their original positions. Single curves come first, then runs whose chord lies in
            // more planes, then longer runs; ties keep boundary order. A chord in two planes lies
            // on their meeting line, so it still fits the other plane after the cap is made.
            std::vector<size_t> anOrder (n);
            for (size_t i = 0; i < n; ++i) {
                anOrder[i] = i;
            }
            std::stable_sort (anOrder.begin(), anOrder.end(), [&] (size_t a, size_t b) {
                const bool isCurveA = AlgoSplitter_MPIsSingleCurve (aRuns[a], aReplacements);
                const bool isCurveB = AlgoSplitter_MPIsSingleCurve (aRuns[b], aReplacements);
                if (isCurveA != isCurveB) {
                    return isCurveA;
                }
                if (aCounts[a] != aCounts[b]) {
                    return aCounts[a] > aCounts[b];
                }
                return aRuns[a].Edges.size() > aRuns[b].Edges.size();
            });
            AlgoSplitter_SegmentVector aSorted;
            for (size_t i : anOrder) {
                aSorted.push_back (aRuns[i]);
            }
            aRuns.swap (aSorted);
        }
        bool isAccepted = false;
        for (SinglePlanarWireSegment& aRun : aRuns) {
            if (aRun.Edges.empty()) {
                continue;
            }
            // This call may shorten aRun.Edges. The code below works with the shortened run, so
            // edges that were dropped stay in the boundary for a later pass. With a single run
            // there is no chord and the second member is null.
            const std::pair<TopoDS_Wire, TopoDS_Edge> aCapWire = AlgoSplitter_MPHelper::ConstructTheNewFaceWire (aRun.Edges, n == 1);
            if (aCapWire.first.IsNull()) {
                continue;
            }
            const TopoDS_Face aCap = AlgoSplitter_Helper::MakeHoleFillingFace (new Geom_Plane (aRun.Plane), aCapWire.first);
            double aTolerance = 0.;
            for (TopExp_Explorer anExp (aCapWire.first, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                aTolerance = std::max (aTolerance, BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())));
            }
            ShapeAnalysis_Wire anAnalysis (aCapWire.first, aCap, aTolerance);

            // A cap lying on a neighbouring face with the opposite normal
            // would fold the shell back on itself.
            gp_Pln aCapPlane;
            gp_Dir aCapNormal;
            // A cap without a planar surface counts as folded and is rejected along with the real
            // folds.
            bool isFolded = !AlgoSplitter_MPFaceNormal (aCap, aCapPlane, aCapNormal);
            for (const TopoDS_Edge& anEdge : aRun.Edges) {
                if (isFolded) {
                    break;
                }
                const auto aFaces = aMap.find (anEdge);
                // An edge with no known face gives nothing to compare the cap with.
                if (aFaces == aMap.end() || aFaces->second.empty()) {
                    continue;
                }
                gp_Pln aPlane;
                gp_Dir aNormal;
                if (AlgoSplitter_MPFaceNormal (aFaces->second.front(), aPlane, aNormal)) {
                    // Opposite normals make an angle of pi, so the difference is about 0 and the
                    // cap is a fold. A coplanar neighbour with the same normal gives an angle of 0
                    // and a difference of pi, which is allowed.
                    isFolded = AlgoSplitter_Helper::DoPlanesCoincideInSpace (aCapPlane, aPlane) && M_PI - aCapNormal.Angle (aNormal) <= 1e-12;
                }
            }
            // The helper has compared the chord only with the edges of its own run, so here it is
            // tested against the whole boundary. A rejected run is skipped and the next in rank is
            // tried.
            if (isFolded || anAnalysis.CheckSelfIntersection()
                || (n > 1 && !AlgoSplitter_MPHelper::FindEdgeIntersectingNewEdge (aCapWire.second, aBoundary).IsNull())) {
                continue;
            }

            aBuilder.Add (aShell, aCap);
            if (n == 1) {
                aBoundary.clear();
            } else {
                // The chord closes the cap from the run's end to its start; reversed, it runs from
                // start to end and can stand for the run. With boundary a, b, c, d, e and run b,
                // c, d, the chord takes the slot of b while c and d are erased, leaving a, chord,
                // e.
                for (size_t i = 0; i < aRun.Edges.size(); ++i) {
                    const auto aFound = std::find_if (aBoundary.begin(), aBoundary.end(),
                                                      [&] (const TopoDS_Edge& theEdge) { return theEdge.IsSame (aRun.Edges[i]); });
                    if (aFound == aBoundary.end()) {
                        continue;
                    }
                    if (i == 0) {
                        *aFound = TopoDS::Edge (aCapWire.second.Reversed());
                    } else {
                        aBoundary.erase (aFound);
                    }
                }
            }
            // The cap is recorded for its chord too, so that later caps can be checked against it.
            // Appending keeps an earlier face in front, which is the one the fold test reads.
            for (TopExp_Explorer anExp (aCap, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                aMap[TopoDS::Edge (anExp.Current())].push_back (aCap);
            }
            isAccepted = true;
            break;
        }
        // The boundary has not changed, so another pass would fail in the same way.
        if (!isAccepted) {
            break;
        }
    }
    return aShell;
}

} // namespace internal
} // namespace velto
