#include <ACISWGTopo_ProjectedBoundary.hxx>

#include <ModelG_WriterHelper.hxx>

#include <Algo_Curve.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_ElementarySurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_Surface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <gp_Pnt2d.hxx>
#include <math.hxx>
#include <math_Vector.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_Vec2d.hxx>
#include <Precision.hxx>
#include <ShapeFix_Edge.hxx>
#include <ShapeFix_Face.hxx>
#include <ShapeFix_Wire.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeExtend_Status.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The area the face's boundary sweeps moving from its own curves to the
//! projections of its edges: each edge's length times how far it lies off
//! its own curves (its tolerance, or more where they lie farther).
double SweptArea (const TopoDS_Face& theFace)
{
    double aSwept = 0.;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        double aDeviation = 0.;
        ShapeAnalysis_Edge().CheckSameParameter (anEdge, theFace, aDeviation);
        GProp_GProps aLength;
        BRepGProp::LinearProperties (anEdge, aLength);
        aSwept += aLength.Mass() * std::max (BRep_Tool::Tolerance (anEdge), aDeviation);
    }
    return aSwept;
}

//! Whether two parameter-space curves are the same line to the bit over the
//! same range: a reader's projection of an edge is then the face's own curve.
bool IsSameLine (const opencascade::handle<Geom2d_Curve>& theCurve, const double theFirst, const double theLast,
                 const opencascade::handle<Geom2d_Curve>& theOther, const double theOtherFirst, const double theOtherLast)
{
    const opencascade::handle<Geom2d_Line> aLine  = opencascade::handle<Geom2d_Line>::DownCast (theCurve);
    const opencascade::handle<Geom2d_Line> anOther = opencascade::handle<Geom2d_Line>::DownCast (theOther);
    if (aLine.IsNull() || anOther.IsNull() || theFirst != theOtherFirst || theLast != theOtherLast) {
        return false;
    }
    const gp_Ax2d& anAxis      = aLine->Position();
    const gp_Ax2d& anOtherAxis = anOther->Position();
    return anAxis.Location().X() == anOtherAxis.Location().X() && anAxis.Location().Y() == anOtherAxis.Location().Y()
        && anAxis.Direction().X() == anOtherAxis.Direction().X() && anAxis.Direction().Y() == anOtherAxis.Direction().Y();
}

//! How many whole periods theValue lies past the start of the first period
//! [theFirst, theFirst + thePeriod).
double PeriodsPast (double theValue, double theFirst, double thePeriod)
{
    return std::floor ((theValue - theFirst) / thePeriod + Precision::PConfusion());
}

//! The shift by whole periods that brings theValue into the first period of
//! a parameter that starts at theFirst; 0 for a parameter that is not
//! periodic (a period of 0).
double ShiftIntoFirstPeriod (double theValue, double theFirst, double thePeriod)
{
    if (!(thePeriod > 0.)) {
        return 0.;
    }
    const double aShift = -PeriodsPast (theValue, theFirst, thePeriod) * thePeriod;
    return std::isfinite (aShift) ? aShift : 0.;
}

//! Whether theEdge's curve on theFace is a periodic B-spline whose range
//! leaves the curve's first period.
bool IsPastPeriod (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
    double                                         aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom2d_BSplineCurve> aCurve =
        opencascade::handle<Geom2d_BSplineCurve>::DownCast (BRep_Tool::CurveOnSurface (theEdge, theFace, aFirst, aLast));
    return !aCurve.IsNull() && Algo_Curve::IsWithinPeriod (*aCurve, aFirst, aLast)
        && (aFirst < aCurve->FirstParameter() - Precision::PConfusion() || aLast > aCurve->LastParameter() + Precision::PConfusion());
}

//! theFace, or, when its parameter-space curves start outside the first
//! period of a periodic surface, or run on past the first period of a
//! periodic curve, a copy of the same face moved back by whole periods, its
//! curves cut to their ranges. The kernel's integration errs on a domain in
//! another period by a few per mille to percents (a patch of a B-spline
//! cylinder four periods up: 1.7 %), and by 1.6e-5 on a trim run across the
//! end of a periodic circle.
TopoDS_Face InFirstPeriod (const TopoDS_Face& theFace)
{
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (aSurface.IsNull()) {
        return theFace;
    }
    double aShiftU = 0., aShiftV = 0.;
    if (aSurface->IsUPeriodic() || aSurface->IsVPeriodic()) {
        double aBounds[4] = { 0., 0., 0., 0. };
        aSurface->Bounds (aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
        double aBox[4] = { 0., 0., 0., 0. };
        BRepTools::UVBounds (theFace, aBox[0], aBox[1], aBox[2], aBox[3]);
        aShiftU = ShiftIntoFirstPeriod (aBox[0], aBounds[0], aSurface->IsUPeriodic() ? aSurface->UPeriod() : 0.);
        aShiftV = ShiftIntoFirstPeriod (aBox[2], aBounds[2], aSurface->IsVPeriodic() ? aSurface->VPeriod() : 0.);
    }
    bool isShifted = aShiftU != 0. || aShiftV != 0.;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More() && !isShifted; anExp.Next()) {
        isShifted = IsPastPeriod (TopoDS::Edge (anExp.Current()), theFace);
    }
    if (!isShifted) {
        return theFace;
    }
    const TopoDS_Face aCopy = TopoDS::Face (BRepBuilderAPI_Copy (theFace, true, false).Shape());
    gp_Trsf2d         aShift;
    aShift.SetTranslation (gp_Vec2d (aShiftU, aShiftV));
    double     aFirst = 0., aLast = 0.;
    bool       isCut  = false;
    const auto aMoved = [&] (const opencascade::handle<Geom2d_Curve>& theCurve) {
        const opencascade::handle<Geom2d_Curve> aCurve = opencascade::handle<Geom2d_Curve>::DownCast (theCurve->Transformed (aShift));
        const opencascade::handle<Geom2d_BSplineCurve> aBSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aCurve);
        if (isCut && !aBSpline.IsNull()) {
            aBSpline->Segment (aFirst, aLast);
        }
        return aCurve;
    };
    BRep_Builder aBuilder;
    for (TopExp_Explorer anExp (aCopy, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge&                      anEdge = TopoDS::Edge (anExp.Current());
        const opencascade::handle<Geom2d_Curve> aCurve = BRep_Tool::CurveOnSurface (anEdge, aCopy, aFirst, aLast);
        if (aCurve.IsNull()) {
            return theFace;
        }
        isCut = IsPastPeriod (anEdge, aCopy);
        if (BRep_Tool::IsClosed (anEdge, aCopy)) {
            const opencascade::handle<Geom2d_Curve> anOther =
                BRep_Tool::CurveOnSurface (TopoDS::Edge (anEdge.Reversed()), aCopy, aFirst, aLast);
            // The first curve is the one of the edge taken forward.
            const bool isForward = anEdge.Orientation() == TopAbs_FORWARD;
            aBuilder.UpdateEdge (anEdge, aMoved (isForward ? aCurve : anOther), aMoved (isForward ? anOther : aCurve), aCopy,
                                 BRep_Tool::Tolerance (anEdge));
        } else {
            aBuilder.UpdateEdge (anEdge, aMoved (aCurve), aCopy, BRep_Tool::Tolerance (anEdge));
        }
        aBuilder.Range (anEdge, aCopy, aFirst, aLast);
    }
    return aCopy;
}

//! Gauss-Legendre nodes and weights on [-1, 1] of the order the area of a
//! face on an extrusion is integrated with.
struct ACISWGTopo_GaussRule
{
    math_Vector myPoints;
    math_Vector myWeights;

    ACISWGTopo_GaussRule() : myPoints (1, 10), myWeights (1, 10) { math::OrderedGaussPointsAndWeights (10, myPoints, myWeights); }

    //! The integral of theFunction over [theFirst, theLast].
    template <typename Function> double Integral (double theFirst, double theLast, const Function& theFunction) const
    {
        const double aMiddle = 0.5 * (theFirst + theLast), aHalf = 0.5 * (theLast - theFirst);
        double       aSum    = 0.;
        for (int i = myPoints.Lower(); i <= myPoints.Upper(); ++i) {
            aSum += myWeights (i) * theFunction (aMiddle + aHalf * myPoints (i));
        }
        return aSum * aHalf;
    }
};

//! The area of a face on a linear extrusion S (u, v) = C (u) + v D, whose
//! element |C'(u) x D| depends on u alone: the integral along the face's
//! boundary of the element's primitive in u times dv. The kernel integrates
//! the element over u by a rule of fixed order, whatever the precision asked
//! for: off by percents on an extrusion of an ellipse. NaN where an edge has
//! no curve on the face.
double ExtrusionArea (const TopoDS_Face& theFace, const Geom_SurfaceOfLinearExtrusion& theSurface)
{
    const ACISWGTopo_GaussRule aRule;
    const opencascade::handle<Geom_Curve>& aBasis     = theSurface.BasisCurve();
    const gp_XYZ                           aDirection = theSurface.Direction().XYZ();
    const auto                             anElement  = [&] (double theU) {
        gp_Pnt aPoint;
        gp_Vec aTangent;
        aBasis->D1 (theU, aPoint, aTangent);
        return aTangent.XYZ().Crossed (aDirection).Modulus();
    };
    double aUMin = 0., aUMax = 0., aVMin = 0., aVMax = 0.;
    BRepTools::UVBounds (theFace, aUMin, aUMax, aVMin, aVMax);
    if (!(aUMax > aUMin) || !std::isfinite (aUMax - aUMin)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // The primitive from aUMin, tabulated at the ends of short spans.
    const int           aNbSpans = 128;
    const double        aSpan    = (aUMax - aUMin) / aNbSpans;
    std::vector<double> aTable (aNbSpans + 1, 0.);
    for (int k = 0; k < aNbSpans; ++k) {
        aTable[k + 1] = aTable[k] + aRule.Integral (aUMin + k * aSpan, aUMin + (k + 1) * aSpan, anElement);
    }
    const auto aPrimitive = [&] (double theU) {
        const int    k      = std::max (0, std::min (aNbSpans - 1, static_cast<int> (std::floor ((theU - aUMin) / aSpan))));
        const double aStart = aUMin + k * aSpan;
        return aTable[k] + aRule.Integral (aStart, theU, anElement);
    };
    double aSum = 0.;
    for (TopExp_Explorer anExp (theFace.Oriented (TopAbs_FORWARD), TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        double             aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom2d_Curve> aCurve =
            BRep_Tool::CurveOnSurface (anEdge, TopoDS::Face (theFace.Oriented (TopAbs_FORWARD)), aFirst, aLast);
        if (aCurve.IsNull()) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        const opencascade::handle<Geom2d_BSplineCurve> aBSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aCurve);
        const int    aNbPieces = std::max (32, aBSpline.IsNull() ? 0 : 4 * aBSpline->NbKnots());
        const double aPiece    = (aLast - aFirst) / aNbPieces;
        double       anEdgeSum = 0.;
        for (int k = 0; k < aNbPieces; ++k) {
            anEdgeSum += aRule.Integral (aFirst + k * aPiece, aFirst + (k + 1) * aPiece, [&] (double theT) {
                gp_Pnt2d aPoint;
                gp_Vec2d aTangent;
                aCurve->D1 (theT, aPoint, aTangent);
                return aPrimitive (aPoint.X()) * aTangent.Y();
            });
        }
        aSum += anEdge.Orientation() == TopAbs_REVERSED ? -anEdgeSum : anEdgeSum;
    }
    return std::abs (aSum);
}

} // namespace

double ACISWGTopo_ProjectedBoundary::AreaChange (const TopoDS_Face& theFace)
{
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (aSurface.IsNull() || !aSurface->IsKind (STANDARD_TYPE (Geom_ElementarySurface))) {
        return 0.;
    }
    try {
        // A copy whose parameter-space curves are the projections of the
        // edges, as a reader of the file makes them.
        const TopoDS_Face aCopy = TopoDS::Face (BRepBuilderAPI_Copy (theFace, true, false).Shape());
        BRep_Builder      aBuilder;
        ShapeFix_Edge     aFix;
        // Whether each projection is the face's own curve, as it is for the
        // straight edges of most faces on planes.
        bool isAsOwn = true;
        for (TopExp_Explorer anExp (aCopy, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            if (BRep_Tool::Degenerated (anEdge)) {
                continue;
            }
            double                                  anOwnFirst = 0., anOwnLast = 0.;
            const opencascade::handle<Geom2d_Curve> anOwnCurve = BRep_Tool::CurveOnSurface (anEdge, aCopy, anOwnFirst, anOwnLast);
            const bool   isSeam     = BRep_Tool::IsClosed (anEdge, aCopy);
            const double aTolerance = BRep_Tool::Tolerance (anEdge);
            if (isSeam) {
                aBuilder.UpdateEdge (anEdge, opencascade::handle<Geom2d_Curve>(), opencascade::handle<Geom2d_Curve>(), aCopy, aTolerance);
            } else {
                aBuilder.UpdateEdge (anEdge, opencascade::handle<Geom2d_Curve>(), aCopy, aTolerance);
            }
            // On a plane the kernel projects an edge without a curve of its
            // own itself, anew at each request: the fixes and the area below
            // ask for each curve many times, so its projection is kept.
            aFix.FixAddPCurve (anEdge, aCopy, isSeam, Precision::Confusion());
            double                                  aFirst = 0., aLast = 0.;
            bool                                    isStored = false;
            const opencascade::handle<Geom2d_Curve> aCurve   = BRep_Tool::CurveOnSurface (anEdge, aCopy, aFirst, aLast, &isStored);
            if (aCurve.IsNull()) {
                return 0.;
            }
            if (!isStored) {
                aBuilder.UpdateEdge (anEdge, aCurve, aCopy, aTolerance);
            }
            isAsOwn = isAsOwn && !isSeam && IsSameLine (aCurve, aFirst, aLast, anOwnCurve, anOwnFirst, anOwnLast);
        }
        // Projected one by one, the curves of a periodic surface may land in
        // different periods: a reader puts them back side by side.
        ShapeFix_Face aFaceFix (aCopy);
        aFaceFix.FixWireTool()->FixShiftedMode() = 1;
        aFaceFix.Perform();
        // A face the reader bounds by its own curves, left as it was by the
        // fixes, keeps its area to the bit: its two areas, each integrated
        // finely, need not be.
        if (isAsOwn && !aFaceFix.Status (ShapeExtend_DONE)) {
            return 0.;
        }
        const double anOwn = Area (theFace);
        if (std::abs (anOwn) <= Precision::SquareConfusion()) {
            return 0.;
        }
        const double aChange = Area (aFaceFix.Face()) - anOwn;
        if (!std::isfinite (aChange)) {
            // An integration that fails measures nothing, as a throw does.
            return 0.;
        }
        // Each edge moves by at most its tolerance onto the surface: the
        // area changes by at most the strip its length sweeps (twice that on
        // a curved face). A larger change is a projection gone astray (a
        // sphere's edges put into other periods), not what a reader makes.
        if (std::abs (aChange) > 2. * SweptArea (theFace) + Precision::SquareConfusion()) {
            return std::numeric_limits<double>::quiet_NaN();
        }
        return aChange / anOwn;
    } catch (const Standard_Failure&) {
        return 0.;
    }
}

double ACISWGTopo_ProjectedBoundary::Area (const TopoDS_Face& theFace)
{
    try {
        opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
        if (const opencascade::handle<Geom_RectangularTrimmedSurface> aTrimmed =
                opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast (aSurface)) {
            aSurface = aTrimmed->BasisSurface();
        }
        if (const opencascade::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion =
                opencascade::handle<Geom_SurfaceOfLinearExtrusion>::DownCast (aSurface)) {
            // Its B-spline conversion measures to 1e-9; the rule along the
            // curve was off by 1.7e-4 on an extruded B-spline of many knots,
            // which the face read back as a B-spline surface did not share.
            const double aConverted = ModelG_WriterHelper::IsAreaOfConversion (theFace) ? ModelG_WriterHelper::Area (theFace)
                                                                                        : std::numeric_limits<double>::quiet_NaN();
            if (std::isfinite (aConverted)) {
                return aConverted;
            }
            const double anArea = ExtrusionArea (theFace, *anExtrusion);
            if (std::isfinite (anArea)) {
                return anArea;
            }
        }
        GProp_GProps aProps;
        BRepGProp::SurfaceProperties (InFirstPeriod (theFace), aProps, 1e-9);
        return aProps.Mass();
    } catch (const Standard_Failure&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

double ACISWGTopo_ProjectedBoundary::EdgeTolerance (const TopoDS_Face& theFace)
{
    double aTolerance = 0.;
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aTolerance = std::max (aTolerance, BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())));
    }
    return aTolerance;
}

} // namespace internal
} // namespace velto
