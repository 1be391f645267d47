/*
 * Builds the curves that edges and writers need: degree-1 splines from points, pcurves by
 * projection, 3D curves from pcurves, and approximations or conversions of existing curves.
 * Rebuilding a 3D curve on a surface runs in two stages, first MakeCurve2d for the pcurve and then
 * the MakeCurve overload taking a pcurve, which samples an own curve on surface through
 * ComputeApproximation or lets the kernel build one, depending on a setting. Several steps report
 * failure through a null handle, so each stage tests the previous result before using it. The only
 * state kept between calls is the converter set up once in PreprocessCurve.
 */
#include <Algo_Curve.hxx>

#include <AlgoGeom_CurveOnSurface.hxx>
#include <AlgoGeom_CurveSplitHelper.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_ProceduralGeometryHelper.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <Algo_BSplineCurveProcessor.hxx>
#include <Algo_SimplifyCurveProcessor.hxx>
#include <Algo_DebugSave.hxx>

#include <BaseGGeom_Surface.hxx>
#include <Base_Settings.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <BSplCLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <ShapeCustom_Curve.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeConstruct_ProjectCurveOnSurface.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

namespace velto {
namespace internal {

namespace {

//! Knots 0, 1, ..., n - 1 with end multiplicities 2: the parameters of a
//! degree-1 curve through n points.
void Algo_Curve_PolylineKnots (int theNbPoints, TColStd_Array1OfReal& theKnots, TColStd_Array1OfInteger& theMults)
{
    // The old contents are dropped, so the arrays may arrive with any size.
    theKnots.Resize (1, theNbPoints, false);
    theMults.Resize (1, theNbPoints, false);
    for (int i = 1; i <= theNbPoints; ++i) {
        theKnots (i) = i - 1;
        // Four points give knots 0, 1, 2, 3 with multiplicities 2, 1, 1, 2. Their sum, 6, equals
        // poles + degree + 1, which the B-spline constructor demands; at least two points are
        // needed for this to hold.
        theMults (i) = (i == 1 || i == theNbPoints) ? 2 : 1;
    }
}

// Shared by the 2D and 3D overloads. theA must be less than theB, since the B-spline constructor
// rejects knots that do not increase.
template <typename Curve, typename Pnt>
opencascade::handle<Curve> Algo_Curve_Segment (const Pnt& theP1, const Pnt& theP2, double theA, double theB)
{
    NCollection_Array1<Pnt> aPoles (1, 2);
    aPoles (1) = theP1;
    aPoles (2) = theP2;
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = theA;
    aKnots (2) = theB;
    TColStd_Array1OfInteger aMults (1, 2);
    // Multiplicity degree + 1 at both ends makes the curve start and end exactly on its poles.
    aMults (1) = aMults (2) = 2;
    return new Curve (aPoles, aKnots, aMults, 1);
}

template <typename Curve, typename Pnt>
opencascade::handle<Curve> Algo_Curve_Polyline (const NCollection_Array1<Pnt>& thePoints)
{
    // Counted from the bounds, so the array need not start at 1.
    const int aN = thePoints.Upper() - thePoints.Lower() + 1;
    if (aN <= 1) {
        return nullptr;
    }
    // Placeholders of one element, resized by the call below.
    TColStd_Array1OfReal    aKnots (1, 1);
    TColStd_Array1OfInteger aMults (1, 1);
    Algo_Curve_PolylineKnots (aN, aKnots, aMults);
    return new Curve (thePoints, aKnots, aMults, 1);
}

} // namespace

opencascade::handle<Geom_BSplineCurve> MakeCurve (const gp_Pnt& theP, double theA, double theB)
{
    // Both poles coincide, so every parameter gives theP and the derivative is zero, while the
    // parameter range keeps its length theB - theA.
    return Algo_Curve_Segment<Geom_BSplineCurve> (theP, theP, theA, theB);
}

opencascade::handle<Geom_BSplineCurve> MakeCurve (const gp_Pnt& theP1, const gp_Pnt& theP2)
{
    // With the distance as the last knot the curve has unit speed: for points 5 apart, parameter 2
    // lies 2 away from theP1. The points must be distinct, or the two knots would be equal.
    return Algo_Curve_Segment<Geom_BSplineCurve> (theP1, theP2, 0., theP1.Distance (theP2));
}

opencascade::handle<Geom_BSplineCurve> MakeCurve (const gp_Pnt& theP1, const gp_Pnt& theP2, double theA, double theB)
{
    return Algo_Curve_Segment<Geom_BSplineCurve> (theP1, theP2, theA, theB);
}

opencascade::handle<Geom2d_BSplineCurve> MakeCurve (const gp_Pnt2d& theP1, const gp_Pnt2d& theP2)
{
    return Algo_Curve_Segment<Geom2d_BSplineCurve> (theP1, theP2, 0., theP1.Distance (theP2));
}

opencascade::handle<Geom2d_BSplineCurve> MakeCurve (const gp_Pnt2d& theP1, const gp_Pnt2d& theP2, double theA, double theB)
{
    return Algo_Curve_Segment<Geom2d_BSplineCurve> (theP1, theP2, theA, theB);
}

opencascade::handle<Geom_BSplineCurve> MakeCurve (const NCollection_Array1<gp_Pnt>& thePoints)
{
    return Algo_Curve_Polyline<Geom_BSplineCurve> (thePoints);
}

opencascade::handle<Geom2d_BSplineCurve> MakeCurve (const NCollection_Array1<gp_Pnt2d>& thePoints)
{
    return Algo_Curve_Polyline<Geom2d_BSplineCurve> (thePoints);
}

opencascade::handle<Geom2d_Curve> MakeCurve2d (const opencascade::handle<Geom_Curve>&   theCurve,
                                               double                                   theFirst,
                                               double                                   theLast,
                                               const opencascade::handle<Geom_Surface>& theSurface,
                                               double                                   theTolerance)
{
    // Declared outside the try block so that it survives a failure in the projector.
    opencascade::handle<Geom2d_Curve> aResult;
    // The kernel's projector dereferences a null surface before any check.
    try {
        if (theSurface.IsNull()) {
            throw Standard_NullObject ("MakeCurve2d");
        }
        ShapeConstruct_ProjectCurveOnSurface aProjector;
        aProjector.Init (theSurface, theTolerance);
        const opencascade::handle<GeomAdaptor_Curve> anAdaptor = new GeomAdaptor_Curve (theCurve, theFirst, theLast);
        // May move the ends onto nearby knots: with a knot at 1, a start of 1.0000000005 becomes
        // 1. The projector is therefore given the range read back from the adaptor and not
        // theFirst and theLast.
        Algo_Curve::AdjustRange (anAdaptor);
        opencascade::handle<Geom_Curve> aCurve = anAdaptor->Curve();
        aProjector.Perform (aCurve, anAdaptor->FirstParameter(), anAdaptor->LastParameter(), aResult, -1., -1.);
    } catch (...) {
        // A missing pcurve is the caller's to handle: whatever the projector
        // left (normally nothing) is the result.
    }
    // A result implies a surface, because a null one throws before the projector runs. The plane
    // test comes first, so a line on a plane goes through Trim; kinds of pcurve not listed here
    // are returned as projected.
    if (!aResult.IsNull()) {
        if (theSurface->IsKind (STANDARD_TYPE (Geom_Plane))) {
            aResult = Algo_Curve::Trim (aResult.get(), theFirst, theLast, true);
        } else if (aResult->IsKind (STANDARD_TYPE (Geom2d_Line))) {
            // A line is unbounded and would otherwise lose the edge's range.
            aResult = new Geom2d_TrimmedCurve (aResult, theFirst, theLast, true, true);
        } else if (aResult->IsKind (STANDARD_TYPE (Geom2d_TrimmedCurve))) {
            opencascade::handle<Geom2d_BSplineCurve> aBSpline = Geom2dConvert::CurveToBSplineCurve (aResult, Convert_TgtThetaOver2);
            TColStd_Array1OfReal aKnots (aBSpline->Knots());
            // Maps the knots linearly onto the requested range: 0, 2, 4 on [10, 20] become 10, 15,
            // 20. The shape is unchanged; only the parameters move, so that they match those of
            // the 3D curve's range. The work is done on a copy of the knots, which SetKnots then
            // puts back.
            BSplCLib::Reparametrize (theFirst, theLast, aKnots);
            aBSpline->SetKnots (aKnots);
            aResult = aBSpline;
        }
    }
    Algo_DebugSave (aResult, "resc");
    return aResult;
}

boost::intrusive_ptr<Geom_BSplineCurve> Algo_Curve::ComputeApproximation (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                                           double theFirst, double theLast, double theTolerance)
{
    AlgoGeom_CurveSplitHelper::Cache aCache = AlgoGeom_CurveSplitHelper::MakeCache();
    // Fills aCache with the point and first derivative of the samples it evaluates, keyed by
    // parameter.
    const AlgoGeom_CurveSplitHelper::ParameterList aParams =
        AlgoGeom_CurveSplitHelper::Discretize (theCurve, theFirst, theLast, theTolerance, M_PI / 12., aCache);
    // The splitter samples a wrapped curve through its basis (an offset
    // curve's samples are the basis curve's points): its cache then serves
    // only when it holds the curve's own points.
    if (!aParams.empty()) {
        // One sample from the middle of the list stands for all of them. On a curve offset by 2
        // the cached basis point lies 2 away, and 4 is far above the squared limit 1e-20, which is
        // a distance of 1e-10. The cache is then emptied and the lookups below evaluate the curve
        // itself.
        const double aProbe = aParams[aParams.size() / 2];
        const auto   aCached = aCache.find (aProbe);
        if (aCached != aCache.end() && std::get<0> (aCached->second).SquareDistance (theCurve->Value (aProbe)) > 1e-20) {
            aCache.clear();
        }
    }
    AlgoBlend_PointDataVec aRecords;
    aRecords.reserve (aParams.size());
    for (const double aT : aParams) {
        aRecords.emplace_back();
        aRecords.back().Init (aT);
    }
    // The splitter has evaluated the samples already.
    const Geom_Curve& aCurve = *theCurve;
    const auto aPoint = [&] (const AlgoBlend_PointData& theRecord) {
        const auto anIt = aCache.find (theRecord.Parameter);
        return anIt != aCache.end() ? std::get<0> (anIt->second) : aCurve.Value (theRecord.Parameter);
    };
    // Takes the derivative from the same cache entry as the point, so the two stay consistent;
    // without an entry D1 supplies it and its point is ignored.
    const auto aTangent = [&] (const AlgoBlend_PointData& theRecord) {
        const auto anIt = aCache.find (theRecord.Parameter);
        if (anIt != aCache.end()) {
            return std::get<1> (anIt->second);
        }
        gp_Pnt aP;
        gp_Vec aD;
        aCurve.D1 (theRecord.Parameter, aP, aD);
        return aD;
    };
    const boost::intrusive_ptr<Geom_BSplineCurve> aResult =
        AlgoGeom_ProceduralGeometryHelper::Interpolate (aPoint, aTangent, aRecords.cbegin(), aRecords.cend());
    // Ends up to 1e-4 apart count as meeting: a gap of 5e-5 makes the result periodic, one of 2e-4
    // leaves it open. The source is asked too, so a curve that is itself periodic is not changed
    // here. SetPeriodic alters only the newly interpolated spline, and a failed interpolation is
    // passed on as null.
    if (aResult && !aCurve.IsPeriodic() && !aResult->IsPeriodic()
        && ShapeAnalysis_Curve::IsClosed (opencascade::handle<Geom_Curve> (aResult.get()), 1e-4)) {
        aResult->SetPeriodic();
    }
    return aResult;
}

boost::intrusive_ptr<Geom_BSplineCurve> Algo_Curve::ComputeApproximation (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                                           double theTolerance)
{
    // Needs a curve with a finite range of its own; for an unbounded one, such as a line, use the
    // overload that takes the range.
    return ComputeApproximation (theCurve, theCurve->FirstParameter(), theCurve->LastParameter(), theTolerance);
}

opencascade::handle<Geom_Curve> Algo_Curve::CurveForEdge (const opencascade::handle<Geom_Curve>& theCurve, double theFirst,
                                                          double theLast)
{
    if (const opencascade::handle<Geom_TrimmedCurve> aTrim = opencascade::handle<Geom_TrimmedCurve>::DownCast (theCurve)) {
        // Nested trims are peeled off one by one. The trim's own bounds are dropped and the edge's
        // range is passed on unchanged.
        return CurveForEdge (aTrim->BasisCurve(), theFirst, theLast);
    }
    if (const opencascade::handle<AlgoGeom_ProceduralCurve> aProcedural = opencascade::handle<AlgoGeom_ProceduralCurve>::DownCast (theCurve)) {
        const opencascade::handle<Geom_Curve> anApproximation = aProcedural->ComputeApproximation (theFirst, theLast);
        // An intersection curve keeps its whole approximation, which is the
        // edge's geometry as it stands.
        if (theCurve->IsKind (STANDARD_TYPE (AlgoGeom_IntersectionCurve)) || anApproximation.IsNull()) {
            return anApproximation;
        }
        // The approximation may itself be a trimmed or procedural curve, so it goes through the
        // same unwrapping.
        return CurveForEdge (anApproximation, theFirst, theLast);
    }
    // A null curve also ends here, since both casts give null for it, and is returned as null.
    return theCurve;
}

opencascade::handle<Geom_Curve> MakeCurve (const opencascade::handle<Geom2d_Curve>& thePCurve,
                                           const opencascade::handle<Geom_Surface>& theSurface, double theTolerance)
{
    Algo_DebugSave (thePCurve, "curve");
    Algo_DebugSave (theSurface, "surface");
    opencascade::handle<Geom_Curve> aResult;
    if (Base_Settings::Default()->BoolValue (Base_Settings::Common_ProceduralGeometry, true)) {
        opencascade::handle<Geom_Surface> aSurface = theSurface;
        if (const opencascade::handle<AlgoGeom_RollingBallSurface> aBall = opencascade::handle<AlgoGeom_RollingBallSurface>::DownCast (theSurface)) {
            aSurface = aBall->Approximation();
        }
        const boost::intrusive_ptr<Geom_Curve> aCurveOnSurface = new AlgoGeom_CurveOnSurface (thePCurve.get(), aSurface.get());
        // The handle takes its own reference before the temporary pointer is released at the end
        // of the statement.
        aResult = Algo_Curve::ComputeApproximation (aCurveOnSurface, 0.01).get();
    } else {
        // Tested before Bounds is called through the handle.
        if (theSurface.IsNull()) {
            throw Standard_NullObject ("GeomAdaptor_Surface::Load");
        }
        const double aF = thePCurve->FirstParameter();
        const double aL = thePCurve->LastParameter();
        double aU1, aU2, aV1, aV2;
        theSurface->Bounds (aU1, aU2, aV1, aV2);
        Adaptor3d_CurveOnSurface aCurveOnSurface (new Geom2dAdaptor_Curve (thePCurve, aF, aL),
                                                  new GeomAdaptor_Surface (theSurface, aU1, aU2, aV1, aV2, 0., 0.));
        // The weaker of the two continuities, and never more than C1: a C2 surface with a C0
        // pcurve asks for C0, two CN inputs ask for C1.
        const GeomAbs_Shape aContinuity = std::min (std::min (theSurface->Continuity(), thePCurve->Continuity()), GeomAbs_C1);
        opencascade::handle<Geom_Curve> aBuilt;
        double aMaxDeviation = 0., anAverageDeviation = 0.;
        GeomLib::BuildCurve3d (theTolerance, aCurveOnSurface, aF, aL, aBuilt, aMaxDeviation, anAverageDeviation, aContinuity, 25, 10000);
        // The kernel may build nothing; there is nothing to cut then.
        if (!aBuilt.IsNull()) {
            aResult = Algo_Curve::Trim (aBuilt.get(), aF, aL, true);
        }
    }
    // The surface is looked at only once a curve exists. A pcurve that goes round a periodic
    // surface can close in 3D although it is open in UV; when the conversion returns null the
    // curve stays as it was.
    if (!aResult.IsNull() && (theSurface->IsUPeriodic() || theSurface->IsVPeriodic())) {
        if (const opencascade::handle<Geom_Curve> aPeriodic = ShapeCustom_Curve (aResult).ConvertToPeriodic (false, -1.)) {
            aResult = aPeriodic;
        }
    }
    Algo_DebugSave (aResult, "resc");
    return aResult;
}

opencascade::handle<Geom_Curve> MakeCurve (const opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast,
                                           const opencascade::handle<Geom_Surface>& theSurface, double theTolerance)
{
    Algo_DebugSave (theCurve, "curve3d");
    Algo_DebugSave (theSurface, "surface");
    const opencascade::handle<Geom2d_Curve> aPCurve = MakeCurve2d (theCurve, theFirst, theLast, theSurface, theTolerance);
    // The range is not passed on: the second stage works over the pcurve's own parameters, which
    // is why MakeCurve2d fits its result to the range.
    return aPCurve.IsNull() ? opencascade::handle<Geom_Curve>() : MakeCurve (aPCurve, theSurface, theTolerance);
}

opencascade::handle<Geom_Curve> MakeCurve (const opencascade::handle<Geom2d_Curve>& thePCurve,
                                           const opencascade::handle<BaseGGeom_Surface>& theSurface, double theTolerance)
{
    // The transformation is applied to a copy, so the caller's pcurve keeps its parameters.
    opencascade::handle<Geom2d_Curve> aCopy = opencascade::handle<Geom2d_Curve>::DownCast (thePCurve->Copy());
    theSurface->TransformPCurve (aCopy);
    return MakeCurve (aCopy, theSurface->Surface(), theTolerance);
}

bool Algo_Curve::PreprocessCurve (opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast)
{
    // Input and result are the same handle, which the processors allow, so the next step already
    // sees the simplified curve.
    const bool aSimplified = Algo_SimplifyCurveProcessor().Process (theCurve, theFirst, theLast, theCurve);
    // Made once and only read: a set made for each curve counted the type
    // descriptors, which every thread shares, up and down each time. Never
    // destroyed, so that no handle is let go after the kernel's types.
    static const Algo_BSplineCurveProcessor* const THE_BSPLINE = [] {
        // Initialisation of a local static runs once even when several threads arrive together;
        // afterwards the set of types must not be changed, because all callers share it.
        Algo_BSplineCurveProcessor* aBSpline = new Algo_BSplineCurveProcessor();
        aBSpline->Types().Add (STANDARD_TYPE (Geom_BezierCurve));
        aBSpline->Types().Add (STANDARD_TYPE (Geom_OffsetCurve));
        aBSpline->Types().Add (STANDARD_TYPE (Geom_Parabola));
        aBSpline->Types().Add (STANDARD_TYPE (Geom_Hyperbola));
        return aBSpline;
    }();
    // Kept as a separate statement: written directly into the || below, the conversion would be
    // skipped whenever the simplification had already replaced the curve.
    const bool aConverted = THE_BSPLINE->Process (theCurve, theFirst, theLast, theCurve);
    return aSimplified || aConverted;
}

} // namespace internal
} // namespace velto
