#include <RhinoModelG_ShapeBuilder.hxx>

#include <RhinoModelG_MitredSweep.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <BSplCLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeExtend.hxx>
#include <ShapeFix_Face.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace velto {
namespace internal {

namespace {

double RhinoModelG_ShapeBuilder_Tolerance (double theValue, double theScale)
{
    const double aTolerance = theValue * theScale;
    return std::isfinite (aTolerance) && aTolerance > Precision::Confusion() ? aTolerance : Precision::Confusion();
}

template <class T>
bool RhinoModelG_ShapeBuilder_InRange (int theIndex, const std::vector<T>& theList)
{
    return theIndex >= 0 && static_cast<size_t> (theIndex) < theList.size();
}

//! One pcurve of an edge on a face: the curve along the edge, its range
//! and the edge's orientation in the face.
struct RhinoModelG_ShapeBuilder_PCurve
{
    opencascade::handle<Geom2d_Curve> Curve;
    double                            First = 0., Last = 0.;
    TopAbs_Orientation                Orientation = TopAbs_FORWARD;
};

//! Whether the poles theFirst to theLast (inclusive) of theCurve coincide:
//! the spans they alone control stand still.
bool RhinoModelG_ShapeBuilder_IsStill (const Geom2d_BSplineCurve& theCurve, int theFirst, int theLast)
{
    for (int i = theFirst + 1; i <= theLast; ++i) {
        if (theCurve.Pole (i).Distance (theCurve.Pole (theFirst)) > Precision::PConfusion()) {
            return false;
        }
    }
    return true;
}

//! theCurve without the spans over which it stands still, each later span
//! moved back by the time they took; theCurve itself when it has none, or
//! nothing else. A trim need not share its edge's parameters in a 3dm file,
//! and such a span (a polyline's zero-length segment) is where they part
//! most: the edge moves on while the trim waits. The kernel's same-parameter
//! repair, bending the trim onto the edge's parameters, can run off across
//! such a span (a plane's trim went 1e10 away between its check points, the
//! face's area with it); without it a straight trim runs as its edge does.
//! Interior spans are taken out of polylines only; of other curves, the
//! first and last.
opencascade::handle<Geom2d_BSplineCurve> RhinoModelG_ShapeBuilder_WithoutStops (const opencascade::handle<Geom2d_BSplineCurve>& theCurve)
{
    const int aDegree = theCurve->Degree();
    const int aNbPoles = theCurve->NbPoles();
    if (theCurve->IsPeriodic() || aNbPoles <= aDegree + 1) {
        return theCurve;
    }
    bool isPolyline = aDegree == 1;
    for (int k = 2; isPolyline && k < theCurve->NbKnots(); ++k) {
        isPolyline = theCurve->Multiplicity (k) == 1;
    }
    if (isPolyline) {
        // Pole i lies at knot i; a pole on its predecessor ends a still span.
        std::vector<int>    aKept { 1 };
        std::vector<double> aKnots { theCurve->Knot (1) };
        double              aShift = 0.;
        for (int i = 2; i <= aNbPoles; ++i) {
            if (theCurve->Pole (i).Distance (theCurve->Pole (aKept.back())) <= Precision::PConfusion()) {
                aShift += theCurve->Knot (i) - theCurve->Knot (i - 1);
                continue;
            }
            aKept.push_back (i);
            aKnots.push_back (theCurve->Knot (i) - aShift);
        }
        if (aKept.size() == static_cast<size_t> (aNbPoles) || aKept.size() < 2) {
            return theCurve;
        }
        const int            aNb = static_cast<int> (aKept.size());
        TColgp_Array1OfPnt2d aPoles (1, aNb);
        TColStd_Array1OfReal aWeights (1, aNb), aNewKnots (1, aNb);
        TColStd_Array1OfInteger aMults (1, aNb);
        for (int i = 1; i <= aNb; ++i) {
            aPoles (i)    = theCurve->Pole (aKept[i - 1]);
            aWeights (i)  = theCurve->Weight (aKept[i - 1]);
            aNewKnots (i) = aKnots[static_cast<size_t> (i - 1)];
            aMults (i)    = (i == 1 || i == aNb) ? 2 : 1;
        }
        try {
            return theCurve->IsRational() ? new Geom2d_BSplineCurve (aPoles, aWeights, aNewKnots, aMults, 1)
                                          : new Geom2d_BSplineCurve (aPoles, aNewKnots, aMults, 1);
        } catch (const Standard_Failure&) {
        }
        return theCurve;
    }
    // The first span is the poles' 1 to degree + 1 alone where the first
    // inner knot is simple; so is the last.
    const int aNbKnots = theCurve->NbKnots();
    double    aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
    if (aNbKnots > 2 && theCurve->Multiplicity (2) == 1 && RhinoModelG_ShapeBuilder_IsStill (*theCurve, 1, aDegree + 1)) {
        aFirst = theCurve->Knot (2);
    }
    if (aNbKnots > 2 && theCurve->Multiplicity (aNbKnots - 1) == 1
        && RhinoModelG_ShapeBuilder_IsStill (*theCurve, aNbPoles - aDegree, aNbPoles)) {
        aLast = theCurve->Knot (aNbKnots - 1);
    }
    if (!(aLast > aFirst) || (aFirst == theCurve->FirstParameter() && aLast == theCurve->LastParameter())) {
        return theCurve;
    }
    try {
        const opencascade::handle<Geom2d_BSplineCurve> aCut = opencascade::handle<Geom2d_BSplineCurve>::DownCast (theCurve->Copy());
        aCut->Segment (aFirst, aLast);
        return aCut;
    } catch (const Standard_Failure&) {
    }
    return theCurve;
}

//! The B-spline pcurve cut to [theFirst, theLast], without the spans over
//! which it stands still, and parametrised over [theF, theL]; null when it
//! is no B-spline or cannot be cut.
opencascade::handle<Geom2d_Curve> RhinoModelG_ShapeBuilder_Fit (const opencascade::handle<Geom2d_Curve>& theCurve,
                                                               double theFirst, double theLast, double theF, double theL)
{
    const opencascade::handle<Geom2d_BSplineCurve> aSource = opencascade::handle<Geom2d_BSplineCurve>::DownCast (theCurve);
    if (aSource.IsNull() || !(theL > theF) || !(theLast > theFirst)) {
        return nullptr;
    }
    try {
        opencascade::handle<Geom2d_BSplineCurve> aCopy = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aSource->Copy());
        const double anEps = Precision::PConfusion();
        if (theFirst > aCopy->FirstParameter() + anEps || theLast < aCopy->LastParameter() - anEps) {
            aCopy->Segment (std::max (theFirst, aCopy->FirstParameter()), std::min (theLast, aCopy->LastParameter()));
        }
        aCopy = RhinoModelG_ShapeBuilder_WithoutStops (aCopy);
        TColStd_Array1OfReal aKnots (1, aCopy->NbKnots());
        aCopy->Knots (aKnots);
        BSplCLib::Reparametrize (theF, theL, aKnots);
        aCopy->SetKnots (aKnots);
        return aCopy;
    } catch (const Standard_Failure&) {
    }
    return nullptr;
}

//! The sides of a swept profile as B-spline surfaces. The sweep makes a
//! surface of linear extrusion over each curved profile edge, and the
//! kernel's mass properties integrate such a surface across the kinks of a
//! B-spline with repeated inner knots (a rational circle) as if it were
//! smooth: a capped circle came out 3.6 % too large. The same surface as a
//! B-spline (the curve's poles and weights, degree 1 along the sweep, the
//! same parameters) is exact and measures right; the faces are changed in
//! place, their edges' parameter-space curves carried over unchanged.
void RhinoModelG_ShapeBuilder_SplineSides (const TopoDS_Shape& theShape)
{
    BRep_Builder               aBuilder;
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const TopoDS_Face&                                aFace = TopoDS::Face (aFaces (i));
        TopLoc_Location                                   aLocation;
        const opencascade::handle<Geom_Surface>&          aSurface = BRep_Tool::Surface (aFace, aLocation);
        const opencascade::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion =
            opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (aSurface);
        if (anExtrusion.IsNull()) {
            continue;
        }
        opencascade::handle<Geom_Curve> aBasis = anExtrusion->BasisCurve();
        while (aBasis->IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) {
            aBasis = opencascade::handle<Geom_TrimmedCurve>::DownCast (aBasis)->BasisCurve();
        }
        const opencascade::handle<Geom_BSplineCurve> aCurve = opencascade::handle<Geom_BSplineCurve>::DownCast (aBasis);
        if (aCurve.IsNull()) {
            continue;
        }
        double u0 = 0., u1 = 0., v0 = 0., v1 = 0.;
        BRepTools::UVBounds (aFace, u0, u1, v0, v1);
        if (!(v1 > v0)) {
            continue;
        }
        const gp_Vec                                   aDirection (anExtrusion->Direction());
        const opencascade::handle<Geom_BSplineSurface> aSpline = RhinoModelG_MitredSweep::Ruled (
            opencascade::handle<Geom_BSplineCurve>::DownCast (aCurve->Translated (aDirection * v0)),
            opencascade::handle<Geom_BSplineCurve>::DownCast (aCurve->Translated (aDirection * v1)), v0, v1);

        // Each edge's curves on the old surface, then the same on the new.
        struct Curves
        {
            TopoDS_Edge                       Edge;
            opencascade::handle<Geom2d_Curve> Forward, Reversed;
            double                            First = 0., Last = 0., Tolerance = 0.;
        };
        std::vector<Curves>        aList;
        TopTools_IndexedMapOfShape anEdges;
        TopExp::MapShapes (aFace, TopAbs_EDGE, anEdges);
        for (int k = 1; k <= anEdges.Extent(); ++k) {
            Curves c;
            c.Edge      = TopoDS::Edge (anEdges (k));
            c.Tolerance = BRep_Tool::Tolerance (c.Edge);
            const TopoDS_Edge aForward = TopoDS::Edge (c.Edge.Oriented (TopAbs_FORWARD));
            c.Forward = BRep_Tool::CurveOnSurface (aForward, aFace, c.First, c.Last);
            if (BRep_Tool::IsClosed (aForward, aFace)) {
                double f = 0., l = 0.;
                c.Reversed = BRep_Tool::CurveOnSurface (TopoDS::Edge (c.Edge.Oriented (TopAbs_REVERSED)), aFace, f, l);
            }
            if (c.Forward.IsNull()) {
                return;
            }
            aList.push_back (c);
        }
        const TopLoc_Location aWhole = aFace.Location() * aLocation;
        aBuilder.UpdateFace (aFace, aSpline, aLocation, BRep_Tool::Tolerance (aFace));
        for (const Curves& c : aList) {
            aBuilder.UpdateEdge (c.Edge, opencascade::handle<Geom2d_Curve>(), aSurface, aWhole, c.Tolerance);
            if (c.Reversed.IsNull()) {
                aBuilder.UpdateEdge (c.Edge, c.Forward, aFace, c.Tolerance);
            } else {
                aBuilder.UpdateEdge (c.Edge, c.Forward, c.Reversed, aFace, c.Tolerance);
            }
            aBuilder.Range (c.Edge, aFace, c.First, c.Last);
        }
    }
}

//! Rhino ties an edge's trims to its curve by distance only, each curve
//! run its own way: a circle written as a rational B-spline runs other than
//! the trims along it, which still run as the circle did. Such an edge comes
//! unflagged as same-parameter, and healing then fits its trims to the
//! curve's run anew, within the edge's tolerance: the trims move (by up to a
//! tenth of the gap between trim and edge), and the face's area with them
//! (by 3.8e-5 of a face of a Fusion part). Where the trims are within the
//! edge's tolerance of its curve at the same parameters already (what the
//! flag means), the edge is flagged here and they stay as the file gives them;
//! the others are left to healing.
void RhinoModelG_ShapeBuilder_KeepTrims (const std::vector<TopoDS_Edge>& theEdges)
{
    BRep_Builder aBuilder;
    for (const TopoDS_Edge& anEdge : theEdges) {
        if (anEdge.IsNull() || BRep_Tool::SameParameter (anEdge) || !BRep_Tool::SameRange (anEdge) || BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        double aFirst = 0., aLast = 0.;
        if (BRep_Tool::Curve (anEdge, aFirst, aLast).IsNull()) {
            continue;
        }
        // An edge of no face's trims (its faces lost) has nothing to keep.
        opencascade::handle<Geom2d_Curve> aPCurve;
        opencascade::handle<Geom_Surface> aSurface;
        TopLoc_Location                   aLocation;
        BRep_Tool::CurveOnSurface (anEdge, aPCurve, aSurface, aLocation, aFirst, aLast);
        if (aPCurve.IsNull()) {
            continue;
        }
        aBuilder.SameParameter (anEdge, Standard_True);
        double             aDeviation = 0.;
        ShapeAnalysis_Edge anAnalysis;
        anAnalysis.CheckSameParameter (anEdge, aDeviation);
        if (anAnalysis.Status (ShapeExtend_FAIL) || !(aDeviation <= BRep_Tool::Tolerance (anEdge))) {
            aBuilder.SameParameter (anEdge, Standard_False);
        }
    }
}

} // namespace

RhinoModelG_ShapeBuilder::RhinoModelG_ShapeBuilder (const RhinoModelG_GeomConverter& theConverter, bool theReadPCurves)
    : myConverter (theConverter), myReadPCurves (theReadPCurves)
{}

TopoDS_Shape RhinoModelG_ShapeBuilder::Brep (const RhinoBase_Brep& b, Lost& theLost, std::vector<TopoDS_Face>* theFaces) const
{
    theLost = Lost();
    if (theFaces) {
        theFaces->assign (b.faces.size(), TopoDS_Face());
    }
    const double k = myConverter.Scale();
    BRep_Builder aBuilder;

    std::vector<RhinoModelG_GeomConverter::Curve2d> aCurves2d (b.curves2d.size());
    std::vector<RhinoModelG_GeomConverter::Curve3d> aCurves3d (b.curves3d.size());
    std::vector<RhinoModelG_GeomConverter::Surface> aSurfaces (b.surfaces.size());
    for (size_t i = 0; i < b.curves3d.size(); ++i) {
        if (b.curves3d[i]) {
            aCurves3d[i] = myConverter.Convert3d (*b.curves3d[i]);
        }
    }
    for (size_t i = 0; i < b.curves2d.size(); ++i) {
        if (b.curves2d[i]) {
            aCurves2d[i] = myConverter.Convert2d (*b.curves2d[i]);
        }
    }
    for (size_t i = 0; i < b.surfaces.size(); ++i) {
        if (b.surfaces[i]) {
            aSurfaces[i] = myConverter.Convert (*b.surfaces[i]);
        }
    }

    // Each edge's curve, run the edge's way, and its range; a null curve
    // for an edge whose geometry does not convert.
    struct EdgeCurve
    {
        opencascade::handle<Geom_Curve> Curve;
        double                          First = 0., Last = 0.;
    };
    std::vector<EdgeCurve> anEdgeCurves (b.edges.size());
    for (size_t i = 0; i < b.edges.size(); ++i) {
        const RhinoBase_Brep::Edge& e = b.edges[i];
        if (!RhinoModelG_ShapeBuilder_InRange (e.curve, aCurves3d) || aCurves3d[e.curve].Curve.IsNull()) {
            continue;
        }
        const RhinoModelG_GeomConverter::Curve3d& c = aCurves3d[e.curve];
        double                                    t0 = c.Map (e.subDomain.T0), t1 = c.Map (e.subDomain.T1);
        if (!std::isfinite (t0) || !std::isfinite (t1) || !(t1 > t0)) {
            continue;
        }
        opencascade::handle<Geom_Curve> aCurve = c.Curve;
        if (e.reversed) {
            aCurve = c.Curve->Reversed();
            const double r0 = c.Curve->ReversedParameter (t1);
            const double r1 = c.Curve->ReversedParameter (t0);
            t0 = r0;
            t1 = r1;
        }
        anEdgeCurves[i] = EdgeCurve { aCurve, t0, t1 };
    }

    // A vertex the file does not place lies at the mean of its edges' ends,
    // within the farthest of them and the edges' tolerances.
    std::vector<gp_XYZ>              aSums (b.vertices.size());
    std::vector<std::vector<gp_Pnt>> anEnds (b.vertices.size());
    for (size_t i = 0; i < b.edges.size(); ++i) {
        for (int j = 0; j < 2 && !anEdgeCurves[i].Curve.IsNull(); ++j) {
            const int v = b.edges[i].vertex[j];
            if (RhinoModelG_ShapeBuilder_InRange (v, b.vertices) && !b.vertices[v].placed) {
                const gp_Pnt p = anEdgeCurves[i].Curve->Value (j == 0 ? anEdgeCurves[i].First : anEdgeCurves[i].Last);
                aSums[v] += p.XYZ();
                anEnds[v].push_back (p);
            }
        }
    }
    std::vector<double> anEdgeTolerances (b.vertices.size(), 0.);
    for (const RhinoBase_Brep::Edge& e : b.edges) {
        for (const int v : e.vertex) {
            if (RhinoModelG_ShapeBuilder_InRange (v, b.vertices)) {
                anEdgeTolerances[v] = std::max (anEdgeTolerances[v], RhinoModelG_ShapeBuilder_Tolerance (e.tolerance, k));
            }
        }
    }

    std::vector<TopoDS_Vertex> aVertices (b.vertices.size());
    for (size_t i = 0; i < b.vertices.size(); ++i) {
        if (!b.vertices[i].placed) {
            if (anEnds[i].empty()) {
                continue;
            }
            const gp_Pnt aMean (aSums[i] / static_cast<double> (anEnds[i].size()));
            double       aTolerance = anEdgeTolerances[i];
            for (const gp_Pnt& p : anEnds[i]) {
                aTolerance = std::max (aTolerance, aMean.Distance (p));
            }
            aBuilder.MakeVertex (aVertices[i], aMean, std::max (aTolerance, Precision::Confusion()));
            continue;
        }
        const RhinoBase_Point& p = b.vertices[i].point;
        if (std::isfinite (p.X) && std::isfinite (p.Y) && std::isfinite (p.Z)) {
            aBuilder.MakeVertex (aVertices[i], gp_Pnt (p.X * k, p.Y * k, p.Z * k),
                                 RhinoModelG_ShapeBuilder_Tolerance (b.vertices[i].tolerance, k));
        }
    }

    std::vector<TopoDS_Edge> anEdges (b.edges.size());
    for (size_t i = 0; i < b.edges.size(); ++i) {
        const RhinoBase_Brep::Edge& e = b.edges[i];
        if (anEdgeCurves[i].Curve.IsNull()) {
            ++theLost.Edges;
            continue;
        }
        const opencascade::handle<Geom_Curve>& aCurve = anEdgeCurves[i].Curve;
        const double                           t0     = anEdgeCurves[i].First;
        const double                           t1     = anEdgeCurves[i].Last;
        TopoDS_Edge anEdge;
        aBuilder.MakeEdge (anEdge, aCurve, RhinoModelG_ShapeBuilder_Tolerance (e.tolerance, k));
        aBuilder.Range (anEdge, t0, t1);
        TopoDS_Vertex v[2];
        for (int j = 0; j < 2; ++j) {
            if (RhinoModelG_ShapeBuilder_InRange (e.vertex[j], aVertices) && !aVertices[e.vertex[j]].IsNull()) {
                v[j] = aVertices[e.vertex[j]];
            } else {
                aBuilder.MakeVertex (v[j], aCurve->Value (j == 0 ? t0 : t1), Precision::Confusion());
            }
        }
        aBuilder.Add (anEdge, v[0].Oriented (TopAbs_FORWARD));
        aBuilder.Add (anEdge, v[1].Oriented (TopAbs_REVERSED));
        anEdges[i] = anEdge;
    }

    std::vector<TopoDS_Face> aFaces;
    std::vector<size_t>      aFaceIndices; // per face made: its face of b
    for (size_t f = 0; f < b.faces.size(); ++f) {
        const RhinoBase_Brep::Face& aFaceData = b.faces[f];
        if (!RhinoModelG_ShapeBuilder_InRange (aFaceData.surface, aSurfaces) || aSurfaces[aFaceData.surface].Surface.IsNull()) {
            ++theLost.Faces;
            continue;
        }
        const RhinoModelG_GeomConverter::Surface& s = aSurfaces[aFaceData.surface];
        const bool                                isMirrored = s.Mirrors();
        TopoDS_Face                               aFace;
        aBuilder.MakeFace (aFace, s.Surface, Precision::Confusion());
        std::map<int, std::vector<RhinoModelG_ShapeBuilder_PCurve>> aPCurves;
        for (const int l : aFaceData.loops) {
            if (!RhinoModelG_ShapeBuilder_InRange (l, b.loops)) {
                continue;
            }
            std::vector<int> aTrims = b.loops[l].trims;
            if (isMirrored) {
                std::reverse (aTrims.begin(), aTrims.end());
            }
            TopoDS_Wire aWire;
            aBuilder.MakeWire (aWire);
            bool hasEdges = false;
            for (const int t : aTrims) {
                if (!RhinoModelG_ShapeBuilder_InRange (t, b.trims)) {
                    continue;
                }
                const RhinoBase_Brep::Trim& aTrim = b.trims[t];
                RhinoModelG_ShapeBuilder_PCurve aPCurve;
                bool                            hasPCurve = false;
                if (RhinoModelG_ShapeBuilder_InRange (aTrim.curve, aCurves2d) && !aCurves2d[aTrim.curve].Curve.IsNull()) {
                    const RhinoModelG_GeomConverter::Curve2d& c = aCurves2d[aTrim.curve];
                    aPCurve.Curve = RhinoModelG_GeomConverter::ToSurfaceParameters (c.Curve, s);
                    aPCurve.First = c.Map (aTrim.subDomain.T0);
                    aPCurve.Last  = c.Map (aTrim.subDomain.T1);
                    hasPCurve     = !aPCurve.Curve.IsNull() && std::isfinite (aPCurve.First) && std::isfinite (aPCurve.Last)
                                && aPCurve.Last > aPCurve.First;
                }
                if (aTrim.edge < 0 || aTrim.type == 4) {
                    // A singular trim: a degenerated edge at its vertex,
                    // which only the parameter-space curve describes.
                    if (!hasPCurve) {
                        continue;
                    }
                    TopoDS_Vertex aVertex;
                    if (RhinoModelG_ShapeBuilder_InRange (aTrim.vertex[0], aVertices) && !aVertices[aTrim.vertex[0]].IsNull()) {
                        aVertex = aVertices[aTrim.vertex[0]];
                    } else {
                        const gp_Pnt2d uv = aPCurve.Curve->Value (aPCurve.First);
                        aBuilder.MakeVertex (aVertex, s.Surface->Value (uv.X(), uv.Y()), Precision::Confusion());
                    }
                    TopoDS_Edge aDegenerated;
                    aBuilder.MakeEdge (aDegenerated);
                    aBuilder.UpdateEdge (aDegenerated, aPCurve.Curve, aFace, Precision::Confusion());
                    aBuilder.Range (aDegenerated, aPCurve.First, aPCurve.Last);
                    aBuilder.Degenerated (aDegenerated, Standard_True);
                    aBuilder.Add (aDegenerated, aVertex.Oriented (TopAbs_FORWARD));
                    aBuilder.Add (aDegenerated, aVertex.Oriented (TopAbs_REVERSED));
                    aBuilder.Add (aWire, aDegenerated.Oriented (isMirrored ? TopAbs_REVERSED : TopAbs_FORWARD));
                    hasEdges = true;
                    continue;
                }
                if (!RhinoModelG_ShapeBuilder_InRange (aTrim.edge, anEdges) || anEdges[aTrim.edge].IsNull()) {
                    continue;
                }
                const TopAbs_Orientation anOrientation =
                    (aTrim.rev3d != isMirrored) ? TopAbs_REVERSED : TopAbs_FORWARD;
                aBuilder.Add (aWire, anEdges[aTrim.edge].Oriented (anOrientation));
                hasEdges = true;
                if (myReadPCurves && hasPCurve) {
                    if (aTrim.rev3d) {
                        // The edge's pcurve runs the edge's way.
                        const opencascade::handle<Geom2d_Curve> aReversed = aPCurve.Curve->Reversed();
                        const double r0 = aPCurve.Curve->ReversedParameter (aPCurve.Last);
                        const double r1 = aPCurve.Curve->ReversedParameter (aPCurve.First);
                        aPCurve.Curve = aReversed;
                        aPCurve.First = r0;
                        aPCurve.Last  = r1;
                    }
                    aPCurve.Orientation = anOrientation;
                    aPCurves[aTrim.edge].push_back (aPCurve);
                }
            }
            if (hasEdges) {
                aBuilder.Add (aFace, aWire);
            }
        }
        for (const auto& anEntry : aPCurves) {
            const TopoDS_Edge& anEdge = anEdges[anEntry.first];
            const auto&        aList  = anEntry.second;
            const double       aTolerance = RhinoModelG_ShapeBuilder_Tolerance (b.edges[anEntry.first].tolerance, k);
            // Each pcurve is cut to its trim and given the edge's range, so
            // that the edge's curves share one range (as the kernel wants).
            double f = 0., l = 0.;
            BRep_Tool::Range (anEdge, f, l);
            opencascade::handle<Geom2d_Curve> aFitted[2];
            bool                              isFitted = true;
            for (size_t i = 0; i < std::min<size_t> (aList.size(), 2); ++i) {
                aFitted[i] = RhinoModelG_ShapeBuilder_Fit (aList[i].Curve, aList[i].First, aList[i].Last, f, l);
                isFitted   = isFitted && !aFitted[i].IsNull();
            }
            const bool isSeam = aList.size() >= 2 && aList[0].Orientation != aList[1].Orientation;
            if (isFitted) {
                if (isSeam) {
                    const bool isFirstForward = aList[0].Orientation == TopAbs_FORWARD;
                    aBuilder.UpdateEdge (anEdge, isFirstForward ? aFitted[0] : aFitted[1], isFirstForward ? aFitted[1] : aFitted[0],
                                         aFace, aTolerance);
                } else {
                    aBuilder.UpdateEdge (anEdge, aFitted[0], aFace, aTolerance);
                }
                aBuilder.Range (anEdge, aFace, f, l);
                aBuilder.SameRange (anEdge, Standard_True);
            } else {
                if (isSeam) {
                    const bool isFirstForward = aList[0].Orientation == TopAbs_FORWARD;
                    aBuilder.UpdateEdge (anEdge, isFirstForward ? aList[0].Curve : aList[1].Curve,
                                         isFirstForward ? aList[1].Curve : aList[0].Curve, aFace, aTolerance);
                } else {
                    aBuilder.UpdateEdge (anEdge, aList[0].Curve, aFace, aTolerance);
                }
                aBuilder.Range (anEdge, aFace, aList[0].First, aList[0].Last);
                aBuilder.SameRange (anEdge, Standard_False);
            }
            aBuilder.SameParameter (anEdge, Standard_False);
        }
        if (aFaceData.reversed != isMirrored) {
            aFace.Reverse();
        }
        aFaces.push_back (aFace);
        aFaceIndices.push_back (f);
        if (theFaces) {
            (*theFaces)[f] = aFace;
        }
    }
    RhinoModelG_ShapeBuilder_KeepTrims (anEdges);
    if (aFaces.empty()) {
        return TopoDS_Shape();
    }
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (const TopoDS_Face& aFace : aFaces) {
        aBuilder.Add (aShell, aFace);
    }
    bool isClosed = theLost.Edges == 0 && theLost.Faces == 0 && !b.edges.empty();
    for (const RhinoBase_Brep::Edge& e : b.edges) {
        isClosed = isClosed && e.trims.size() == 2;
    }
    if (!isClosed) {
        return aShell;
    }
    aShell.Closed (Standard_True);
    // Closed, a B-rep the file states to be no solid stays a shell (the
    // closed shell of a surface model), as it was written.
    if (b.solid == 3) {
        return aShell;
    }
    // A solid as Rhino tells one: closed, and each edge run opposite ways by
    // its two faces. A closed B-rep whose faces disagree (a mesh's faceted
    // shell written as it came) encloses no volume of its own.
    const auto aRunsForward = [&b] (int theTrim) {
        const RhinoBase_Brep::Trim& aTrim = b.trims[static_cast<size_t> (theTrim)];
        const int aFace = aTrim.loop >= 0 && aTrim.loop < static_cast<int> (b.loops.size()) ? b.loops[static_cast<size_t> (aTrim.loop)].face : -1;
        return aTrim.rev3d != (aFace >= 0 && aFace < static_cast<int> (b.faces.size()) && b.faces[static_cast<size_t> (aFace)].reversed);
    };
    const int aNbTrims = static_cast<int> (b.trims.size());
    for (const RhinoBase_Brep::Edge& e : b.edges) {
        const int aFirst = e.trims[0], aSecond = e.trims[1];
        if (aFirst < 0 || aFirst >= aNbTrims || aSecond < 0 || aSecond >= aNbTrims || aFirst == aSecond
            || aRunsForward (aFirst) == aRunsForward (aSecond)) {
            return aShell;
        }
    }
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    // Faces that share no edge bound the solid as shells of their own (a
    // spindle torus: the outer face and the inner one, a cavity, touching at
    // the poles only). One shell of them all is split by the healing, which
    // then judged the parts' nesting wrong and turned the solid inside out.
    std::vector<size_t> aGroups (b.faces.size());
    for (size_t f = 0; f < aGroups.size(); ++f) {
        aGroups[f] = f;
    }
    const auto aRoot = [&aGroups] (size_t f) {
        while (aGroups[f] != f) {
            f = aGroups[f] = aGroups[aGroups[f]];
        }
        return f;
    };
    const auto aFaceOf = [&b] (int theTrim) {
        const int aLoop = b.trims[static_cast<size_t> (theTrim)].loop;
        return aLoop >= 0 && aLoop < static_cast<int> (b.loops.size()) ? b.loops[static_cast<size_t> (aLoop)].face : -1;
    };
    for (const RhinoBase_Brep::Edge& e : b.edges) {
        const int aFirst = aFaceOf (e.trims[0]), aSecond = aFaceOf (e.trims[1]);
        if (aFirst >= 0 && aSecond >= 0 && aFirst < static_cast<int> (aGroups.size()) && aSecond < static_cast<int> (aGroups.size())) {
            aGroups[aRoot (static_cast<size_t> (aFirst))] = aRoot (static_cast<size_t> (aSecond));
        }
    }
    std::map<size_t, TopoDS_Shell> aShells;
    for (size_t i = 0; i < aFaces.size(); ++i) {
        TopoDS_Shell& aPart = aShells[aRoot (aFaceIndices[i])];
        if (aPart.IsNull()) {
            aBuilder.MakeShell (aPart);
        }
        aBuilder.Add (aPart, aFaces[i]);
    }
    if (aShells.size() < 2) {
        aBuilder.Add (aSolid, aShell);
        return aSolid;
    }
    for (std::pair<const size_t, TopoDS_Shell>& aPart : aShells) {
        aPart.second.Closed (Standard_True);
        aBuilder.Add (aSolid, aPart.second);
    }
    return aSolid;
}

bool RhinoModelG_ShapeBuilder::AddEdges (const RhinoBase_Curve& theCurve, const gp_Trsf& thePlacement,
                                         BRepBuilderAPI_MakeWire& theWire, int theDepth) const
{
    if (theDepth > 32) {
        return false;
    }
    if (theCurve.kind == RhinoBase_Curve::PolyCurve) {
        for (const RhinoBase_CurvePtr& aSegment : theCurve.segments) {
            if (!AddEdges (*aSegment, thePlacement, theWire, theDepth + 1)) {
                return false;
            }
        }
        return true;
    }
    if (theCurve.kind == RhinoBase_Curve::Polyline) {
        // One straight edge per segment: the corners stay edges of their own.
        const double k = myConverter.Scale();
        for (size_t i = 0; i + 1 < theCurve.points.size(); ++i) {
            const RhinoBase_Point& a = theCurve.points[i];
            const RhinoBase_Point& b = theCurve.points[i + 1];
            const gp_Pnt           p (a.X * k, a.Y * k, a.Z * k), q (b.X * k, b.Y * k, b.Z * k);
            if (p.Distance (q) <= Precision::Confusion()) {
                continue;
            }
            BRepBuilderAPI_MakeEdge anEdge (p.Transformed (thePlacement), q.Transformed (thePlacement));
            if (!anEdge.IsDone()) {
                return false;
            }
            theWire.Add (anEdge.Edge());
            if (!theWire.IsDone()) {
                return false;
            }
        }
        return true;
    }
    const RhinoModelG_GeomConverter::Curve3d c = myConverter.Convert3d (theCurve);
    if (c.Curve.IsNull()) {
        return false;
    }
    opencascade::handle<Geom_Curve> aPlaced = c.Curve;
    if (thePlacement.Form() != gp_Identity) {
        aPlaced = opencascade::handle<Geom_Curve>::DownCast (c.Curve->Transformed (thePlacement));
    }
    BRepBuilderAPI_MakeEdge anEdge (aPlaced, c.First, c.Last);
    if (!anEdge.IsDone()) {
        return false;
    }
    theWire.Add (anEdge.Edge());
    return theWire.IsDone();
}

TopoDS_Shape RhinoModelG_ShapeBuilder::Curve (const RhinoBase_Curve& theCurve) const
{
    try {
        BRepBuilderAPI_MakeWire aWire;
        if (AddEdges (theCurve, gp_Trsf(), aWire, 0)) {
            return aWire.Wire();
        }
    } catch (const Standard_Failure&) {
    }
    return TopoDS_Shape();
}

TopoDS_Shape RhinoModelG_ShapeBuilder::Surface (const RhinoBase_Surface& theSurface) const
{
    const RhinoModelG_GeomConverter::Surface s = myConverter.Convert (theSurface);
    if (s.Surface.IsNull()) {
        return TopoDS_Shape();
    }
    try {
        BRepBuilderAPI_MakeFace aFace (s.Surface, s.UMin, s.UMax, s.VMin, s.VMax, Precision::Confusion());
        if (aFace.IsDone()) {
            return aFace.Face();
        }
    } catch (const Standard_Failure&) {
    }
    return TopoDS_Shape();
}

TopoDS_Shape RhinoModelG_ShapeBuilder::Extrusion (const RhinoBase_Extrusion& x) const
{
    const double k = myConverter.Scale();
    const gp_Vec aPath ((x.path1.X - x.path0.X) * k, (x.path1.Y - x.path0.Y) * k, (x.path1.Z - x.path0.Z) * k);
    const gp_Vec anUp = RhinoModelG_GeomConverter::Direction (x.up);
    if (aPath.Magnitude() < Precision::Confusion() || anUp.Magnitude() < 1e-12 || anUp.IsParallel (aPath, 1e-9)
        || !std::isfinite (x.t.T0) || !std::isfinite (x.t.T1)) {
        return TopoDS_Shape();
    }
    const gp_Pnt aStart = gp_Pnt (x.path0.X * k, x.path0.Y * k, x.path0.Z * k).Translated (aPath * x.t.T0);
    const gp_Vec aSweep = aPath * (x.t.T1 - x.t.T0);
    // The profile's plane: z along the path, y up, x = y × z.
    const gp_Dir aZ (aPath);
    const gp_Dir aY (anUp - aZ.XYZ() * anUp.Dot (gp_Vec (aZ)));
    const gp_Dir aX = aY.Crossed (aZ);
    const gp_Ax3 aPlane (aStart, aZ, aX);
    gp_Trsf      aPlacement;
    aPlacement.SetTransformation (aPlane, gp_Ax3());

    // The profiles: a polycurve of several closed curves when count > 1
    // (outer first), else the one curve.
    std::vector<RhinoBase_CurvePtr> aProfiles;
    if (x.profileCount > 1 && x.profile->kind == RhinoBase_Curve::PolyCurve) {
        aProfiles = x.profile->segments;
    } else {
        aProfiles.push_back (x.profile);
    }
    std::vector<TopoDS_Wire> aWires;
    try {
        for (const RhinoBase_CurvePtr& aProfile : aProfiles) {
            BRepBuilderAPI_MakeWire aWire;
            if (!AddEdges (*aProfile, aPlacement, aWire, 0)) {
                return TopoDS_Shape();
            }
            aWires.push_back (aWire.Wire());
        }
        if (aWires.empty()) {
            return TopoDS_Shape();
        }
        // Mitred ends: the end planes' normals, given in the profile's frame.
        gp_Dir aNormals[2] = {aZ, aZ};
        bool   isMitred    = false;
        for (int e = 0; e < 2; ++e) {
            const gp_XYZ n       = RhinoModelG_GeomConverter::Direction (x.mitre[e]).XYZ();
            const gp_XYZ aNormal = aX.XYZ() * n.X() + aY.XYZ() * n.Y() + aZ.XYZ() * n.Z();
            if (!x.hasMitre[e] || !std::isfinite (aNormal.X()) || !std::isfinite (aNormal.Y()) || !std::isfinite (aNormal.Z())
                || aNormal.Modulus() < 1e-12) {
                continue;
            }
            aNormals[e] = gp_Dir (aNormal);
            isMitred    = isMitred || !aNormals[e].IsParallel (aZ, Precision::Angular());
        }
        if (isMitred) {
            return RhinoModelG_MitredSweep::Build (aWires, gp_Ax3 (aStart, aZ, aX), aSweep.Magnitude(), aNormals,
                                                   x.cap[0] && x.cap[1]);
        }
        const bool isCapped = x.cap[0] && x.cap[1] && aWires.front().Closed();
        if (!isCapped) {
            BRep_Builder    aBuilder;
            TopoDS_Compound aSides;
            aBuilder.MakeCompound (aSides);
            for (const TopoDS_Wire& aWire : aWires) {
                BRepPrimAPI_MakePrism aPrism (aWire, aSweep);
                if (aPrism.IsDone()) {
                    RhinoModelG_ShapeBuilder_SplineSides (aPrism.Shape());
                    aBuilder.Add (aSides, aPrism.Shape());
                }
            }
            return aSides;
        }
        const opencascade::handle<Geom_Plane> aBase = new Geom_Plane (gp_Pln (gp_Ax3 (aStart, aZ, aX)));
        BRepBuilderAPI_MakeFace               aFace (aBase, aWires.front(), Standard_True);
        for (size_t i = 1; i < aWires.size() && aFace.IsDone(); ++i) {
            aFace.Add (aWires[i]);
        }
        if (!aFace.IsDone()) {
            return TopoDS_Shape();
        }
        // Holes must run against the outer profile before sweeping.
        ShapeFix_Face aFix (aFace.Face());
        aFix.Perform();
        BRepPrimAPI_MakePrism aPrism (aFix.Face(), aSweep);
        if (aPrism.IsDone()) {
            RhinoModelG_ShapeBuilder_SplineSides (aPrism.Shape());
            return aPrism.Shape();
        }
    } catch (const Standard_Failure&) {
    }
    return TopoDS_Shape();
}

} // namespace internal
} // namespace velto
