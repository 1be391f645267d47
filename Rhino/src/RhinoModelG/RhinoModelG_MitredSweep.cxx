/*
 * Builds an extrusion whose two ends are cut by planes of any tilt. Build turns the wires into
 * B-spline curves, projects them along the sweep onto both planes, and spans a plane or a ruled
 * surface between the two images of each curve. Vertices and edges are made once and shared by the
 * neighbouring sides and the caps, so the faces join without sewing. The first wire is the outer
 * loop and later ones are holes; this order and each loop's direction decide which way the faces
 * point. The result is a solid when caps are asked for and all loops are closed, otherwise a
 * compound with one shell per loop.
 */
#include <RhinoModelG_MitredSweep.hxx>

#include <Base_Logger.hxx>

#include <BRepLib.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_Array2OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

//! An end plane and the projection onto it along the sweep.
struct RhinoModelG_MitredSweep_End
{
    gp_Pnt Origin;
    // May point either way along the sweep: the sign cancels in Offset, and Build turns the normal
    // outward for the cap.
    gp_Dir Normal;
    gp_Dir Sweep;

    //! How far along the sweep the point moves to reach the plane.
    double Offset (const gp_Pnt& theP) const
    {
        // Solves (P + t * Sweep - Origin) . Normal = 0 for t. With the origin at zero, a normal
        // along (1, 0, 1) and the sweep along Z, the point (2, 0, 0) gives -2 and lands on (2, 0,
        // -2). The divisor is zero for a plane along the sweep, so Build refuses such planes
        // before it calls this.
        return -gp_Vec (Origin, theP).Dot (gp_Vec (Normal)) / gp_Vec (Sweep).Dot (gp_Vec (Normal));
    }
    gp_Pnt Project (const gp_Pnt& theP) const { return theP.Translated (gp_Vec (Sweep) * Offset (theP)); }

    //! The curve's image on the plane: a projection along a direction is
    //! affine, so moving the poles (weights kept) maps the curve exactly.
    opencascade::handle<Geom_BSplineCurve> Project (const opencascade::handle<Geom_BSplineCurve>& theCurve) const
    {
        // Works on a copy because the same profile curve is projected onto both ends. The two
        // images therefore share degree, knots and weights, which Ruled depends on.
        opencascade::handle<Geom_BSplineCurve> aCopy = opencascade::handle<Geom_BSplineCurve>::DownCast (theCurve->Copy());
        for (int i = 1; i <= aCopy->NbPoles(); ++i) {
            aCopy->SetPole (i, Project (aCopy->Pole (i)));
        }
        return aCopy;
    }
};

//! One profile loop's edges as B-splines running the loop's way, its
//! edges on both ends and whether material lies left of it seen against
//! the sweep (an outer loop counter-clockwise, a hole clockwise).
struct RhinoModelG_MitredSweep_Loop
{
    std::vector<opencascade::handle<Geom_BSplineCurve>> Curves;
    // Ends[e][i] is the image of Curves[i] on end e. Build fills these lists while it makes the
    // sides and reads them again for the caps, so that both use the same edges.
    std::vector<TopoDS_Edge>                            Ends[2];
    bool                                                IsClosed    = false;
    bool                                                IsLeftSided = true;
};

//! Twice the signed area of the loop's points in the frame's plane.
double RhinoModelG_MitredSweep_Area (const RhinoModelG_MitredSweep_Loop& theLoop, const gp_Ax3& theFrame)
{
    std::vector<gp_XY> aPoints;
    for (const opencascade::handle<Geom_BSplineCurve>& c : theLoop.Curves) {
        // Eight samples per knot span let curved edges count with their bulge: a loop made of a
        // single closed curve would have no area from its end points alone.
        const int aSamples = 8 * std::max (1, c->NbKnots() - 1);
        // The last point of a curve is left out, as the next curve starts there.
        for (int i = 0; i < aSamples; ++i) {
            const gp_Vec v (theFrame.Location(), c->Value (c->FirstParameter() + (c->LastParameter() - c->FirstParameter()) * i / aSamples));
            aPoints.emplace_back (v.Dot (gp_Vec (theFrame.XDirection())), v.Dot (gp_Vec (theFrame.YDirection())));
        }
    }
    double anArea = 0.;
    for (size_t i = 0; i < aPoints.size(); ++i) {
        // The shoelace sum, with the last point joined to the first. A unit square run
        // counter-clockwise gives 2, clockwise -2; Build uses only the sign.
        anArea += aPoints[i] ^ aPoints[(i + 1) % aPoints.size()];
    }
    return anArea;
}

// The vertex sits on the start of one curve, and its tolerance must reach the end of the previous
// one. A gap of 0.01 gives 0.0101; without a gap the kernel's usual precision applies.
TopoDS_Vertex RhinoModelG_MitredSweep_Vertex (const gp_Pnt& theP, double theGap)
{
    BRep_Builder  aBuilder;
    TopoDS_Vertex aVertex;
    aBuilder.MakeVertex (aVertex, theP, std::max (Precision::Confusion(), 1.01 * theGap));
    return aVertex;
}

// The kernel expects the vertex at the curve's start forward and the one at its end reversed. Both
// may be the same vertex, as for a circle that closes on itself.
TopoDS_Edge RhinoModelG_MitredSweep_Edge (const opencascade::handle<Geom_Curve>& theCurve, const TopoDS_Vertex& theFirst,
                                         const TopoDS_Vertex& theLast)
{
    BRep_Builder aBuilder;
    TopoDS_Edge  anEdge;
    aBuilder.MakeEdge (anEdge, theCurve, Precision::Confusion());
    aBuilder.Add (anEdge, theFirst.Oriented (TopAbs_FORWARD));
    aBuilder.Add (anEdge, theLast.Oriented (TopAbs_REVERSED));
    return anEdge;
}

//! A straight segment of degree 1 over [0, 1]: the parameter of a ruled
//! side across the sweep.
opencascade::handle<Geom_BSplineCurve> RhinoModelG_MitredSweep_Segment (const gp_Pnt& theA, const gp_Pnt& theB)
{
    // Two poles and a degree of 1 need multiplicities 2 and 2, as 4 = 2 + 1 + 1. The range [0, 1]
    // equals the v range that Build gives its ruled surfaces.
    TColgp_Array1OfPnt      aPoles (1, 2);
    TColStd_Array1OfReal    aKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    aPoles (1) = theA;
    aPoles (2) = theB;
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    aMults (1) = aMults (2) = 2;
    return new Geom_BSplineCurve (aPoles, aKnots, aMults, 1);
}

// The direction has unit length, so the line's parameter is the distance from (theU, theV).
// Started at 0, it equals the surface parameter itself.
opencascade::handle<Geom2d_Line> RhinoModelG_MitredSweep_Line (double theU, double theV, bool isAlongU)
{
    return new Geom2d_Line (gp_Pnt2d (theU, theV), isAlongU ? gp_Dir2d (1., 0.) : gp_Dir2d (0., 1.));
}

} // namespace

// Spans a surface between two curves with u along them and v from theV0 on the first to theV1 on
// the second. Degree, knots, weights and periodicity are read from theStart alone, so theEnd must
// agree in them and in the number of poles, as two projections of one curve do.
opencascade::handle<Geom_BSplineSurface> RhinoModelG_MitredSweep::Ruled (const opencascade::handle<Geom_BSplineCurve>& theStart,
                                                                        const opencascade::handle<Geom_BSplineCurve>& theEnd,
                                                                        double theV0, double theV1)
{
    const int            n = theStart->NbPoles();
    TColgp_Array2OfPnt   aPoles (1, n, 1, 2);
    TColStd_Array2OfReal aWeights (1, n, 1, 2);
    for (int i = 1; i <= n; ++i) {
        aPoles (i, 1)   = theStart->Pole (i);
        aPoles (i, 2)   = theEnd->Pole (i);
        // Equal weights in both rows keep the lines across the surface straight and evenly
        // parametrised.
        aWeights (i, 1) = aWeights (i, 2) = theStart->Weight (i);
    }
    TColStd_Array1OfReal    aUKnots (1, theStart->NbKnots());
    TColStd_Array1OfInteger aUMults (1, theStart->NbKnots());
    theStart->Knots (aUKnots);
    theStart->Multiplicities (aUMults);
    TColStd_Array1OfReal    aVKnots (1, 2);
    TColStd_Array1OfInteger aVMults (1, 2);
    aVKnots (1) = theV0;
    aVKnots (2) = theV1;
    aVMults (1) = aVMults (2) = 2;
    return new Geom_BSplineSurface (aPoles, aWeights, aUKnots, aVKnots, aUMults, aVMults, theStart->Degree(), 1,
                                    theStart->IsPeriodic(), Standard_False);
}

// The sweep is the frame's main direction; the first end plane passes through the frame's origin
// and the second through the point theLength further along. A null shape comes back when a plane,
// an edge or a loop cannot be used.
TopoDS_Shape RhinoModelG_MitredSweep::Build (const std::vector<TopoDS_Wire>& theLoops, const gp_Ax3& theFrame, double theLength,
                                            const gp_Dir theNormals[2], bool theCapped)
{
    const gp_Dir                      aSweep = theFrame.Direction();
    const RhinoModelG_MitredSweep_End anEnds[2] = {
        {theFrame.Location(), theNormals[0], aSweep},
        {theFrame.Location().Translated (gp_Vec (aSweep) * theLength), theNormals[1], aSweep}};
    for (const RhinoModelG_MitredSweep_End& anEnd : anEnds) {
        // The value is the cosine between normal and sweep, as both are unit vectors. Near zero
        // the projection would throw points out to huge distances.
        if (std::abs (gp_Vec (anEnd.Normal).Dot (gp_Vec (aSweep))) < 1e-6) {
            VELTO_LOG_WARNING ("3dm file: an extrusion's end plane runs along its path");
            return TopoDS_Shape();
        }
    }

    std::vector<RhinoModelG_MitredSweep_Loop> aLoops;
    for (const TopoDS_Wire& aWire : theLoops) {
        RhinoModelG_MitredSweep_Loop aLoop;
        aLoop.IsClosed = aWire.Closed();
        // The explorer follows the connections between the edges, so the curves are collected in
        // the order in which the loop runs.
        for (BRepTools_WireExplorer anExp (aWire); anExp.More(); anExp.Next()) {
            TopLoc_Location                 aLocation;
            double                          f = 0., l = 0.;
            opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anExp.Current(), aLocation, f, l);
            if (aCurve.IsNull()) {
                return TopoDS_Shape();
            }
            if (!aLocation.IsIdentity()) {
                // The curve comes in the edge's own coordinates; without its location a moved edge
                // would be swept from the wrong place.
                aCurve = opencascade::handle<Geom_Curve>::DownCast (aCurve->Transformed (aLocation.Transformation()));
            }
            // An edge may use only a part of its curve, so the curve is cut to the edge's range
            // before it is converted.
            opencascade::handle<Geom_BSplineCurve> aSpline = GeomConvert::CurveToBSplineCurve (new Geom_TrimmedCurve (aCurve, f, l));
            if (aSpline.IsNull()) {
                return TopoDS_Shape();
            }
            // A reversed edge runs against its curve. Turning the curve makes each one end where
            // the next begins, which the corners and the area rely on.
            if (anExp.Orientation() == TopAbs_REVERSED) {
                aSpline->Reverse();
            }
            // Every side needs a length: the length across the sweep is
            // affine in the point, so it is positive over the profile when
            // it is at every pole.
            for (int i = 1; i <= aSpline->NbPoles(); ++i) {
                const gp_Pnt p = aSpline->Pole (i);
                if (!(theLength + anEnds[1].Offset (p) - anEnds[0].Offset (p) > Precision::Confusion())) {
                    VELTO_LOG_WARNING ("3dm file: an extrusion's end planes meet over its profile");
                    return TopoDS_Shape();
                }
            }
            aLoop.Curves.push_back (aSpline);
        }
        if (aLoop.Curves.empty()) {
            return TopoDS_Shape();
        }
        // empty() is true only for the first loop, so this must stay before the push_back. An
        // outer loop run counter-clockwise gives true == true and a clockwise hole false == false,
        // both left-sided; a counter-clockwise hole gives true == false and has its faces turned
        // round later.
        aLoop.IsLeftSided = (RhinoModelG_MitredSweep_Area (aLoop, theFrame) > 0.) == aLoops.empty();
        aLoops.push_back (aLoop);
    }

    BRep_Builder    aBuilder;
    TopoDS_Compound aSides;
    aBuilder.MakeCompound (aSides);
    std::vector<TopoDS_Face> aFaces;
    for (RhinoModelG_MitredSweep_Loop& aLoop : aLoops) {
        const size_t n       = aLoop.Curves.size();
        // A closed loop of 4 curves has 4 corners, an open one has 5.
        const size_t aJoints = aLoop.IsClosed ? n : n + 1;
        // The loop's corners on both ends, and the straight edges across.
        std::vector<opencascade::handle<Geom_BSplineCurve>> anImages[2];
        for (int e = 0; e < 2; ++e) {
            for (const opencascade::handle<Geom_BSplineCurve>& c : aLoop.Curves) {
                anImages[e].push_back (anEnds[e].Project (c));
            }
        }
        std::vector<TopoDS_Vertex> aCorners[2];
        for (int e = 0; e < 2; ++e) {
            for (size_t j = 0; j < aJoints; ++j) {
                // A corner where one curve ends and the next begins, within
                // the wire's tolerance of each other.
                const gp_Pnt p = j < n ? anImages[e][j]->StartPoint() : anImages[e][n - 1]->EndPoint();
                double       aGap = 0.;
                // The first corner of an open loop has no curve before it and so no gap. In a
                // closed loop j = 0 looks back to the last curve: (0 + 4 - 1) % 4 = 3.
                if (j < n && (j > 0 || aLoop.IsClosed)) {
                    aGap = p.Distance (anImages[e][(j + n - 1) % n]->EndPoint());
                }
                aCorners[e].push_back (RhinoModelG_MitredSweep_Vertex (p, aGap));
            }
            for (size_t i = 0; i < n; ++i) {
                aLoop.Ends[e].push_back (
                    RhinoModelG_MitredSweep_Edge (anImages[e][i], aCorners[e][i], aCorners[e][(i + 1) % aJoints]));
            }
        }
        std::vector<TopoDS_Edge> anAcross;
        // One edge per corner, running from the start plane to the end plane. The sides left and
        // right of the corner both refer to it, which is what joins them.
        for (size_t j = 0; j < aJoints; ++j) {
            const gp_Pnt a = BRep_Tool::Pnt (aCorners[0][j]), b = BRep_Tool::Pnt (aCorners[1][j]);
            anAcross.push_back (RhinoModelG_MitredSweep_Edge (RhinoModelG_MitredSweep_Segment (a, b), aCorners[0][j], aCorners[1][j]));
        }

        TopoDS_Shell aShell;
        aBuilder.MakeShell (aShell);
        for (size_t i = 0; i < n; ++i) {
            const opencascade::handle<Geom_BSplineCurve>& c      = anImages[0][i];
            const TopoDS_Edge&                            aStart = aLoop.Ends[0][i];
            const TopoDS_Edge&                            anEnd  = aLoop.Ends[1][i];
            const TopoDS_Edge&                            aLeft  = anAcross[i];
            const TopoDS_Edge&                            aRight = anAcross[(i + 1) % aJoints];
            TopoDS_Wire                                   aWire;
            aBuilder.MakeWire (aWire);
            // Round the side: along the start edge, up the right one, back along the end and down
            // the left. Seen with u along the loop and v along the sweep this is
            // counter-clockwise, so the natural normal is loop direction x sweep, which points out
            // of the material of a left-sided loop.
            aBuilder.Add (aWire, aStart.Oriented (TopAbs_FORWARD));
            aBuilder.Add (aWire, aRight.Oriented (TopAbs_FORWARD));
            aBuilder.Add (aWire, anEnd.Oriented (TopAbs_REVERSED));
            aBuilder.Add (aWire, aLeft.Oriented (TopAbs_REVERSED));
            aWire.Closed (Standard_True);
            TopoDS_Face aFace;
            if (c->Degree() == 1 && c->NbPoles() == 2) {
                // A straight edge sweeps a plane: along the edge, then
                // across to the end, counter-clockwise about its normal.
                const gp_Vec anAlong (c->StartPoint(), c->EndPoint());
                const gp_Ax3 anAxes (c->StartPoint(), gp_Dir (anAlong.Crossed (gp_Vec (aSweep))), gp_Dir (anAlong));
                aBuilder.MakeFace (aFace, new Geom_Plane (anAxes), Precision::Confusion());
                aBuilder.Add (aFace, aWire);
                // The edges carry only 3D curves so far; this adds their 2D curves on the plane of
                // the face.
                for (const TopoDS_Edge& anEdge : {aStart, aRight, anEnd, aLeft}) {
                    BRepLib::BuildPCurveForEdgeOnPlane (anEdge, aFace);
                }
            } else {
                const opencascade::handle<Geom_BSplineSurface> aSurface = Ruled (c, anImages[1][i], 0., 1.);
                const double                                   u0 = c->FirstParameter(), u1 = c->LastParameter();
                aBuilder.MakeFace (aFace, aSurface, Precision::Confusion());
                aBuilder.Add (aFace, aWire);
                // The surface takes its u knots from the curve, so a line from u = 0 has the same
                // parameter as the 3D edge: a curve over 2 to 5 runs from (2, 0) to (5, 0). The
                // end edge does the same at v = 1.
                aBuilder.UpdateEdge (aStart, RhinoModelG_MitredSweep_Line (0., 0., true), aFace, Precision::Confusion());
                aBuilder.UpdateEdge (anEnd, RhinoModelG_MitredSweep_Line (0., 1., true), aFace, Precision::Confusion());
                // A loop of one closed curve has a single corner, so left and right are one seam
                // edge. It needs both 2D curves in one call: the first, at u1, for its forward use
                // on the right, and the second, at u0, for its reversed use on the left.
                if (aLeft.IsSame (aRight)) {
                    aBuilder.UpdateEdge (aRight, RhinoModelG_MitredSweep_Line (u1, 0., false),
                                         RhinoModelG_MitredSweep_Line (u0, 0., false), aFace, Precision::Confusion());
                } else {
                    aBuilder.UpdateEdge (aRight, RhinoModelG_MitredSweep_Line (u1, 0., false), aFace, Precision::Confusion());
                    aBuilder.UpdateEdge (aLeft, RhinoModelG_MitredSweep_Line (u0, 0., false), aFace, Precision::Confusion());
                }
            }
            // In a loop that is not left-sided, loop direction x sweep points into the material,
            // so the face is turned to look outward.
            if (!aLoop.IsLeftSided) {
                aFace.Reverse();
            }
            aBuilder.Add (aShell, aFace);
            aFaces.push_back (aFace);
        }
        aBuilder.Add (aSides, aShell);
    }

    bool isCapped = theCapped;
    for (const RhinoModelG_MitredSweep_Loop& aLoop : aLoops) {
        // One open loop is enough to leave out both caps.
        isCapped = isCapped && aLoop.IsClosed;
    }
    if (!isCapped) {
        // Without caps the sides stay in their own shells, one for each loop.
        return aSides;
    }
    // The outward normal below compares two truths: a start normal that points along the sweep
    // gives true == false and is flipped, while the same normal on the end gives true == true and
    // is kept.
    for (int e = 0; e < 2; ++e) {
        // Each cap faces away from the body: the start against the sweep.
        const gp_Dir anOutward =
            (gp_Vec (anEnds[e].Normal).Dot (gp_Vec (aSweep)) > 0.) == (e == 1) ? anEnds[e].Normal : anEnds[e].Normal.Reversed();
        TopoDS_Face aCap;
        aBuilder.MakeFace (aCap, new Geom_Plane (gp_Pln (anEnds[e].Origin, anOutward)), Precision::Confusion());
        for (const RhinoModelG_MitredSweep_Loop& aLoop : aLoops) {
            TopoDS_Wire aWire;
            aBuilder.MakeWire (aWire);
            // The cap takes the very edges of the sides and not copies of them, so the finished
            // shell has no free edges between side and cap.
            for (const TopoDS_Edge& anEdge : aLoop.Ends[e]) {
                aBuilder.Add (aWire, anEdge.Oriented (TopAbs_FORWARD));
            }
            // The direction given to the wire next makes side and cap use each shared edge in
            // opposite senses. On a left-sided loop the side takes the start edge forward and the
            // start cap takes it reversed; at the end plane it is the other way round.
            aWire.Closed (Standard_True);
            // Seen along the outward normal a left-sided loop runs the
            // right way on the end cap and against it on the start cap.
            aBuilder.Add (aCap, (aLoop.IsLeftSided == (e == 1)) ? aWire : TopoDS::Wire (aWire.Reversed()));
            // Done after the wire is in the cap, once per edge, as the edges had no 2D curve on
            // this plane yet.
            for (const TopoDS_Edge& anEdge : aLoop.Ends[e]) {
                BRepLib::BuildPCurveForEdgeOnPlane (anEdge, aCap);
            }
        }
        aFaces.push_back (aCap);
    }
    // Collects sides and caps in one new shell; the shells made for each loop are not part of the
    // solid.
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (const TopoDS_Face& aFace : aFaces) {
        aBuilder.Add (aShell, aFace);
    }
    // The builder does not work out closedness by itself, so the flag is set here, where each loop
    // is closed and both caps are present.
    aShell.Closed (Standard_True);
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, aShell);
    return aSolid;
}

} // namespace internal
} // namespace velto
