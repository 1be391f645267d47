#include <Algo_Curve.hxx>

#include <Algo_BSplineCurveProcessor.hxx>
#include <Algo_SimplifyCurveProcessor.hxx>
#include <Algo_DebugSave.hxx>

#include <BSplCLib.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_Plane.hxx>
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
    theKnots.Resize (1, theNbPoints, false);
    theMults.Resize (1, theNbPoints, false);
    for (int i = 1; i <= theNbPoints; ++i) {
        theKnots (i) = i - 1;
        theMults (i) = (i == 1 || i == theNbPoints) ? 2 : 1;
    }
}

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
    aMults (1) = aMults (2) = 2;
    return new Curve (aPoles, aKnots, aMults, 1);
}

template <typename Curve, typename Pnt>
opencascade::handle<Curve> Algo_Curve_Polyline (const NCollection_Array1<Pnt>& thePoints)
{
    const int aN = thePoints.Upper() - thePoints.Lower() + 1;
    if (aN <= 1) {
        return nullptr;
    }
    TColStd_Array1OfReal    aKnots (1, 1);
    TColStd_Array1OfInteger aMults (1, 1);
    Algo_Curve_PolylineKnots (aN, aKnots, aMults);
    return new Curve (thePoints, aKnots, aMults, 1);
}

} // namespace

opencascade::handle<Geom_BSplineCurve> MakeCurve (const gp_Pnt& theP, double theA, double theB)
{
    return Algo_Curve_Segment<Geom_BSplineCurve> (theP, theP, theA, theB);
}

opencascade::handle<Geom_BSplineCurve> MakeCurve (const gp_Pnt& theP1, const gp_Pnt& theP2)
{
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
    opencascade::handle<Geom2d_Curve> aResult;
    // The kernel's projector dereferences a null surface before any check.
    try {
        if (theSurface.IsNull()) {
            throw Standard_NullObject ("MakeCurve2d");
        }
        ShapeConstruct_ProjectCurveOnSurface aProjector;
        aProjector.Init (theSurface, theTolerance);
        const opencascade::handle<GeomAdaptor_Curve> anAdaptor = new GeomAdaptor_Curve (theCurve, theFirst, theLast);
        Algo_Curve::AdjustRange (anAdaptor);
        opencascade::handle<Geom_Curve> aCurve = anAdaptor->Curve();
        aProjector.Perform (aCurve, anAdaptor->FirstParameter(), anAdaptor->LastParameter(), aResult, -1., -1.);
    } catch (...) {
        // A missing pcurve is the caller's to handle: whatever the projector
        // left (normally nothing) is the result.
    }
    if (!aResult.IsNull()) {
        if (theSurface->IsKind (STANDARD_TYPE (Geom_Plane))) {
            aResult = Algo_Curve::Trim (aResult.get(), theFirst, theLast, true);
        } else if (aResult->IsKind (STANDARD_TYPE (Geom2d_Line))) {
            aResult = new Geom2d_TrimmedCurve (aResult, theFirst, theLast, true, true);
        } else if (aResult->IsKind (STANDARD_TYPE (Geom2d_TrimmedCurve))) {
            opencascade::handle<Geom2d_BSplineCurve> aBSpline = Geom2dConvert::CurveToBSplineCurve (aResult, Convert_TgtThetaOver2);
            TColStd_Array1OfReal aKnots (aBSpline->Knots());
            BSplCLib::Reparametrize (theFirst, theLast, aKnots);
            aBSpline->SetKnots (aKnots);
            aResult = aBSpline;
        }
    }
    Algo_DebugSave (aResult, "resc");
    return aResult;
}

bool Algo_Curve::PreprocessCurve (opencascade::handle<Geom_Curve>& theCurve, double theFirst, double theLast)
{
    const bool aSimplified = Algo_SimplifyCurveProcessor().Process (theCurve, theFirst, theLast, theCurve);
    Algo_BSplineCurveProcessor aBSpline;
    aBSpline.Types().Add (STANDARD_TYPE (Geom_BezierCurve));
    aBSpline.Types().Add (STANDARD_TYPE (Geom_OffsetCurve));
    aBSpline.Types().Add (STANDARD_TYPE (Geom_Parabola));
    aBSpline.Types().Add (STANDARD_TYPE (Geom_Hyperbola));
    const bool aConverted = aBSpline.Process (theCurve, theFirst, theLast, theCurve);
    return aSimplified || aConverted;
}

} // namespace internal
} // namespace velto
