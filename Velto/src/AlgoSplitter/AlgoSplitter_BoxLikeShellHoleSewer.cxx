/*
 * Closes an open box or wedge by building a fresh primitive of the same size and place, not by
 * adding a face to the old shell. ComputeFrame measures the shell from the face opposite the hole,
 * and both Sew methods turn that frame into a primitive whose Y axis is the height. The wedge also
 * needs the size of its far end, which it finds where the side edges meet the top plane. When
 * measuring fails, the hole's own shell is returned still open.
 */
#include <AlgoSplitter_BoxLikeShellHoleSewer.hxx>

#include <AlgoSplitter_Helper.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepGProp_Cinert.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeWedge.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_Plane.hxx>
#include <IntCurveSurface_HInter.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <vector>

namespace velto {
namespace internal {

namespace {

// With unit density the linear mass of an edge is its length; the reference point affects the
// moments only.
double AlgoSplitter_BoxEdgeLength (const TopoDS_Edge& theEdge)
{
    const BRepGProp_Cinert aProps (BRepAdaptor_Curve (theEdge), gp_Pnt (0., 0., 0.));
    return aProps.Mass();
}

//! Sizes at most 1e-7 make no primitive.
bool AlgoSplitter_BoxIsDegenerate (const AlgoSplitter_BoxLikeShellHoleSewer::BoxFrame& theFrame)
{
    return theFrame.FirstLength <= 1e-7 || theFrame.Height <= 1e-7 || theFrame.SecondLength <= 1e-7;
}

//! The X and Z sizes: a reversed frame lays X along the second edge.
void AlgoSplitter_BoxSizes (const AlgoSplitter_BoxLikeShellHoleSewer::BoxFrame& theFrame, double& theDX, double& theDZ)
{
    theDX = theFrame.IsReversed ? theFrame.SecondLength : theFrame.FirstLength;
    theDZ = theFrame.IsReversed ? theFrame.FirstLength : theFrame.SecondLength;
}

} // namespace

// Finds a corner of the base face and the two edges leaving it, then the height of the shell over
// that face. theFrame may be partly filled when the result is false.
bool AlgoSplitter_BoxLikeShellHoleSewer::ComputeFrame (const TopoDS_Shell& theShell, const TopoDS_Wire& theWire, BoxFrame& theFrame)
{
    TopTools_IndexedMapOfShape aWireEdges;
    TopExp::MapShapes (theWire, TopAbs_EDGE, aWireEdges);
    TopoDS_Face aBase;
    // The base is the first face without an edge on the hole's wire. The map compares edges
    // regardless of orientation, so an edge that runs the other way in the wire is still found.
    for (TopoDS_Iterator anIt (theShell); anIt.More() && aBase.IsNull(); anIt.Next()) {
        bool isOnWire = false;
        for (TopExp_Explorer anExp (anIt.Value(), TopAbs_EDGE); anExp.More() && !isOnWire; anExp.Next()) {
            isOnWire = aWireEdges.Contains (anExp.Current());
        }
        if (!isOnWire) {
            aBase = TopoDS::Face (anIt.Value());
        }
    }
    if (aBase.IsNull()) {
        return false;
    }
    const TopoDS_Wire anOuter = BRepTools::OuterWire (aBase);
    TopTools_IndexedMapOfShape aBaseEdges;
    TopExp::MapShapes (aBase, TopAbs_EDGE, aBaseEdges);
    int aFirstIndex = 0;
    for (int i = 1; i <= aBaseEdges.Extent() && aFirstIndex == 0; ++i) {
        if (AlgoSplitter_Helper::DoesShapeContainTheSameSubshape (anOuter, aBaseEdges (i))) {
            aFirstIndex = i;
        }
    }
    if (aFirstIndex == 0) {
        return false;
    }
    const TopoDS_Edge& aFirst = TopoDS::Edge (aBaseEdges (aFirstIndex));
    theFrame.FirstLength = AlgoSplitter_BoxEdgeLength (aFirst);
    TopoDS_Vertex aV1, aV2, aV3;
    // Ends are taken in the direction the edge is oriented. The next loop looks for the edge that
    // ends where this one starts, so aV1 is the shared corner, with aV2 and aV3 at the far ends of
    // the two sides.
    TopExp::Vertices (aFirst, aV1, aV2, Standard_True);
    for (int i = 2; i <= aBaseEdges.Extent() && aV3.IsNull(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (aBaseEdges (i));
        TopoDS_Vertex aStart, anEnd;
        TopExp::Vertices (anEdge, aStart, anEnd, Standard_True);
        if (anEnd.IsSame (aV1)) {
            aV3 = aStart;
            theFrame.SecondLength = AlgoSplitter_BoxEdgeLength (anEdge);
        }
    }
    const opencascade::handle<Geom_ElementarySurface> aSurface =
      opencascade::handle<Geom_ElementarySurface>::DownCast (BRep_Tool::Surface (aBase));
    if (aV3.IsNull() || aSurface.IsNull()) {
        return false;
    }
    gp_Dir aMain = aSurface->Position().Direction();
    // Turns the main direction against the normal of a forward face, so a shell whose faces look
    // outward lies on the positive side of its base.
    if (aBase.Orientation() == TopAbs_FORWARD) {
        aMain.Reverse();
    }
    // Only heights across the base face are read, which any frame with this
    // main direction gives.
    const gp_Ax3 aSystem (aSurface->Position().Location(), aMain);
    const Bnd_Box aBox = AlgoSplitter_Helper::GetPreferredCSLocalShapeBndBox (theShell, aSystem);
    double x1, y1, z1, x2, y2, z2;
    aBox.Get (x1, y1, z1, x2, y2, z2);
    theFrame.Height = std::abs (z2 - z1);
    // The box bounds include the gap, so a shell resting on its base can start slightly below
    // zero. From 0 to 5 with gap 1e-7, z1 is -1e-7, above the limit of -2e-7; a shell from -5 to 0
    // is reversed.
    theFrame.IsReversed = z1 < -1e-7 - aBox.GetGap();

    const gp_Pnt aP1 = BRep_Tool::Pnt (aV1), aP2 = BRep_Tool::Pnt (aV2), aP3 = BRep_Tool::Pnt (aV3);
    // Coinciding corners would make gp_Dir raise just below.
    if (aP1.Distance (aP2) <= gp::Resolution() || aP1.Distance (aP3) <= gp::Resolution()) {
        return false;
    }
    const gp_Dir aD1 (gp_Vec (aP1, aP2)), aD2 (gp_Vec (aP1, aP3));
    // Y is the main direction crossed with X, so exchanging the two sides flips it. That makes the
    // height run to the side where a reversed shell lies.
    const gp_Dir aFrameMain = theFrame.IsReversed ? aD1 : aD2;
    const gp_Dir aSecond = theFrame.IsReversed ? aD2 : aD1;
    // The double cross product keeps the part of aSecond that is square to the main direction. It
    // vanishes when both sides lie on one line, and then no frame exists.
    const gp_Vec aX = gp_Vec (aFrameMain).Crossed (gp_Vec (aSecond).Crossed (gp_Vec (aFrameMain)));
    if (aX.Magnitude() <= gp::Resolution()) {
        return false;
    }
    theFrame.Frame = gp_Ax2 (aP1, aFrameMain, gp_Dir (aX));
    return true;
}

TopoDS_Shell AlgoSplitter_BoxLikeShellHoleSewer::Sew (const AlgoSplitter_BoxHole& theHole)
{
    BoxFrame aFrame;
    if (!ComputeFrame (theHole.Shell(), theHole.Wire(), aFrame) || AlgoSplitter_BoxIsDegenerate (aFrame)) {
        return theHole.Shell();
    }
    double aDX = 0., aDZ = 0.;
    AlgoSplitter_BoxSizes (aFrame, aDX, aDZ);
    // For sides 4 and 2 and height 3 the sizes are 4, 3, 2, or 2, 3, 4 in a reversed frame, where
    // X follows the second side.
    TopoDS_Shell aShell = BRepPrimAPI_MakeBox (aFrame.Frame, aDX, aFrame.Height, aDZ).Shell();
    if (aFrame.IsReversed) {
        // The new box faces outward; reversing it restores the orientation of a shell that was
        // inside out.
        aShell.Reverse();
    }
    return aShell;
}

TopoDS_Shell AlgoSplitter_BoxLikeShellHoleSewer::Sew (const AlgoSplitter_WedgeHole& theHole)
{
    BoxFrame aFrame;
    // A degenerate wedge is left open like a degenerate box: the kernel's
    // wedge maker would raise.
    if (!ComputeFrame (theHole.Shell(), theHole.Wire(), aFrame) || AlgoSplitter_BoxIsDegenerate (aFrame)) {
        return theHole.Shell();
    }
    TopTools_IndexedMapOfShape aWireEdges;
    TopExp::MapShapes (theHole.Wire(), TopAbs_EDGE, aWireEdges);
    std::vector<opencascade::handle<Geom_Curve>> aSides;
    // Collects the edges that touch the wire without belonging to it. The explorer meets an edge
    // once for each face that uses it, so a curve can be stored twice, which does no harm to the
    // minimum and maximum taken later.
    for (TopExp_Explorer anExp (theHole.Shell(), TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        for (int i = 1; i <= aWireEdges.Extent(); ++i) {
            TopoDS_Vertex aCommon;
            if (TopExp::CommonVertex (anEdge, TopoDS::Edge (aWireEdges (i)), aCommon)) {
                double f = 0., l = 0.;
                const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, f, l);
                if (!aWireEdges.Contains (anEdge) && !aCurve.IsNull()) {
                    aSides.push_back (aCurve);
                }
                // One touching wire edge settles the matter; going on would store the curve again
                // for the next one.
                break;
            }
        }
    }
    const gp_Dir aY = aFrame.Frame.YDirection();
    // The plane square to Y at full height, where the far end of the wedge lies.
    const opencascade::handle<Geom_Plane> aTop =
      new Geom_Plane (gp_Ax3 (gp_Ax2 (aFrame.Frame.Location().Translated (gp_Vec (aY) * aFrame.Height), aY)));
    gp_Trsf aToLocal;
    // Brings global points into the frame, so that X and Z can be read directly as the wedge
    // maker's limits.
    aToLocal.SetTransformation (gp_Ax3 (aFrame.Frame));
    double aXMin = 0., aXMax = 0., aZMin = 0., aZMax = 0.;
    bool isFirst = true;
    for (const opencascade::handle<Geom_Curve>& aCurve : aSides) {
        IntCurveSurface_HInter anInter;
        // The curve goes in without the edge's range f to l, so a straight side that stops short
        // of the plane is extended until it meets it.
        anInter.Perform (new GeomAdaptor_Curve (aCurve), new GeomAdaptor_Surface (aTop));
        if (!anInter.IsDone() || anInter.NbPoints() == 0) {
            continue;
        }
        const gp_Pnt aLocal = anInter.Point (1).Pnt().Transformed (aToLocal);
        // The first point sets all four limits. Starting from the zeros instead would pull them
        // in: points with X from 1 to 3 would give 0 to 3.
        if (isFirst) {
            aXMin = aXMax = aLocal.X();
            aZMin = aZMax = aLocal.Z();
            isFirst = false;
            continue;
        }
        aXMin = aLocal.X() < aXMin ? aLocal.X() : aXMin;
        aXMax = aLocal.X() >= aXMax ? aLocal.X() : aXMax;
        aZMin = aLocal.Z() < aZMin ? aLocal.Z() : aZMin;
        aZMax = aLocal.Z() >= aZMax ? aLocal.Z() : aZMax;
    }
    if (isFirst) {
        return theHole.Shell(); // no side edge reaches the top: nothing to measure
    }
    double aDX = 0., aDZ = 0.;
    AlgoSplitter_BoxSizes (aFrame, aDX, aDZ);
    // The base measures aDX by aDZ at Y = 0 and the limits bound the rectangle at full height.
    // Hits at X 1 and 3 and Z 0.5 and 1.5 make a far end of 2 by 1.
    return BRepPrimAPI_MakeWedge (aFrame.Frame, aDX, aFrame.Height, aDZ, aXMin, aZMin, aXMax, aZMax).Shell();
}

} // namespace internal
} // namespace velto
