/*
 * Supplies the geometric steps of capping a hole run by run. OrderEdgesInWire gives a connected
 * chain, FindFillingPlanes derives candidate planes from neighbouring edges, and
 * SeparateWireIntoSegments uses those planes to cut the chain into planar runs.
 * ConstructTheNewFaceWire then closes one run with a straight chord, relying on
 * FindEdgeIntersectingNewEdge to keep the chord from crossing the run. IsLine and IsInPlane are
 * the tests the splitting rests on. The functions keep no state, but ConstructTheNewFaceWire edits
 * the run it is given.
 */
#include <AlgoSplitter_MultiPlanarHoleSewerHelper.hxx>

#include <BRepBuilderAPI_FindPlane.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_WireOrder.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Builder.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <cstdlib>

namespace velto {
namespace internal {

namespace {

gp_Pnt AlgoSplitter_MPVertexPoint (const TopoDS_Vertex& theVertex)
{
    return BRep_Tool::Pnt (theVertex);
}

//! The curve the plane search uses: a chord of the replacement set as a line.
boost::intrusive_ptr<Geom_Curve> AlgoSplitter_MPSearchCurve (const TopoDS_Edge& theEdge, const AlgoSplitter_EdgeSet& theReplacements,
                                                            double& theFirst)
{
    // A replacement chord is straight but may carry another curve type, so it is rebuilt from its
    // end points as a line. Otherwise it would be treated as a curve and searched for a plane of
    // its own, which a straight edge does not determine.
    if (theReplacements.count (theEdge) != 0) {
        double l = 0.;
        const boost::intrusive_ptr<Geom_Curve> aCurve = AlgoSplitter_Helper::ExtractCurve (theEdge, theFirst, l);
        const gp_Pnt aStart = aCurve->Value (theFirst), anEnd = aCurve->Value (l);
        // Coinciding ends give no direction for a line, so the original curve is returned.
        if (aStart.Distance (anEnd) <= gp::Resolution()) {
            return aCurve;
        }
        // The line starts at aStart with parameter 0, while theFirst keeps the edge's own value.
        // With theFirst = 2 a caller evaluating there gets a point 2 units along the line, which
        // still lies on it and so still serves as a point of the plane.
        return boost::intrusive_ptr<Geom_Curve> (new Geom_Line (aStart, gp_Dir (gp_Vec (aStart, anEnd))));
    }
    return AlgoSplitter_Helper::ExtractCurve (theEdge, theFirst);
}

bool AlgoSplitter_MPFindPlane (const TopoDS_Edge& theEdge, gp_Pln& thePlane)
{
    BRepBuilderAPI_FindPlane aFinder (theEdge, -1.);
    if (!aFinder.Found()) {
        return false;
    }
    thePlane = aFinder.Plane()->Pln();
    return true;
}

} // namespace

bool AlgoSplitter_MultiPlanarHoleSewerHelper::IsLine (const TopoDS_Edge& theEdge)
{
    const boost::intrusive_ptr<Geom_Curve> aCurve = AlgoSplitter_Helper::ExtractCurve (theEdge);
    // The type of the curve decides, not its shape: a straight B-spline is no line here. An edge
    // without a curve gives false.
    return aCurve && aCurve->IsKind (STANDARD_TYPE (Geom_Line));
}

bool AlgoSplitter_MultiPlanarHoleSewerHelper::IsInPlane (const TopoDS_Edge& theEdge, const gp_Pln& thePlane)
{
    double f = 0., l = 0.;
    const boost::intrusive_ptr<Geom_Curve> aCurve = AlgoSplitter_Helper::ExtractCurve (theEdge, f, l);
    if (!aCurve) {
        return false;
    }
    const gp_Dir aNormal = thePlane.Axis().Direction();
    if (const Geom_Line* aLine = dynamic_cast<const Geom_Line*> (aCurve.get())) {
        // A line lies in the plane if it is perpendicular to the normal and its origin is on the
        // plane. For the plane z = 0, a line along X through (0, 0, 0.5) passes the first test and
        // fails the second.
        if (std::abs (aLine->Position().Direction().Dot (aNormal)) >= 1e-7) {
            return false;
        }
        // In the plane's own coordinate system Z is the signed distance from the plane.
        gp_Trsf aTrsf;
        aTrsf.SetTransformation (thePlane.Position());
        return std::abs (aLine->Position().Location().Transformed (aTrsf).Z()) < 1e-7;
    }
    // Other curves are sampled at seven evenly spaced points with both ends included: a range of 0
    // to 3 is tested at 0, 0.5, 1 and so on up to 3.
    for (int k = 0; k <= 6; ++k) {
        const gp_Vec aDelta (thePlane.Location(), aCurve->Value (f + (l - f) * k / 6.));
        if (std::abs (aDelta.Dot (gp_Vec (aNormal))) > 1e-7) {
            return false;
        }
    }
    return true;
}

AlgoSplitter_EdgeVector AlgoSplitter_MultiPlanarHoleSewerHelper::OrderEdgesInWire (const TopoDS_Wire& theWire)
{
    ShapeAnalysis_WireOrder anOrder;
    AlgoSplitter_EdgeVector anEdges;
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        TopoDS_Vertex aV1, aV2;
        TopExp::Vertices (anEdge, aV1, aV2, Standard_True);
        // The order object numbers the edges from 1 in the order they are added, so anEdges has to
        // be filled in step with it.
        anOrder.Add (AlgoSplitter_MPVertexPoint (aV1).XYZ(), AlgoSplitter_MPVertexPoint (aV2).XYZ());
        anEdges.push_back (anEdge);
    }
    anOrder.Perform (Standard_True);
    AlgoSplitter_EdgeVector aChain;
    const int aCount = anOrder.NbEdges();
    if (aCount == 0) {
        return aChain;
    }
    // A negative number marks an edge that is walked backwards. If the first one is negative, the
    // sequence is read from its end, so that the chain follows the edges' own direction: -3, -2,
    // -1 yields edges 1, 2, 3.
    const bool isBackwards = anOrder.Ordered (1) < 0;
    for (int i = 0; i < aCount; ++i) {
        const int aPosition = isBackwards ? aCount - i : i + 1;
        const int anIndex = std::abs (anOrder.Ordered (aPosition));
        // Guards the lookup, since an index of 0 would reach before the start of the vector.
        if (anIndex >= 1 && anIndex <= static_cast<int> (anEdges.size())) {
            aChain.push_back (anEdges[anIndex - 1]);
        }
    }
    return aChain;
}

AlgoSplitter_PlaneVector AlgoSplitter_MultiPlanarHoleSewerHelper::FindFillingPlanes (const AlgoSplitter_EdgeVector& theBoundary,
                                                                                     const AlgoSplitter_EdgeSet&    theReplacements)
{
    AlgoSplitter_PlaneVector aPlanes;
    const size_t n = theBoundary.size();
    for (size_t i = 0; i < n; ++i) {
        const TopoDS_Edge& anE1 = theBoundary[i];
        // The boundary is cyclic, so the last edge is paired with the first: with 4 edges, edge 3
        // is paired with edge 0.
        const TopoDS_Edge& anE2 = theBoundary[(i + 1) % n];
        double f1 = 0., f2 = 0.;
        const boost::intrusive_ptr<Geom_Curve> aC1 = AlgoSplitter_MPSearchCurve (anE1, theReplacements, f1);
        const boost::intrusive_ptr<Geom_Curve> aC2 = AlgoSplitter_MPSearchCurve (anE2, theReplacements, f2);
        if (!aC1 || !aC2) {
            continue;
        }
        const Geom_Line* aLine1 = dynamic_cast<const Geom_Line*> (aC1.get());
        const Geom_Line* aLine2 = dynamic_cast<const Geom_Line*> (aC2.get());
        gp_Pln aPlane;
        bool isFound = false;
        // A planar curve fixes its plane alone and so takes precedence over its neighbour. Two
        // lines fix a plane only together, through the cross product of their directions: X and Y
        // give the normal Z. Parallel lines give none.
        if (!aLine1 && AlgoSplitter_MPFindPlane (anE1, aPlane)) {
            isFound = true;
        } else if (!aLine2 && AlgoSplitter_MPFindPlane (anE2, aPlane)) {
            isFound = true;
        } else if (aLine1 && aLine2) {
            const gp_Dir aD1 = aLine1->Position().Direction(), aD2 = aLine2->Position().Direction();
            if (!AlgoSplitter_Helper::AreParallel (aD1, aD2)) {
                aPlane = gp_Pln (aC1->Value (f1), gp_Dir (gp_Vec (aD1).Crossed (gp_Vec (aD2))));
                isFound = true;
            }
        }
        if (!isFound) {
            continue;
        }
        bool isListed = false;
        // Each plane is listed once. The order of discovery matters, because the splitting takes
        // the first listed plane that fits an edge.
        for (const gp_Pln& aListed : aPlanes) {
            isListed = isListed || AlgoSplitter_Helper::DoPlanesCoincideInSpace (aPlane, aListed);
        }
        if (!isListed) {
            aPlanes.push_back (aPlane);
        }
    }
    return aPlanes;
}

AlgoSplitter_SegmentVector AlgoSplitter_MultiPlanarHoleSewerHelper::SeparateWireIntoSegments (const AlgoSplitter_EdgeVector&  theBoundary,
                                                                                              const AlgoSplitter_PlaneVector& thePlanes)
{
    AlgoSplitter_SegmentVector aRuns;
    const size_t n = theBoundary.size();
    // The value n means that no edge has been found yet. The first edge that lies in one of the
    // planes opens the first run, and edges before it are passed over.
    size_t s = n;
    for (size_t i = 0; i < n && s == n; ++i) {
        for (const gp_Pln& aPlane : thePlanes) {
            if (IsInPlane (theBoundary[i], aPlane)) {
                SinglePlanarWireSegment aRun;
                aRun.Plane = aPlane;
                aRun.Edges.push_back (theBoundary[i]);
                aRuns.push_back (aRun);
                s = i;
                break;
            }
        }
    }
    if (aRuns.empty()) {
        return aRuns;
    }
    TopoDS_Edge aPrevious = theBoundary[s];
    for (size_t k = s + 1; k < n; ++k) {
        const TopoDS_Edge& anEdge = theBoundary[k];
        // A run grows for as long as its plane holds the next edge, even where another plane would
        // hold it too.
        if (IsInPlane (anEdge, aRuns.back().Plane)) {
            aRuns.back().Edges.push_back (anEdge);
            aPrevious = anEdge;
            continue;
        }
        // Between two straight edges a new run also takes the previous edge, so neighbouring runs
        // overlap. If a and b lie in P, and b and c in Q but c not in P, the runs are a, b and b,
        // c. Where a curve is involved the new run starts with the current edge alone.
        const bool areLines = IsLine (anEdge) && IsLine (aPrevious);
        // If no plane fits, the edge joins no run and aPrevious stays at the last edge that did.
        for (const gp_Pln& aPlane : thePlanes) {
            if (IsInPlane (anEdge, aPlane) && (!areLines || IsInPlane (aPrevious, aPlane))) {
                SinglePlanarWireSegment aRun;
                aRun.Plane = aPlane;
                if (areLines) {
                    aRun.Edges.push_back (aPrevious); // on the meeting line of the two planes
                }
                aRun.Edges.push_back (anEdge);
                aRuns.push_back (aRun);
                aPrevious = anEdge;
                break;
            }
        }
    }
    // The list was cut at an arbitrary place, so a run may have been split there. Runs a, b in P,
    // then c, d in Q, then e in P become c, d and e, a, b, provided that e and a share a vertex.
    if (aRuns.size() >= 2) {
        SinglePlanarWireSegment& aFirst = aRuns.front();
        SinglePlanarWireSegment& aLast = aRuns.back();
        TopoDS_Vertex aCommon;
        if (AlgoSplitter_Helper::DoPlanesCoincideInSpace (aFirst.Plane, aLast.Plane)
            && TopExp::CommonVertex (aFirst.Edges.front(), aLast.Edges.back(), aCommon)) {
            aLast.Edges.insert (aLast.Edges.end(), aFirst.Edges.begin(), aFirst.Edges.end());
            aRuns.erase (aRuns.begin());
        } else {
            // Runs that do not merge may still overlap across the seam, as they do inside the
            // list: the last boundary edge can lead the first run, and the first edge can end the
            // last run.
            if (IsInPlane (theBoundary.back(), aFirst.Plane)) {
                aFirst.Edges.insert (aFirst.Edges.begin(), theBoundary.back());
            }
            if (IsInPlane (theBoundary.front(), aLast.Plane)) {
                aLast.Edges.push_back (theBoundary.front());
            }
        }
    }
    return aRuns;
}

std::pair<TopoDS_Wire, TopoDS_Edge> AlgoSplitter_MultiPlanarHoleSewerHelper::ConstructTheNewFaceWire (AlgoSplitter_EdgeVector& theRun,
                                                                                                     bool theIsOnlyRun)
{
    TopoDS_Builder aBuilder;
    TopoDS_Wire aWire;
    aBuilder.MakeWire (aWire);
    // A single run is taken to close on itself, so its edges form the wire and no chord is
    // returned.
    if (theIsOnlyRun) {
        for (const TopoDS_Edge& anEdge : theRun) {
            aBuilder.Add (aWire, anEdge);
        }
        return std::make_pair (aWire, TopoDS_Edge());
    }
    TopoDS_Vertex aVF = TopExp::FirstVertex (theRun.front(), Standard_True);
    TopoDS_Vertex aVL = TopExp::LastVertex (theRun.back(), Standard_True);
    // No chord can be drawn between identical ends; the null wire tells the caller to skip this
    // run.
    if (aVF.IsSame (aVL)) {
        return std::make_pair (TopoDS_Wire(), TopoDS_Edge());
    }

    // Lines at either end that run on along the chord are left out: the
    // chord then starts where they end.
    gp_Pnt aP0 = BRep_Tool::Pnt (aVF), aP1 = BRep_Tool::Pnt (aVL);
    if (aP0.Distance (aP1) > gp::Resolution()) {
        const gp_Pnt anOrigin = aP0;
        const gp_Dir aD (gp_Vec (aP0, aP1));
        // Both ends of the run are examined, the back first. Each dropped edge puts its successor
        // on the stack, so trimming goes on until an edge at that end has to stay.
        std::vector<TopoDS_Edge> aStack = { theRun.front(), theRun.back() };
        while (!aStack.empty()) {
            const TopoDS_Edge anEdge = aStack.back();
            aStack.pop_back();
            if (theRun.empty()) {
                break;
            }
            const bool isFront = anEdge.IsSame (theRun.front());
            const TopoDS_Vertex aV = isFront ? TopExp::LastVertex (anEdge, Standard_True) : TopExp::FirstVertex (anEdge, Standard_True);
            const gp_Pnt aPV = BRep_Tool::Pnt (aV);
            // Measures how far the edge leads inward from its end of the chord. For a chord from x
            // = 0 to x = 10, a first edge ending at x = 3 gives 3, and a last edge starting at x =
            // 8 gives 2. A first edge leading to x = -3 gives -3 and is kept.
            const double anAdvance = isFront ? gp_Vec (aD).Dot (gp_Vec (aP0, aPV)) : -gp_Vec (aD).Dot (gp_Vec (aP1, aPV));
            const boost::intrusive_ptr<Geom_Curve> aCurve = AlgoSplitter_Helper::ExtractCurve (anEdge);
            const Geom_Line* aLine = dynamic_cast<const Geom_Line*> (aCurve.get());
            // Only a straight edge that lies on the original chord line, within its own tolerance,
            // and leads inward is dropped. Leaving it in the wire would make the chord run back
            // over it.
            const bool isDropped = aLine && AlgoSplitter_Helper::AreParallel (aLine->Position().Direction(), aD)
                                && gp_Vec (anOrigin, aPV).Crossed (gp_Vec (aD)).Magnitude() <= BRep_Tool::Tolerance (anEdge)
                                && anAdvance > 0.;
            if (!isDropped) {
                continue;
            }
            if (isFront) {
                aVF = TopoDS::Vertex (aV.Reversed());
                aP0 = aPV;
                // theRun belongs to the caller, which thereby learns which edges the cap really
                // uses.
                theRun.erase (theRun.begin());
                if (!theRun.empty()) {
                    aStack.push_back (theRun.front());
                }
            } else {
                aVL = TopoDS::Vertex (aV.Reversed());
                aP1 = aPV;
                theRun.pop_back();
                if (!theRun.empty()) {
                    aStack.push_back (theRun.back());
                }
            }
        }
    }
    // Trimming may have consumed the whole run or brought both ends together, and then there is no
    // area left to cap.
    if (theRun.empty() || aVF.IsSame (aVL)) {
        return std::make_pair (TopoDS_Wire(), TopoDS_Edge());
    }
    // The chord leads from the end of the run back to its start, which closes the loop in the
    // direction of the edges.
    TopoDS_Edge aChord = BRepBuilderAPI_MakeEdge (aVL, aVF).Edge();
    const TopoDS_Edge aCrossed = FindEdgeIntersectingNewEdge (aChord, theRun);
    if (!aCrossed.IsNull()) {
        // Cut the run before the crossed edge and close what is left.
        size_t aKept = 0;
        // For a run a, b, c, d with c crossed, a and b are kept and the new chord goes from the
        // end of b to the start of a. If a itself is crossed, nothing is left and no cap is made.
        while (aKept < theRun.size() && !theRun[aKept].IsSame (aCrossed)) {
            aVL = TopExp::LastVertex (theRun[aKept], Standard_True);
            ++aKept;
        }
        theRun.resize (aKept);
        // A single straight edge and its chord would lie on top of each other and enclose nothing.
        if (theRun.empty() || (theRun.size() == 1 && IsLine (theRun.front())) || aVL.IsSame (aVF)) {
            return std::make_pair (TopoDS_Wire(), TopoDS_Edge());
        }
        aChord = BRepBuilderAPI_MakeEdge (aVL, aVF).Edge();
    }
    for (const TopoDS_Edge& anEdge : theRun) {
        aBuilder.Add (aWire, anEdge);
    }
    aBuilder.Add (aWire, aChord);
    return std::make_pair (aWire, aChord);
}

TopoDS_Edge AlgoSplitter_MultiPlanarHoleSewerHelper::FindEdgeIntersectingNewEdge (const TopoDS_Edge&             theChord,
                                                                                 const AlgoSplitter_EdgeVector& theEdges)
{
    double f = 0., l = 0.;
    const boost::intrusive_ptr<Geom_Curve> aChordCurve = AlgoSplitter_Helper::ExtractCurve (theChord, f, l);
    const Geom_Line* aChordLine = dynamic_cast<const Geom_Line*> (aChordCurve.get());
    // Without a straight chord no test is made, and the null edge reads as no crossing.
    if (!aChordLine) {
        return TopoDS_Edge();
    }
    const gp_Pnt aQ0 = BRep_Tool::Pnt (TopExp::FirstVertex (theChord, Standard_True));
    const gp_Pnt aQ1 = BRep_Tool::Pnt (TopExp::LastVertex (theChord, Standard_True));
    for (const TopoDS_Edge& anEdge : theEdges) {
        double fe = 0., le = 0.;
        const boost::intrusive_ptr<Geom_Curve> aCurve = AlgoSplitter_Helper::ExtractCurve (anEdge, fe, le);
        const Geom_Line* aLine = dynamic_cast<const Geom_Line*> (aCurve.get());
        // Curved edges are not tested against the chord.
        if (!aLine) {
            continue;
        }
        if (!AlgoSplitter_Helper::DoLinesCoincideInSpace (aLine->Lin(), aChordLine->Lin())) {
            TopoDS_Vertex aCommon;
            // Two different lines meet in at most one point, so if the edges share a vertex they
            // cannot cross anywhere else.
            if (TopExp::CommonVertex (anEdge, theChord, aCommon)) {
                continue;
            }
            if (DoCurvesIntersect (opencascade::handle<Geom_Curve> (aCurve.get()), opencascade::handle<Geom_Curve> (aChordCurve.get()),
                                   fe, le, f, l)) {
                return anEdge;
            }
            continue;
        }
        const gp_Pnt anO = aLine->Position().Location();
        const gp_Vec aD (aLine->Position().Direction());
        // On a common line the chord's ends are projected to the edge's parameters and the two
        // ranges compared. For an edge over 0 to 4, a chord over 3 to 9 overlaps it, while one
        // over 4 to 9 only touches it and is let through; p keeps rounding from turning a touch
        // into an overlap.
        const double t0 = aD.Dot (gp_Vec (anO, aQ0)), t1 = aD.Dot (gp_Vec (anO, aQ1));
        const double p = 1e-7 / 100.;
        if (std::max (t0, t1) > fe + p && std::min (t0, t1) < le - p) {
            return anEdge;
        }
    }
    return TopoDS_Edge();
}

bool DoCurvesIntersect (const opencascade::handle<Geom_Curve>& theFirst,
                        const opencascade::handle<Geom_Curve>& theSecond,
                        double theFirst1, double theLast1, double theFirst2, double theLast2)
{
    GeomAPI_ExtremaCurveCurve anExtrema (theFirst, theSecond, theFirst1, theLast1, theFirst2, theLast2);
    // The count must be checked first, because LowerDistance throws when there is no extremum.
    // Curves count as intersecting only when they come closer than 1e-9 within the given ranges.
    return anExtrema.NbExtrema() != 0 && anExtrema.LowerDistance() < 1e-9;
}

} // namespace internal
} // namespace velto
