#include <RhinoModelWG_BRepConverter.hxx>

#include <Algo_SharedShapeGuard.hxx>
#include <AlgoTolerance_EdgeEnds.hxx>
#include <Base_Logger.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRepTools_NurbsConvertModification.hxx>
#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <BSplCLib.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2dAPI_PointsToBSpline.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GProp_GProps.hxx>
#include <BRepGProp.hxx>
#include <Geom_Surface.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ModelG_WriterHelper.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <Standard_Failure.hxx>
#include <Standard_Type.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_DataMapOfShapeReal.hxx>
#include <TopTools_DataMapOfShapeShape.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_OrientedShapeMapHasher.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <ShapeFix_ShapeTolerance.hxx>
#include <BRepLib.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <iomanip>
#include <array>
#include <cmath>
#include <memory>

#include <tbb/task_arena.h>

namespace velto {
namespace internal {

namespace {

//! The file's knots: the kernel's flat knots without the first and last.
std::vector<double> RhinoModelWG_BRepConverter_Knots (const TColStd_Array1OfReal& theFlat)
{
    std::vector<double> aKnots;
    for (int i = theFlat.Lower() + 1; i < theFlat.Upper(); ++i) {
        aKnots.push_back (theFlat (i));
    }
    return aKnots;
}

//! A pole's weighted coordinates, then its weight when the curve is rational.
void RhinoModelWG_BRepConverter_AppendPole (std::vector<double>& theCvs, const gp_Pnt& thePole, double theWeight)
{
    theCvs.insert (theCvs.end(), { theWeight * thePole.X(), theWeight * thePole.Y(), theWeight * thePole.Z() });
}

void RhinoModelWG_BRepConverter_AppendPole (std::vector<double>& theCvs, const gp_Pnt2d& thePole, double theWeight)
{
    theCvs.insert (theCvs.end(), { theWeight * thePole.X(), theWeight * thePole.Y() });
}

//! A kernel B-spline curve, 3D or 2D, as a file NURBS curve.
template <typename CurveHandle>
std::shared_ptr<RhinoBase_Curve> RhinoModelWG_BRepConverter_Nurbs (const CurveHandle& theCurve, int theDimension)
{
    std::shared_ptr<RhinoBase_Curve> c = std::make_shared<RhinoBase_Curve>();
    c->kind      = RhinoBase_Curve::Nurbs;
    c->dimension = theDimension;
    c->rational  = theCurve->IsRational();
    c->order     = theCurve->Degree() + 1;
    c->count     = theCurve->NbPoles();
    TColStd_Array1OfReal aFlat (1, theCurve->NbPoles() + theCurve->Degree() + 1);
    theCurve->KnotSequence (aFlat);
    c->knots = RhinoModelWG_BRepConverter_Knots (aFlat);
    for (int i = 1; i <= theCurve->NbPoles(); ++i) {
        const double w = c->rational ? theCurve->Weight (i) : 1.;
        RhinoModelWG_BRepConverter_AppendPole (c->cvs, theCurve->Pole (i), w);
        if (c->rational) {
            c->cvs.push_back (w);
        }
    }
    return c;
}

std::shared_ptr<RhinoBase_Curve> RhinoModelWG_BRepConverter_Curve (const Handle (Geom_BSplineCurve) & theCurve)
{
    return RhinoModelWG_BRepConverter_Nurbs (theCurve, 3);
}

std::shared_ptr<RhinoBase_Curve> RhinoModelWG_BRepConverter_Curve2d (const Handle (Geom2d_BSplineCurve) & theCurve)
{
    return RhinoModelWG_BRepConverter_Nurbs (theCurve, 2);
}

std::shared_ptr<RhinoBase_Surface> RhinoModelWG_BRepConverter_Surface (const Handle (Geom_BSplineSurface) & theSurface)
{
    std::shared_ptr<RhinoBase_Surface> s = std::make_shared<RhinoBase_Surface>();
    s->kind     = RhinoBase_Surface::Nurbs;
    s->rational = theSurface->IsURational() || theSurface->IsVRational();
    s->order[0] = theSurface->UDegree() + 1;
    s->order[1] = theSurface->VDegree() + 1;
    s->count[0] = theSurface->NbUPoles();
    s->count[1] = theSurface->NbVPoles();
    TColStd_Array1OfReal aU (1, s->count[0] + s->order[0]);
    TColStd_Array1OfReal aV (1, s->count[1] + s->order[1]);
    theSurface->UKnotSequence (aU);
    theSurface->VKnotSequence (aV);
    s->knots[0] = RhinoModelWG_BRepConverter_Knots (aU);
    s->knots[1] = RhinoModelWG_BRepConverter_Knots (aV);
    for (int i = 1; i <= s->count[0]; ++i) {
        for (int j = 1; j <= s->count[1]; ++j) {
            const double w = s->rational ? theSurface->Weight (i, j) : 1.;
            RhinoModelWG_BRepConverter_AppendPole (s->cvs, theSurface->Pole (i, j), w);
            if (s->rational) {
                s->cvs.push_back (w);
            }
        }
    }
    return s;
}

//! A face's range [t1, t2] in one direction of its surface [T1, T2] made one
//! the surface can be cut to: inside it, or for a periodic surface at most a
//! period long (a face's curves may span a period and a hair more; the
//! trims are brought inside afterwards).
void RhinoModelWG_BRepConverter_Bound (bool theIsPeriodic, double T1, double T2, double& t1, double& t2)
{
    if (!theIsPeriodic) {
        t1 = std::max (t1, T1);
        t2 = std::min (t2, T2);
        return;
    }
    const double aPeriod = T2 - T1;
    const double anExcess = (t2 - t1) - aPeriod;
    // A range short of a period by parameter noise (a face's bounds an ulp
    // inside its surface's) is the period too: the kernel's segment of a
    // periodic surface over such a range comes back wrong over its last
    // span (a band a period long read back 12 % smaller).
    const double aNoise = 1e-9 * aPeriod;
    if (!(anExcess > -aNoise)) {
        return;
    }
    // The surface's own period when the range is that one, a few periods
    // away at most, else the range cut evenly at both ends.
    const double aShift = std::round ((t1 - T1) / aPeriod) * aPeriod;
    const double aSlack = std::max (anExcess, aNoise);
    if (std::abs (t1 - (T1 + aShift)) <= aSlack && std::abs (t2 - (T2 + aShift)) <= aSlack) {
        t1 = T1 + aShift;
        t2 = T2 + aShift;
    } else if (anExcess > 0.) {
        t1 += anExcess / 2.;
        t2 = t1 + aPeriod;
    }
}

//! An edge's range on its curve on a face kept inside the curve's own,
//! which the kernel lets the edge pass within tolerance.
void RhinoModelWG_BRepConverter_InCurve (const Handle (Geom2d_Curve) & theCurve, double& f, double& l)
{
    if (theCurve->IsPeriodic()) {
        return;
    }
    f = std::max (f, theCurve->FirstParameter());
    l = std::min (l, theCurve->LastParameter());
    if (!(l > f)) {
        // An edge's range that misses its curve on the face altogether:
        // the curve is taken whole, its ends being at the edge's vertices.
        f = theCurve->FirstParameter();
        l = theCurve->LastParameter();
    }
}

//! The body's faces as they were before the conversion, asked for the same
//! curves and ranges many times over: the kernel keeps no curves of edges on
//! planes and projects them anew at each request (a building's faces are
//! nearly all planes, and each was projected half a dozen times). Each
//! curve of an edge on a plane, and each face's range in its parameters, is
//! computed once per conversion and reused; the values are the kernel's.
class RhinoModelWG_BRepConverter_BodyCurves
{
public:
    //! BRep_Tool::CurveOnSurface (theEdge, theFace, f, l).
    Handle (Geom2d_Curve) CurveOnSurface (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, double& f, double& l)
    {
        if (!IsPlane (theFace)) {
            return BRep_Tool::CurveOnSurface (theEdge, theFace, f, l);
        }
        // The curve the kernel gives depends on the edge's orientation as
        // the face sees it (a closed edge has one curve for each side).
        const TopoDS_Shape anEdge = theFace.Orientation() == TopAbs_REVERSED ? theEdge.Reversed() : TopoDS_Shape (theEdge);
        CurveMap* aCurves = myCurves.ChangeSeek (theFace);
        if (!aCurves) {
            aCurves = myCurves.Bound (theFace, CurveMap());
        }
        if (const Curve* aKnown = aCurves->Seek (anEdge)) {
            f = aKnown->First;
            l = aKnown->Last;
            return aKnown->Curve2d;
        }
        Curve aNew;
        aNew.Curve2d = BRep_Tool::CurveOnSurface (TopoDS::Edge (anEdge), TopoDS::Face (theFace.Oriented (TopAbs_FORWARD)),
                                                  aNew.First, aNew.Last);
        aCurves->Bind (anEdge, aNew);
        f = aNew.First;
        l = aNew.Last;
        return aNew.Curve2d;
    }

    //! BRepTools::UVBounds (theFace, u1, u2, v1, v2).
    void UVBounds (const TopoDS_Face& theFace, double& u1, double& u2, double& v1, double& v2)
    {
        const std::array<double, 4>* aKnown = myBounds.Seek (theFace);
        if (!aKnown) {
            std::array<double, 4> aNew;
            if (IsPlane (theFace)) {
                PlaneBounds (theFace, aNew);
            } else {
                BRepTools::UVBounds (theFace, aNew[0], aNew[1], aNew[2], aNew[3]);
            }
            aKnown = myBounds.Bound (theFace, aNew);
        }
        u1 = (*aKnown)[0];
        u2 = (*aKnown)[1];
        v1 = (*aKnown)[2];
        v2 = (*aKnown)[3];
    }

private:
    struct Curve
    {
        Handle (Geom2d_Curve) Curve2d;
        double First = 0., Last = 0.;
    };
    typedef NCollection_DataMap<TopoDS_Shape, Curve, TopTools_OrientedShapeMapHasher> CurveMap;

    //! BRepTools::UVBounds of a plane face, from the curves known here: the
    //! union of its curves' boxes, a plane's own range being unbounded.
    void PlaneBounds (const TopoDS_Face& theFace, std::array<double, 4>& theBounds)
    {
        const TopoDS_Face aForward = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
        Bnd_Box2d         aBox;
        for (TopExp_Explorer anExp (aForward, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            double                      f = 0., l = 0.;
            const Handle (Geom2d_Curve) aCurve = CurveOnSurface (TopoDS::Edge (anExp.Current()), aForward, f, l);
            if (aCurve.IsNull()) {
                continue;
            }
            Bnd_Box2d aCurveBox;
            BndLib_Add2dCurve::Add (aCurve, f, l, 0., aCurveBox);
            double x1 = 0., y1 = 0., x2 = 0., y2 = 0.;
            if (!aCurveBox.IsVoid()) {
                aCurveBox.Get (x1, y1, x2, y2);
            }
            Bnd_Box2d anEdgeBox;
            anEdgeBox.Update (x1, y1, x2, y2);
            aBox.Add (anEdgeBox);
        }
        if (aBox.IsVoid()) {
            double u1, u2, v1, v2;
            BRep_Tool::Surface (aForward)->Bounds (u1, u2, v1, v2);
            aBox.Update (u1, v1, u2, v2);
        }
        aBox.Get (theBounds[0], theBounds[2], theBounds[1], theBounds[3]);
    }

    static bool IsPlane (const TopoDS_Face& theFace)
    {
        TopLoc_Location aLocation;
        return !Handle (Geom_Plane)::DownCast (BRep_Tool::Surface (theFace, aLocation)).IsNull();
    }

    NCollection_DataMap<TopoDS_Shape, CurveMap, TopTools_ShapeMapHasher>              myCurves;
    NCollection_DataMap<TopoDS_Shape, std::array<double, 4>, TopTools_ShapeMapHasher> myBounds;
};

//! BRepTools::UVBounds, through theCurves for a face of the body as it was.
void RhinoModelWG_BRepConverter_UVBounds (const TopoDS_Face& theFace, RhinoModelWG_BRepConverter_BodyCurves* theCurves,
                                          double& u1, double& u2, double& v1, double& v2)
{
    if (theCurves) {
        theCurves->UVBounds (theFace, u1, u2, v1, v2);
    } else {
        BRepTools::UVBounds (theFace, u1, u2, v1, v2);
    }
}

//! The face's range in its surface's parameters, widened in the surface's
//! directions that are not periodic (all, for a surface to be unrolled) to
//! the control points of the face's curves: trims are kept inside the
//! surface's domain pole by pole, and a domain as tight as the curves moves
//! the poles of a curve that bulges (an ellipse's apex: bottle.brep's
//! thread lost 0.7 % of its area). With theWanted, the range the curves'
//! control points ask for in both directions, past the surface's own
//! bounds too (u1, u2, v1, v2).
void RhinoModelWG_BRepConverter_Range (const TopoDS_Face& theFace, const Handle (Geom_Surface) & theSurface, double& u1,
                                       double& u2, double& v1, double& v2, bool theIsUnrolled = false,
                                       RhinoModelWG_BRepConverter_BodyCurves* theCurves = nullptr, double* theWanted = nullptr)
{
    RhinoModelWG_BRepConverter_UVBounds (theFace, theCurves, u1, u2, v1, v2);
    double a[2] = { u1, v1 }, b[2] = { u2, v2 };
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        double f = 0., l = 0.;
        const TopoDS_Edge&          anEdge = TopoDS::Edge (anExp.Current());
        const Handle (Geom2d_Curve) aCurve = theCurves ? theCurves->CurveOnSurface (anEdge, theFace, f, l)
                                                          : BRep_Tool::CurveOnSurface (anEdge, theFace, f, l);
        if (aCurve.IsNull()) {
            continue;
        }
        RhinoModelWG_BRepConverter_InCurve (aCurve, f, l);
        if (!(l > f) || Precision::IsInfinite (f) || Precision::IsInfinite (l)) {
            continue;
        }
        const Handle (Geom2d_BSplineCurve) aSpline = Geom2dConvert::CurveToBSplineCurve (new Geom2d_TrimmedCurve (aCurve, f, l));
        for (int i = 1; i <= aSpline->NbPoles(); ++i) {
            const gp_Pnt2d p = aSpline->Pole (i);
            for (int k = 0; k < 2; ++k) {
                a[k] = std::min (a[k], p.Coord (k + 1));
                b[k] = std::max (b[k], p.Coord (k + 1));
            }
        }
    }
    if (theWanted) {
        theWanted[0] = a[0];
        theWanted[1] = b[0];
        theWanted[2] = a[1];
        theWanted[3] = b[1];
    }
    double U1, U2, V1, V2;
    theSurface->Bounds (U1, U2, V1, V2);
    if (theIsUnrolled || !theSurface->IsUPeriodic()) {
        u1 = theSurface->IsUPeriodic() ? a[0] : std::max (a[0], U1);
        u2 = theSurface->IsUPeriodic() ? b[0] : std::min (b[0], U2);
    }
    if (theIsUnrolled || !theSurface->IsVPeriodic()) {
        v1 = theSurface->IsVPeriodic() ? a[1] : std::max (a[1], V1);
        v2 = theSurface->IsVPeriodic() ? b[1] : std::min (b[1], V2);
    }
}

//! A closed NURBS surface that is not periodic, made periodic in a direction
//! where the face runs past its ends: the kernel carries the end spans on
//! there, the face's seam lying off the surface's (11752.stp: a face of a
//! whole turn starts 0.038 before its surface), and a range cut to the
//! surface's ends would leave its trims outside it. With its first and last
//! rows of poles the same, the periodic surface is the same surface; its
//! range is then cut at the face's own.
Handle (Geom_Surface) RhinoModelWG_BRepConverter_Wrapped (const TopoDS_Face& theFace, const Handle (Geom_Surface) & theSurface)
{
    const Handle (Geom_BSplineSurface) aSpline = Handle (Geom_BSplineSurface)::DownCast (theSurface);
    if (aSpline.IsNull()) {
        return theSurface;
    }
    double u1, u2, v1, v2, U1, U2, V1, V2;
    BRepTools::UVBounds (theFace, u1, u2, v1, v2);
    aSpline->Bounds (U1, U2, V1, V2);
    // Past by more than the kernel's parameter noise (as the iso trims'
    // tolerance): a face that only grazes the ends stays on the surface as
    // it is.
    const double aTolU = 1e-6 * (U2 - U1), aTolV = 1e-6 * (V2 - V1);
    const bool   isU = !aSpline->IsUPeriodic() && aSpline->IsUClosed() && (u1 < U1 - aTolU || u2 > U2 + aTolU);
    const bool   isV = !aSpline->IsVPeriodic() && aSpline->IsVClosed() && (v1 < V1 - aTolV || v2 > V2 + aTolV);
    if (!isU && !isV) {
        return theSurface;
    }
    const Handle (Geom_BSplineSurface) aResult = Handle (Geom_BSplineSurface)::DownCast (aSpline->Copy());
    try {
        if (isU) {
            aResult->SetUPeriodic();
        }
        if (isV) {
            aResult->SetVPeriodic();
        }
    } catch (const Standard_Failure&) {
        return theSurface;
    }
    return Handle (Geom_Surface) (aResult);
}

//! The B-spline of the whole Bezier patch theSurface is, or is a trimmed
//! surface over; null for other surfaces. Cut to a range by the kernel's
//! conversion, a patch comes back with its parameters reset to [0, 1], off
//! the face's curves; whole, it keeps them.
Handle (Geom_BSplineSurface) RhinoModelWG_BRepConverter_WholeBezier (const Handle (Geom_Surface) & theSurface)
{
    Handle (Geom_Surface) aBasis = theSurface;
    while (const Handle (Geom_RectangularTrimmedSurface) aTrimmed = Handle (Geom_RectangularTrimmedSurface)::DownCast (aBasis)) {
        aBasis = aTrimmed->BasisSurface();
    }
    const Handle (Geom_BezierSurface) aBezier = Handle (Geom_BezierSurface)::DownCast (aBasis);
    return aBezier.IsNull() ? nullptr : GeomConvert::SurfaceToBSplineSurface (aBezier);
}

//! The surface of a face on a trimmed surface whose trim in a periodic
//! direction is one whole period, and whose curves run past that trim (a
//! torus trimmed to u in [0, 2 pi], the face running from -1.526 to 1.526):
//! the basis surface in that direction, as the kernel reads the face,
//! trimmed still in the other; null where there is no such direction. The
//! kernel's conversion keeps only the trimmed range, and the face's half
//! past it was left off its surface.
Handle (Geom_Surface) RhinoModelWG_BRepConverter_WholePeriods (const TopoDS_Face& theFace, const Handle (Geom_Surface) & theSurface)
{
    const Handle (Geom_RectangularTrimmedSurface) aTrimmed = Handle (Geom_RectangularTrimmedSurface)::DownCast (theSurface);
    if (aTrimmed.IsNull()) {
        return nullptr;
    }
    const Handle (Geom_Surface) aBasis = aTrimmed->BasisSurface();
    double u1, u2, v1, v2, U1, U2, V1, V2;
    BRepTools::UVBounds (theFace, u1, u2, v1, v2);
    aTrimmed->Bounds (U1, U2, V1, V2);
    auto isWhole = [] (bool isPeriodic, double thePeriod, double a, double b, double aFirst, double aLast) {
        const double aTol = Precision::PConfusion();
        return isPeriodic && std::abs ((aLast - aFirst) - thePeriod) <= aTol && (a < aFirst - aTol || b > aLast + aTol);
    };
    const bool isU = isWhole (aBasis->IsUPeriodic(), aBasis->IsUPeriodic() ? aBasis->UPeriod() : 0., u1, u2, U1, U2);
    const bool isV = isWhole (aBasis->IsVPeriodic(), aBasis->IsVPeriodic() ? aBasis->VPeriod() : 0., v1, v2, V1, V2);
    if (!isU && !isV) {
        return nullptr;
    }
    if (isU && isV) {
        return aBasis;
    }
    return isU ? new Geom_RectangularTrimmedSurface (aBasis, V1, V2, Standard_False)
               : new Geom_RectangularTrimmedSurface (aBasis, U1, U2, Standard_True);
}

//! The face's range [t1, t2] in a periodic direction of its surface (k = 0
//! for u) narrowed to the curves of its edges that are not degenerated. The
//! conversion to NURBS moves the curves of a sphere's seam onto the
//! rational parameters of its surface but leaves those of its poles at the
//! angles (trj4_s1-ai-214.stp: 0.039 apart, the range a period and that
//! much long, and the surface cut from the middle of it left the seam's
//! trims 0.19 mm off it); a pole's trim is remade between its neighbours'
//! ends anyway. Kept as it is for a face of degenerated edges only.
void RhinoModelWG_BRepConverter_OffPoles (const TopoDS_Face& theFace, int k, double& t1, double& t2)
{
    Bnd_Box2d aBox;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (!BRep_Tool::Degenerated (anEdge)) {
            BRepTools::AddUVBounds (theFace, anEdge, aBox);
        }
    }
    if (aBox.IsVoid()) {
        return;
    }
    double a[2], b[2];
    aBox.Get (a[0], a[1], b[0], b[1]);
    t1 = std::max (t1, a[k]);
    t2 = std::min (t2, b[k]);
}

//! theSurface's u domain run on at its start (theIsAtStart) or end to
//! theBound, its span there taken on as it is, in homogeneous coordinates:
//! the kernel evaluates a B-spline past its bounds so. False, the surface
//! as it was, where a weight would not stay positive.
bool RhinoModelWG_BRepConverter_RunOnU (Handle (Geom_BSplineSurface) & theSurface, bool theIsAtStart, double theBound)
{
    const Handle (Geom_BSplineSurface) aKept = Handle (Geom_BSplineSurface)::DownCast (theSurface->Copy());
    const int    p = theSurface->UDegree(), aNbKnots = theSurface->NbUKnots();
    // The knot that bounds the span at that end, made of multiplicity p so
    // that the span's poles are its own.
    const int    anInner = theIsAtStart ? 2 : aNbKnots - 1;
    const int    aMult   = theSurface->UMultiplicity (anInner);
    const double anEnd   = theSurface->UKnot (theIsAtStart ? 1 : aNbKnots), aKnot = theSurface->UKnot (anInner);
    if (aNbKnots > 2 && aMult < p) {
        theSurface->InsertUKnot (aKnot, p, Precision::PConfusion(), Standard_False);
    }
    const int n = theSurface->NbUPoles();
    // The span's poles from its inner knot outwards; their curve, run on
    // from 1 to t, by de Casteljau's steps.
    const double t = (theBound - aKnot) / (anEnd - aKnot);
    for (int j = 1; j <= theSurface->NbVPoles(); ++j) {
        std::vector<gp_XYZ> q (p + 1);
        std::vector<double> w (p + 1);
        auto anIndex = [&] (int i) { return theIsAtStart ? p + 1 - i : n - p + i; };
        for (int i = 0; i <= p; ++i) {
            w[i] = theSurface->Weight (anIndex (i), j);
            q[i] = theSurface->Pole (anIndex (i), j).XYZ() * w[i];
        }
        std::vector<gp_XYZ> aPoles (p + 1);
        std::vector<double> aWeights (p + 1);
        aPoles[0]   = q[0];
        aWeights[0] = w[0];
        for (int r = 1; r <= p; ++r) {
            for (int i = 0; i <= p - r; ++i) {
                q[i] = q[i] * (1. - t) + q[i + 1] * t;
                w[i] = w[i] * (1. - t) + w[i + 1] * t;
            }
            aPoles[r]   = q[0];
            aWeights[r] = w[0];
        }
        for (int r = 0; r <= p; ++r) {
            if (!(aWeights[r] > 0.)) {
                theSurface = aKept;
                return false;
            }
            if (theSurface->IsURational() || theSurface->IsVRational()) {
                theSurface->SetPole (anIndex (r), j, gp_Pnt (aPoles[r] / aWeights[r]), aWeights[r]);
            } else {
                theSurface->SetPole (anIndex (r), j, gp_Pnt (aPoles[r]));
            }
        }
    }
    theSurface->SetUKnot (theIsAtStart ? 1 : theSurface->NbUKnots(), theBound);
    // The span goes on smoothly past that knot as before: it goes back to
    // its multiplicity.
    if (aNbKnots > 2 && aMult < p) {
        theSurface->RemoveUKnot (anInner, aMult, Precision::Confusion());
    }
    return true;
}

//! theSurface's domain run on to theWanted (u1, u2, v1, v2) in its
//! directions that are neither periodic nor closed, where theWanted lies
//! past it by no more than theSlack: its end spans taken on as they are,
//! which the kernel evaluates there. A face's curves may run past its
//! surface within the kernel's tolerances (a face of 11752.stp started
//! 0.0008 of its range before its B-spline surface), and their trims moved
//! onto the side moved off the edges (0.0008 mm, the face 4e-4 smaller).
//! The conversion of an analytic surface stays on it so, its spans being
//! lines and conics.
void RhinoModelWG_BRepConverter_RunOnSurface (Handle (Geom_BSplineSurface) & theSurface, const double theWanted[4], double theSlack)
{
    const Handle (Geom_BSplineSurface) aKept = Handle (Geom_BSplineSurface)::DownCast (theSurface->Copy());
    for (int k = 0; k < 2; ++k) {
        const bool isU = k == 0;
        if (isU ? (theSurface->IsUPeriodic() || theSurface->IsUClosed()) : (theSurface->IsVPeriodic() || theSurface->IsVClosed())) {
            continue;
        }
        double U1, U2, V1, V2;
        theSurface->Bounds (U1, U2, V1, V2);
        const double a = theWanted[2 * k], b = theWanted[2 * k + 1];
        const double T1 = isU ? U1 : V1, T2 = isU ? U2 : V2;
        const bool   isBefore = a < T1 && T1 - a <= theSlack, isAfter = b > T2 && b - T2 <= theSlack;
        if (!isBefore && !isAfter) {
            continue;
        }
        if (!isU) {
            theSurface->ExchangeUV();
        }
        // A side where the surface collapses to a point is where a face's
        // singular trim lies, which readers check on a side of the domain:
        // run on past it, the surface turns out through its apex and the
        // trim lies inside (a face of trj3_s1-al-214.stp, a control point
        // of its curve 0.008 past the apex, found invalid by rhino3dm).
        // Its trims are kept inside it there.
        auto isCollapsed = [&theSurface] (bool theIsAtStart) {
            const int    i     = theIsAtStart ? 1 : theSurface->NbUPoles();
            const gp_Pnt aPole = theSurface->Pole (i, 1);
            for (int j = 2; j <= theSurface->NbVPoles(); ++j) {
                if (theSurface->Pole (i, j).Distance (aPole) > Precision::Confusion()) {
                    return false;
                }
            }
            return true;
        };
        if (isBefore && !isCollapsed (true)) {
            RhinoModelWG_BRepConverter_RunOnU (theSurface, true, a);
        }
        if (isAfter && !isCollapsed (false)) {
            RhinoModelWG_BRepConverter_RunOnU (theSurface, false, b);
        }
        if (!isU) {
            theSurface->ExchangeUV();
        }
    }
    // The run-on surface must be the surface it was, where that was and
    // past it as the kernel evaluates it there: a span that the knot
    // insertion or removal left other than it was (seen on a face of a
    // body written whole, its trims read 1.3e5 mm off their edges) would
    // be written as the face's surface. Where they part, the surface stays
    // as it was and its trims are kept inside it.
    double S1, S2, T1, T2;
    theSurface->Bounds (S1, S2, T1, T2);
    Bnd_Box aBox;
    for (int i = 1; i <= aKept->NbUPoles(); ++i) {
        for (int j = 1; j <= aKept->NbVPoles(); ++j) {
            aBox.Add (aKept->Pole (i, j));
        }
    }
    const double aScale = aBox.IsVoid() ? 0. : std::sqrt (aBox.SquareExtent()) + aBox.CornerMax().XYZ().Modulus() + aBox.CornerMin().XYZ().Modulus();
    const double aTolerance = Precision::Confusion() + 1e-12 * aScale;
    const int    aNb        = 12;
    for (int i = 0; i <= aNb; ++i) {
        for (int j = 0; j <= aNb; ++j) {
            const double u = S1 + (S2 - S1) * i / aNb, v = T1 + (T2 - T1) * j / aNb;
            if (!(theSurface->Value (u, v).Distance (aKept->Value (u, v)) <= aTolerance)) {
                theSurface = aKept;
                return;
            }
        }
    }
}

//! The face's surface as a NURBS bounded to the face's parameter range (the
//! parameters kept, so that the face's curves on it stay valid).
Handle (Geom_BSplineSurface) RhinoModelWG_BRepConverter_FaceSurface (const TopoDS_Face& theFace)
{
    TopLoc_Location       aLocation;
    Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace, aLocation);
    if (aSurface.IsNull()) {
        return nullptr;
    }
    aSurface = RhinoModelWG_BRepConverter_Wrapped (theFace, aSurface);
    double u1, u2, v1, v2, aWanted[4];
    RhinoModelWG_BRepConverter_Range (theFace, aSurface, u1, u2, v1, v2, false, nullptr, aWanted);
    if (!(u2 > u1) || !(v2 > v1)) {
        return nullptr;
    }
    Handle (Geom_BSplineSurface) aResult = Handle (Geom_BSplineSurface)::DownCast (aSurface);
    // A Bezier patch is cut below as any other B-spline.
    if (aResult.IsNull()) {
        aResult = RhinoModelWG_BRepConverter_WholeBezier (aSurface);
    }
    if (aResult.IsNull()) {
        // Conversion keeps the parameters of planes, which is what is left
        // after the body's own conversion.
        aResult = GeomConvert::SurfaceToBSplineSurface (new Geom_RectangularTrimmedSurface (aSurface, u1, u2, v1, v2));
    } else {
        aResult = Handle (Geom_BSplineSurface)::DownCast (aResult->Copy());
        double U1, U2, V1, V2;
        aResult->Bounds (U1, U2, V1, V2);
        // As far past the surface as the trims may be moved onto it.
        RhinoModelWG_BRepConverter_RunOnSurface (aResult, aWanted, 5e-3 * std::max (U2 - U1, V2 - V1));
        aResult->Bounds (U1, U2, V1, V2);
        if (!aResult->IsUPeriodic()) {
            u1 = std::max (aWanted[0], U1);
            u2 = std::min (aWanted[1], U2);
        }
        if (!aResult->IsVPeriodic()) {
            v1 = std::max (aWanted[2], V1);
            v2 = std::min (aWanted[3], V2);
        }
        if (aResult->IsUPeriodic() && u2 - u1 > U2 - U1) {
            RhinoModelWG_BRepConverter_OffPoles (theFace, 0, u1, u2);
        }
        if (aResult->IsVPeriodic() && v2 - v1 > V2 - V1) {
            RhinoModelWG_BRepConverter_OffPoles (theFace, 1, v1, v2);
        }
        RhinoModelWG_BRepConverter_Bound (aResult->IsUPeriodic(), U1, U2, u1, u2);
        RhinoModelWG_BRepConverter_Bound (aResult->IsVPeriodic(), V1, V2, v1, v2);
        const double anEps = 1e-12;
        if (aResult->IsUPeriodic() || aResult->IsVPeriodic() || u1 > U1 + anEps * (U2 - U1) || u2 < U2 - anEps * (U2 - U1)
            || v1 > V1 + anEps * (V2 - V1) || v2 < V2 - anEps * (V2 - V1)) {
            aResult->Segment (u1, u2, v1, v2);
            // A periodic surface may come back a period away from the face's
            // range: its knots are moved back under the face's curves.
            double S1, S2, T1, T2;
            aResult->Bounds (S1, S2, T1, T2);
            if (std::abs (S1 - u1) > anEps * (U2 - U1)) {
                TColStd_Array1OfReal aKnots (1, aResult->NbUKnots());
                aResult->UKnots (aKnots);
                for (int i = aKnots.Lower(); i <= aKnots.Upper(); ++i) {
                    aKnots (i) += u1 - S1;
                }
                aResult->SetUKnots (aKnots);
            }
            if (std::abs (T1 - v1) > anEps * (V2 - V1)) {
                TColStd_Array1OfReal aKnots (1, aResult->NbVKnots());
                aResult->VKnots (aKnots);
                for (int i = aKnots.Lower(); i <= aKnots.Upper(); ++i) {
                    aKnots (i) += v1 - T1;
                }
                aResult->SetVKnots (aKnots);
            }
        }
        if (aResult->IsUPeriodic()) {
            aResult->SetUNotPeriodic();
        }
        if (aResult->IsVPeriodic()) {
            aResult->SetVNotPeriodic();
        }
    }
    if (!aLocation.IsIdentity()) {
        aResult->Transform (aLocation.Transformation());
    }
    return aResult;
}

bool RhinoModelWG_BRepConverter_IsUIso (int theIso)
{
    return theIso == 1 || theIso == 3 || theIso == 5;
}

bool RhinoModelWG_BRepConverter_IsVIso (int theIso)
{
    return theIso == 2 || theIso == 4 || theIso == 6;
}

//! Which side or iso-line of the domain a curve of the parameter space runs
//! along: 3 W, 4 S, 5 E, 6 N, 1 u constant, 2 v constant, 0 none. Such a
//! curve is put exactly on its line, as readers check it exactly. One that
//! runs back and forth along its line (approximations do) becomes the
//! straight segment between its ends, over the same parameters: readers do
//! not take a curve that turns back as iso, and the points it covers on the
//! surface are the same. A curve within the tolerance both ways is none
//! unless theWay (1 u constant, 2 v constant) says which it is taken for.
int RhinoModelWG_BRepConverter_Iso (Handle (Geom2d_BSplineCurve) & theCurve, double u1, double u2, double v1, double v2, int theWay = 0)
{
    // Wider than readers' own parameter tolerance (about 1.2e-7 of the
    // domain), so that no curve they take as iso is left unflagged.
    const double tu = 1e-6 * std::max (1., u2 - u1);
    const double tv = 1e-6 * std::max (1., v2 - v1);
    const gp_Pnt2d p0 = theCurve->Pole (1);
    bool isU = true, isV = true;
    for (int i = 2; i <= theCurve->NbPoles(); ++i) {
        const gp_Pnt2d p = theCurve->Pole (i);
        isU = isU && std::abs (p.X() - p0.X()) <= tu;
        isV = isV && std::abs (p.Y() - p0.Y()) <= tv;
    }
    if (isU && isV && theWay != 0) {
        isU = theWay == 1;
        isV = !isU;
    }
    if (isU == isV) {
        return 0;
    }
    int    anIso = 0;
    double aValue = 0.;
    // A curve goes onto a side of the domain only as near as readers take
    // it for one (twice their tolerance): one further in stays on its own
    // line, or a hole 1e-4 inside the side of a face 180 wide (whose outer
    // loop runs along the side) was put onto that loop, and read back the
    // face lost the hole and what lay between.
    const double su = std::min (tu, 2. * (1.2e-7 * (u2 - u1) + 2.4e-10 * (std::abs (u1) + std::abs (u2))));
    const double sv = std::min (tv, 2. * (1.2e-7 * (v2 - v1) + 2.4e-10 * (std::abs (v1) + std::abs (v2))));
    if (isU) {
        anIso  = std::abs (p0.X() - u1) <= su ? 3 : std::abs (p0.X() - u2) <= su ? 5 : 1;
        aValue = anIso == 3 ? u1 : anIso == 5 ? u2 : p0.X();
    } else {
        anIso  = std::abs (p0.Y() - v1) <= sv ? 4 : std::abs (p0.Y() - v2) <= sv ? 6 : 2;
        aValue = anIso == 4 ? v1 : anIso == 6 ? v2 : p0.Y();
    }
    auto   aFree      = [isU] (const gp_Pnt2d& p) { return isU ? p.Y() : p.X(); };
    const double aSign = aFree (theCurve->EndPoint()) >= aFree (theCurve->StartPoint()) ? 1. : -1.;
    bool   isMonotone = true;
    for (int i = 2; i <= theCurve->NbPoles() && isMonotone; ++i) {
        isMonotone = aSign * (aFree (theCurve->Pole (i)) - aFree (theCurve->Pole (i - 1))) >= 0.;
    }
    if (!isMonotone) {
        TColgp_Array1OfPnt2d    aPoles (1, 2);
        TColStd_Array1OfReal    aKnots (1, 2);
        TColStd_Array1OfInteger aMults (1, 2);
        aPoles (1) = theCurve->StartPoint();
        aPoles (2) = theCurve->EndPoint();
        aKnots (1) = theCurve->FirstParameter();
        aKnots (2) = theCurve->LastParameter();
        aMults (1) = aMults (2) = 2;
        theCurve = new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 1);
    }
    for (int i = 1; i <= theCurve->NbPoles(); ++i) {
        const gp_Pnt2d p = theCurve->Pole (i);
        theCurve->SetPole (i, isU ? gp_Pnt2d (aValue, p.Y()) : gp_Pnt2d (p.X(), aValue));
    }
    return anIso;
}

//! An edge's curve as a NURBS over the edge's range (kept inside the
//! curve's own, which the kernel lets the edge pass within tolerance).
Handle (Geom_BSplineCurve) RhinoModelWG_BRepConverter_EdgeCurve (const TopoDS_Edge& theEdge)
{
    double f = 0., l = 0.;
    const Handle (Geom_Curve) aCurve = BRep_Tool::Curve (TopoDS::Edge (theEdge.Oriented (TopAbs_FORWARD)), f, l);
    if (aCurve.IsNull()) {
        return nullptr;
    }
    if (!aCurve->IsPeriodic()) {
        f = std::max (f, aCurve->FirstParameter());
        l = std::min (l, aCurve->LastParameter());
    }
    if (!(l > f)) {
        return nullptr;
    }
    Handle (Geom_BSplineCurve) aNurbs = GeomConvert::CurveToBSplineCurve (new Geom_TrimmedCurve (aCurve, f, l));
    if (aNurbs->IsPeriodic()) {
        aNurbs->SetNotPeriodic();
    }
    return aNurbs;
}

RhinoBase_Point RhinoModelWG_BRepConverter_Point (const gp_Pnt& thePoint)
{
    return RhinoBase_Point { thePoint.X(), thePoint.Y(), thePoint.Z() };
}

//! The periods of the face's surface in u and v, 0 where it is not periodic.
void RhinoModelWG_BRepConverter_Periods (const TopoDS_Face& theFace, double thePeriods[2])
{
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace);
    thePeriods[0] = !aSurface.IsNull() && aSurface->IsUPeriodic() ? aSurface->UPeriod() : 0.;
    thePeriods[1] = !aSurface.IsNull() && aSurface->IsVPeriodic() ? aSurface->VPeriod() : 0.;
}

//! The translation by whole periods that brings thePoint nearest to
//! theTarget: on a periodic surface the kernel lets consecutive curves of
//! a wire meet a period apart (the two curves of a seam on the sides where
//! the next edge does not start), which a trimmed NURBS cannot carry.
gp_Vec2d RhinoModelWG_BRepConverter_PeriodShift (const gp_Pnt2d& thePoint, const gp_Pnt2d& theTarget, const double thePeriods[2])
{
    double aShift[2] = { 0., 0. };
    for (int k = 0; k < 2; ++k) {
        if (thePeriods[k] > 0.) {
            const double aDelta = k == 0 ? theTarget.X() - thePoint.X() : theTarget.Y() - thePoint.Y();
            aShift[k]           = std::round (aDelta / thePeriods[k]) * thePeriods[k];
        }
    }
    return gp_Vec2d (aShift[0], aShift[1]);
}

//! Whether a degenerated edge is a point of its face rather than a side
//! where the surface closes to a point (a sphere's pole): its curve on the
//! face stays within theGap of where it starts, and the surface is not
//! singular there, so that the face's points along the curve move.
bool RhinoModelWG_BRepConverter_IsPointOfFace (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, double theGap)
{
    double                      f = 0., l = 0.;
    const Handle (Geom2d_Curve) aPCurve  = BRep_Tool::CurveOnSurface (theEdge, theFace, f, l);
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace);
    if (!BRep_Tool::Degenerated (theEdge) || aPCurve.IsNull() || aSurface.IsNull() || Precision::IsInfinite (f)
        || Precision::IsInfinite (l)) {
        return false;
    }
    const gp_Pnt2d aStart    = aPCurve->Value (f);
    gp_Vec2d       aFarthest (0., 0.);
    const int      aNbPoints = 16;
    for (int i = 1; i <= aNbPoints; ++i) {
        const gp_Vec2d aStep (aStart, aPCurve->Value (f + (l - f) * i / aNbPoints));
        if (aStep.Magnitude() >= theGap) {
            return false;
        }
        aFarthest = aStep.Magnitude() > aFarthest.Magnitude() ? aStep : aFarthest;
    }
    if (aFarthest.Magnitude() <= Precision::PConfusion()) {
        return true;
    }
    gp_Pnt aPoint;
    gp_Vec aDU, aDV;
    aSurface->D1 (aStart.X(), aStart.Y(), aPoint, aDU, aDV);
    const gp_Dir2d aWay (aFarthest);
    return (aDU * aWay.X() + aDV * aWay.Y()).Magnitude() > Precision::Confusion();
}

//! A wire's edges head to tail in the face's parameters. The wire's own
//! order when it chains; else each next edge is the one starting nearest
//! to where the last ended. Following the edges by their shared vertices
//! goes wrong where a seam meets other edges at one vertex (a closed
//! surface whose seam is split by a handle joining it: the teacup). A
//! degenerated edge that is a point of the face is left out: it bounds
//! nothing, its neighbours meet there, and the conversion to NURBS left
//! its curve where the surface's old parameters were (at the corners of a
//! notch in a half cylinder of revolution: the rational circle reaches
//! that angle at another parameter, and the loop did not close). A file's
//! singular trim stands for a side where the surface closes to a point;
//! there is none such there.
std::vector<TopoDS_Edge> RhinoModelWG_BRepConverter_Chain (const TopoDS_Wire& theWire, const TopoDS_Face& theFace, double theGap)
{
    struct Occurrence
    {
        TopoDS_Edge Edge;
        gp_Pnt2d    Start, End;
    };
    double aPeriods[2];
    RhinoModelWG_BRepConverter_Periods (theFace, aPeriods);
    // How far apart two ends are, up to whole periods.
    auto aDistance = [&aPeriods] (const gp_Pnt2d& theEnd, const gp_Pnt2d& theStart) {
        return theEnd.Distance (theStart.Translated (RhinoModelWG_BRepConverter_PeriodShift (theStart, theEnd, aPeriods)));
    };
    std::vector<Occurrence> anAll;
    for (TopoDS_Iterator anIt (theWire); anIt.More(); anIt.Next()) {
        // An edge inside or outside the face bounds nothing: as a trim of
        // the loop it made the loop no boundary, and the face was lost.
        if (ModelG_WriterHelper::BoundsNothing (anIt.Value())) {
            continue;
        }
        Occurrence o;
        o.Edge = TopoDS::Edge (anIt.Value());
        double f = 0., l = 0.;
        const Handle (Geom2d_Curve) aPCurve = BRep_Tool::CurveOnSurface (o.Edge, theFace, f, l);
        if (!aPCurve.IsNull() && !Precision::IsInfinite (f) && !Precision::IsInfinite (l)) {
            if (RhinoModelWG_BRepConverter_IsPointOfFace (o.Edge, theFace, theGap)) {
                continue;
            }
            const bool isReversed = o.Edge.Orientation() == TopAbs_REVERSED;
            o.Start = aPCurve->Value (isReversed ? l : f);
            o.End   = aPCurve->Value (isReversed ? f : l);
        }
        anAll.push_back (o);
    }
    // The next edge starting within theGap is no chain where another edge
    // starts much nearer: a hole of edges shorter than theGap (10 mm sides
    // in a slab 27.5 m wide) listed out of order would pass, and its trims
    // be made to meet across the hole.
    auto isNearer = [&anAll] (size_t i, double theGapInOrder, const auto& theDistance) {
        if (!(theGapInOrder > Precision::PConfusion())) {
            return false;
        }
        const size_t aNext = (i + 1) % anAll.size();
        for (size_t j = 0; j < anAll.size(); ++j) {
            if (j != i && j != aNext && theDistance (anAll[i].End, anAll[j].Start) < 0.5 * theGapInOrder) {
                return true;
            }
        }
        return false;
    };
    const auto aPlain = [] (const gp_Pnt2d& theEnd, const gp_Pnt2d& theStart) { return theEnd.Distance (theStart); };
    std::vector<TopoDS_Edge> anEdges;
    bool                     isChained = true, isAligned = true;
    for (size_t i = 0; i < anAll.size(); ++i) {
        anEdges.push_back (anAll[i].Edge);
        const gp_Pnt2d& aStart = anAll[(i + 1) % anAll.size()].Start;
        isChained = isChained && aPlain (anAll[i].End, aStart) < theGap && !isNearer (i, aPlain (anAll[i].End, aStart), aPlain);
        isAligned = isAligned && aDistance (anAll[i].End, aStart) < theGap && !isNearer (i, aDistance (anAll[i].End, aStart), aDistance);
    }
    if (isChained || isAligned || anAll.size() < 3) {
        return anEdges;
    }
    anEdges.assign (1, anAll.front().Edge);
    std::vector<bool> isUsed (anAll.size(), false);
    isUsed[0]      = true;
    gp_Pnt2d anEnd = anAll.front().End;
    for (size_t k = 1; k < anAll.size(); ++k) {
        size_t aBest = 0;
        double aDist = RealLast();
        for (size_t i = 1; i < anAll.size(); ++i) {
            if (!isUsed[i] && anEnd.Distance (anAll[i].Start) < aDist) {
                aBest = i;
                aDist = anEnd.Distance (anAll[i].Start);
            }
        }
        isUsed[aBest] = true;
        anEdges.push_back (anAll[aBest].Edge);
        anEnd = anAll[aBest].End;
    }
    return anEdges;
}

//! The poles a trim may take while its poles are brought near it, at most.
constexpr int THE_MAX_TRIM_POLES = 2000;

//! The poles of a trim brought near its curve where they stand outside the
//! domain [u1, u2] x [v1, v2], before the caller moves those within
//! theSlack onto it: the poles of a curve that runs inside the domain along
//! one of its sides can stand past that side (the kernel's conversion
//! bounds a cone's surface at the face's curves; Ventilator.stp's curves
//! had poles 4e-3 of the range past it), and moving them moved the curve
//! (0.016 mm, six faces 4e-4 smaller). Knots halving the spans under such
//! poles leave the curve as it is and bring the poles nearer, as near as
//! the curve itself: one that runs outside the domain within the kernel's
//! tolerances (1.4e-6 past the side of a cylinder of 11752.stp, its poles
//! up to 0.24) takes its poles to about that, and the caller's move to the
//! side then moves it little more (it moved 0.025 mm, where its edge had a
//! tolerance of 0.0022). One that runs outside by theSlack or more is left
//! as it is.
void RhinoModelWG_BRepConverter_NearPoles (Handle (Geom2d_BSplineCurve) & theCurve, double u1, double u2, double v1, double v2,
                                           double theSlack)
{
    const int aDegree = theCurve->Degree();
    if (aDegree < 2 || theCurve->IsPeriodic()) {
        return;
    }
    auto anOutside = [=] (const gp_Pnt2d& p) {
        return p.Distance (gp_Pnt2d (std::min (u2, std::max (u1, p.X())), std::min (v2, std::max (v1, p.Y()))));
    };
    Bnd_Box2d aBox;
    BndLib_Add2dCurve::AddOptimal (theCurve, theCurve->FirstParameter(), theCurve->LastParameter(), 0., aBox);
    if (aBox.IsVoid()) {
        return;
    }
    double x1 = 0., y1 = 0., x2 = 0., y2 = 0.;
    aBox.Get (x1, y1, x2, y2);
    const double anOver = std::max ({ 0., u1 - x1, x2 - u2, v1 - y1, y2 - v2 });
    if (!(anOver < theSlack)) {
        return;
    }
    // Poles moved by less than the kernel's parameter noise move the curve
    // by less than it; those of a curve outside the domain come no nearer
    // than the curve.
    const double aTarget = 1e-9 * std::max (u2 - u1, v2 - v1) + 2. * anOver;
    auto         aWorst  = [&]() {
        double aMax = 0.;
        for (int i = 2; i < theCurve->NbPoles(); ++i) {
            aMax = std::max (aMax, anOutside (theCurve->Pole (i)));
        }
        return aMax;
    };
    const Handle (Geom2d_BSplineCurve) aKept = Handle (Geom2d_BSplineCurve)::DownCast (theCurve->Copy());
    const double                       aFirst = aWorst();
    double                             aNow   = aFirst;
    // The poles' distance to the curve falls about fourfold with each
    // halving, after the first few of a curve of high degree.
    for (int aRound = 0; aRound < 40 && aNow > aTarget; ++aRound) {
        TColStd_Array1OfReal aFlat (1, theCurve->NbPoles() + aDegree + 1);
        theCurve->KnotSequence (aFlat);
        // Each span under such a pole is halved: one knot at its own
        // parameter brought the poles of a curve of degree 7 next to no
        // nearer (0.0083 to 0.0072 of an ellipse across a cylinder).
        std::vector<double> aNew;
        for (int i = 2; i < theCurve->NbPoles(); ++i) {
            if (anOutside (theCurve->Pole (i)) > aTarget) {
                for (int k = i; k < i + aDegree + 1; ++k) {
                    if (aFlat (k + 1) > aFlat (k)) {
                        aNew.push_back ((aFlat (k) + aFlat (k + 1)) / 2.);
                    }
                }
            }
        }
        std::sort (aNew.begin(), aNew.end());
        aNew.erase (std::unique (aNew.begin(), aNew.end()), aNew.end());
        if (aNew.empty() || theCurve->NbPoles() + static_cast<int> (aNew.size()) > THE_MAX_TRIM_POLES) {
            break;
        }
        for (const double g : aNew) {
            theCurve->InsertKnot (g, 1, Precision::PConfusion());
        }
        aNow = aWorst();
    }
    // Knots that bring the poles no nearer are taken back.
    if (!(aNow < aFirst)) {
        theCurve = aKept;
    }
}

//! theCurve run on in a straight line of the parameter plane from its end
//! to thePoint (theIsAtStart: from thePoint to its start), joined to it
//! at a corner, its own parameters kept over its old range. The piece
//! takes the curve's degree and, rational, the weight of the pole it
//! leaves, and a share of parameters as of its length.
void RhinoModelWG_BRepConverter_RunOn (Handle (Geom2d_BSplineCurve) & theCurve, const gp_Pnt2d& thePoint, bool theIsAtStart)
{
    const int    d = theCurve->Degree(), n = theCurve->NbPoles(), k = theCurve->NbKnots();
    const double f = theCurve->FirstParameter(), l = theCurve->LastParameter();
    const gp_Pnt2d aFrom = theIsAtStart ? theCurve->StartPoint() : theCurve->EndPoint();
    double aPolygon = 0.;
    for (int i = 2; i <= n; ++i) {
        aPolygon += theCurve->Pole (i - 1).Distance (theCurve->Pole (i));
    }
    const double aSpan = (l - f) * std::max (aFrom.Distance (thePoint) / std::max (aPolygon, RealSmall()), 1e-6);
    const double w     = theCurve->Weight (theIsAtStart ? 1 : n);
    TColgp_Array1OfPnt2d    aPoles (1, n + d);
    TColStd_Array1OfReal    aWeights (1, n + d);
    TColStd_Array1OfReal    aKnots (1, k + 1);
    TColStd_Array1OfInteger aMults (1, k + 1);
    // The piece's poles, from the curve's end on: evenly along the line.
    auto aPiece = [&] (int j) { return gp_Pnt2d (aFrom.XY() + (thePoint.XY() - aFrom.XY()) * (static_cast<double> (j) / d)); };
    const int aShift = theIsAtStart ? d : 0;
    for (int i = 1; i <= n; ++i) {
        aPoles (i + aShift)   = theCurve->Pole (i);
        aWeights (i + aShift) = theCurve->Weight (i);
    }
    for (int j = 1; j <= d; ++j) {
        const int i = theIsAtStart ? d + 1 - j : n + j;
        aPoles (i)   = aPiece (j);
        aWeights (i) = w;
    }
    for (int i = 1; i <= k; ++i) {
        aKnots (i + (theIsAtStart ? 1 : 0)) = theCurve->Knot (i);
        aMults (i + (theIsAtStart ? 1 : 0)) = theCurve->Multiplicity (i);
    }
    if (theIsAtStart) {
        aKnots (1) = f - aSpan;
        aMults (1) = d + 1;
        aMults (2) = d;
    } else {
        aKnots (k + 1) = l + aSpan;
        aMults (k + 1) = d + 1;
        aMults (k)     = d;
    }
    theCurve = theCurve->IsRational() ? new Geom2d_BSplineCurve (aPoles, aWeights, aKnots, aMults, d)
                                      : new Geom2d_BSplineCurve (aPoles, aKnots, aMults, d);
}

//! One trim while its B-rep is built.
struct RhinoModelWG_BRepConverter_Trim
{
    Handle (Geom2d_BSplineCurve) Curve;
    Handle (Geom_BSplineCurve)   Curve3d; //!< of an edge not yet in the B-rep
    TopoDS_Edge Shape;
    int  Edge   = -1;
    int  Iso    = 0;
    int  Vertex = -1; //!< singular trims: their vertex
    bool Rev3d  = false;
    int  Type   = 0;
    int  RunOn[2] = { 0, 0 }; //!< straight pieces run on at its start, at its end
};

//! theTrim's pieces run on (RhinoModelWG_BRepConverter_RunOn) that the
//! steps after brought to nothing, their poles within theConfusion of each
//! other on theSurface, taken back, and the trim's end put where the piece
//! ended, so that it still meets its neighbour. Such a piece is a knot span
//! over which the trim stands still while its edge moves on: a reader
//! working along the trim by parameter finds no way forward there.
void RhinoModelWG_BRepConverter_TakeBackRunOn (RhinoModelWG_BRepConverter_Trim& theTrim, const Handle (Geom_Surface)& theSurface, double theConfusion)
{
    for (int aSide = 0; aSide < 2; ++aSide) {
        for (; theTrim.RunOn[aSide] > 0; --theTrim.RunOn[aSide]) {
            Handle (Geom2d_BSplineCurve)& c = theTrim.Curve;
            const int d = c->Degree(), n = c->NbPoles(), k = c->NbKnots();
            if (k < 3) {
                break;
            }
            const gp_Pnt2d aMet   = aSide == 0 ? c->StartPoint() : c->EndPoint();
            const gp_Pnt   aPoint = theSurface->Value (aMet.X(), aMet.Y());
            bool           isNothing = true;
            for (int j = 1; j <= d && isNothing; ++j) {
                const gp_Pnt2d p = c->Pole (aSide == 0 ? 1 + j : n - j);
                isNothing        = theSurface->Value (p.X(), p.Y()).Distance (aPoint) <= theConfusion;
            }
            if (!isNothing) {
                break;
            }
            Handle (Geom2d_BSplineCurve) aKept = Handle (Geom2d_BSplineCurve)::DownCast (c->Copy());
            if (aSide == 0) {
                aKept->Segment (c->Knot (2), c->LastParameter());
                aKept->SetPole (1, aMet);
            } else {
                aKept->Segment (c->FirstParameter(), c->Knot (k - 1));
                aKept->SetPole (aKept->NbPoles(), aMet);
            }
            c = aKept;
        }
    }
}

//! The trims of a face's loops, their curves alone.
typedef std::vector<std::vector<Handle (Geom2d_BSplineCurve)>> RhinoModelWG_BRepConverter_Curves;

//! theLoops' curves, copied with theIsCopied.
RhinoModelWG_BRepConverter_Curves RhinoModelWG_BRepConverter_CurvesOf (const std::vector<std::vector<RhinoModelWG_BRepConverter_Trim>>& theLoops,
                                                                     bool theIsCopied)
{
    RhinoModelWG_BRepConverter_Curves aCurves;
    for (const std::vector<RhinoModelWG_BRepConverter_Trim>& aLoop : theLoops) {
        aCurves.emplace_back();
        for (const RhinoModelWG_BRepConverter_Trim& t : aLoop) {
            aCurves.back().push_back (theIsCopied ? Handle (Geom2d_BSplineCurve)::DownCast (t.Curve->Copy()) : t.Curve);
        }
    }
    return aCurves;
}

//! The area of theSurface that theLoops bound, their ends that do not meet
//! joined by segments of the parameter plane (as a reader closes a gap the
//! kernel's tolerances let a loop keep); -1 where it cannot be measured.
double RhinoModelWG_BRepConverter_Area (const Handle (Geom_Surface) & theSurface, const RhinoModelWG_BRepConverter_Curves& theLoops)
{
    try {
        BRep_Builder aBuilder;
        TopoDS_Face  aFace;
        aBuilder.MakeFace (aFace, theSurface, Precision::Confusion());
        auto anAdd = [&aBuilder, &aFace] (TopoDS_Wire& theWire, const Handle (Geom2d_Curve) & theCurve, double f, double l) {
            TopoDS_Edge anEdge;
            aBuilder.MakeEdge (anEdge);
            aBuilder.UpdateEdge (anEdge, theCurve, aFace, Precision::Confusion());
            aBuilder.Range (anEdge, aFace, f, l);
            aBuilder.Add (theWire, anEdge);
        };
        for (const std::vector<Handle (Geom2d_BSplineCurve)>& aLoop : theLoops) {
            TopoDS_Wire aWire;
            aBuilder.MakeWire (aWire);
            for (size_t i = 0; i < aLoop.size(); ++i) {
                const Handle (Geom2d_BSplineCurve)& c = aLoop[i];
                anAdd (aWire, c, c->FirstParameter(), c->LastParameter());
                const gp_Pnt2d anEnd = c->EndPoint(), aStart = aLoop[(i + 1) % aLoop.size()]->StartPoint();
                const double   aGap  = anEnd.Distance (aStart);
                if (aGap > 0.) {
                    anAdd (aWire, new Geom2d_Line (anEnd, gp_Dir2d (gp_Vec2d (anEnd, aStart))), 0., aGap);
                }
            }
            aBuilder.Add (aFace, aWire);
        }
        // Measured as a writer's changes are (an extrusion through its
        // B-splines): the kernel's integral over the source's extrusion was
        // 9 % off the face written, which kept its area.
        const double anArea = ModelG_WriterHelper::Area (aFace);
        return std::isfinite (anArea) ? std::abs (anArea) : -1.;
    } catch (const Standard_Failure&) {
        return -1.;
    }
}

//! How far thePCurve, from a to b on theSurface, lies from theCurve, from f
//! to l: the largest distance of theNb + 1 sample points of it on the
//! surface from their nearest points on the curve. The kernel's projection
//! alone can miss the nearest point (1.6e-3 off an edge of a STEP file's
//! B-spline face, where the point lies 1.1e-3 from it): it is sought from
//! the nearest of points sampled along the curve too.
double RhinoModelWG_BRepConverter_OffCurve (const Handle (Geom_Surface) & theSurface, const Handle (Geom2d_Curve) & thePCurve, double a,
                                            double b, const Handle (Geom_Curve) & theCurve, double f, double l, int theNb)
{
    const int           aNbAlong = 256;
    std::vector<gp_Pnt> anAlong;
    for (int j = 0; j <= aNbAlong; ++j) {
        anAlong.push_back (theCurve->Value (f + (l - f) * j / aNbAlong));
    }
    const GeomAdaptor_Curve anAdaptor (theCurve, f, l);
    auto                    aDistance = [&] (double t) {
        const gp_Pnt2d uv = thePCurve->Value (t);
        const gp_Pnt   p  = theSurface->Value (uv.X(), uv.Y());
        double         d  = RealLast();
        int            aNearest = 0;
        for (int j = 0; j <= aNbAlong; ++j) {
            if (p.Distance (anAlong[j]) < d) {
                d        = p.Distance (anAlong[j]);
                aNearest = j;
            }
        }
        Extrema_LocateExtPC aLocal (p, anAdaptor, f + (l - f) * aNearest / aNbAlong, Precision::PConfusion());
        if (aLocal.IsDone()) {
            d = std::min (d, std::sqrt (aLocal.SquareDistance()));
        }
        GeomAPI_ProjectPointOnCurve aProjection (p, theCurve, f, l);
        if (aProjection.NbPoints() > 0) {
            d = std::min (d, aProjection.LowerDistance());
        }
        return d;
    };
    // The samples, then finer ones about the farthest: a curve on a face
    // can part from its edge in a narrow hump (0.21 found of 0.22 near the
    // end of an IGES file's curve of 120 poles).
    double aDeviation = 0.;
    int    aFarthest  = 0;
    for (int i = 0; i <= theNb; ++i) {
        const double d = aDistance (a + (b - a) * i / theNb);
        if (d > aDeviation) {
            aDeviation = d;
            aFarthest  = i;
        }
    }
    const double aStep = (b - a) / theNb;
    for (int i = -16; i <= 16; ++i) {
        const double t = a + aStep * (aFarthest + i / 16.);
        if (t >= std::min (a, b) && t <= std::max (a, b)) {
            aDeviation = std::max (aDeviation, aDistance (t));
        }
    }
    return aDeviation;
}

//! How far the edge's curves on the face stray from its 3D curve: the
//! largest distance of sample points of each on the surface from it.
double RhinoModelWG_BRepConverter_Deviation (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
    double                      f = 0., l = 0.;
    const Handle (Geom_Curve)   aCurve = BRep_Tool::Curve (theEdge, f, l);
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace);
    if (aCurve.IsNull() || aSurface.IsNull()) {
        return 0.;
    }
    double aDeviation = 0.;
    for (const TopoDS_Edge& anEdge : {theEdge, TopoDS::Edge (theEdge.Reversed())}) {
        double                      a = 0., b = 0.;
        const Handle (Geom2d_Curve) aPCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, a, b);
        if (!aPCurve.IsNull()) {
            aDeviation = std::max (aDeviation, RhinoModelWG_BRepConverter_OffCurve (aSurface, aPCurve, a, b, aCurve, f, l, 8));
        }
    }
    return aDeviation;
}

//! The area of theFace as a reader of the file sees it: bounded by its
//! curves on the surface, loop by loop, their ends that do not meet joined
//! across (RhinoModelWG_BRepConverter_Area); -1 where it cannot be
//! measured. The kernel's own measure of a face whose loop stays open
//! within its tolerances depends on where its parameters start (a plane of
//! a Fusion 360 face with a gap of 0.005 measured 3.365 mm2, closed 3.400).
double RhinoModelWG_BRepConverter_FaceArea (const TopoDS_Face& theFace)
{
    try {
        const TopoDS_Face           aForward = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
        const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (aForward);
        if (aSurface.IsNull()) {
            return -1.;
        }
        RhinoModelWG_BRepConverter_Curves aLoops;
        for (TopoDS_Iterator aWires (aForward); aWires.More(); aWires.Next()) {
            if (aWires.Value().ShapeType() != TopAbs_WIRE) {
                continue;
            }
            std::vector<Handle (Geom2d_BSplineCurve)> aLoop;
            for (BRepTools_WireExplorer anEdges (TopoDS::Wire (aWires.Value()), aForward); anEdges.More(); anEdges.Next()) {
                double                      f = 0., l = 0.;
                const Handle (Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface (anEdges.Current(), aForward, f, l);
                if (aCurve.IsNull() || !(l > f) || Precision::IsInfinite (f) || Precision::IsInfinite (l)) {
                    return -1.;
                }
                Handle (Geom2d_BSplineCurve) aSpline = Geom2dConvert::CurveToBSplineCurve (new Geom2d_TrimmedCurve (aCurve, f, l));
                if (anEdges.Current().Orientation() == TopAbs_REVERSED) {
                    aSpline->Reverse();
                }
                aLoop.push_back (aSpline);
            }
            if (!aLoop.empty()) {
                aLoops.push_back (std::move (aLoop));
            }
        }
        return aLoops.empty() ? -1. : RhinoModelWG_BRepConverter_Area (aSurface, aLoops);
    } catch (const Standard_Failure&) {
        return -1.;
    }
}

//! How far theWritten, what became of theTaken, lies from it on theSurface:
//! the largest distance of their points at the same parameters, each kept
//! inside the surface's domain. The kernel's curves can run out of it
//! within its tolerances (9e-4 past a side of a B-spline surface of a
//! STEP file, its edge's tolerance 2e-4), where the surface, evaluated on
//! past its bounds, lay 6.6e6 away; the writing keeps trims inside it,
//! and how far it moved them is measured there.
double RhinoModelWG_BRepConverter_Moved (const Handle (Geom_Surface) & theSurface, const Handle (Geom2d_BSplineCurve) & theTaken,
                                         const Handle (Geom2d_BSplineCurve) & theWritten)
{
    double u1, u2, v1, v2;
    theSurface->Bounds (u1, u2, v1, v2);
    const bool isUPeriodic = theSurface->IsUPeriodic(), isVPeriodic = theSurface->IsVPeriodic();
    auto anInside = [=] (const gp_Pnt2d& p) {
        return gp_Pnt2d (isUPeriodic ? p.X() : std::min (u2, std::max (u1, p.X())), isVPeriodic ? p.Y() : std::min (v2, std::max (v1, p.Y())));
    };
    if (theTaken->NbPoles() == theWritten->NbPoles() && theTaken->NbKnots() == theWritten->NbKnots()) {
        bool isSame = true;
        for (int i = 1; i <= theTaken->NbPoles() && isSame; ++i) {
            isSame = theTaken->Pole (i).IsEqual (theWritten->Pole (i), 0.);
        }
        if (isSame) {
            return 0.;
        }
    }
    const double f = std::max (theTaken->FirstParameter(), theWritten->FirstParameter());
    const double l = std::min (theTaken->LastParameter(), theWritten->LastParameter());
    const int    n = 8 * std::max (theTaken->NbPoles(), theWritten->NbPoles());
    double       aMax = 0.;
    for (int i = 0; i <= n; ++i) {
        const double t = f + (l - f) * i / n;
        const gp_Pnt2d a = anInside (theTaken->Value (t)), b = anInside (theWritten->Value (t));
        aMax = std::max (aMax, theSurface->Value (a.X(), a.Y()).Distance (theSurface->Value (b.X(), b.Y())));
    }
    return aMax;
}

//! Consecutive trims of a loop found iso the same way (both at a u, or both
//! at a v) share their meeting point, which can keep only one line: where
//! the kernel's edges step across by less than the iso tolerance (slivers
//! of a boolean, 2e-4 of 620 apart), the next trim's start was moved off
//! its line, and readers found the trim flagged iso that is not one. Such
//! a run takes one line: a side of the domain where one of its trims lies
//! on it, else the line of its longest trim.
void RhinoModelWG_BRepConverter_OneLine (std::vector<RhinoModelWG_BRepConverter_Trim>& theLoop, double u1, double u2, double v1, double v2)
{
    const size_t n = theLoop.size();
    auto aSameWay = [] (int a, int b) {
        return (RhinoModelWG_BRepConverter_IsUIso (a) && RhinoModelWG_BRepConverter_IsUIso (b))
            || (RhinoModelWG_BRepConverter_IsVIso (a) && RhinoModelWG_BRepConverter_IsVIso (b));
    };
    auto aValue = [] (const RhinoModelWG_BRepConverter_Trim& t) {
        return RhinoModelWG_BRepConverter_IsUIso (t.Iso) ? t.Curve->Pole (1).X() : t.Curve->Pole (1).Y();
    };
    // A trim within the tolerance both ways (a sliver's step of 3e-9 or
    // 6e-4 of a domain 668 wide), which Iso takes for none, is one to
    // readers once its neighbours have moved its ends: it lies on the line
    // of its neighbours where both run it and it is near it, else it is
    // taken the way readers take it, the way it spans less of the domain.
    // It spans next to nothing along their line where it steps across
    // between them (7e-4 between two trims at a u): it is taken the other
    // way then. One of next to no length readers take for none.
    for (size_t i = 0; i < n && n > 2; ++i) {
        RhinoModelWG_BRepConverter_Trim&       t     = theLoop[i];
        const RhinoModelWG_BRepConverter_Trim& aPrev = theLoop[(i + n - 1) % n];
        const RhinoModelWG_BRepConverter_Trim& aNext = theLoop[(i + 1) % n];
        if (t.Iso != 0 || t.Type == 4) {
            continue;
        }
        const double tu = 1e-6 * std::max (1., u2 - u1);
        const double tv = 1e-6 * std::max (1., v2 - v1);
        double       a[2] = { RealLast(), RealLast() }, b[2] = { RealFirst(), RealFirst() };
        for (int k = 1; k <= t.Curve->NbPoles(); ++k) {
            const gp_Pnt2d p = t.Curve->Pole (k);
            a[0] = std::min (a[0], p.X());
            b[0] = std::max (b[0], p.X());
            a[1] = std::min (a[1], p.Y());
            b[1] = std::max (b[1], p.Y());
        }
        if (!(b[0] - a[0] <= tu && b[1] - a[1] <= tv)) {
            continue;
        }
        auto aSpans = [&a, &b] (int theWay) { return (theWay == 1 ? b[1] - a[1] : b[0] - a[0]) > 1e-9; };
        int  aWay   = (b[0] - a[0]) * (v2 - v1) <= (b[1] - a[1]) * (u2 - u1) ? 1 : 2;
        if (aSameWay (aPrev.Iso, aNext.Iso)) {
            const bool   isU  = RhinoModelWG_BRepConverter_IsUIso (aPrev.Iso);
            const double aTol = isU ? tu : tv;
            const double aMid = isU ? (a[0] + b[0]) / 2. : (a[1] + b[1]) / 2.;
            if (std::abs (aValue (aPrev) - aValue (aNext)) <= aTol && std::abs (aMid - aValue (aPrev)) <= aTol && aSpans (isU ? 1 : 2)) {
                aWay = isU ? 1 : 2;
            }
        }
        if (aSpans (aWay)) {
            t.Iso = RhinoModelWG_BRepConverter_Iso (t.Curve, u1, u2, v1, v2, aWay);
        }
    }
    // A run begins where the trim before is not of it; a loop all of one
    // way (no closed loop) is left as it is.
    size_t aStart = n;
    for (size_t i = 0; i < n && aStart == n; ++i) {
        if (!aSameWay (theLoop[(i + n - 1) % n].Iso, theLoop[i].Iso)) {
            aStart = i;
        }
    }
    if (n < 2 || aStart == n) {
        return;
    }
    for (size_t k = 0; k < n;) {
        const size_t aFirst = (aStart + k) % n;
        const bool   isU    = RhinoModelWG_BRepConverter_IsUIso (theLoop[aFirst].Iso);
        const double aTol   = 1e-6 * std::max (1., isU ? u2 - u1 : v2 - v1);
        size_t       aLength = 1;
        while (k + aLength < n) {
            const RhinoModelWG_BRepConverter_Trim& aPrev = theLoop[(aStart + k + aLength - 1) % n];
            const RhinoModelWG_BRepConverter_Trim& aNext = theLoop[(aStart + k + aLength) % n];
            if (!aSameWay (aPrev.Iso, aNext.Iso) || std::abs (aValue (aPrev) - aValue (aNext)) > aTol) {
                break;
            }
            ++aLength;
        }
        if (aLength > 1) {
            int    aSide = 0;
            double aLine = 0., aLongest = -1.;
            for (size_t j = 0; j < aLength; ++j) {
                const RhinoModelWG_BRepConverter_Trim& t = theLoop[(aFirst + j) % n];
                const double aSpan = isU ? std::abs (t.Curve->EndPoint().Y() - t.Curve->StartPoint().Y())
                                         : std::abs (t.Curve->EndPoint().X() - t.Curve->StartPoint().X());
                if (aSide == 0 && (t.Iso >= 3 || aSpan > aLongest)) {
                    aLine    = aValue (t);
                    aLongest = aSpan;
                    aSide    = t.Iso >= 3 ? t.Iso : 0;
                }
            }
            for (size_t j = 0; j < aLength; ++j) {
                RhinoModelWG_BRepConverter_Trim& t = theLoop[(aFirst + j) % n];
                t.Iso = aSide != 0 ? aSide : (isU ? 1 : 2);
                for (int i = 1; i <= t.Curve->NbPoles(); ++i) {
                    const gp_Pnt2d p = t.Curve->Pole (i);
                    t.Curve->SetPole (i, isU ? gp_Pnt2d (aLine, p.Y()) : gp_Pnt2d (p.X(), aLine));
                }
            }
        }
        k += aLength;
    }
}

//! A loop that does not close in the face's parameters, its curves made to
//! meet there where the kernel lets them meet only up to its surface's
//! periods: each curve moved by
//! whole periods to start where the one before ends, the loop then moved
//! as a whole into the face's domain [u1, u2] x [v1, v2]. A curve along a
//! singular side of the surface (a sphere's pole) stands for one point:
//! where the kernel's curve ends along that side matters not, and it is
//! made the segment between its neighbours' ends on it.
void RhinoModelWG_BRepConverter_Align (std::vector<RhinoModelWG_BRepConverter_Trim>& theLoop, const TopoDS_Face& theFace,
                                       double u1, double u2, double v1, double v2, double theGap)
{
    bool isClosed = true;
    for (size_t i = 0; i < theLoop.size(); ++i) {
        isClosed = isClosed && theLoop[i].Curve->EndPoint().Distance (theLoop[(i + 1) % theLoop.size()].Curve->StartPoint()) < theGap;
    }
    if (isClosed) {
        return;
    }
    double aPeriods[2];
    RhinoModelWG_BRepConverter_Periods (theFace, aPeriods);
    if (aPeriods[0] > 0. || aPeriods[1] > 0.) {
        double a[2] = { RealLast(), RealLast() }, b[2] = { RealFirst(), RealFirst() };
        for (size_t i = 0; i < theLoop.size(); ++i) {
            Handle (Geom2d_BSplineCurve)& aCurve = theLoop[i].Curve;
            if (i > 0) {
                const gp_Vec2d aShift =
                    RhinoModelWG_BRepConverter_PeriodShift (aCurve->StartPoint(), theLoop[i - 1].Curve->EndPoint(), aPeriods);
                if (aShift.SquareMagnitude() > 0.) {
                    aCurve->Translate (aShift);
                }
            }
            for (int k = 1; k <= aCurve->NbPoles(); ++k) {
                const gp_Pnt2d p = aCurve->Pole (k);
                a[0] = std::min (a[0], p.X());
                b[0] = std::max (b[0], p.X());
                a[1] = std::min (a[1], p.Y());
                b[1] = std::max (b[1], p.Y());
            }
        }
        const gp_Vec2d aShift = RhinoModelWG_BRepConverter_PeriodShift (gp_Pnt2d ((a[0] + b[0]) / 2., (a[1] + b[1]) / 2.),
                                                                        gp_Pnt2d ((u1 + u2) / 2., (v1 + v2) / 2.), aPeriods);
        if (aShift.SquareMagnitude() > 0.) {
            for (RhinoModelWG_BRepConverter_Trim& t : theLoop) {
                t.Curve->Translate (aShift);
            }
        }
    }
    if (theLoop.size() < 3) {
        return;
    }
    for (size_t i = 0; i < theLoop.size(); ++i) {
        RhinoModelWG_BRepConverter_Trim& t = theLoop[i];
        if (t.Type != 4) {
            continue;
        }
        const gp_Pnt2d aStart = t.Curve->StartPoint(), anEnd = t.Curve->EndPoint();
        const bool     isUIso = std::abs (anEnd.X() - aStart.X()) < std::abs (anEnd.Y() - aStart.Y());
        gp_Pnt2d       aFrom  = theLoop[(i + theLoop.size() - 1) % theLoop.size()].Curve->EndPoint();
        gp_Pnt2d       aTo    = theLoop[(i + 1) % theLoop.size()].Curve->StartPoint();
        if (isUIso) {
            if (std::abs (aFrom.X() - aStart.X()) >= theGap || std::abs (aTo.X() - aStart.X()) >= theGap) {
                continue;
            }
            aFrom.SetX (aStart.X());
            aTo.SetX (aStart.X());
        } else {
            if (std::abs (aFrom.Y() - aStart.Y()) >= theGap || std::abs (aTo.Y() - aStart.Y()) >= theGap) {
                continue;
            }
            aFrom.SetY (aStart.Y());
            aTo.SetY (aStart.Y());
        }
        if (aFrom.Distance (aTo) <= Precision::PConfusion()) {
            continue;
        }
        TColgp_Array1OfPnt2d    aPoles (1, 2);
        TColStd_Array1OfReal    aKnots (1, 2);
        TColStd_Array1OfInteger aMults (1, 2);
        aPoles (1) = aFrom;
        aPoles (2) = aTo;
        aKnots (1) = t.Curve->FirstParameter();
        aKnots (2) = t.Curve->LastParameter();
        aMults (1) = aMults (2) = 2;
        t.Curve = new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 1);
    }
}

//! How far apart, on its surface, the curves of the face's wires end
//! where the next starts: the widest gap of its loops; 0 when each closes.
double RhinoModelWG_BRepConverter_OpenGap (const TopoDS_Face& theFace)
{
    const TopoDS_Face           aForward = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
    TopLoc_Location             aLocation;
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (aForward, aLocation);
    double                      aGap     = 0.;
    if (aSurface.IsNull()) {
        return aGap;
    }
    try {
        for (TopoDS_Iterator aWires (aForward); aWires.More(); aWires.Next()) {
            if (aWires.Value().ShapeType() != TopAbs_WIRE) {
                continue;
            }
            std::vector<std::pair<gp_Pnt2d, gp_Pnt2d>> anEnds;
            for (BRepTools_WireExplorer anEdges (TopoDS::Wire (aWires.Value()), aForward); anEdges.More(); anEdges.Next()) {
                double                      f = 0., l = 0.;
                const Handle (Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface (anEdges.Current(), aForward, f, l);
                if (aCurve.IsNull() || Precision::IsInfinite (f) || Precision::IsInfinite (l)) {
                    return 0.;
                }
                const bool isReversed = anEdges.Current().Orientation() == TopAbs_REVERSED;
                anEnds.emplace_back (aCurve->Value (isReversed ? l : f), aCurve->Value (isReversed ? f : l));
            }
            for (size_t i = 0; i < anEnds.size(); ++i) {
                const gp_Pnt2d& anEnd  = anEnds[i].second;
                const gp_Pnt2d& aStart = anEnds[(i + 1) % anEnds.size()].first;
                aGap = std::max (aGap, aSurface->Value (anEnd.X(), anEnd.Y()).Distance (aSurface->Value (aStart.X(), aStart.Y())));
            }
        }
    } catch (const Standard_Failure&) {
        return 0.;
    }
    return aGap;
}

//! Builds one B-rep from the faces of a shape.
class RhinoModelWG_BRepConverter_Builder
{
public:
    //! theSources: each converted face's face of the body, whose area the
    //! written face is measured against; theOriginals the same, for the
    //! render meshes, where they are written.
    RhinoModelWG_BRepConverter_Builder (const gp_Trsf& theTrsf, double theScale, const TopTools_DataMapOfShapeShape* theOriginals,
                                        const TopTools_DataMapOfShapeShape* theSources)
        : myTrsf (theTrsf), myScale (theScale), myOriginals (theOriginals), mySources (theSources), myBrep (std::make_shared<RhinoBase_Brep>())
    {}

    bool AddFace (const TopoDS_Face& theFace);
    std::shared_ptr<RhinoBase_Brep> Finish (const TopoDS_Shape& theShape, bool theIsSolid);

    //! The faces added from now on share no edge or vertex with those
    //! added before: a closed shell of a solid that touches another along
    //! edges (a void on the outer skin) stays a closed shell of its own,
    //! where edges shared by four faces would make the B-rep no manifold.
    void NewShell()
    {
        myVertices.Clear();
        myEdges.Clear();
        myVertexIndices.clear();
        myEdgeIndices.clear();
        myTwins.clear();
        myManySided.Clear();
    }

    //! The edges of the shell added next that more than two of its faces
    //! use (a solid touching itself along them): a B-rep edge of the file
    //! joins two trims that run it opposite ways, further pairs go to
    //! coincident edges of their own, so that the shell stays closed and
    //! oriented where one edge of four trims would make it no solid.
    void SetManySided (const TopoDS_Shape& theShell)
    {
        TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
        TopExp::MapShapesAndAncestors (theShell, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
        for (int i = 1; i <= aFacesOfEdges.Extent(); ++i) {
            // The list holds a face once per use of the edge (a seam twice).
            if (aFacesOfEdges (i).Extent() > 2 && !BRep_Tool::Degenerated (TopoDS::Edge (aFacesOfEdges.FindKey (i)))) {
                myManySided.Add (aFacesOfEdges.FindKey (i));
            }
        }
    }

    //! The edges of the kernel written as more than one edge of the file.
    size_t NbParted() const { return myNbParted; }

    //! A face added whose trims the writing moved off the kernel's curves
    //! by more than its confusion distance: the face as given, how far
    //! (in the body's units) and the relative change of its area; or,
    //! IsConversion, whose area the body's conversion to NURBS changed,
    //! Moved then how far its edges lie off the curves it had; or, with
    //! Opened, how many of its point trims are written as edges of no
    //! length.
    struct Change
    {
        TopoDS_Face Face;
        double      Moved;
        double      AreaChange;
        bool        IsConversion = false;
        bool        IsClosure    = false;
        double      Written      = 0.;
        int         Opened       = 0;
    };
    const std::vector<Change>& Changes() const { return myChanges; }

    //! theFrom, an edge or vertex of a face converted alone, stands for
    //! theTo, the same edge or vertex as the body's conversion made it: the
    //! face then shares them with its neighbours.
    void Alias (const TopoDS_Shape& theFrom, const TopoDS_Shape& theTo)
    {
        if (!theFrom.IsNull() && !theTo.IsNull()) {
            myAliases.Bind (theFrom, theTo);
        }
    }

private:
    const TopoDS_Shape& Resolved (const TopoDS_Shape& theShape) const
    {
        const TopoDS_Shape* aTo = myAliases.Seek (theShape);
        return aTo ? *aTo : theShape;
    }
    int  Vertex (const TopoDS_Vertex& theVertex);
    bool HasEdge (const TopoDS_Edge& theEdge) const { return myEdges.Contains (Resolved (theEdge)); }
    int  Edge (const TopoDS_Edge& theEdge, const Handle (Geom_BSplineCurve) & theCurve, bool theIsBackward);
    void RenderMesh (const TopoDS_Face& theFace, bool theIsReversed);

    const gp_Trsf&                       myTrsf;
    double                               myScale;
    const TopTools_DataMapOfShapeShape*  myOriginals;
    const TopTools_DataMapOfShapeShape*  mySources;
    std::shared_ptr<RhinoBase_Brep>      myBrep;
    TopTools_IndexedMapOfShape           myVertices, myEdges;
    std::vector<int>                     myEdgeIndices;   //!< per edge of myEdges: its index in the B-rep
    std::vector<int>                     myVertexIndices; //!< per vertex of myVertices: its index in the B-rep
    //! Per vertex of the B-rep: the kernel's tolerance of it. The file's
    //! tolerance is what its curves' and trims' ends need, up to the kernel's
    //! (see Finish).
    std::vector<double>                  myKernelTolerances;
    TopTools_DataMapOfShapeShape         myAliases;
    TopTools_MapOfShape                  myManySided;
    std::vector<std::vector<int>>        myTwins;  //!< per edge of myEdges: its further edges in the B-rep
    std::vector<unsigned char>           mySenses; //!< per edge of the B-rep: the senses of its trims (1 along, 2 back)
    std::vector<Handle (Geom_BSplineCurve)> myCurves; //!< per edge of the B-rep: its curve as written
    size_t                               myNbParted = 0;
    std::vector<Change>                  myChanges;
};

int RhinoModelWG_BRepConverter_Builder::Vertex (const TopoDS_Vertex& theFaceVertex)
{
    const TopoDS_Vertex theVertex = TopoDS::Vertex (Resolved (theFaceVertex));
    const int anIndex = myVertices.FindIndex (theVertex);
    if (anIndex > 0) {
        return myVertexIndices[anIndex - 1];
    }
    myVertices.Add (theVertex);
    myVertexIndices.push_back (static_cast<int> (myBrep->vertices.size()));
    RhinoBase_Brep::Vertex v;
    v.point     = RhinoModelWG_BRepConverter_Point (BRep_Tool::Pnt (theVertex).Transformed (myTrsf));
    v.tolerance = 0.;
    myKernelTolerances.push_back (BRep_Tool::Tolerance (theVertex) * myScale);
    myBrep->vertices.push_back (v);
    return static_cast<int> (myBrep->vertices.size()) - 1;
}

int RhinoModelWG_BRepConverter_Builder::Edge (const TopoDS_Edge& theEdge, const Handle (Geom_BSplineCurve) & theCurve, bool theIsBackward)
{
    const int           anIndex = myEdges.FindIndex (Resolved (theEdge));
    const unsigned char aSense  = theIsBackward ? 2 : 1;
    if (anIndex > 0) {
        const int aFirst = myEdgeIndices[anIndex - 1];
        if (!myManySided.Contains (Resolved (theEdge))) {
            return aFirst;
        }
        std::vector<int>& aTwins = myTwins[anIndex - 1];
        for (size_t k = 0; k <= aTwins.size(); ++k) {
            const int e = k == 0 ? aFirst : aTwins[k - 1];
            if (!(mySenses[e] & aSense)) {
                mySenses[e] |= aSense;
                return e;
            }
        }
        RhinoBase_Brep::Edge aTwin = myBrep->edges[aFirst];
        aTwin.trims.clear();
        aTwin.curve = static_cast<int> (myBrep->curves3d.size());
        myBrep->curves3d.push_back (myBrep->curves3d[myBrep->edges[aFirst].curve]);
        myBrep->edges.push_back (aTwin);
        myCurves.push_back (myCurves[aFirst]);
        mySenses.push_back (aSense);
        myNbParted += aTwins.empty() ? 1 : 0;
        aTwins.push_back (static_cast<int> (myBrep->edges.size()) - 1);
        return aTwins.back();
    }
    if (theCurve.IsNull()) {
        return -1;
    }
    const TopoDS_Edge aForward = TopoDS::Edge (theEdge.Oriented (TopAbs_FORWARD));
    Handle (Geom_BSplineCurve) aNurbs = Handle (Geom_BSplineCurve)::DownCast (theCurve->Copy());
    aNurbs->Transform (myTrsf);
    TopoDS_Vertex aV0, aV1;
    TopExp::Vertices (aForward, aV0, aV1);
    if (aV0.IsNull() || aV1.IsNull()) {
        return -1;
    }
    RhinoBase_Brep::Edge e;
    e.curve     = static_cast<int> (myBrep->curves3d.size());
    e.subDomain = RhinoBase_Interval { aNurbs->FirstParameter(), aNurbs->LastParameter() };
    e.vertex[0] = Vertex (aV0);
    e.vertex[1] = Vertex (aV1);
    e.tolerance = BRep_Tool::Tolerance (theEdge) * myScale;
    // The vertices reach the curve's ends, whatever the kernel's tolerances.
    for (int k = 0; k < 2; ++k) {
        RhinoBase_Brep::Vertex& v   = myBrep->vertices[e.vertex[k]];
        const gp_Pnt            anEnd = k == 0 ? aNurbs->StartPoint() : aNurbs->EndPoint();
        v.tolerance = std::max (v.tolerance, anEnd.Distance (gp_Pnt (v.point.X, v.point.Y, v.point.Z)));
    }
    myBrep->curves3d.push_back (RhinoModelWG_BRepConverter_Curve (aNurbs));
    myBrep->edges.push_back (e);
    myCurves.push_back (aNurbs);
    mySenses.push_back (aSense);
    myEdges.Add (Resolved (theEdge));
    myEdgeIndices.push_back (static_cast<int> (myBrep->edges.size()) - 1);
    myTwins.emplace_back();
    return myEdgeIndices.back();
}

void RhinoModelWG_BRepConverter_Builder::RenderMesh (const TopoDS_Face& theFace, bool theIsReversed)
{
    myBrep->renderMeshes.emplace_back();
    if (!myOriginals) {
        return;
    }
    const TopoDS_Shape* anOriginal = myOriginals->Seek (theFace);
    if (!anOriginal) {
        return;
    }
    TopLoc_Location                   aLocation;
    const Handle (Poly_Triangulation) aTriangulation = BRep_Tool::Triangulation (TopoDS::Face (*anOriginal), aLocation);
    if (aTriangulation.IsNull() || aTriangulation->NbTriangles() == 0) {
        return;
    }
    const gp_Trsf                   aTrsf = myTrsf.Multiplied (aLocation.Transformation());
    std::shared_ptr<RhinoBase_Mesh> aMesh = std::make_shared<RhinoBase_Mesh>();
    for (int i = 1; i <= aTriangulation->NbNodes(); ++i) {
        const gp_Pnt p = aTriangulation->Node (i).Transformed (aTrsf);
        aMesh->vertices.insert (aMesh->vertices.end(),
                                { static_cast<float> (p.X()), static_cast<float> (p.Y()), static_cast<float> (p.Z()) });
    }
    for (int i = 1; i <= aTriangulation->NbTriangles(); ++i) {
        int a, b, c;
        aTriangulation->Triangle (i).Get (a, b, c);
        if (theIsReversed) {
            std::swap (b, c);
        }
        aMesh->faces.insert (aMesh->faces.end(), { a - 1, b - 1, c - 1, c - 1 });
    }
    myBrep->renderMeshes.back() = aMesh;
}

//! A point trim (a degenerated edge: the surface closes to its vertex
//! there) is singular, and a singular trim lies exactly on a side of the
//! domain. The kernel keeps it anywhere within the edge's tolerance: a
//! surface of revolution closing at its side (a face of a Fusion 360 file)
//! had its point trim run across 4.6e-6 of that side, no iso, and the
//! whole B-rep was invalid. A point trim within a ten-thousandth of the
//! domain of a side, and no wider, is put on it: it stands for one point,
//! and its neighbours' ends follow it. So is one farther off the nearer
//! side where that side, as far as the trim runs along it, lies within the
//! vertex's tolerance of the vertex, as the trim does: spheres of a model
//! (SparkFun's Pro Mini) end short of their poles, a band's top a ring of
//! radius 0.0024 that the kernel takes as a point within its tolerance,
//! and their point trims run across the band's top, up to 0.0033 below it.
void RhinoModelWG_BRepConverter_PointTrimsOnSides (std::vector<std::vector<RhinoModelWG_BRepConverter_Trim>>& theLoops, double u1,
                                                  double u2, double v1, double v2, const Handle (Geom_Surface) & theSurface,
                                                  const gp_Trsf& thePlace)
{
    for (std::vector<RhinoModelWG_BRepConverter_Trim>& aLoop : theLoops) {
        for (RhinoModelWG_BRepConverter_Trim& t : aLoop) {
            if (t.Type != 4) {
                continue;
            }
            const gp_Pnt2d aStart = t.Curve->StartPoint(), anEnd = t.Curve->EndPoint();
            // Along v, u is the side's value; along u, v.
            const int    aDir   = std::abs (anEnd.X() - aStart.X()) < std::abs (anEnd.Y() - aStart.Y()) ? 0 : 1;
            const double aLow   = aDir == 0 ? u1 : v1, aHigh = aDir == 0 ? u2 : v2;
            const double aNear  = 1e-4 * (aHigh - aLow);
            double       aMin = RealLast(), aMax = RealFirst();
            for (int k = 1; k <= t.Curve->NbPoles(); ++k) {
                aMin = std::min (aMin, t.Curve->Pole (k).Coord (aDir + 1));
                aMax = std::max (aMax, t.Curve->Pole (k).Coord (aDir + 1));
            }
            double aSide = aMax - aLow <= aNear ? aLow : aHigh - aMin <= aNear ? aHigh : RealLast();
            if (aSide == RealLast() && aNear > 0. && !t.Shape.IsNull()) {
                const TopoDS_Vertex aVertex = TopExp::FirstVertex (TopoDS::Edge (t.Shape));
                const double        aNearer = aMax - aLow <= aHigh - aMin ? aLow : aHigh;
                bool                isNear  = !aVertex.IsNull();
                for (int k = 0; isNear && k <= 8; ++k) {
                    gp_Pnt2d p = aStart.XY() + (anEnd.XY() - aStart.XY()) * (k / 8.);
                    p.SetCoord (aDir + 1, aNearer);
                    isNear = theSurface->Value (p.X(), p.Y()).Transformed (thePlace).Distance (BRep_Tool::Pnt (aVertex))
                          <= BRep_Tool::Tolerance (aVertex) + Precision::Confusion();
                }
                aSide = isNear ? aNearer : aSide;
            }
            if (!(aNear > 0.) || aSide == RealLast()) {
                continue;
            }
            for (int k = 1; k <= t.Curve->NbPoles(); ++k) {
                gp_Pnt2d p = t.Curve->Pole (k);
                p.SetCoord (aDir + 1, aSide);
                t.Curve->SetPole (k, p);
            }
        }
    }
}

bool RhinoModelWG_BRepConverter_Builder::AddFace (const TopoDS_Face& theFace)
{
    const TopoDS_Face aForward = TopoDS::Face (theFace.Oriented (TopAbs_FORWARD));
    Handle (Geom_BSplineSurface) aSurface = RhinoModelWG_BRepConverter_FaceSurface (aForward);
    if (aSurface.IsNull()) {
        return false;
    }
    double u1, u2, v1, v2;
    aSurface->Bounds (u1, u2, v1, v2);

    // The outer wire first; its trims counter-clockwise in the surface's
    // parameters, as the kernel keeps them in a face taken forward.
    const TopoDS_Wire        anOuter = BRepTools::OuterWire (aForward);
    std::vector<TopoDS_Wire> aWires;
    if (!anOuter.IsNull()) {
        aWires.push_back (anOuter);
    }
    for (TopoDS_Iterator anIt (aForward); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() == TopAbs_WIRE && !anIt.Value().IsSame (anOuter)) {
            aWires.push_back (TopoDS::Wire (anIt.Value()));
        }
    }
    // Gaps of a tenth of a percent of the domain come in files of other
    // systems (bearing.iges), within the kernel's tolerances; they are
    // closed below.
    const double aGap = 5e-3 * std::max (u2 - u1, v2 - v1);
    // Ends that far apart meet, but not ends a side of the face apart: on
    // a band a period long and short across (a ring of a B-spline surface,
    // 224 by 1 in its parameters) the two curves of its seam lie within
    // that share of the longer side end to end, and the wire's order was
    // taken as a chain with each seam running the wrong way.
    const double aChainGap = std::min (aGap, 0.1 * std::min (u2 - u1, v2 - v1));
    std::vector<std::vector<RhinoModelWG_BRepConverter_Trim>> aLoops;
    for (const TopoDS_Wire& aWire : aWires) {
        const std::vector<TopoDS_Edge> anEdges = RhinoModelWG_BRepConverter_Chain (aWire, aForward, aChainGap);
        std::vector<RhinoModelWG_BRepConverter_Trim> aLoop;
        for (const TopoDS_Edge& anEdge : anEdges) {
            // A point: the trims on either side meet at its vertex. Its 3D
            // curve, which the conversion trimmed to nothing, is no edge
            // of the file's.
            if (ModelG_WriterHelper::IsPointEdge (anEdge, aForward)) {
                continue;
            }
            double f = 0., l = 0.;
            Handle (Geom2d_Curve) aPCurve = BRep_Tool::CurveOnSurface (anEdge, aForward, f, l);
            if (aPCurve.IsNull() || !(l > f)) {
                return false;
            }
            RhinoModelWG_BRepConverter_InCurve (aPCurve, f, l);
            if (!(l > f) || Precision::IsInfinite (f) || Precision::IsInfinite (l)) {
                return false;
            }
            RhinoModelWG_BRepConverter_Trim t;
            t.Curve = Geom2dConvert::CurveToBSplineCurve (new Geom2d_TrimmedCurve (aPCurve, f, l));
            if (t.Curve->IsPeriodic()) {
                t.Curve->SetNotPeriodic();
            }
            t.Rev3d = anEdge.Orientation() == TopAbs_REVERSED;
            if (t.Rev3d) {
                t.Curve->Reverse();
            }
            t.Shape = anEdge;
            if (BRep_Tool::Degenerated (anEdge)) {
                t.Type  = 4;
                t.Rev3d = false;
            } else {
                // Made before anything of the face is added, so that a
                // face left out leaves no edge without trims.
                TopoDS_Vertex aV0, aV1;
                TopExp::Vertices (anEdge, aV0, aV1);
                if (aV0.IsNull() || aV1.IsNull()) {
                    return false;
                }
                if (!HasEdge (anEdge)) {
                    t.Curve3d = RhinoModelWG_BRepConverter_EdgeCurve (anEdge);
                    if (t.Curve3d.IsNull()) {
                        return false;
                    }
                }
                t.Type = BRep_Tool::IsClosed (anEdge, aForward) ? 3 : 0;
            }
            aLoop.push_back (t);
        }
        if (!aLoop.empty()) {
            RhinoModelWG_BRepConverter_Align (aLoop, aForward, u1, u2, v1, v2, aGap);
            aLoops.push_back (std::move (aLoop));
        }
    }
    if (aLoops.empty()) {
        return false;
    }
    // The trims as the kernel gives them, to measure what the writing
    // below changes of them.
    const RhinoModelWG_BRepConverter_Curves aTaken = RhinoModelWG_BRepConverter_CurvesOf (aLoops, true);
    TopLoc_Location aSurfaceLocation;
    BRep_Tool::Surface (aForward, aSurfaceLocation);
    const gp_Trsf aSurfacePlace = aSurfaceLocation.Transformation();
    RhinoModelWG_BRepConverter_PointTrimsOnSides (aLoops, u1, u2, v1, v2, aSurface, aSurfacePlace);

    // A loop that does not close in the surface's parameters (curves on
    // the face that do not meet) would make the whole B-rep invalid. Where
    // one parameter of the surface runs much faster than the other (a
    // strip 0.12 wide and 1 long in its parameters), a gap the kernel keeps
    // within the tolerance of the vertex there is larger than the share of
    // the wider range: it counts as closed as the kernel counts it. Each
    // end lies within the vertex's tolerance of the vertex, so the ends may
    // lie twice that apart (a plane of NX's whose trims end 0.01 apart at
    // vertices of tolerance 0.005).
    std::vector<std::vector<bool>> aTolerated;
    for (const std::vector<RhinoModelWG_BRepConverter_Trim>& aLoop : aLoops) {
        aTolerated.emplace_back (aLoop.size(), false);
        for (size_t i = 0; i < aLoop.size(); ++i) {
            const gp_Pnt2d anEnd = aLoop[i].Curve->EndPoint(), aStart = aLoop[(i + 1) % aLoop.size()].Curve->StartPoint();
            const double   aDist = anEnd.Distance (aStart);
            if (aDist < aGap) {
                continue;
            }
            const TopoDS_Vertex aVertex = TopExp::LastVertex (aLoop[i].Shape, Standard_True);
            // How far apart the ends lie in the parameters is no measure
            // where a parameter runs fast: on a thin cylinder of BMV080's the
            // ends lie 0.11 apart across a range of 0.19, 7.7e-4 apart on
            // the surface. The straight piece that closes the gap, not only
            // its ends, keeps within the vertex's tolerance. Ends half a
            // closed surface apart are a period apart, not a gap to close.
            if (aVertex.IsNull()) {
                return false;
            }
            // A trim's end lies on its edge's curve within the edge's
            // tolerance, whose end lies within the vertex's: the ends reach
            // that far (ATmega of SparkFun's Pro Mini: a trim of a sphere
            // band starts 0.00274 off a vertex of 0.00271, its edge's curve
            // keeping to the vertex).
            const gp_Pnt aPoint = BRep_Tool::Pnt (aVertex);
            const double aReach = BRep_Tool::Tolerance (aVertex)
                                + std::max (BRep_Tool::Tolerance (TopoDS::Edge (aLoop[i].Shape)),
                                            BRep_Tool::Tolerance (TopoDS::Edge (aLoop[(i + 1) % aLoop.size()].Shape)))
                                + Precision::Confusion();
            const double um = 0.5 * (u1 + u2), vm = 0.5 * (v1 + v2);
            if ((std::abs (aStart.X() - anEnd.X()) > 0.5 * (u2 - u1) && aSurface->Value (u1, vm).Distance (aSurface->Value (u2, vm)) <= Precision::Confusion())
                || (std::abs (aStart.Y() - anEnd.Y()) > 0.5 * (v2 - v1) && aSurface->Value (um, v1).Distance (aSurface->Value (um, v2)) <= Precision::Confusion())) {
                return false;
            }
            for (int k = 0; k <= 8; ++k) {
                const gp_Pnt2d p = anEnd.XY() + (aStart.XY() - anEnd.XY()) * (k / 8.);
                if (!(aSurface->Value (p.X(), p.Y()).Transformed (aSurfacePlace).Distance (aPoint) <= aReach)) {
                    return false;
                }
            }
            aTolerated.back()[i] = true;
        }
    }
    const int      aFaceIndex = static_cast<int> (myBrep->faces.size());
    RhinoBase_Brep::Face aFace;
    aFace.surface  = static_cast<int> (myBrep->surfaces.size());
    aFace.reversed = (theFace.Orientation() == TopAbs_REVERSED) != ModelG_WriterHelper::IsMirror (myTrsf);
    aSurface->Transform (myTrsf);
    myBrep->surfaces.push_back (RhinoModelWG_BRepConverter_Surface (aSurface));
    int anOpened = 0; //!< point trims written as edges of no length
    for (size_t aLoopIndex = 0; aLoopIndex < aLoops.size(); ++aLoopIndex) {
        std::vector<RhinoModelWG_BRepConverter_Trim>& aLoop = aLoops[aLoopIndex];
        const std::vector<bool>&                      isTolerated = aTolerated[aLoopIndex];
        for (RhinoModelWG_BRepConverter_Trim& t : aLoop) {
            if (t.Type == 4) {
                t.Vertex = Vertex (TopExp::FirstVertex (t.Shape));
            } else {
                t.Edge = Edge (t.Shape, t.Curve3d, t.Rev3d != aFace.reversed);
            }
        }
        // Consecutive trims meet exactly: the kernel only keeps them within
        // its tolerances. Once iso trims are known, the meeting point keeps
        // the line of an iso trim on either side, as readers check iso trims
        // exactly. The first pass lets both ends of a corner come inside
        // the domain together, the second lets a trim whose end strays off
        // its line be found iso.
        // Ends the kernel's tolerances keep apart farther than its
        // confusion distance on the surface meet by a straight piece of
        // the parameter plane run on from one trim, the way a reader
        // closes the gap: moving a trim's end pole bent its last span
        // (0.006 mm between two trims of a Fusion 360 face, whose area
        // changed by 0.6 %), where the piece leaves each trim on its edge.
        // It runs from a trim that is neither iso nor singular (those keep
        // their line); two such trims meet where their lines do.
        const double aConfusion = Precision::Confusion() * std::abs (myTrsf.ScaleFactor());
        auto aMeet = [&aLoop, &isTolerated, aGap, &aSurface, aConfusion]() {
            for (size_t i = 0; i < aLoop.size(); ++i) {
                RhinoModelWG_BRepConverter_Trim& aTrim = aLoop[i];
                RhinoModelWG_BRepConverter_Trim& aNext = aLoop[(i + 1) % aLoop.size()];
                const gp_Pnt2d anEnd  = aTrim.Curve->EndPoint();
                const gp_Pnt2d aStart = aNext.Curve->StartPoint();
                const double   aDist  = anEnd.Distance (aStart);
                if (!(aDist > 0. && (aDist < aGap || isTolerated[i]))) {
                    continue;
                }
                const bool isTrimKept = aTrim.Iso != 0 || aTrim.Type == 4, isNextKept = aNext.Iso != 0 || aNext.Type == 4;
                if ((!isTrimKept || !isNextKept) && &aTrim != &aNext
                    && aSurface->Value (anEnd.X(), anEnd.Y()).Distance (aSurface->Value (aStart.X(), aStart.Y())) > aConfusion) {
                    if (!isTrimKept) {
                        RhinoModelWG_BRepConverter_RunOn (aTrim.Curve, aStart, false);
                        ++aTrim.RunOn[1];
                    } else {
                        RhinoModelWG_BRepConverter_RunOn (aNext.Curve, anEnd, true);
                        ++aNext.RunOn[0];
                    }
                    continue;
                }
                gp_Pnt2d aPoint = aStart;
                for (const RhinoModelWG_BRepConverter_Trim* t : { &aNext, &aTrim }) {
                    const gp_Pnt2d p = t == &aTrim ? anEnd : aStart;
                    if (RhinoModelWG_BRepConverter_IsUIso (t->Iso)) {
                        aPoint.SetX (p.X());
                    } else if (RhinoModelWG_BRepConverter_IsVIso (t->Iso)) {
                        aPoint.SetY (p.Y());
                    }
                }
                aTrim.Curve->SetPole (aTrim.Curve->NbPoles(), aPoint);
                aNext.Curve->SetPole (1, aPoint);
            }
        };
        aMeet();
        // Trims stay inside the surface's domain: the kernel lets them
        // overshoot it within its tolerances, readers of the file do not.
        const double aSlack = aGap;
        for (RhinoModelWG_BRepConverter_Trim& t : aLoop) {
            RhinoModelWG_BRepConverter_NearPoles (t.Curve, u1, u2, v1, v2, aSlack);
            for (int i = 1; i <= t.Curve->NbPoles(); ++i) {
                const gp_Pnt2d p = t.Curve->Pole (i);
                const gp_Pnt2d q (std::min (u2, std::max (u1, p.X())), std::min (v2, std::max (v1, p.Y())));
                if (p.Distance (q) > 0. && p.Distance (q) < aSlack) {
                    t.Curve->SetPole (i, q);
                }
            }
        }
        aMeet();
        for (RhinoModelWG_BRepConverter_Trim& t : aLoop) {
            t.Iso = RhinoModelWG_BRepConverter_Iso (t.Curve, u1, u2, v1, v2);
        }
        RhinoModelWG_BRepConverter_OneLine (aLoop, u1, u2, v1, v2);
        aMeet();
        for (RhinoModelWG_BRepConverter_Trim& t : aLoop) {
            RhinoModelWG_BRepConverter_TakeBackRunOn (t, aSurface, aConfusion);
        }
        // A point trim is singular only on a side of the domain, where the
        // surface closes to its vertex: readers take a singular trim off
        // the sides as making the whole B-rep invalid. One that runs across
        // the surface's inside (the heads of Ender-3's pan head screws:
        // B-spline faces whose point edges run from (1, 1.00939) to
        // (1.5135, 1.00795), short of the side at v 1.01) is written as the
        // trim of an edge of no length at its vertex, which keeps the face.
        for (RhinoModelWG_BRepConverter_Trim& t : aLoop) {
            if (t.Type != 4 || t.Iso >= 3) {
                continue;
            }
            TColgp_Array1OfPnt      aPoles (1, 2);
            TColStd_Array1OfReal    aKnots (1, 2);
            TColStd_Array1OfInteger aMults (1, 2);
            aPoles.Init (BRep_Tool::Pnt (TopExp::FirstVertex (t.Shape)));
            aKnots (1) = t.Curve->FirstParameter();
            aKnots (2) = t.Curve->LastParameter();
            aMults.Init (2);
            const int anEdge = Edge (t.Shape, new Geom_BSplineCurve (aPoles, aKnots, aMults, 1), t.Rev3d != aFace.reversed);
            if (anEdge >= 0) {
                t.Edge = anEdge;
                t.Type = 0;
                ++anOpened;
            }
        }
        RhinoBase_Brep::Loop aRecord;
        aRecord.type = aFace.loops.empty() ? 1 : 2;
        aRecord.face = aFaceIndex;
        for (const RhinoModelWG_BRepConverter_Trim& t : aLoop) {
            RhinoBase_Brep::Trim aTrim;
            aTrim.curve     = static_cast<int> (myBrep->curves2d.size());
            aTrim.subDomain = RhinoBase_Interval { t.Curve->FirstParameter(), t.Curve->LastParameter() };
            aTrim.edge      = t.Edge;
            aTrim.rev3d     = t.Rev3d;
            aTrim.type      = t.Type;
            aTrim.iso       = t.Iso;
            aTrim.loop      = static_cast<int> (myBrep->loops.size());
            if (t.Edge >= 0) {
                const RhinoBase_Brep::Edge& anEdge = myBrep->edges[t.Edge];
                aTrim.vertex[0] = anEdge.vertex[t.Rev3d ? 1 : 0];
                aTrim.vertex[1] = anEdge.vertex[t.Rev3d ? 0 : 1];
                myBrep->edges[t.Edge].trims.push_back (static_cast<int> (myBrep->trims.size()));
            } else {
                aTrim.vertex[0] = aTrim.vertex[1] = t.Vertex;
            }
            // The vertices reach the trim's ends on the surface too.
            for (int k = 0; k < 2; ++k) {
                const gp_Pnt2d          anEnd = k == 0 ? t.Curve->StartPoint() : t.Curve->EndPoint();
                const gp_Pnt            aPoint = aSurface->Value (anEnd.X(), anEnd.Y());
                RhinoBase_Brep::Vertex& v      = myBrep->vertices[aTrim.vertex[k]];
                v.tolerance = std::max (v.tolerance, aPoint.Distance (gp_Pnt (v.point.X, v.point.Y, v.point.Z)));
                if (t.Edge >= 0) {
                    myBrep->edges[t.Edge].tolerance = std::max (myBrep->edges[t.Edge].tolerance, v.tolerance);
                }
            }
            myBrep->curves2d.push_back (RhinoModelWG_BRepConverter_Curve2d (t.Curve));
            aRecord.trims.push_back (static_cast<int> (myBrep->trims.size()));
            myBrep->trims.push_back (aTrim);
        }
        aFace.loops.push_back (static_cast<int> (myBrep->loops.size()));
        myBrep->loops.push_back (aRecord);
    }
    // What the writing changed of the face: which of its trims it moved on
    // the surface off the kernel's curves by more than the kernel's
    // confusion distance, how far those now lie from their edges' curves
    // (a singular trim from its vertex), and the area they bound, the
    // kernel's loops closed as a reader closes them, by straight pieces
    // across their gaps. How far a trim lies from its edge is measured to
    // the nearest point of the edge, not at the same parameter: a trim run
    // on or pulled inside its surface is not the kernel's curve
    // parameter for parameter.
    const double aLength = std::abs (myTrsf.ScaleFactor());
    bool         isMoved = false;
    double       aMoved  = 0.;
    for (size_t i = 0; i < aLoops.size(); ++i) {
        for (size_t k = 0; k < aLoops[i].size(); ++k) {
            const RhinoModelWG_BRepConverter_Trim& t = aLoops[i][k];
            if (!(RhinoModelWG_BRepConverter_Moved (aSurface, aTaken[i][k], t.Curve) > Precision::Confusion() * aLength)) {
                continue;
            }
            isMoved         = true;
            const int    n  = std::max (32 * (t.Curve->NbKnots() - 1), 8 * t.Curve->NbPoles());
            const double f2 = t.Curve->FirstParameter(), l2 = t.Curve->LastParameter();
            if (t.Edge >= 0) {
                const Handle (Geom_BSplineCurve)& aCurve = myCurves[t.Edge];
                aMoved = std::max (aMoved, RhinoModelWG_BRepConverter_OffCurve (aSurface, t.Curve, f2, l2, aCurve, aCurve->FirstParameter(),
                                                                                aCurve->LastParameter(), n));
            } else {
                const gp_Pnt aVertex = BRep_Tool::Pnt (TopExp::FirstVertex (t.Shape)).Transformed (myTrsf);
                for (int j = 0; j <= n; ++j) {
                    const gp_Pnt2d uv = t.Curve->Value (f2 + (l2 - f2) * j / n);
                    aMoved = std::max (aMoved, aSurface->Value (uv.X(), uv.Y()).Distance (aVertex));
                }
            }
        }
    }
    aMoved /= aLength;
    // And what the body's conversion changed of it, its trims as the
    // conversion gives them against the face of the body: where the
    // conversion makes a face's curves on its surface anew from its edges,
    // the face follows its edges, which a Fusion 360 file keeps up to
    // 0.0074 off the curves of a face of 0.0036 mm2.
    const double        anOld       = RhinoModelWG_BRepConverter_Area (aSurface, aTaken);
    const TopoDS_Shape* aSourceFace = mySources ? mySources->Seek (theFace) : nullptr;
    if (aSourceFace && anOld >= 0.) {
        const double aScale  = myTrsf.ScaleFactor() * myTrsf.ScaleFactor();
        const double aSource = RhinoModelWG_BRepConverter_FaceArea (TopoDS::Face (*aSourceFace));
        if (aSource > 0. && std::abs (anOld / aScale - aSource) > ModelG_WriterHelper::TheAreaChange * aSource) {
            double anOff = 0.;
            for (TopExp_Explorer anEdges (*aSourceFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
                if (!BRep_Tool::Degenerated (TopoDS::Edge (anEdges.Current()))) {
                    anOff = std::max (anOff, RhinoModelWG_BRepConverter_Deviation (TopoDS::Edge (anEdges.Current()), TopoDS::Face (*aSourceFace)));
                }
            }
            myChanges.push_back ({ theFace, anOff, (anOld / aScale - aSource) / aSource, true });
        }
        // A face of the body whose loop is open (two curves of its wire
        // ending apart) and that has no area as the kernel measures it is
        // written closed, as a reader closes it, by straight pieces across
        // its gaps: it then has the area of its loops so closed (strips of
        // LS550G whose two long sides, 0.01 apart, are their whole wire:
        // nothing in the model, which the kernel's mesher cannot mesh,
        // 0.00035 mm2 each as written). Where the model's face has an area
        // of its own, the kernel's integral over a loop that does not close
        // is no measure of it (1.1e-3 off on a Fusion 360 face with a gap of
        // 0.006), and the loop closed is the face.
        const double anOpen = aSource > 0. ? RhinoModelWG_BRepConverter_OpenGap (TopoDS::Face (*aSourceFace)) : 0.;
        if (anOpen > Precision::Confusion()) {
            const double aHeld = std::abs (ModelG_WriterHelper::Area (TopoDS::Face (*aSourceFace)));
            if (std::isfinite (aHeld) && aHeld <= ModelG_WriterHelper::TheAreaChange * aSource) {
                Change aChange { theFace, anOpen, 0., false };
                aChange.IsClosure = true;
                aChange.Written   = aSource;
                myChanges.push_back (aChange);
            }
        }
    }
    if (isMoved) {
        const double aNew = RhinoModelWG_BRepConverter_Area (aSurface, RhinoModelWG_BRepConverter_CurvesOf (aLoops, false));
        if (anOld > 0. && aNew >= 0.) {
            myChanges.push_back ({ theFace, aMoved, (aNew - anOld) / anOld });
        }
    }
    if (anOpened > 0) {
        Change aChange { theFace, 0., 0., false };
        aChange.Opened = anOpened;
        myChanges.push_back (aChange);
    }
    myBrep->faces.push_back (aFace);
    RenderMesh (theFace, aFace.reversed);
    return true;
}

std::shared_ptr<RhinoBase_Brep> RhinoModelWG_BRepConverter_Builder::Finish (const TopoDS_Shape& theShape, bool theIsSolid)
{
    if (myBrep->faces.empty()) {
        return nullptr;
    }
    // A vertex keeps the kernel's tolerance as far as its edges' reach: the
    // conversion to NURBS can leave one far wider than any of its edges
    // and than its curves' ends need (33.4 mm at a seam of 11752.stp, where
    // the edges keep 0.02), and readers that heal by tolerance then join
    // what lies that far apart.
    std::vector<double> anEdgeReach (myBrep->vertices.size(), -1.);
    for (const RhinoBase_Brep::Edge& anEdge : myBrep->edges) {
        for (const int v : anEdge.vertex) {
            anEdgeReach[static_cast<size_t> (v)] = std::max (anEdgeReach[static_cast<size_t> (v)], anEdge.tolerance);
        }
    }
    for (size_t v = 0; v < myBrep->vertices.size(); ++v) {
        const double aKernel = anEdgeReach[v] < 0. ? myKernelTolerances[v] : std::min (myKernelTolerances[v], anEdgeReach[v]);
        myBrep->vertices[v].tolerance = std::max (myBrep->vertices[v].tolerance, aKernel);
    }
    for (RhinoBase_Brep::Edge& anEdge : myBrep->edges) {
        for (const int v : anEdge.vertex) {
            anEdge.tolerance = std::max (anEdge.tolerance, myBrep->vertices[static_cast<size_t> (v)].tolerance);
        }
    }
    bool isClosed = true;
    for (RhinoBase_Brep::Trim& aTrim : myBrep->trims) {
        if (aTrim.type == 0 && aTrim.edge >= 0) {
            aTrim.type = myBrep->edges[aTrim.edge].trims.size() == 1 ? 1 : 2;
        }
    }
    for (const RhinoBase_Brep::Edge& anEdge : myBrep->edges) {
        isClosed = isClosed && anEdge.trims.size() == 2;
    }
    // A closed B-rep of no solid (a closed shell of a surface model) is told
    // not to be one: readers that go by its edges alone would make it one.
    myBrep->solid = isClosed && theIsSolid ? 1 : 3;
    bool hasMeshes = false;
    for (const RhinoBase_MeshPtr& aMesh : myBrep->renderMeshes) {
        hasMeshes = hasMeshes || aMesh != nullptr;
    }
    if (!hasMeshes) {
        myBrep->renderMeshes.clear();
    }

    Bnd_Box aBox;
    BRepBndLib::Add (theShape, aBox, false);
    if (!aBox.IsVoid()) {
        double x[2], y[2], z[2];
        aBox.Get (x[0], y[0], z[0], x[1], y[1], z[1]);
        Bnd_Box aPlaced;
        for (int i = 0; i < 8; ++i) {
            aPlaced.Add (gp_Pnt (x[i & 1], y[(i >> 1) & 1], z[(i >> 2) & 1]).Transformed (myTrsf));
        }
        aPlaced.Get (x[0], y[0], z[0], x[1], y[1], z[1]);
        myBrep->boxMin = RhinoBase_Point { x[0], y[0], z[0] };
        myBrep->boxMax = RhinoBase_Point { x[1], y[1], z[1] };
    }
    return myBrep;
}

//! Whether two surfaces give the same points at the same parameters over
//! the face's range.
bool RhinoModelWG_BRepConverter_SameParameters (const TopoDS_Face& theFace, const TopoDS_Face& theOther,
                                                RhinoModelWG_BRepConverter_BodyCurves* theCurves = nullptr)
{
    const Handle (Geom_Surface) a = BRep_Tool::Surface (theFace);
    const Handle (Geom_Surface) b = BRep_Tool::Surface (theOther);
    if (a.IsNull() || b.IsNull()) {
        return false;
    }
    double u1, u2, v1, v2;
    RhinoModelWG_BRepConverter_UVBounds (theFace, theCurves, u1, u2, v1, v2);
    if (!(u2 > u1) || !(v2 > v1) || Precision::IsInfinite (u1) || Precision::IsInfinite (u2) || Precision::IsInfinite (v1)
        || Precision::IsInfinite (v2)) {
        return false;
    }
    // A prime count of steps: the conversion of a circle keeps its angle as
    // the parameter only at its knots and midway between them, which
    // halves, thirds and quarters of the range hit (a cylinder face over
    // half a turn passed, and its curves were restored 400 units off).
    const int n = 7;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            const double u = u1 + (u2 - u1) * i / n, v = v1 + (v2 - v1) * j / n;
            const gp_Pnt p = a->Value (u, v);
            if (p.Distance (b->Value (u, v)) > 1e-9 * std::max (1., p.XYZ().Modulus())) {
                return false;
            }
        }
    }
    return true;
}

//! Whether the face runs over more than one period of its surface (a
//! thread wound twice round a cylinder): a NURBS surface can cover it only
//! unrolled, which the conversion does not do.
bool RhinoModelWG_BRepConverter_IsWound (const TopoDS_Face& theFace, RhinoModelWG_BRepConverter_BodyCurves& theCurves)
{
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace);
    if (aSurface.IsNull() || (!aSurface->IsUPeriodic() && !aSurface->IsVPeriodic())) {
        return false;
    }
    double u1, u2, v1, v2;
    theCurves.UVBounds (theFace, u1, u2, v1, v2);
    return (aSurface->IsUPeriodic() && u2 - u1 > aSurface->UPeriod() * (1. + 1e-6))
        || (aSurface->IsVPeriodic() && v2 - v1 > aSurface->VPeriod() * (1. + 1e-6));
}

//! The face's surface (unplaced) as a B-spline of the same parameters over
//! the face's range, within a ten-millionth of the face's size.
Handle (Geom_BSplineSurface) RhinoModelWG_BRepConverter_Approximate (const TopoDS_Face& theFace, RhinoModelWG_BRepConverter_BodyCurves& theCurves)
{
    TopLoc_Location             aLocation;
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace, aLocation);
    if (aSurface.IsNull()) {
        return nullptr;
    }
    double u1, u2, v1, v2;
    RhinoModelWG_BRepConverter_Range (theFace, aSurface, u1, u2, v1, v2, true, &theCurves);
    Bnd_Box aBox;
    BRepBndLib::Add (theFace, aBox, false);
    if (aBox.IsVoid() || !(u2 > u1) || !(v2 > v1)) {
        return nullptr;
    }
    const double                      aTolerance = std::max (1e-7 * std::sqrt (aBox.SquareExtent()), Precision::Confusion());
    const Handle (GeomAdaptor_Surface) anAdaptor = new GeomAdaptor_Surface (aSurface, u1, u2, v1, v2);
    GeomConvert_ApproxSurface          anApprox (anAdaptor, aTolerance, GeomAbs_C2, GeomAbs_C2, 9, 9, 1000, 0);
    return anApprox.HasResult() && anApprox.MaxError() <= 10. * aTolerance ? anApprox.Surface() : nullptr;
}

//! A plane face's surface (unplaced) as a B-spline of its parameters over the
//! range of its curves' control points: the conversion bounds it to the
//! curves themselves, and the poles of an arc reaching the range's side
//! would be moved inside (Bottom.brep's base gained 0.1 % of area). Null
//! for other faces.
Handle (Geom_BSplineSurface) RhinoModelWG_BRepConverter_Plane (const TopoDS_Face& theFace, RhinoModelWG_BRepConverter_BodyCurves& theCurves)
{
    TopLoc_Location           aLocation;
    const Handle (Geom_Plane) aPlane = Handle (Geom_Plane)::DownCast (BRep_Tool::Surface (theFace, aLocation));
    if (aPlane.IsNull()) {
        return nullptr;
    }
    double u[2], v[2];
    RhinoModelWG_BRepConverter_Range (theFace, aPlane, u[0], u[1], v[0], v[1], false, &theCurves);
    if (!(u[1] > u[0]) || !(v[1] > v[0]) || Precision::IsInfinite (u[0]) || Precision::IsInfinite (u[1])
        || Precision::IsInfinite (v[0]) || Precision::IsInfinite (v[1])) {
        return nullptr;
    }
    TColgp_Array2OfPnt      aPoles (1, 2, 1, 2);
    TColStd_Array1OfReal    aUKnots (1, 2), aVKnots (1, 2);
    TColStd_Array1OfInteger aMults (1, 2);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            aPoles (i + 1, j + 1) = aPlane->Value (u[i], v[j]);
        }
        aUKnots (i + 1) = u[i];
        aVKnots (i + 1) = v[i];
        aMults (i + 1)  = 2;
    }
    return new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aMults, aMults, 1, 1);
}

//! The conversion to NURBS may rebuild a face's curves on its surface
//! wrongly even where the surface keeps its parameters (B-splines,
//! planes): on a surface closed without being periodic whose seam is split
//! by other edges (the teacup's cup, where the handle joins the seam) both
//! curves of one seam edge came out on the same side, and the face lost
//! most of its area. Where the parameters are kept, the faces take their
//! edges' curves back from the body as it was. A face wound more than once
//! round its surface lost half of it (bottle.brep's thread): it gets its
//! surface approximated in its own parameters, and its curves back too.

//! The kernel's conversion to NURBS, but for the curves of edges on planes
//! the face keeps in its parameters: those curves are projected and their
//! distance from the edge measured (most of the conversion's time on
//! buildings, where nearly every face is planar), only to be put back from
//! the body as it was (RhinoModelWG_BRepConverter_KeepCurvesOnSurfaces).
//! They are taken from the body at once, the edge's tolerance as it was,
//! for straight edges well inside their tolerance of the plane (the
//! measure would not widen it: the tolerance is then set as before).
//! Other edges, seams and degenerated edges, and faces whose surface
//! changes its parameters, are converted as the kernel does.
class RhinoModelWG_BRepConverter_Modification : public BRepTools_NurbsConvertModification
{
public:
    explicit RhinoModelWG_BRepConverter_Modification (RhinoModelWG_BRepConverter_BodyCurves& theCurves)
        : myBodyCurves (theCurves)
    {}

    //! A trimmed surface over a Bezier patch as the B-spline of the whole
    //! patch: the kernel converts the patch cut to the trimmed range and
    //! keeps the face's curves at the old parameters, off the new surface.
    //! The face's range is cut from the whole patch when written.
    Standard_Boolean NewSurface (const TopoDS_Face& theFace, Handle (Geom_Surface) & theSurface, TopLoc_Location& theLocation,
                                 Standard_Real& theTolerance, Standard_Boolean& theRevWires, Standard_Boolean& theRevFace) override
    {
        const Handle (Geom_Surface) aSource = BRep_Tool::Surface (theFace, theLocation);
        if (!aSource.IsNull() && aSource->IsKind (STANDARD_TYPE (Geom_RectangularTrimmedSurface))) {
            if (const Handle (Geom_BSplineSurface) aWhole = RhinoModelWG_BRepConverter_WholeBezier (aSource)) {
                theSurface   = aWhole;
                theTolerance = BRep_Tool::Tolerance (theFace);
                theRevWires = theRevFace = Standard_False;
                return Standard_True;
            }
            if (const Handle (Geom_Surface) anOpen = RhinoModelWG_BRepConverter_WholePeriods (theFace, aSource)) {
                theSurface   = Converted (theFace, anOpen);
                theTolerance = BRep_Tool::Tolerance (theFace);
                theRevWires = theRevFace = Standard_False;
                return !theSurface.IsNull();
            }
        }
        return BRepTools_NurbsConvertModification::NewSurface (theFace, theSurface, theLocation, theTolerance, theRevWires,
                                                               theRevFace);
    }

    Standard_Boolean NewCurve2d (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const TopoDS_Edge& theNewEdge,
                                 const TopoDS_Face& theNewFace, Handle (Geom2d_Curve) & theCurve, Standard_Real& theTolerance) override
    {
        if (IsKept (theFace, theNewFace) && !BRep_Tool::Degenerated (theEdge) && !BRepTools::IsReallyClosed (theEdge, theFace)
            && IsNear (theEdge, theFace)) {
            double f = 0., l = 0.;
            theCurve = myBodyCurves.CurveOnSurface (theEdge, theFace, f, l);
            if (!theCurve.IsNull()) {
                theTolerance = BRep_Tool::Tolerance (theEdge);
                return Standard_True;
            }
        }
        if (CurveOnConverted (theEdge, theFace, theNewEdge, theNewFace, theCurve)) {
            theTolerance = BRep_Tool::Tolerance (theEdge);
            return Standard_True;
        }
        return BRepTools_NurbsConvertModification::NewCurve2d (theEdge, theFace, theNewEdge, theNewFace, theCurve, theTolerance);
    }

    //! Whether the face was found a plane kept in its parameters, where it
    //! was decided (false where it was not).
    bool IsDecided (const TopoDS_Face& theFace, bool& theIsKept) const
    {
        const int* aDecision = myIsKept.Seek (theFace.Oriented (TopAbs_FORWARD));
        if (aDecision) {
            theIsKept = *aDecision == 1;
        }
        return aDecision != nullptr;
    }

private:
    //! theSurface, which the face lies on as on its own, converted over the
    //! face's range as the kernel converts a face's surface: cut to the
    //! face's range where it is not periodic, its parameters kept there.
    static Handle (Geom_BSplineSurface) Converted (const TopoDS_Face& theFace, const Handle (Geom_Surface) & theSurface)
    {
        double u1, u2, v1, v2, U1, U2, V1, V2;
        BRepTools::UVBounds (theFace, u1, u2, v1, v2);
        theSurface->Bounds (U1, U2, V1, V2);
        if (theSurface->IsUPeriodic()) {
            u2 = std::min (u2, u1 + theSurface->UPeriod());
        } else {
            u1 = std::max (u1, U1);
            u2 = std::min (u2, U2);
        }
        if (theSurface->IsVPeriodic()) {
            v2 = std::min (v2, v1 + theSurface->VPeriod());
        } else {
            v1 = std::max (v1, V1);
            v2 = std::min (v2, V2);
        }
        if (!(u2 > u1) || !(v2 > v1)) {
            return nullptr;
        }
        const Handle (Geom_BSplineSurface) aResult =
            GeomConvert::SurfaceToBSplineSurface (new Geom_RectangularTrimmedSurface (theSurface, u1, u2, v1, v2));
        if (aResult.IsNull()) {
            return nullptr;
        }
        if (!aResult->IsUPeriodic()) {
            TColStd_Array1OfReal aKnots (1, aResult->NbUKnots());
            aResult->UKnots (aKnots);
            BSplCLib::Reparametrize (u1, u2, aKnots);
            aResult->SetUKnots (aKnots);
        }
        if (!aResult->IsVPeriodic()) {
            TColStd_Array1OfReal aKnots (1, aResult->NbVKnots());
            aResult->VKnots (aKnots);
            BSplCLib::Reparametrize (v1, v2, aKnots);
            aResult->SetVKnots (aKnots);
        }
        return aResult;
    }

    //! The edge's curve on a face of revolution, a sphere, a torus or an
    //! extruded circle or ellipse carried through the map of the angle onto
    //! the converted surface's u (and a sphere's or torus' other angle onto
    //! its v), which the
    //! kernel's projection of the edge onto it strays from (the teacup's face
    //! of revolution came back 1.85e-4 of its area larger; on an extruded
    //! ellipse nearly a whole turn round, the projection jumped a turn
    //! mid-curve; a circle passing near a sphere's poles went round one the
    //! other way, and its loop did not close; on a torus whose conversion
    //! starts past the face's seam, one ran back across the face). Both
    //! curves of a seam or
    //! neither, as the kernel pairs them; at the parameters of the edge's
    //! converted 3D curve (a circle's are those of a rational B-spline), and
    //! only where that curve runs along the result.
    static bool CurveOnConverted (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const TopoDS_Edge& theNewEdge,
                                  const TopoDS_Face& theNewFace, Handle (Geom2d_Curve) & theCurve)
    {
        if (theNewFace.IsNull() || theNewEdge.IsNull() || BRep_Tool::Degenerated (theEdge)) {
            return false;
        }
        const Handle (Geom_Surface) aSource = BRep_Tool::Surface (theFace), aConverted = BRep_Tool::Surface (theNewFace);
        double                      f3 = 0., l3 = 0.;
        const Handle (Geom_Curve)   aCurve3d = BRep_Tool::Curve (theNewEdge, f3, l3);
        double                      f0 = 0., l0 = 0.;
        const Handle (Geom_Curve)   aSourceCurve = BRep_Tool::Curve (theEdge, f0, l0);
        if (aSource.IsNull() || aConverted.IsNull() || aCurve3d.IsNull() || aSourceCurve.IsNull()) {
            return false;
        }
        const double                aTolerance = BRep_Tool::Tolerance (theEdge);
        Handle (Geom2d_BSplineCurve) aResults[2];
        const bool                  isSeam = BRepTools::IsReallyClosed (theEdge, theFace);
        for (int k = 0; k < (isSeam ? 2 : 1); ++k) {
            const TopoDS_Edge anEdge = TopoDS::Edge (k == 0 ? TopoDS_Shape (theEdge) : theEdge.Reversed());
            double            f = 0., l = 0.;
            const Handle (Geom2d_Curve) aPCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, f, l);
            aResults[k] = ModelG_WriterHelper::PCurveOnConverted (aPCurve, f, l, aSource, aConverted, 0.1 * aTolerance, aSourceCurve, aCurve3d);
            if (aResults[k].IsNull() || !(std::abs (f - f3) <= Precision::PConfusion() && std::abs (l - l3) <= Precision::PConfusion())) {
                return false;
            }
            // Measured against how far the source's own curves lie apart
            // (the most they do): an edge may stray a little beyond its
            // tolerance between the points a check samples, and the curves
            // carried stray alike; where the conversion runs the edge at
            // other parameters, they stray there at other parameters.
            double aSourceGap = 0.;
            for (int i = 0; i <= 64; ++i) {
                const double   s         = f + (l - f) * i / 64.;
                const gp_Pnt2d aSourceUV = aPCurve->Value (s);
                aSourceGap = std::max (aSourceGap, aSource->Value (aSourceUV.X(), aSourceUV.Y()).Distance (aSourceCurve->Value (s)));
            }
            // A curve run on past the end of a surface closed in u lies a
            // period on there.
            double U1 = 0., U2 = 0., V1 = 0., V2 = 0.;
            aConverted->Bounds (U1, U2, V1, V2);
            const bool isUClosed = aConverted->IsUClosed() && !Precision::IsInfinite (U2 - U1);
            for (int i = 0; i <= 16; ++i) {
                const double s  = f + (l - f) * i / 16.;
                gp_Pnt2d     uv = aResults[k]->Value (s);
                if (isUClosed && (uv.X() < U1 || uv.X() > U2)) {
                    uv.SetX (uv.X() - (U2 - U1) * std::floor ((uv.X() - U1) / (U2 - U1)));
                }
                if (aConverted->Value (uv.X(), uv.Y()).Distance (aCurve3d->Value (s)) > aTolerance + aSourceGap) {
                    return false;
                }
            }
        }
        theCurve = aResults[0];
        return true;
    }

    //! Whether the edge is a line whose ends (so all of it) lie within half
    //! its tolerance of the face's plane.
    static bool IsNear (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
    {
        double                    f = 0., l = 0.;
        const Handle (Geom_Curve) aCurve = BRep_Tool::Curve (theEdge, f, l);
        const Handle (Geom_Plane) aPlane = Handle (Geom_Plane)::DownCast (BRep_Tool::Surface (theFace));
        if (aCurve.IsNull() || aPlane.IsNull() || Precision::IsInfinite (f) || Precision::IsInfinite (l)) {
            return false;
        }
        Handle (Geom_Curve) aBasis = aCurve;
        while (aBasis->IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) {
            aBasis = Handle (Geom_TrimmedCurve)::DownCast (aBasis)->BasisCurve();
        }
        if (!aBasis->IsKind (STANDARD_TYPE (Geom_Line))) {
            return false;
        }
        const gp_Pln aPln   = aPlane->Pln();
        const double aLimit = 0.5 * BRep_Tool::Tolerance (theEdge);
        return aPln.Distance (aCurve->Value (f)) <= aLimit && aPln.Distance (aCurve->Value (l)) <= aLimit;
    }

    //! Whether the face is a plane the new surface keeps in its parameters,
    //! decided once per face.
    bool IsKept (const TopoDS_Face& theFace, const TopoDS_Face& theNewFace)
    {
        if (theNewFace.IsNull()) {
            return false;
        }
        TopLoc_Location aLocation;
        if (Handle (Geom_Plane)::DownCast (BRep_Tool::Surface (theFace, aLocation)).IsNull()) {
            return false;
        }
        const TopoDS_Shape aKey = theFace.Oriented (TopAbs_FORWARD);
        if (!myIsKept.IsBound (aKey)) {
            myIsKept.Bind (aKey, RhinoModelWG_BRepConverter_SameParameters (theFace, theNewFace, &myBodyCurves) ? 1 : 0);
        }
        return myIsKept (aKey) == 1;
    }

    RhinoModelWG_BRepConverter_BodyCurves& myBodyCurves;
    TopTools_DataMapOfShapeInteger        myIsKept;
};

//! BRepBuilderAPI_NurbsConvert with the modification above.
class RhinoModelWG_BRepConverter_NurbsConvert : public BRepBuilderAPI_NurbsConvert
{
public:
    RhinoModelWG_BRepConverter_NurbsConvert (const TopoDS_Shape& theShape, RhinoModelWG_BRepConverter_BodyCurves& theCurves)
    {
        myModification = new RhinoModelWG_BRepConverter_Modification (theCurves);
        Perform (theShape, Standard_True);
    }

    const RhinoModelWG_BRepConverter_Modification& Modification() const
    {
        return *Handle (RhinoModelWG_BRepConverter_Modification)::DownCast (myModification);
    }
};

//! theVisit (face, converted face) for each face of the body the conversion
//! made a face of, both forward.
template <typename F>
void RhinoModelWG_BRepConverter_ForConvertedFaces (const TopoDS_Shape& theBody, BRepBuilderAPI_NurbsConvert& theConverter, const F& theVisit)
{
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (theBody, TopAbs_FACE, aFaces);
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        const TopoDS_Face   aFace     = TopoDS::Face (aFaces (i).Oriented (TopAbs_FORWARD));
        const TopoDS_Shape& aModified = theConverter.ModifiedShape (aFace);
        if (!aModified.IsNull() && aModified.ShapeType() == TopAbs_FACE) {
            theVisit (aFace, TopoDS::Face (aModified.Oriented (TopAbs_FORWARD)));
        }
    }
}

void RhinoModelWG_BRepConverter_KeepCurvesOnSurfaces (const TopoDS_Shape& theBody, RhinoModelWG_BRepConverter_NurbsConvert& theConverter,
                                                      RhinoModelWG_BRepConverter_BodyCurves& theCurves)
{
    BRep_Builder               aBuilder;
    // The conversion widened the tolerances of edges and vertices for the
    // curves it made: those it lost are set anew from the original ones and
    // the curves as they are now.
    TopTools_DataMapOfShapeReal aTolerances;
    // A face placed more than once shares its surface: it is decided and
    // replaced once, its curves restored for each placement.
    TopTools_DataMapOfShapeInteger aDecisions;
    RhinoModelWG_BRepConverter_ForConvertedFaces (theBody, theConverter, [&] (const TopoDS_Face& aFace, const TopoDS_Face& aNew) {
        const TopoDS_Shape aKey = aNew.Located (TopLoc_Location());
        if (!aDecisions.IsBound (aKey)) {
            // 0 left as converted, 1 curves restored, 2 also the surface
            // approximated.
            Handle (Geom_BSplineSurface) aReplacement;
            int                          aDecision = 1;
            // Planes were decided during the conversion.
            bool isSame = false;
            if (!theConverter.Modification().IsDecided (aFace, isSame)) {
                isSame = RhinoModelWG_BRepConverter_SameParameters (aFace, aNew, &theCurves);
            }
            if (isSame) {
                aReplacement = RhinoModelWG_BRepConverter_Plane (aFace, theCurves);
            } else if (RhinoModelWG_BRepConverter_IsWound (aFace, theCurves)) {
                aReplacement = RhinoModelWG_BRepConverter_Approximate (aFace, theCurves);
                aDecision    = aReplacement.IsNull() ? 0 : 2;
            } else {
                aDecision = 0;
            }
            if (!aReplacement.IsNull()) {
                TopLoc_Location aLocation;
                BRep_Tool::Surface (aFace, aLocation);
                aBuilder.UpdateFace (aNew, aReplacement, aLocation, BRep_Tool::Tolerance (aNew));
            }
            aDecisions.Bind (aKey, aDecision);
        }
        if (aDecisions (aKey) == 0) {
            return;
        }
        const bool isApproximated = aDecisions (aKey) == 2;
        TopTools_IndexedMapOfShape        anEdges;
        std::vector<TopoDS_Edge>          anOuts;
        std::vector<Handle (Geom2d_Curve)> aCurves[2];
        std::vector<double>               aRanges[2];
        TopExp::MapShapes (aFace, TopAbs_EDGE, anEdges);
        for (int k = 1; k <= anEdges.Extent(); ++k) {
            const TopoDS_Edge   anEdge = TopoDS::Edge (anEdges (k).Oriented (TopAbs_FORWARD));
            const TopoDS_Shape& aNewEdge = theConverter.ModifiedShape (anEdge);
            if (aNewEdge.IsNull() || aNewEdge.ShapeType() != TopAbs_EDGE) {
                break;
            }
            double f = 0., l = 0., f2 = 0., l2 = 0.;
            const Handle (Geom2d_Curve) aCurve = theCurves.CurveOnSurface (anEdge, aFace, f, l);
            Handle (Geom2d_Curve)       aReversed;
            if (BRep_Tool::IsClosed (anEdge, aFace)) {
                aReversed = theCurves.CurveOnSurface (TopoDS::Edge (anEdge.Reversed()), aFace, f2, l2);
                if (aReversed.IsNull()) {
                    break;
                }
            }
            if (aCurve.IsNull()) {
                break;
            }
            anOuts.push_back (TopoDS::Edge (aNewEdge.Oriented (TopAbs_FORWARD)));
            aCurves[0].push_back (aCurve);
            aCurves[1].push_back (aReversed);
            aRanges[0].push_back (f);
            aRanges[1].push_back (l);
        }
        if (anOuts.size() != static_cast<size_t> (anEdges.Extent())) {
            return;
        }
        for (size_t k = 0; k < anOuts.size(); ++k) {
            const double aTolerance = BRep_Tool::Tolerance (anOuts[k]);
            if (aCurves[1][k].IsNull()) {
                aBuilder.UpdateEdge (anOuts[k], aCurves[0][k], aNew, aTolerance);
            } else {
                aBuilder.UpdateEdge (anOuts[k], aCurves[0][k], aCurves[1][k], aNew, aTolerance);
            }
            aBuilder.Range (anOuts[k], aNew, aRanges[0][k], aRanges[1][k]);
            // Only where the conversion widened the tolerance for its own
            // curves (measuring costs more than the rest of a box).
            const TopoDS_Edge anEdge = TopoDS::Edge (anEdges (static_cast<int> (k) + 1));
            if (!(aTolerance > BRep_Tool::Tolerance (anEdge)) && !isApproximated) {
                continue;
            }
            double aDeviation = std::max (BRep_Tool::Tolerance (anEdge), RhinoModelWG_BRepConverter_Deviation (anOuts[k], aNew));
            if (aTolerances.IsBound (anOuts[k])) {
                aDeviation = std::max (aDeviation, aTolerances (anOuts[k]));
            }
            aTolerances.Bind (anOuts[k], aDeviation);
            for (TopoDS_Iterator aVertices (anEdge); aVertices.More(); aVertices.Next()) {
                const TopoDS_Shape& aVertex = theConverter.ModifiedShape (aVertices.Value());
                if (aVertex.IsNull() || aVertex.ShapeType() != TopAbs_VERTEX) {
                    continue;
                }
                double aTolerance = std::max (aDeviation, BRep_Tool::Tolerance (TopoDS::Vertex (aVertices.Value())));
                if (aTolerances.IsBound (aVertex)) {
                    aTolerance = std::max (aTolerance, aTolerances (aVertex));
                }
                aTolerances.Bind (aVertex, aTolerance);
            }
        }
    });
    for (TopTools_DataMapOfShapeReal::Iterator anIt (aTolerances); anIt.More(); anIt.Next()) {
        if (anIt.Key().ShapeType() == TopAbs_EDGE) {
            Handle (BRep_TEdge)::DownCast (anIt.Key().TShape())->Tolerance (anIt.Value());
        } else {
            Handle (BRep_TVertex)::DownCast (anIt.Key().TShape())->Tolerance (anIt.Value());
        }
    }
}

//! Whether the edge's range lies inside both its curves on the face. A
//! curve of a seam that belongs to another piece of the seam (a degree 1
//! B-spline over that piece's range) still lies on the edge's line when
//! extended, but a trim cut to it covers the other piece.
bool RhinoModelWG_BRepConverter_IsOnCurves (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
    for (const TopoDS_Edge& anEdge : { theEdge, TopoDS::Edge (theEdge.Reversed()) }) {
        double                      f = 0., l = 0.;
        const Handle (Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface (anEdge, theFace, f, l);
        if (aCurve.IsNull() || aCurve->IsPeriodic()) {
            continue;
        }
        const double aSlack = Precision::PConfusion() * std::max (1., std::abs (l - f));
        if (f < aCurve->FirstParameter() - aSlack || l > aCurve->LastParameter() + aSlack) {
            return false;
        }
    }
    return true;
}

//! The conversion of a whole body may give one curve of a closed edge of a
//! face (a cylinder's seam split by other edges) the curve of another face
//! or of another piece of the seam: the face's loop did not close and the
//! face could not be written (13 faces of a solid of 323). The same face
//! converted alone gets the same surface and the right curves; they replace
//! those that stray from the edge or do not cover its range.
void RhinoModelWG_BRepConverter_MendSeams (const TopoDS_Shape& theBody, BRepBuilderAPI_NurbsConvert& theConverter)
{
    BRep_Builder aBuilder;
    RhinoModelWG_BRepConverter_ForConvertedFaces (theBody, theConverter, [&] (const TopoDS_Face& aFace, const TopoDS_Face& aNew) {
        Bnd_Box           aBox;
        BRepBndLib::Add (aFace, aBox, false);
        const double aSize = aBox.IsVoid() ? 0. : std::sqrt (aBox.SquareExtent());
        std::unique_ptr<BRepBuilderAPI_Copy>         aCopy;
        std::unique_ptr<BRepBuilderAPI_NurbsConvert> aAlone;
        TopTools_IndexedMapOfShape                    anEdges;
        TopExp::MapShapes (aFace, TopAbs_EDGE, anEdges);
        for (int k = 1; k <= anEdges.Extent(); ++k) {
            const TopoDS_Edge anEdge = TopoDS::Edge (anEdges (k).Oriented (TopAbs_FORWARD));
            if (!BRep_Tool::IsClosed (anEdge, aFace) || BRep_Tool::Degenerated (anEdge)) {
                continue;
            }
            const TopoDS_Shape& aNewEdge = theConverter.ModifiedShape (anEdge);
            if (aNewEdge.IsNull() || aNewEdge.ShapeType() != TopAbs_EDGE) {
                continue;
            }
            const TopoDS_Edge anOut  = TopoDS::Edge (aNewEdge.Oriented (TopAbs_FORWARD));
            const double      aLimit = std::max (10. * BRep_Tool::Tolerance (anEdge), 1e-6 * aSize);
            auto              isRight = [&]() {
                return RhinoModelWG_BRepConverter_IsOnCurves (anOut, aNew)
                    && RhinoModelWG_BRepConverter_Deviation (anOut, aNew) <= aLimit;
            };
            if (isRight()) {
                continue;
            }
            // The face converted is a copy: the conversion adds curves to
            // edges it shares, and the body's own edges are read by other
            // writers meanwhile.
            if (!aAlone) {
                aCopy.reset (new BRepBuilderAPI_Copy (aFace));
                aAlone.reset (new BRepBuilderAPI_NurbsConvert (aCopy->Shape(), Standard_True));
            }
            if (!aAlone->IsDone()) {
                break;
            }
            const TopoDS_Shape& anAloneFace = aAlone->ModifiedShape (aCopy->ModifiedShape (aFace));
            const TopoDS_Shape& anAloneEdge = aAlone->ModifiedShape (aCopy->ModifiedShape (anEdge));
            if (anAloneFace.IsNull() || anAloneFace.ShapeType() != TopAbs_FACE || anAloneEdge.IsNull()
                || anAloneEdge.ShapeType() != TopAbs_EDGE
                || !RhinoModelWG_BRepConverter_SameParameters (TopoDS::Face (anAloneFace), aNew)) {
                continue;
            }
            const TopoDS_Face aSingle = TopoDS::Face (anAloneFace.Oriented (TopAbs_FORWARD));
            const TopoDS_Edge aSeam   = TopoDS::Edge (anAloneEdge.Oriented (TopAbs_FORWARD));
            double            f = 0., l = 0., f2 = 0., l2 = 0.;
            const Handle (Geom2d_Curve) aForward  = BRep_Tool::CurveOnSurface (aSeam, aSingle, f, l);
            const Handle (Geom2d_Curve) aReversed = BRep_Tool::CurveOnSurface (TopoDS::Edge (aSeam.Reversed()), aSingle, f2, l2);
            if (aForward.IsNull() || aReversed.IsNull() || aForward == aReversed) {
                continue;
            }
            // Kept only where they lie on the edge: the old ones stay otherwise.
            const Handle (Geom2d_Curve) anOldForward  = BRep_Tool::CurveOnSurface (anOut, aNew, f2, l2);
            const Handle (Geom2d_Curve) anOldReversed = BRep_Tool::CurveOnSurface (TopoDS::Edge (anOut.Reversed()), aNew, f2, l2);
            double                      anOldRange[2] = { f2, l2 };
            const double                aTolerance    = BRep_Tool::Tolerance (anOut);
            aBuilder.UpdateEdge (anOut, aForward, aReversed, aNew, aTolerance);
            aBuilder.Range (anOut, aNew, f, l);
            if (!isRight() && !anOldForward.IsNull() && !anOldReversed.IsNull()) {
                aBuilder.UpdateEdge (anOut, anOldForward, anOldReversed, aNew, aTolerance);
                aBuilder.Range (anOut, aNew, anOldRange[0], anOldRange[1]);
            }
        }
    });
}

//! The points a curve on a face is measured at, and made of, where the
//! conversion's may stray: dense enough to see a curve that runs off to
//! the other side of a closed surface over a small part of its range.
const int THE_RhinoModelWG_BRepConverter_StraySamples = 500;

//! The share of a face's parameter range by which the conversion's curve of
//! an edge must run away from the edge's old curve to be made anew.
const double THE_RhinoModelWG_BRepConverter_StrayShare = 0.25;

//! How far the curve of theEdge on theFace strays from the edge's 3D curve
//! at the same parameters (the measure of the kernel's tolerances); -1 where
//! it cannot be measured.
double RhinoModelWG_BRepConverter_SameParameterDeviation (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
    double aDeviation = 0.;
    try {
        ShapeAnalysis_Edge().CheckSameParameter (theEdge, theFace, aDeviation, THE_RhinoModelWG_BRepConverter_StraySamples);
    } catch (const Standard_Failure&) {
        return -1.;
    }
    return aDeviation;
}

//! How far the curve of theOut on theNew (the conversions of theEdge and
//! theFace) runs from the old curve of theEdge on theFace, both sampled
//! alike along their ranges: the largest distance in either parameter, as
//! a share of the new surface's range in it. The new surface keeps the old
//! one's parameters but for a slight reshaping of their scale.
double RhinoModelWG_BRepConverter_ParameterStray (const TopoDS_Edge& theEdge,
                                                 const TopoDS_Face& theFace,
                                                 const TopoDS_Edge& theOut,
                                                 const TopoDS_Face& theNew)
{
    double                      f = 0., l = 0., f2 = 0., l2 = 0.;
    const Handle (Geom2d_Curve) aNew = BRep_Tool::CurveOnSurface (theOut, theNew, f, l);
    const Handle (Geom2d_Curve) anOld = BRep_Tool::CurveOnSurface (theEdge, theFace, f2, l2);
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theNew);
    if (aNew.IsNull() || anOld.IsNull() || aSurface.IsNull()) {
        return 0.;
    }
    double u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
    aSurface->Bounds (u1, u2, v1, v2);
    const double aRange[2] = { Precision::IsInfinite (u2 - u1) ? 0. : u2 - u1, Precision::IsInfinite (v2 - v1) ? 0. : v2 - v1 };
    const int    aNb       = 32;
    double       aStray    = 0.;
    for (int i = 0; i <= aNb; ++i) {
        const gp_Pnt2d p = aNew->Value (f + (l - f) * i / aNb), q = anOld->Value (f2 + (l2 - f2) * i / aNb);
        for (int k = 0; k < 2; ++k) {
            if (aRange[k] > 0.) {
                aStray = std::max (aStray, std::abs (p.Coord (k + 1) - q.Coord (k + 1)) / aRange[k]);
            }
        }
    }
    return aStray;
}

//! The curve on theNew (the conversion of theFace) of theOut (that of
//! theEdge), made of points of its 3D curve found on the new surface one
//! after the other, each from the one before, the first from where the
//! edge's curve on theFace starts (the new surface has the old one's
//! parameters but for a slight reshaping of their scale): the side of a
//! closed surface's seam the old curve takes is kept. Null where a point
//! is not found within theLimit or the points make no curve.
Handle (Geom2d_Curve) RhinoModelWG_BRepConverter_FollowedCurve (const TopoDS_Edge& theEdge,
                                                               const TopoDS_Face& theFace,
                                                               const TopoDS_Edge& theOut,
                                                               const TopoDS_Face& theNew,
                                                               double             theLimit)
{
    double                      f = 0., l = 0., f2 = 0., l2 = 0.;
    const Handle (Geom_Curve)   aCurve = BRep_Tool::Curve (theOut, f, l);
    const Handle (Geom2d_Curve) anOld  = BRep_Tool::CurveOnSurface (theEdge, theFace, f2, l2);
    TopLoc_Location             aLocation;
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theNew, aLocation);
    if (aCurve.IsNull() || anOld.IsNull() || aSurface.IsNull() || !aLocation.IsIdentity() || !(l > f)) {
        return Handle (Geom2d_Curve)();
    }
    const int                            aNb        = THE_RhinoModelWG_BRepConverter_StraySamples;
    const Handle (ShapeAnalysis_Surface) anAnalysis = new ShapeAnalysis_Surface (aSurface);
    double                               u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
    aSurface->Bounds (u1, u2, v1, v2);
    // A point on a closed surface's seam is found on either side: the one
    // nearer the point before (for the first, the old curve's start) is
    // taken.
    const bool isUClosed = anAnalysis->IsUClosed() && !Precision::IsInfinite (u2 - u1);
    const bool isVClosed = anAnalysis->IsVClosed() && !Precision::IsInfinite (v2 - v1);
    const auto aNearer   = [&] (gp_Pnt2d theFound, const gp_Pnt2d& theNear) {
        if (isUClosed && std::abs (theFound.X() - theNear.X()) > 0.5 * (u2 - u1)) {
            theFound.SetX (theFound.X() + (theNear.X() > theFound.X() ? 1. : -1.) * (u2 - u1));
        }
        if (isVClosed && std::abs (theFound.Y() - theNear.Y()) > 0.5 * (v2 - v1)) {
            theFound.SetY (theFound.Y() + (theNear.Y() > theFound.Y() ? 1. : -1.) * (v2 - v1));
        }
        return theFound;
    };
    TColgp_Array1OfPnt2d aPoints (1, aNb + 1);
    TColStd_Array1OfReal aParameters (1, aNb + 1);
    gp_Pnt2d             aPrevious = anOld->Value (f2);
    for (int i = 0; i <= aNb; ++i) {
        const double t      = f + (l - f) * i / aNb;
        const gp_Pnt aPoint = aCurve->Value (t);
        aPrevious           = aNearer (anAnalysis->NextValueOfUV (aPrevious, aPoint, Precision::Confusion(), theLimit), aPrevious);
        if (!(anAnalysis->Gap() <= theLimit)) {
            return Handle (Geom2d_Curve)();
        }
        aPoints (i + 1)     = aPrevious;
        aParameters (i + 1) = t;
    }
    try {
        Geom2dAPI_PointsToBSpline aFit (aPoints, aParameters, 3, 8, GeomAbs_C2, Precision::PConfusion());
        if (aFit.IsDone()) {
            return Handle (Geom2d_Curve) (aFit.Curve());
        }
    } catch (const Standard_Failure&) {
    }
    return Handle (Geom2d_Curve)();
}

//! The conversion of a face of a periodic surface (one period of a surface
//! of revolution written as a closed B-spline) may give an edge that starts
//! on the seam a curve that starts on the other side of it and runs across
//! the face to the right side: the edge's tolerance rose to tens of
//! millimetres, the face's loop did not close and the face was left out (1
//! of 1,018 faces of a model). Where the conversion widened an edge's
//! tolerance for its curve on a face and that curve runs elsewhere in the
//! parameter plane than the edge's old one, the curve is made anew by
//! following the edge over the new surface from the old curve's start
//! (RhinoModelWG_BRepConverter_FollowedCurve); it is kept where it keeps to
//! the edge and to the old curve's course, the edge's tolerance then set
//! from its curves as they are.
void RhinoModelWG_BRepConverter_MendStrayCurves (const TopoDS_Shape& theBody, BRepBuilderAPI_NurbsConvert& theConverter)
{
    BRep_Builder                                     aBuilder;
    std::vector<std::pair<TopoDS_Edge, TopoDS_Edge>> aMended; //!< the body's edge and the converted one
    RhinoModelWG_BRepConverter_ForConvertedFaces (theBody, theConverter, [&] (const TopoDS_Face& aFace, const TopoDS_Face& aNew) {
        // The face's size, measured for the first edge the conversion widened.
        double aSize = -1.;
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge anEdge = TopoDS::Edge (anExp.Current().Oriented (TopAbs_FORWARD));
            if (BRep_Tool::IsClosed (anEdge, aFace) || BRep_Tool::Degenerated (anEdge)) {
                continue;
            }
            const TopoDS_Shape& aNewEdge = theConverter.ModifiedShape (anEdge);
            if (aNewEdge.IsNull() || aNewEdge.ShapeType() != TopAbs_EDGE
                || !(BRep_Tool::Tolerance (TopoDS::Edge (aNewEdge)) > 10. * BRep_Tool::Tolerance (anEdge))) {
                continue;
            }
            if (aSize < 0.) {
                Bnd_Box aBox;
                BRepBndLib::Add (aFace, aBox, false);
                aSize = aBox.IsVoid() ? 0. : std::sqrt (aBox.SquareExtent());
            }
            // Only a curve that runs elsewhere in the parameter plane than the
            // edge's old one: the conversion reshapes the scale of some
            // parameters (a rational circle's), and widens tolerances for
            // that, but its curves then still join their neighbours.
            const TopoDS_Edge anOut  = TopoDS::Edge (aNewEdge.Oriented (TopAbs_FORWARD));
            const double      aLimit = std::max (10. * BRep_Tool::Tolerance (anEdge), 1e-6 * aSize);
            if (!(BRep_Tool::Tolerance (anOut) > aLimit)
                || !(RhinoModelWG_BRepConverter_ParameterStray (anEdge, aFace, anOut, aNew) > THE_RhinoModelWG_BRepConverter_StrayShare)) {
                continue;
            }
            double                      f = 0., l = 0.;
            const Handle (Geom2d_Curve) anOld = BRep_Tool::CurveOnSurface (anOut, aNew, f, l);
            const Handle (Geom2d_Curve) aCurve = RhinoModelWG_BRepConverter_FollowedCurve (anEdge, aFace, anOut, aNew, aLimit);
            if (aCurve.IsNull() || anOld.IsNull()) {
                continue;
            }
            const double aTolerance = BRep_Tool::Tolerance (anOut);
            aBuilder.UpdateEdge (anOut, aCurve, aNew, aTolerance);
            aBuilder.Range (anOut, aNew, aCurve->FirstParameter(), aCurve->LastParameter());
            const double aDeviation = RhinoModelWG_BRepConverter_SameParameterDeviation (anOut, aNew);
            if (aDeviation >= 0. && aDeviation <= aLimit
                && !(RhinoModelWG_BRepConverter_ParameterStray (anEdge, aFace, anOut, aNew) > THE_RhinoModelWG_BRepConverter_StrayShare)) {
                aMended.emplace_back (anEdge, anOut);
                continue;
            }
            aBuilder.UpdateEdge (anOut, anOld, aNew, aTolerance);
            aBuilder.Range (anOut, aNew, f, l);
        }
    });
    if (aMended.empty()) {
        return;
    }
    // Every face of a mended edge has its say in the tolerance, the edge's
    // own as it was at least; its vertices reach as far.
    TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
    TopExp::MapShapesAndAncestors (theConverter.Shape(), TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
    for (const std::pair<TopoDS_Edge, TopoDS_Edge>& anEdges : aMended) {
        double aTolerance = BRep_Tool::Tolerance (anEdges.first);
        if (const TopTools_ListOfShape* aFaces = aFacesOfEdges.Seek (anEdges.second)) {
            for (const TopoDS_Shape& aFace : *aFaces) {
                aTolerance = std::max (aTolerance, RhinoModelWG_BRepConverter_SameParameterDeviation (anEdges.second, TopoDS::Face (aFace)));
            }
        }
        Handle (BRep_TEdge)::DownCast (anEdges.second.TShape())->Tolerance (aTolerance);
        for (TopoDS_Iterator aVertices (anEdges.second); aVertices.More(); aVertices.Next()) {
            aBuilder.UpdateVertex (TopoDS::Vertex (aVertices.Value()), aTolerance);
        }
    }
}

//! A failure as the user is told it: the kernel's message, or, as the
//! kernel throws some failures without one, what failed and the failure's
//! kind.
std::string RhinoModelWG_BRepConverter_Reason (const Standard_Failure& theError, const char* theWhat)
{
    const char* aMessage = theError.GetMessageString();
    if (aMessage && *aMessage) {
        return aMessage;
    }
    return std::string (theWhat) + " (" + theError.DynamicType()->Name() + ")";
}

//! The edges (but the degenerated ones) that more than one shell of
//! theSolid holds when each of its shells is closed on its own (each edge
//! of it bounds two of its faces): a void that touches the outer skin
//! along edges. Each shell is then a closed one of the B-rep, these edges
//! written in each; joined there, four faces would bound each edge and the
//! B-rep would be no manifold, so no solid. Else 0.
size_t RhinoModelWG_BRepConverter_TouchingEdges (const TopoDS_Shape& theSolid)
{
    if (theSolid.NbChildren() < 2) {
        return 0;
    }
    TopTools_IndexedDataMapOfShapeListOfShape aShellsOfEdges;
    for (TopoDS_Iterator aChild (theSolid); aChild.More(); aChild.Next()) {
        if (aChild.Value().ShapeType() != TopAbs_SHELL) {
            return 0;
        }
        TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
        TopExp::MapShapesAndAncestors (aChild.Value(), TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
        for (int i = 1; i <= aFacesOfEdges.Extent(); ++i) {
            if (BRep_Tool::Degenerated (TopoDS::Edge (aFacesOfEdges.FindKey (i)))) {
                continue;
            }
            // The list holds a face once per use of the edge (a seam twice).
            if (aFacesOfEdges (i).Extent() != 2) {
                return 0;
            }
            const int anIndex = aShellsOfEdges.FindIndex (aFacesOfEdges.FindKey (i));
            aShellsOfEdges.ChangeFromIndex (anIndex > 0 ? anIndex : aShellsOfEdges.Add (aFacesOfEdges.FindKey (i), {})).Append (aChild.Value());
        }
    }
    size_t aNbTouching = 0;
    for (int i = 1; i <= aShellsOfEdges.Extent(); ++i) {
        aNbTouching += aShellsOfEdges (i).Extent() > 1 ? 1 : 0;
    }
    return aNbTouching;
}

} // namespace

RhinoModelWG_BRepConverter::RhinoModelWG_BRepConverter (const gp_Trsf& thePlacement, double theUnitCoef, bool theRenderMeshes)
    : myScale (1. / theUnitCoef), myRenderMeshes (theRenderMeshes)
{
    gp_Trsf aScale;
    if (theUnitCoef != 1.) {
        aScale.SetScale (gp_Pnt (0., 0., 0.), myScale);
    }
    myTrsf = aScale.Multiplied (thePlacement);
}

//! A copy of theFace on a surface periodic in u whose curves lie on more
//! than one turn of it (BMV080's faces of revolution: the bottom circle at
//! u in [2 pi, 4 pi], the top one in [0, 2 pi], the seam at 0 and 4 pi),
//! each curve moved by whole periods to start where the one before it in
//! its wire ends, and the vertices' tolerances made anew from the curves
//! (0.2546 there, wider than the top circle, which was taken for a point).
//! Null when the face has nothing to move.
TopoDS_Face RhinoModelWG_BRepConverter_OnOneTurn (const TopoDS_Face& theFace)
{
    double aPeriods[2];
    RhinoModelWG_BRepConverter_Periods (theFace, aPeriods);
    if (!(aPeriods[0] > 0.) || aPeriods[1] > 0.) {
        return TopoDS_Face();
    }
    BRepBuilderAPI_Copy aCopy (theFace);
    const TopoDS_Face   aFace = TopoDS::Face (aCopy.Shape().Oriented (TopAbs_FORWARD));
    BRep_Builder        aBuilder;
    bool                isMoved = false;
    for (TopoDS_Iterator aWires (aFace); aWires.More(); aWires.Next()) {
        if (aWires.Value().ShapeType() != TopAbs_WIRE) {
            continue;
        }
        // The new curve of each use of an edge: a seam has one for each.
        std::vector<std::pair<TopoDS_Edge, Handle (Geom2d_Curve)>> aMoved;
        bool     isStarted = false;
        gp_Pnt2d anEnd;
        for (TopoDS_Iterator anEdges (aWires.Value()); anEdges.More(); anEdges.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Value());
            double             f = 0., l = 0.;
            Handle (Geom2d_Curve) aPCurve = BRep_Tool::CurveOnSurface (anEdge, aFace, f, l);
            if (aPCurve.IsNull() || Precision::IsInfinite (f) || Precision::IsInfinite (l)) {
                return TopoDS_Face();
            }
            const bool     isReversed = anEdge.Orientation() == TopAbs_REVERSED;
            const gp_Pnt2d aStart     = aPCurve->Value (isReversed ? l : f);
            const gp_Vec2d aShift     = isStarted ? RhinoModelWG_BRepConverter_PeriodShift (aStart, anEnd, aPeriods) : gp_Vec2d (0., 0.);
            aPCurve                   = Handle (Geom2d_Curve)::DownCast (aPCurve->Translated (aShift));
            isMoved                   = isMoved || aShift.Magnitude() > 0.;
            anEnd                     = aPCurve->Value (isReversed ? f : l);
            isStarted                 = true;
            aMoved.emplace_back (anEdge, aPCurve);
        }
        for (size_t i = 0; i < aMoved.size(); ++i) {
            const TopoDS_Edge& anEdge = aMoved[i].first;
            if (!BRep_Tool::IsClosed (anEdge, aFace)) {
                aBuilder.UpdateEdge (anEdge, aMoved[i].second, aFace, BRep_Tool::Tolerance (anEdge));
                continue;
            }
            // The other use of the seam, in the same wire.
            for (size_t j = i + 1; j < aMoved.size(); ++j) {
                if (aMoved[j].first.IsSame (anEdge) && aMoved[j].first.Orientation() != anEdge.Orientation()) {
                    const bool isForward = anEdge.Orientation() == TopAbs_FORWARD;
                    aBuilder.UpdateEdge (TopoDS::Edge (anEdge.Oriented (TopAbs_FORWARD)), isForward ? aMoved[i].second : aMoved[j].second,
                                         isForward ? aMoved[j].second : aMoved[i].second, aFace, BRep_Tool::Tolerance (anEdge));
                    break;
                }
            }
        }
    }
    if (!isMoved) {
        return TopoDS_Face();
    }
    ShapeFix_ShapeTolerance().SetTolerance (aFace, Precision::Confusion(), TopAbs_VERTEX);
    BRepLib::UpdateTolerances (aFace);
    return TopoDS::Face (aFace.Oriented (theFace.Orientation()));
}

bool RhinoModelWG_BRepConverter::ConvertWhole (const TopoDS_Shape&             theShape,
                                               std::vector<RhinoBase_BrepPtr>& theBreps,
                                               size_t&                         theNbLeftOut,
                                               bool&                           theIsAny,
                                               std::string&                    theReason,
                                               size_t&                         theNbParted,
                                               std::vector<TopoDS_Shape>*      theSources,
                                               std::vector<FaceChange>*        theChanges) const
{
    TopoDS_Shape                 aConverted;
    TopTools_DataMapOfShapeShape anOriginals; //!< converted face: the body's face
    // Lives as long as the converter, whose modification asks it.
    RhinoModelWG_BRepConverter_BodyCurves                    aBodyCurves;
    std::unique_ptr<RhinoModelWG_BRepConverter_NurbsConvert> aConverter;
    try {
        aConverter.reset (new RhinoModelWG_BRepConverter_NurbsConvert (theShape, aBodyCurves));
        if (!aConverter->IsDone()) {
            theReason = "the kernel's conversion to NURBS did not complete";
            return false;
        }
        aConverted = aConverter->Shape();
        RhinoModelWG_BRepConverter_KeepCurvesOnSurfaces (theShape, *aConverter, aBodyCurves);
        RhinoModelWG_BRepConverter_MendSeams (theShape, *aConverter);
        RhinoModelWG_BRepConverter_MendStrayCurves (theShape, *aConverter);
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
        for (int i = 1; i <= aFaces.Extent(); ++i) {
            const TopoDS_Shape& aModified = aConverter->ModifiedShape (aFaces (i));
            if (!aModified.IsNull()) {
                anOriginals.Bind (aModified, aFaces (i));
            }
        }
    } catch (const Standard_Failure& anError) {
        theReason = RhinoModelWG_BRepConverter_Reason (anError, "the kernel's conversion to NURBS failed");
        return false;
    }

    // A face the body's conversion gives curves the B-rep cannot take (a
    // seam of a face whose seam other edges split got the mirrored curve
    // of another piece) is converted again alone, on a copy, and written
    // with the edges and vertices of the body's conversion, so that it
    // stays joined to its neighbours.
    auto anAddAlone = [&] (RhinoModelWG_BRepConverter_Builder& theBuilder, const TopoDS_Face& theConverted) {
        const TopoDS_Shape* anOriginal = anOriginals.Seek (theConverted);
        if (!anOriginal) {
            return false;
        }
        BRepBuilderAPI_Copy                     aCopy (*anOriginal);
        RhinoModelWG_BRepConverter_BodyCurves   aLoneCurves;
        RhinoModelWG_BRepConverter_NurbsConvert aLone (aCopy.Shape(), aLoneCurves);
        if (!aLone.IsDone()) {
            return false;
        }
        RhinoModelWG_BRepConverter_KeepCurvesOnSurfaces (aCopy.Shape(), aLone, aLoneCurves);
        RhinoModelWG_BRepConverter_MendSeams (aCopy.Shape(), aLone);
        RhinoModelWG_BRepConverter_MendStrayCurves (aCopy.Shape(), aLone);
        for (const TopAbs_ShapeEnum aKind : { TopAbs_EDGE, TopAbs_VERTEX }) {
            for (TopExp_Explorer anExp (*anOriginal, aKind); anExp.More(); anExp.Next()) {
                theBuilder.Alias (aLone.ModifiedShape (aCopy.ModifiedShape (anExp.Current())), aConverter->ModifiedShape (anExp.Current()));
            }
        }
        const TopoDS_Shape& aBodyFace = aConverter->ModifiedShape (*anOriginal);
        TopoDS_Shape        aFace     = aLone.Shape();
        if (aFace.IsNull() || aFace.ShapeType() != TopAbs_FACE) {
            return false;
        }
        // The lone face lies as the converted one, up to the sense either
        // conversion gave its surface. The kernel keeps a converted
        // sub-face forward unless it turned the surface, and gives the
        // whole converted shape the orientation of the shape it converted;
        // the original's own orientation is no measure (a reversed face
        // was written facing into its solid).
        const bool isBodyTurned = aBodyFace.Orientation() == TopAbs_REVERSED;
        const bool isLoneTurned = aFace.Orientation() != aCopy.Shape().Orientation();
        const bool isReversed   = ((theConverted.Orientation() == TopAbs_REVERSED) != isBodyTurned) != isLoneTurned;
        aFace.Orientation (isReversed ? TopAbs_REVERSED : TopAbs_FORWARD);
        anOriginals.Bind (aFace, *anOriginal);
        return theBuilder.AddFace (TopoDS::Face (aFace));
    };

    auto aBuild = [&] (const TopoDS_Shape& theSub, bool theIsSolid, bool theIsShellsApart = false) {
        RhinoModelWG_BRepConverter_Builder aBuilder (myTrsf, myScale, myRenderMeshes ? &anOriginals : nullptr, &anOriginals);
        // Shells apart: each of theSub's shells is one of the B-rep that
        // shares no edge with the others.
        std::vector<TopoDS_Shape> aShells;
        for (TopoDS_Iterator aChild (theSub); theIsShellsApart && aChild.More(); aChild.Next()) {
            aShells.push_back (aChild.Value());
        }
        if (aShells.empty()) {
            aShells.push_back (theSub);
        }
        for (const TopoDS_Shape& aShell : aShells) {
            aBuilder.NewShell();
            if (theIsSolid) {
                aBuilder.SetManySided (aShell);
            }
            for (const TopoDS_Shape& aFace : ModelG_WriterHelper::FacesOffOtherShells (aShell, aShells)) {
                bool isAdded = false;
                try {
                    isAdded = aBuilder.AddFace (TopoDS::Face (aFace));
                    isAdded = isAdded || anAddAlone (aBuilder, TopoDS::Face (aFace));
                } catch (const Standard_Failure&) {
                    isAdded = false;
                }
                theNbLeftOut += isAdded ? 0 : 1;
            }
        }
        theNbParted += aBuilder.NbParted();
        for (const RhinoModelWG_BRepConverter_Builder::Change& aChange : aBuilder.Changes()) {
            const TopoDS_Shape* anOriginal = anOriginals.Seek (aChange.Face);
            if (theChanges && anOriginal) {
                theChanges->push_back ({ *anOriginal, aChange.Moved, aChange.AreaChange, aChange.IsConversion, aChange.IsClosure,
                                         aChange.Written, aChange.Opened });
            }
        }
        if (std::shared_ptr<RhinoBase_Brep> aBrep = aBuilder.Finish (theSub, theIsSolid)) {
            theBreps.push_back (aBrep);
            theIsAny = true;
            if (theSources) {
                BRep_Builder    aFaces;
                TopoDS_Compound aSource;
                aFaces.MakeCompound (aSource);
                for (TopExp_Explorer anExp (theSub, TopAbs_FACE); anExp.More(); anExp.Next()) {
                    if (const TopoDS_Shape* anOriginal = anOriginals.Seek (anExp.Current())) {
                        aFaces.Add (aSource, *anOriginal);
                    }
                }
                theSources->push_back (aSource);
            }
        }
    };
    for (TopExp_Explorer anExp (aConverted, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        TopoDS_Shape aBounds, aRest;
        if (!ModelG_WriterHelper::PartSolid (anExp.Current(), aBounds, aRest, theNbParted)) {
            const size_t aNbTouching = RhinoModelWG_BRepConverter_TouchingEdges (anExp.Current());
            theNbParted += aNbTouching;
            aBuild (anExp.Current(), true, aNbTouching > 0);
            continue;
        }
        aBuild (aBounds, true);
        for (const TopoDS_Shape& aSheet : ModelG_WriterHelper::ConnectedSheets (aRest)) {
            aBuild (aSheet, false);
        }
    }
    // A B-rep's edge is one of that B-rep: shells and loose faces that
    // share an edge (a mesh body's) are one B-rep, or the edge is written
    // once for each and the body comes back split along it.
    for (const TopoDS_Shape& aSheet : ModelG_WriterHelper::ConnectedSheets (aConverted)) {
        aBuild (aSheet, false);
    }
    return true;
}

int RhinoModelWG_BRepConverter::ConvertCurves (const TopoDS_Shape&              theBody,
                                                const std::string&               theName,
                                                std::vector<RhinoBase_CurvePtr>& theCurves) const
{
    TopTools_IndexedDataMapOfShapeListOfShape aFacesOfEdges;
    TopExp::MapShapesAndAncestors (theBody, TopAbs_EDGE, TopAbs_FACE, aFacesOfEdges);
    int aNbLeftOut = 0;
    for (int i = 1; i <= aFacesOfEdges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (aFacesOfEdges.FindKey (i));
        if (!aFacesOfEdges (i).IsEmpty() || BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        try {
            double                     aFirst = 0., aLast = 0.;
            const Handle (Geom_Curve)  aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
            Handle (Geom_BSplineCurve) aNurbs;
            // An unbounded curve (a construction line) has no NURBS form:
            // its poles would lie beyond any model, which readers refuse.
            if (!aCurve.IsNull() && aLast > aFirst && !Precision::IsInfinite (aFirst) && !Precision::IsInfinite (aLast)) {
                aNurbs = GeomConvert::CurveToBSplineCurve (new Geom_TrimmedCurve (aCurve, aFirst, aLast));
            }
            if (aNurbs.IsNull()) {
                ++aNbLeftOut;
                continue;
            }
            aNurbs->Transform (myTrsf);
            theCurves.push_back (RhinoModelWG_BRepConverter_Curve (aNurbs));
        } catch (const Standard_Failure&) {
            ++aNbLeftOut;
        }
    }
    if (aNbLeftOut > 0) {
        // The file lacks them: a loss, as faces left out are.
        VELTO_LOG_ERROR ("3dm writer: " << aNbLeftOut << " curve(s) of " << theName
                                        << " could not be written as NURBS curves and are left out");
    }
    return aNbLeftOut;
}

bool RhinoModelWG_BRepConverter::Convert (const TopoDS_Shape&             theBody,
                                         const std::string&              theName,
                                         std::vector<RhinoBase_BrepPtr>& theBreps,
                                         std::vector<TopoDS_Shape>*      theSources) const
{
    // The conversion adds curves to the body's own edges: parts that share
    // the body (a block placed in several colours) convert it one at a time.
    // Isolated, so that while holding the body this thread never takes up
    // another part's conversion that would wait for it.
    const Algo_SharedShapeGuard aGuard (theBody);
    bool                        isAny = false;
    tbb::this_task_arena::isolate ([&] { isAny = ConvertHeld (theBody, theName, theBreps, theSources); });
    return isAny;
}

bool RhinoModelWG_BRepConverter::ConvertHeld (const TopoDS_Shape&             theBody,
                                             const std::string&              theName,
                                             std::vector<RhinoBase_BrepPtr>& theBreps,
                                             std::vector<TopoDS_Shape>*      theSources) const
{
    size_t      aNbLeftOut = 0;
    bool        isAny      = false;
    std::string aReason;
    size_t      aNbParted  = 0;
    // The loops go round without the edges that bound nothing, as in every
    // B-rep writer, said once for the body: a loss where a whole wire of
    // them goes, as the other writers fail such a wire.
    int aNbInLoops = 0, aNbWiresAlone = 0;
    for (TopExp_Explorer aFaces (theBody, TopAbs_FACE); aFaces.More(); aFaces.Next()) {
        // Taken forward, as its trims are: a face used inside a solid is
        // written all the same.
        for (TopoDS_Iterator aWires (aFaces.Current().Oriented (TopAbs_FORWARD)); aWires.More(); aWires.Next()) {
            if (ModelG_WriterHelper::IsWireBoundingNothing (aWires.Value())) {
                ++aNbWiresAlone;
            } else {
                aNbInLoops += ModelG_WriterHelper::NbEdgesBoundingNothing (aWires.Value());
            }
        }
    }
    if (aNbWiresAlone > 0) {
        VELTO_LOG_ERROR ("3dm writer: " << theName << ": " << aNbWiresAlone
                                        << " wire(s) of edges inside or outside their faces bound nothing and are left out");
    }
    if (aNbInLoops > 0) {
        VELTO_LOG_WARNING ("3dm writer: " << theName << ": " << aNbInLoops
                                          << " edge(s) inside or outside their faces bound nothing and are left out of the faces' loops");
    }
    std::vector<FaceChange> aChanges;
    if (!ConvertWhole (theBody, theBreps, aNbLeftOut, isAny, aReason, aNbParted, theSources, &aChanges)) {
        // One damaged face takes the whole body's conversion down: the faces
        // that convert alone are written together, sharing their edges,
        // and each of the others is a loss named by its index in the body.
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (theBody, TopAbs_FACE, aFaces);
        BRep_Builder     aBuilder;
        TopoDS_Shell     aKept;
        std::vector<int> aKeptIndices;
        aBuilder.MakeShell (aKept);
        for (int i = 1; i <= aFaces.Extent(); ++i) {
            // Tried on a copy: the conversion adds curves to the edges the
            // face shares, and the body's own edges are read by other
            // writers meanwhile.
            const TopoDS_Face aFace = TopoDS::Face (aFaces (i));
            std::string       aFaceReason;
            try {
                BRepBuilderAPI_Copy            aCopy (aFace);
                std::vector<RhinoBase_BrepPtr> aTrial;
                size_t                         aNbTrialLeftOut = 0, aNbTrialParted = 0;
                bool                           isTrialAny      = false;
                // The lone conversion completes while leaving the face out
                // where its loops make no trims (a face of revolution whose
                // curves lie on two turns of its surface, BMV080's): that is
                // this face's loss, named here, not one the body counts
                // without saying which.
                if (ConvertWhole (aCopy.Shape(), aTrial, aNbTrialLeftOut, isTrialAny, aFaceReason, aNbTrialParted)) {
                    if (aNbTrialLeftOut == 0) {
                        aBuilder.Add (aKept, aFace);
                        aKeptIndices.push_back (i);
                        continue;
                    }
                    aFaceReason = "its curves on its surface make no closed loops of trims on its NURBS surface";
                    const TopoDS_Face aTurn = RhinoModelWG_BRepConverter_OnOneTurn (aFace);
                    std::vector<RhinoBase_BrepPtr> aTurnTrial;
                    size_t                         aNbTurnLeftOut = 0, aNbTurnParted = 0;
                    bool                           isTurnAny = false;
                    std::string                    aTurnReason;
                    if (!aTurn.IsNull() && ConvertWhole (BRepBuilderAPI_Copy (aTurn).Shape(), aTurnTrial, aNbTurnLeftOut, isTurnAny, aTurnReason, aNbTurnParted)
                        && aNbTurnLeftOut == 0) {
                        TopLoc_Location aMeshPlace;
                        const Handle (Poly_Triangulation) aMesh = BRep_Tool::Triangulation (aFace, aMeshPlace);
                        TopLoc_Location aTurnPlace;
                        if (!aMesh.IsNull() && BRep_Tool::Triangulation (aTurn, aTurnPlace).IsNull() && aMeshPlace.IsEqual (aTurnPlace)) {
                            BRep_Builder().UpdateFace (aTurn, aMesh);
                        }
                        // Its copy's edges are its own: a solid of it has a
                        // seam open along them.
                        VELTO_LOG_WARNING ("3dm writer: face " << i << " of " << theName
                                                               << ": its curves on its surface lie on more than one turn of it; they are "
                                                                  "moved onto one, and the face is written with edges apart from its neighbours'");
                        aBuilder.Add (aKept, aTurn);
                        aKeptIndices.push_back (i);
                        continue;
                    }
                }
            } catch (const Standard_Failure& anError) {
                aFaceReason = RhinoModelWG_BRepConverter_Reason (anError, "the kernel could not copy it");
            }
            VELTO_LOG_ERROR ("3dm writer: face " << i << " of " << theName << " is left out: " << aFaceReason);
        }
        if (!aKeptIndices.empty() && !ConvertWhole (aKept, theBreps, aNbLeftOut, isAny, aReason, aNbParted, theSources, &aChanges)) {
            // The kept faces fail together where each converted alone: each
            // is written as a B-rep of its own.
            for (const int i : aKeptIndices) {
                if (!ConvertWhole (aFaces (i), theBreps, aNbLeftOut, isAny, aReason, aNbParted, theSources, &aChanges)) {
                    VELTO_LOG_ERROR ("3dm writer: face " << i << " of " << theName << " is left out: " << aReason);
                }
            }
        }
    }
    // Each face whose trims the writing moved, by its index in the body:
    // within its edges' tolerances a WARNING, beyond them a loss.
    if (!aChanges.empty()) {
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (theBody, TopAbs_FACE, aFaces);
        std::vector<std::pair<int, const FaceChange*>> anIndexed;
        for (const FaceChange& aChange : aChanges) {
            anIndexed.emplace_back (aFaces.FindIndex (aChange.Face), &aChange);
        }
        std::sort (anIndexed.begin(), anIndexed.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& anEntry : anIndexed) {
            if (anEntry.first > 0 && anEntry.second->IsClosure) {
                VELTO_LOG_WARNING ("3dm writer: face " << anEntry.first << " of " << theName
                                                       << ": its loops are open, their curves ending up to " << std::setprecision (3)
                                                       << anEntry.second->Moved
                                                       << " apart on its surface, and are closed by straight pieces across the gaps; "
                                                          "its area changes from 0 to "
                                                       << anEntry.second->Written);
            } else if (anEntry.first > 0 && anEntry.second->Opened > 0) {
                // Readers take a singular trim only on a side of the domain;
                // the edge of no length in its place has one face, which
                // leaves a solid open there.
                VELTO_LOG_WARNING ("3dm writer: face " << anEntry.first << " of " << theName << ": " << anEntry.second->Opened
                                                       << " point edge(s) across its surface, off the sides where it closes to a point, "
                                                          "are written as edges of no length, which leave the B-rep open there");
            } else if (anEntry.first > 0 && anEntry.second->IsConversion) {
                ModelG_WriterHelper::ReportAreaChange ("3dm writer", TopoDS::Face (anEntry.second->Face), static_cast<size_t> (anEntry.first),
                                                       theName, "its conversion to NURBS makes its curves on its surface anew, its edges lying up to",
                                                       anEntry.second->Moved, " off the curves it had", anEntry.second->AreaChange, nullptr, false);
            } else if (anEntry.first > 0) {
                ModelG_WriterHelper::ReportAreaChange ("3dm writer", TopoDS::Face (anEntry.second->Face), static_cast<size_t> (anEntry.first),
                                                       theName, "its trims are moved up to", anEntry.second->Moved,
                                                       " off its edges' curves, to meet, to lie exactly on iso lines and to stay inside its surface",
                                                       anEntry.second->AreaChange, nullptr);
            }
        }
    }
    if (aNbLeftOut > 0) {
        // Neither with the body nor alone: the file lacks the faces.
        VELTO_LOG_ERROR ("3dm writer: " << static_cast<int> (aNbLeftOut) << " face(s) of " << theName
                                        << " could not be written as B-rep faces and are left out");
    }
    if (aNbParted > 0) {
        // Written as it is, the solid would read back as no solid at all.
        VELTO_LOG_WARNING ("3dm writer: " << theName << ": " << aNbParted << (aNbParted == 1 ? " edge is" : " edges are")
                                          << " shared by more than two faces, which a solid of the format cannot hold; each is "
                                             "written as separate edges, and the faces on it are no longer joined there");
    }
    return isAny;
}

} // namespace internal
} // namespace velto
