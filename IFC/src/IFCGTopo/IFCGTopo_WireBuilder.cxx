/*
 * Turns the contours of a profile into wires and planar faces, and pairs of vertices into straight
 * edges. A contour first has its arcs joined to their neighbours, then becomes a chain of edges
 * that share vertices; the outer chain bounds a face, and the inner ones are added to it as holes.
 * Straight-sided wires are oriented from the sign of their area, others by the kernel's own inside
 * test. Failure on the way to a wire or face is mostly answered with a null shape, whereas a
 * segment that cannot be built throws.
 */
#include <IFCGTopo_WireBuilder.hxx>

#include <IFCGTopo_Helper.hxx>

#include <Algo_Edge.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <Precision.hxx>
#include <StdFail_NotDone.hxx>
#include <ElCLib.hxx>
#include <gp.hxx>
#include <gp_Lin.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace IFCGTopo_WireBuilderLocal {

// The widest gap between a contour's start and its end at which it still counts as closed: at 5e-8
// both ends share one vertex, at 2e-7 the wire stays open with a vertex at each end.
const double THE_CLOSING_DISTANCE = 1.0e-7;

//! The circle under theCurve, a trimmed circle (also reversed); null for
//! any other curve.
opencascade::handle<Geom_Circle> CircleOf (const opencascade::handle<Geom_Curve>& theCurve)
{
    // A circle that is not trimmed gives null as well, so JoinedArcs leaves it as it is and treats
    // it as a neighbour of another kind.
    const auto aTrimmed = opencascade::handle<Geom_TrimmedCurve>::DownCast (theCurve);
    return aTrimmed.IsNull() ? opencascade::handle<Geom_Circle>() : opencascade::handle<Geom_Circle>::DownCast (aTrimmed->BasisCurve());
}

//! theCurves with each arc of a circle that meets a curve of another kind
//! a little apart (as the angles of its trims, written to fewer digits
//! than the points, put its ends beside the polylines' corners) replaced by
//! the arc through those corners and its own middle. The joints are then
//! exact: vertices widened to the gaps left the prisms of such profiles
//! failing the kernel's check, and their cuts failing.
IFCGGeom_Profile::Contour JoinedArcs (const IFCGGeom_Profile::Contour& theCurves)
{
    IFCGGeom_Profile::Contour aCurves (theCurves);
    const size_t              n = aCurves.size();
    for (size_t i = 0; i < n; ++i) {
        const opencascade::handle<Geom_Curve>& anArc = theCurves[i];
        if (CircleOf (anArc).IsNull()) {
            continue;
        }
        // For a full turn both ends coincide, so the bound below is about zero and the curve is in
        // effect left alone.
        const gp_Pnt aFirst = anArc->Value (anArc->FirstParameter()), aLast = anArc->Value (anArc->LastParameter());
        // Only a hair apart, a thousandth of the arc's chord: farther, the
        // corner is not the arc's end and the gap is the file's (the ends
        // of an open contour are no joint either).
        const double aBound = 1e-3 * aFirst.Distance (aLast);
        // The point an arc's end should move to: the neighbour's facing end if that is within the
        // bound, else the arc's own end. With a chord of 2 the bound is 0.002. Between two arcs
        // neither moves, since there is no fixed corner to move to.
        auto aJoint = [&] (const opencascade::handle<Geom_Curve>& theNeighbour, bool theIsAfter, const gp_Pnt& theEnd) {
            if (!CircleOf (theNeighbour).IsNull()) {
                return theEnd;
            }
            const gp_Pnt aCorner = theNeighbour->Value (theIsAfter ? theNeighbour->FirstParameter() : theNeighbour->LastParameter());
            return aCorner.Distance (theEnd) <= aBound ? aCorner : theEnd;
        };
        // Adding n before subtracting keeps the unsigned index from wrapping below zero: with four
        // curves, the one before curve 0 is (0 + 4 - 1) % 4 = 3.
        const gp_Pnt aStart = aJoint (theCurves[(i + n - 1) % n], false, aFirst);
        const gp_Pnt anEnd = aJoint (theCurves[(i + 1) % n], true, aLast);
        // An arc that already meets both corners keeps its own curve and parameters; one displaced
        // end is enough to have it rebuilt.
        if (aStart.Distance (aFirst) <= Precision::Confusion() && anEnd.Distance (aLast) <= Precision::Confusion()) {
            continue;
        }
        // The middle point fixes the side the arc bulges to and whether it is the long or the
        // short way round, which two ends alone would leave open. If no circle passes through the
        // three points, the original arc stays and the vertex tolerance has to cover the gap.
        const gp_Pnt       aMiddle = anArc->Value (0.5 * (anArc->FirstParameter() + anArc->LastParameter()));
        GC_MakeArcOfCircle aMaker (aStart, aMiddle, anEnd);
        if (aMaker.IsDone()) {
            aCurves[i] = aMaker.Value();
        }
    }
    return aCurves;
}

} // namespace IFCGTopo_WireBuilderLocal

// The curves must come in order, each running from its start towards the next one's start, as
// nothing here sorts or reverses them. Each end vertex is reused as the next edge's start, which
// is what connects the edges. An empty contour or a single failed edge gives a null wire.
TopoDS_Wire IFCGTopo_WireBuilder::MakeWireFromCompositeCurve (const IFCGGeom_Profile::Contour& theProfileCurves)
{
    if (theProfileCurves.empty()) {
        return TopoDS_Wire();
    }
    const IFCGGeom_Profile::Contour theCurves = IFCGTopo_WireBuilderLocal::JoinedArcs (theProfileCurves);
    BRep_Builder aBuilder;
    TopoDS_Wire  aWire;
    aBuilder.MakeWire (aWire);
    const gp_Pnt aFirst = theCurves.front()->Value (theCurves.front()->FirstParameter());
    const gp_Pnt aLast = theCurves.back()->Value (theCurves.back()->LastParameter());
    const bool   isClosed = aFirst.Distance (aLast) <= IFCGTopo_WireBuilderLocal::THE_CLOSING_DISTANCE;
    const TopoDS_Vertex aFirstVertex = MakeVertex (aFirst);
    TopoDS_Vertex aStart = aFirstVertex;
    for (size_t i = 0; i < theCurves.size(); ++i) {
        const opencascade::handle<Geom_Curve>& aCurve = theCurves[i];
        const bool   isLastCurve = i + 1 == theCurves.size();
        const gp_Pnt anEndPoint = aCurve->Value (aCurve->LastParameter());
        TopoDS_Vertex anEnd;
        if (!isLastCurve || !isClosed) {
            anEnd = MakeVertex (anEndPoint);
            if (!isLastCurve) {
                const opencascade::handle<Geom_Curve>& aNext = theCurves[i + 1];
                // The vertex sits at this curve's end, so its tolerance must reach the next
                // curve's start for both edges to hold it. The update only ever widens: a gap of
                // 1e-5 raises the tolerance to that, one of 1e-9 leaves it at
                // Precision::Confusion().
                aBuilder.UpdateVertex (anEnd, anEndPoint.Distance (aNext->Value (aNext->FirstParameter())));
            }
        } else {
            // The closing edge ends on the very vertex the first began with; a second vertex at
            // the same point would leave the wire open topologically. A contour of one closed
            // curve thus gets an edge with the same vertex at both ends.
            anEnd = aFirstVertex;
            aBuilder.UpdateVertex (anEnd, aFirst.Distance (anEndPoint));
        }
        const TopoDS_Edge anEdge = Algo_Edge::MakeEdge (aCurve, aStart, anEnd);
        if (anEdge.IsNull()) {
            return TopoDS_Wire();
        }
        aBuilder.Add (aWire, anEdge);
        aStart = anEnd;
    }
    if (isClosed) {
        // The builder does not derive this flag from the edges, so it is set by hand.
        aWire.Closed (true);
    }
    return aWire;
}

// Only a wire made wholly of edges on untrimmed lines takes the short way by area. Anything else,
// or a polygon whose turn cannot be told, goes to the kernel's inside test.
TopoDS_Face IFCGTopo_WireBuilder::FaceInside (const gp_Pln& thePlane, const TopoDS_Wire& theWire)
{
    bool isPolygon = true;
    for (TopoDS_Iterator anIt (theWire); anIt.More() && isPolygon; anIt.Next()) {
        double aFirst = 0., aLast = 0.;
        isPolygon = anIt.Value().ShapeType() == TopAbs_EDGE;
        if (isPolygon) {
            const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (TopoDS::Edge (anIt.Value()), aFirst, aLast);
            isPolygon = !aCurve.IsNull() && aCurve->DynamicType() == STANDARD_TYPE (Geom_Line);
        }
    }
    // The turn in the plane's own parameters, whatever the handedness of
    // its system.
    const gp_Ax3& aSystem = thePlane.Position();
    const int aTurn = isPolygon ? TurnAbout (theWire, aSystem.XDirection().Crossed (aSystem.YDirection())) : 0;
    // The inside test reverses the wire of a face that would hold the
    // point at infinity.
    const BRepBuilderAPI_MakeFace aMaker = aTurn == 0 ? BRepBuilderAPI_MakeFace (thePlane, theWire, true)
                                                      : BRepBuilderAPI_MakeFace (thePlane, aTurn > 0 ? theWire : TopoDS::Wire (theWire.Reversed()), false);
    return aMaker.IsDone() ? aMaker.Face() : TopoDS_Face();
}

TopoDS_Face IFCGTopo_WireBuilder::MakeSweepFaceFromProfile (const IFCGGeom_Profile& theProfile)
{
    const TopoDS_Wire anOuter = MakeWireFromCompositeCurve (theProfile.OuterContour());
    if (anOuter.IsNull()) {
        return TopoDS_Face();
    }
    // The default plane is the XY plane through the origin, so the profile's curves are expected
    // to lie there.
    TopoDS_Face aFace = FaceInside (gp_Pln(), anOuter);
    if (aFace.IsNull()) {
        return TopoDS_Face();
    }
    BRep_Builder aBuilder;
    for (const IFCGGeom_Profile::Contour& aContour : theProfile.InnerContours()) {
        const TopoDS_Wire anInner = MakeWireFromCompositeCurve (aContour);
        if (anInner.IsNull()) {
            return TopoDS_Face();
        }
        // Holes are added whichever way they run; FixOrientation below turns them against the
        // outer wire, so it must come after the last one.
        aBuilder.Add (aFace, anInner);
    }
    ShapeFix_Face aFixer (aFace);
    aFixer.FixOrientation();
    return aFixer.Face();
}

// Edges are put in order first, because connecting joins each edge to the one that follows it.
// With theClosed, the last is joined to the first too.
TopoDS_Wire IFCGTopo_WireBuilder::ConnectWire (const TopoDS_Wire& theWire, bool theClosed)
{
    opencascade::handle<ShapeFix_Wire> aFixer = new ShapeFix_Wire();
    aFixer->ClosedWireMode() = theClosed;
    aFixer->Load (theWire);
    aFixer->FixReorder();
    aFixer->FixConnected (-1.0);
    return aFixer->WireData()->Wire();
}

TopoDS_Vertex IFCGTopo_WireBuilder::MakeVertex (const gp_Pnt& thePoint)
{
    TopoDS_Vertex aVertex;
    BRep_Builder().MakeVertex (aVertex, thePoint, Precision::Confusion());
    return aVertex;
}

// Sums the cross products of each edge's ends seen from the first vertex, which gives twice the
// enclosed area along the normal. A unit square run counterclockwise gives 0 + 1 + 1 + 0 = 2,
// hence 1; run the other way it gives -1. Edges count as their chords, so the answer is meant for
// closed, straight-sided wires.
int IFCGTopo_WireBuilder::TurnAbout (const TopoDS_Wire& theWire, const gp_Dir& theNormal)
{
    gp_XYZ aSum (0., 0., 0.);
    double aLength = 0.;
    bool   isFirst = true;
    gp_XYZ anOrigin;
    // Both flags compose the wire's orientation and location into its edges, so a reversed wire
    // yields the opposite turn.
    for (TopoDS_Iterator anIt (theWire, true, true); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_EDGE) {
            return 0;
        }
        const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
        const TopoDS_Vertex aFirst = TopExp::FirstVertex (anEdge, true);
        const TopoDS_Vertex aLast = TopExp::LastVertex (anEdge, true);
        if (aFirst.IsNull() || aLast.IsNull()) {
            return 0;
        }
        const gp_XYZ p = BRep_Tool::Pnt (aFirst).XYZ(), q = BRep_Tool::Pnt (aLast).XYZ();
        if (isFirst) {
            anOrigin = p;
            isFirst = false;
        }
        aSum += (p - anOrigin).Crossed (q - anOrigin);
        aLength += (q - p).Modulus();
    }
    const double anArea = aSum.Dot (theNormal.XYZ());
    // The area is weighed against the squared length, so the test does not depend on the model's
    // size: for the unit square, 2 against 1.6e-5. Written as a negation, it also answers 0 for a
    // NaN and for a wire of no length.
    if (!(std::abs (anArea) > 1.e-6 * aLength * aLength)) {
        return 0;
    }
    return anArea > 0. ? 1 : -1;
}

// Throws unless a straight edge can join the two vertices; it builds nothing.
void IFCGTopo_WireBuilder::CheckSegment (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
{
    const gp_Pnt aFirst = BRep_Tool::Pnt (theFirst);
    const gp_Pnt aLast = BRep_Tool::Pnt (theLast);
    const double aLength = aFirst.Distance (aLast);
    // Must precede the line below, whose direction cannot be formed from coincident points.
    if (aLength <= gp::Resolution()) {
        throw StdFail_NotDone ("BRep_API: command not done");
    }
    // The end as the line of the edge evaluates it.
    const gp_Pnt anEnd = ElCLib::LineValue (aLength, gp_Lin (aFirst, gp_Vec (aFirst, aLast)).Position());
    const double aTolerance = Precision::Confusion();
    // A line whose ends meet is closed, and two vertices cannot bound it.
    if (aFirst.Distance (anEnd) <= aTolerance || anEnd.Distance (aLast) > std::max (aTolerance, BRep_Tool::Tolerance (theLast))) {
        throw StdFail_NotDone ("BRep_API: command not done");
    }
}

// The edge has no vertices until BoundSegment adds them, and the points must be distinct, as
// CheckSegment ensures.
TopoDS_Edge IFCGTopo_WireBuilder::MakeBareSegment (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
{
    const gp_Pnt aFirst = BRep_Tool::Pnt (theFirst);
    const gp_Pnt aLast = BRep_Tool::Pnt (theLast);
    const opencascade::handle<Geom_Line> aLine = new Geom_Line (gp_Lin (aFirst, gp_Vec (aFirst, aLast)));
    BRep_Builder aBuilder;
    TopoDS_Edge  anEdge;
    aBuilder.MakeEdge (anEdge, aLine, Precision::Confusion());
    // A line's parameter is the distance from its origin, so points 3 and 4 apart along two axes
    // give the range 0 to 5.
    aBuilder.Range (anEdge, 0., aFirst.Distance (aLast));
    return anEdge;
}

// The orientations mark which vertex starts the edge and which ends it, whatever orientation they
// arrive with. They must be passed in the same order as to MakeBareSegment, or the ends contradict
// the range.
void IFCGTopo_WireBuilder::BoundSegment (TopoDS_Edge& theEdge, const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
{
    BRep_Builder aBuilder;
    aBuilder.Add (theEdge, theFirst.Oriented (TopAbs_FORWARD));
    aBuilder.Add (theEdge, theLast.Oriented (TopAbs_REVERSED));
}

TopoDS_Edge IFCGTopo_WireBuilder::MakeSegment (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
{
    CheckSegment (theFirst, theLast);
    TopoDS_Edge anEdge = MakeBareSegment (theFirst, theLast);
    BoundSegment (anEdge, theFirst, theLast);
    return anEdge;
}

} // namespace internal
} // namespace velto
