/*
 * Builds blend surfaces of two kinds: one swept by a ball of constant radius along a path between
 * two supports, and one described by a sweep function. For the ball, each support first becomes a
 * contact curve, directly where possible and otherwise through an intersection adaptor. The path
 * and both contacts go to the kernel's pipe builder; if that gives nothing, the right contact is
 * tried in its intersection form, and then a plain tube takes over. A flag tells the caller about
 * the fallback. The sweep function is approximated into a B-spline, and both kinds are closed
 * along a periodic path or spine.
 */
#include <Algo_Surface.hxx>

#include <AlgoBlend_InterCurveAdaptor.hxx>
#include <Algo_Curve.hxx>
#include <Algo_DebugSave.hxx>
#include <Algo_SurfaceBuild.hxx>
#include <Algo_VarBlendSweepFunction.hxx>

#include <Approx_SweepApproximation.hxx>
#include <ElCLib.hxx>
#include <GeomAPI_ExtremaCurveCurve.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomFill_Pipe.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <OSD_Exception.hxx>
#include <Standard_ErrorHandler.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <cfloat>
#include <cmath>

namespace velto {
namespace internal {

namespace {

// Stands for "no parameter found". Algo_Surface_IsSet takes any magnitude of 1e100 or more as
// unset, so an infinite curve end picked as the nearest is refused as well.
const double THE_ALGO_SURFACE_UNSET_PARAMETER = 2e100;

//! The parameter on theCurve nearest to theSection: the closest extremum
//! when it touches (1e-3), else whichever end of the curve lies closer.
//! The unset value when neither gives an answer.
double Algo_Surface_NearestParameter (const opencascade::handle<Geom_Curve>& theCurve,
                                      const opencascade::handle<Geom_Curve>& theSection)
{
    // Starts at the largest double so that, without any extremum, the first end that projects onto
    // the section is accepted.
    double aBest   = DBL_MAX;
    double anAnswer = THE_ALGO_SURFACE_UNSET_PARAMETER;
    GeomAPI_ExtremaCurveCurve anExtrema (theCurve, theSection);
    if (anExtrema.NbExtrema() > 0) {
        double aU1 = 0., aU2 = 0.;
        // theCurve was passed first, so aU1 is the parameter on it; aU2 lies on the section and is
        // dropped.
        anExtrema.LowerDistanceParameters (aU1, aU2);
        aBest    = anExtrema.LowerDistance();
        anAnswer = aU1;
        if (aBest < 1e-3) {
            return anAnswer;
        }
    }
    // A curve that stops short of the section can come closest at an end, which is no extremum.
    // With an extremum at distance 0.5 and ends at 0.2 and 0.3, the first end is returned. The
    // comparison is strict, so on a tie the earlier candidate stays.
    for (const double anEnd : {theCurve->FirstParameter(), theCurve->LastParameter()}) {
        GeomAPI_ProjectPointOnCurve aProjector (theCurve->Value (anEnd), theSection);
        if (aProjector.NbPoints() > 0 && aProjector.LowerDistance() < aBest) {
            aBest    = aProjector.LowerDistance();
            anAnswer = anEnd;
        }
    }
    return anAnswer;
}

bool Algo_Surface_IsSet (double theParameter)
{
    return std::abs (theParameter) < 1e100;
}

//! The contact curve a support gives by itself, or null. With theDirect a
//! curve is its own contact and a surface receives the path's projection;
//! without it a curve support is matched to the tube's end sections.
opencascade::handle<Adaptor3d_Curve> Algo_Surface_DirectContact (const opencascade::handle<Geom_Curve>&        thePath,
                                                                 const opencascade::handle<GeomAdaptor_Curve>& theAdaptor,
                                                                 const opencascade::handle<Geom_Geometry>&     theSupport,
                                                                 bool                                          theDirect,
                                                                 double                                        theRadius)
{
    // The range is the adaptor's, which may differ from thePath's own after the caller adjusted
    // it.
    const double aF = theAdaptor->FirstParameter();
    const double aL = theAdaptor->LastParameter();
    const opencascade::handle<Geom_Curve> aCurve = opencascade::handle<Geom_Curve>::DownCast (theSupport);
    if (theDirect) {
        if (!aCurve.IsNull()) {
            return new GeomAdaptor_Curve (aCurve);
        }
        const opencascade::handle<Geom_Surface> aSurface = opencascade::handle<Geom_Surface>::DownCast (theSupport);
        if (aSurface.IsNull()) {
            // Null is no error here: the caller then uses the contact computed by intersection.
            return nullptr;
        }
        const opencascade::handle<Geom_Curve> aContact = MakeCurve (thePath, aF, aL, aSurface, 1e-7);
        return aContact.IsNull() ? nullptr : new GeomAdaptor_Curve (aContact);
    }
    if (aCurve.IsNull()) {
        return nullptr;
    }
    const bool aSupportPeriodic = IsPeriodic (aCurve);
    // An open support has two separate ends, while the sections at both ends of a closed path
    // coincide, so they give no pair of ends to match.
    if (theAdaptor->IsClosed() && !aSupportPeriodic) {
        return nullptr;
    }
    // A path over one whole period starts and ends on the same section.
    const double anEnd =
        (thePath->IsPeriodic() && std::abs (thePath->Period() - (aL - aF)) < 1e-9) ? aF : aL;
    // The tube's sections are circles around the path. Where one meets or comes closest to the
    // support curve is where the contact begins or ends.
    const TubePathIsoProvider aSections (theAdaptor, theRadius);
    const opencascade::handle<Geom_Curve> aFirstSection = aSections.Iso (aF);
    const opencascade::handle<Geom_Curve> aLastSection  = aSections.Iso (anEnd);
    if (aFirstSection.IsNull() || aLastSection.IsNull()) {
        return nullptr;
    }
    double aT1 = Algo_Surface_NearestParameter (aCurve, aFirstSection);
    double aT2 = Algo_Surface_NearestParameter (aCurve, aLastSection);
    if (!Algo_Surface_IsSet (aT1) || !Algo_Surface_IsSet (aT2)) {
        return nullptr;
    }
    // The comparison is exact on purpose of the parameters: when the support already runs over the
    // path's range, it is used as it stands, without a B-spline conversion.
    if (aT1 == aF && aT2 == aL) {
        return new GeomAdaptor_Curve (aCurve, aF, aL);
    }
    opencascade::handle<Geom_Curve> aSupport = aCurve;
    if (aSupportPeriodic) {
        // Equal ends would leave an empty range. On a curve over 0 to 2 pi, ends of 1 and 1 become
        // 1 and 1 + 2 pi.
        if (std::abs (aT1 - aT2) < 1e-9) {
            // Both ends on one point: the contact runs once around.
            ElCLib::AdjustPeriodic (aCurve->FirstParameter(), aCurve->LastParameter(), 1e-9, aT1, aT2);
        } else {
            // Two points on a periodic curve bound two arcs. The section halfway along the path
            // tells which of them the blend follows.
            const opencascade::handle<Geom_Curve> aMidSection = aSections.Iso ((aF + aL) / 2.);
            if (aMidSection.IsNull()) {
                return nullptr;
            }
            const double aTm = Algo_Surface_NearestParameter (aCurve, aMidSection);
            if (!Algo_Surface_IsSet (aTm)) {
                return nullptr;
            }
            // With ends at 1 and 5, a middle at 3 lies between them and keeps the curve's
            // direction, while a middle at 6 lies on the other arc and reverses it.
            const bool aKeep = (aT1 < aT2 && aT1 <= aTm && aTm <= aT2) || (aT1 > aT2 && !(aT2 < aTm && aTm < aT1));
            if (!aKeep) {
                // Reversing renumbers the curve, so both ends must be mapped along with it or they
                // would name other points.
                aSupport = aCurve->Reversed();
                aT1      = aCurve->ReversedParameter (aT1);
                aT2      = aCurve->ReversedParameter (aT2);
            }
        }
    }
    // The contact is renumbered to the path's range aF to aL, so that path and contact start and
    // end at the same parameters.
    const opencascade::handle<Geom_BSplineCurve> aContact = Algo_Surface::ConvertCurve (aSupport, aT1, aT2, aF, aL);
    return aContact.IsNull() ? nullptr : new GeomAdaptor_Curve (aContact);
}

//! The rolling-ball pipe between two contact curves, or null when the
//! kernel fails (its exceptions and signals are caught).
opencascade::handle<Geom_Surface> Algo_Surface_RollingBall (const opencascade::handle<GeomAdaptor_Curve>& thePath,
                                                            const opencascade::handle<Adaptor3d_Curve>&   theLeft,
                                                            const opencascade::handle<Adaptor3d_Curve>&   theRight,
                                                            double                                        theRadius)
{
    try {
        OCC_CATCH_SIGNALS
        GeomFill_Pipe aPipe (thePath, theLeft, theRight, theRadius);
        // The enumeration grows with smoothness, so the minimum asks for no more than C1 and for
        // less on a path that is less smooth. The false argument leaves rational results allowed.
        aPipe.Perform (1e-4, false, std::min (thePath->Continuity(), GeomAbs_C1), 9, 250);
        return aPipe.IsDone() ? aPipe.Surface() : nullptr;
    } catch (const Standard_Failure&) {
        return nullptr;
    }
}

} // namespace

// Tries the contacts from the simplest to the most general and returns the first surface obtained.
// theFellBack is false only for a rolling-ball result that is a B-spline; the U and V ranges are
// applied to that one here. The sign of theRadius has no effect on the ball.
opencascade::handle<Geom_Surface> MakeRBSurface (const opencascade::handle<Geom_Curve>&    thePath,
                                                 const opencascade::handle<Geom_Geometry>& theLeft,
                                                 bool                                      theLeftDirect,
                                                 const opencascade::handle<Geom_Geometry>& theRight,
                                                 bool                                      theRightDirect,
                                                 double                                    theRadius,
                                                 double                                    theUFirst,
                                                 double                                    theULast,
                                                 double                                    theVFirst,
                                                 double                                    theVLast,
                                                 bool&                                     theFellBack)
{
    Algo_DebugSave (theLeft, "ls");
    Algo_DebugSave (theRight, "rs");
    Algo_DebugSave (thePath, "path");
    theFellBack = false;
    const double aRadius = std::abs (theRadius);
    // The contacts need a path with two finite ends. For an unbounded path the tube builder
    // decides: a line gives a cylinder, any other curve null.
    if (!Algo_Surface::IsBounded (thePath)) {
        theFellBack = true;
        return MakePipeSurface (thePath, theRadius, theVFirst, theVLast);
    }

    const opencascade::handle<GeomAdaptor_Curve> aPath = new GeomAdaptor_Curve (thePath);
    if (Algo_Curve::AdjustRange (aPath)) {
        // A requested V end that differs from the path's end by rounding alone takes its exact
        // value. Against an end at 2, a request of 2.0000000001 becomes 2, and one of 2.1 stays.
        if (std::abs (theVFirst - aPath->FirstParameter()) < 1e-9) {
            theVFirst = aPath->FirstParameter();
        }
        if (std::abs (theVLast - aPath->LastParameter()) < 1e-9) {
            theVLast = aPath->LastParameter();
        }
    }
    // Assumed from here on and cleared only once a rolling-ball B-spline is in hand, so the later
    // branches need not set it.
    theFellBack = true;

    // The ball's radius along the path, constant.
    TColgp_Array1OfPnt2d aLawPoles (1, 2);
    // The radius is the X of the poles and the law's parameter, 0 to 1, is their Y. Two poles of
    // degree 1 need multiplicities that sum to 4, hence 2 at each end knot.
    aLawPoles (1) = gp_Pnt2d (aRadius, 0.);
    aLawPoles (2) = gp_Pnt2d (aRadius, 1.);
    TColStd_Array1OfReal aLawKnots (1, 2);
    aLawKnots (1) = 0.;
    aLawKnots (2) = 1.;
    TColStd_Array1OfInteger aLawMults (1, 2);
    aLawMults (1) = aLawMults (2) = 2;
    const opencascade::handle<Geom2d_BSplineCurve> aLaw = new Geom2d_BSplineCurve (aLawPoles, aLawKnots, aLawMults, 1);

    // Slot 0 is the left support and slot 1 the right. A slot is filled on first request and then
    // reused, so the intersection is set up only for a side that needs it.
    opencascade::handle<Adaptor3d_Curve> anInter[2];
    auto anIntersectionContact = [&] (int theSide) -> const opencascade::handle<Adaptor3d_Curve>& {
        if (anInter[theSide].IsNull()) {
            anInter[theSide] = new AlgoBlend_InterCurveAdaptor (aPath, AlgoBlend_Support (theSide == 0 ? theLeft : theRight), aLaw);
        }
        return anInter[theSide];
    };

    opencascade::handle<Geom_Surface> aResult;
    const opencascade::handle<Adaptor3d_Curve> aLeftDirect =
        Algo_Surface_DirectContact (thePath, aPath, theLeft, theLeftDirect, aRadius);
    const opencascade::handle<Adaptor3d_Curve> aRightDirect =
        Algo_Surface_DirectContact (thePath, aPath, theRight, theRightDirect, aRadius);
    const opencascade::handle<Adaptor3d_Curve> aLeft = aLeftDirect.IsNull() ? anIntersectionContact (0) : aLeftDirect;
    // The direct right contact gets the first attempt. The left contact stays the same in both
    // attempts.
    if (!aRightDirect.IsNull()) {
        aResult = Algo_Surface_RollingBall (aPath, aLeft, aRightDirect, aRadius);
    }
    // Reached without a direct right contact, and also when the pipe built on it failed.
    if (aResult.IsNull()) {
        aResult = Algo_Surface_RollingBall (aPath, aLeft, anIntersectionContact (1), aRadius);
    }

    // The last resort is a plain tube around the path that ignores both supports; theFellBack is
    // still true then.
    if (aResult.IsNull()) {
        aResult = MakePipeSurface (thePath, aRadius, theVFirst, theVLast);
    } else {
        // A trimmed surface is not itself a B-spline, so it has to be unwrapped before the type
        // test below.
        if (const opencascade::handle<Geom_RectangularTrimmedSurface> aTrim =
                opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast (aResult)) {
            aResult = aTrim->BasisSurface();
        }
        if (aResult->IsKind (STANDARD_TYPE (Geom_BSplineSurface))) {
            theFellBack = false;
            Algo_Surface::ReparametrizeU (aResult, theUFirst, theULast);
            Algo_Surface::ReparametrizeV (aResult, theVFirst, theVLast);
        }
    }
    // The pipe is built open even along a closed path. The tube fallback may have closed its
    // surface already, which the IsVPeriodic test leaves alone.
    if (!aResult.IsNull() && IsPeriodic (thePath) && !aResult->IsVPeriodic()) {
        Algo_DebugSave (aResult, "preres");
        aResult = Algo_Surface_ClosePeriodic (aResult);
    }
    Algo_DebugSave (aResult, "res");
    return aResult;
}

// Approximates the sweep over the whole spine. The result is null when the spine is not a
// GeomAdaptor_Curve with a curve in it, or when the approximation fails.
opencascade::handle<Geom_Surface> MakeVarBlendSurface (const opencascade::handle<Algo_VarBlendSweepFunction>& theFunction,
                                                       double                                                theFirst,
                                                       double                                                theLast)
{
    const opencascade::handle<GeomAdaptor_Curve> aSpine = opencascade::handle<GeomAdaptor_Curve>::DownCast (theFunction->Spine());
    if (aSpine.IsNull() || aSpine->Curve().IsNull()) {
        return nullptr;
    }
    Algo_DebugSave (new Geom_TrimmedCurve (aSpine->Curve(), aSpine->FirstParameter(), aSpine->LastParameter()), "vbstdc");
    Algo_DebugSave (theFunction->Left().Geometry(), "vbsls");
    Algo_DebugSave (theFunction->Right().Geometry(), "vbsrs");
    Algo_DebugSave (theFunction->LeftLaw(), "vbsecl");
    Algo_DebugSave (theFunction->RightLaw(), "vbsecr");
    // Has to come before the approximation, which evaluates the function.
    theFunction->SetURange (theFirst, theLast);

    // Room for ten segments per knot span or per smooth piece of the spine.
    const int aNbKnots     = aSpine->GetType() == GeomAbs_BSplineCurve ? aSpine->NbKnots() : 1;
    // A B-spline spine with 5 knots and 2 smooth pieces gets 10 * 5 = 50 segments; a circle, with
    // one of each, gets 10.
    const int aNbIntervals = aSpine->NbIntervals (GeomAbs_C3);
    const int aMaxSegments = 10 * std::max (aNbKnots, aNbIntervals);

    Approx_SweepApproximation anApprox (theFunction);
    // The negative angular tolerance is passed on as it is: the function's
    // tolerance query ignores it.
    anApprox.Perform (aSpine->FirstParameter(), aSpine->LastParameter(), 1e-4, 1e-4, 1e-6, -2.0, GeomAbs_C0, 25,
                      aMaxSegments);
    if (!anApprox.IsDone()) {
        return nullptr;
    }
    // Both periodic flags are false, so a periodic spine needs the closing step below, here
    // without asking whether the surface is periodic already.
    opencascade::handle<Geom_Surface> aResult = new Geom_BSplineSurface (
        anApprox.SurfPoles(), anApprox.SurfWeights(), anApprox.SurfUKnots(), anApprox.SurfVKnots(), anApprox.SurfUMults(),
        anApprox.SurfVMults(), anApprox.UDegree(), anApprox.VDegree(), false, false);
    if (IsPeriodic (aSpine->Curve())) {
        aResult = Algo_Surface_ClosePeriodic (aResult);
    }
    Algo_DebugSave (aResult, "vbsres");
    return aResult;
}

} // namespace internal
} // namespace velto
