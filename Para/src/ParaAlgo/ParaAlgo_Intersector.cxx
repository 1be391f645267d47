/*
 * Finds the curve in which two surfaces meet and fits it to an ordered row of chart points. Each
 * branch from Algo_IntSS is scored by the sum of squared distances from the points to it, and the
 * lowest sum wins. The parameters of the projected points then decide the direction and any seam
 * crossing, before the curve is reversed and cut. Last, the curve keeps its own parameter or takes
 * one built from the chord lengths; theResult is written only when all of this has succeeded.
 */
#include <ParaAlgo_Intersector.hxx>

#include <Algo_IntSS.hxx>
#include <Base_Debugger.hxx>

#include <Approx_CurvilinearParameter.hxx>
#include <ElCLib.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <boost/container/small_vector.hpp>

#include <cfloat>
#include <cmath>
#include <limits>

namespace velto {
namespace internal {

namespace {

//! Every projection of one terminator point.
struct ParaAlgo_Intersector_TerminatorData
{
    // Both lists run in step: entry j of each describes the same projection. Nearest indexes them
    // from 0 and stays -1 until a terminator has been projected.
    boost::container::small_vector<double, 256> Parameters;
    boost::container::small_vector<double, 256> SquaredDistances;
    int64_t                                     Nearest = -1;
};

//! Projects the point on the curve: false without a solution.
bool ParaAlgo_Intersector_Project (GeomAPI_ProjectPointOnCurve& theProjector, bool& theIsInit, const opencascade::handle<Geom_Curve>& theCurve,
                                   const gp_Pnt& thePoint, double& theParameter, gp_Pnt& theProjection, double& theSquare,
                                   ParaAlgo_Intersector_TerminatorData* theTerminator)
{
    // Init binds the projector to the curve and Perform keeps that curve, so a projector and its
    // flag serve one branch and must be made anew for the next.
    if (!theIsInit) {
        theProjector.Init (thePoint, theCurve);
        theIsInit = true;
    } else {
        theProjector.Perform (thePoint);
    }
    const int aCount = theProjector.NbPoints();
    if (aCount == 0) {
        return false;
    }
    theParameter  = theProjector.LowerDistanceParameter();
    theProjection = theProjector.NearestPoint();
    theSquare     = theProjector.LowerDistance() * theProjector.LowerDistance();
    if (theTerminator) {
        theTerminator->Parameters.clear();
        theTerminator->SquaredDistances.clear();
        theTerminator->Nearest = -1;
        double aBest           = std::numeric_limits<double>::max();
        for (int i = 1; i <= aCount; ++i) {
            const double aDistance = theProjector.Distance (i);
            theTerminator->Parameters.push_back (theProjector.Parameter (i));
            theTerminator->SquaredDistances.push_back (aDistance * aDistance);
            if (aDistance * aDistance < aBest) {
                aBest                  = aDistance * aDistance;
                theTerminator->Nearest = i - 1;
            }
        }
    }
    return true;
}

//! The new parameter of a curve point between two chart points.
double ParaAlgo_Intersector_Parameter (const NCollection_Array1<double>& theNew, const TColStd_Array1OfReal& theOld,
                                       const TColgp_Array1OfPnt& thePoints, double theU, const gp_Pnt& theX)
{
    // Hunt needs theOld in rising order. The clamp keeps m and m + 1 inside the array even for
    // theU at or beyond an end: with bounds 1 to 5, m stays within 1 to 4.
    int m = theOld.Lower();
    BSplCLib::Hunt (theOld, theU, m);
    m = std::max (theOld.Lower(), std::min (m, theOld.Upper() - 1));
    const gp_Pnt& anA = thePoints.Value (m);
    const gp_Pnt& aB  = thePoints.Value (m + 1);
    const double  dA  = theX.Distance (anA);
    const double  dB  = theX.Distance (aB);
    // Besides giving the exact value at a chart point, this keeps dA + dB below from being zero.
    if (dA <= 1e-14) {
        return theNew.Value (m);
    }
    if (dB <= 1e-14) {
        return theNew.Value (m + 1);
    }
    // The split follows the distances to the two chart points, not theU. With dA = 1, dB = 3 and
    // new parameters 10 and 14 the result is 10 + 1/4 * 4 = 11.
    return theNew.Value (m) + dA / (dA + dB) * (theNew.Value (m + 1) - theNew.Value (m));
}

} // namespace

bool ParaAlgo_Intersector::Intersect (const opencascade::handle<Geom_Surface>&               theS1,
                                      const opencascade::handle<Geom_Surface>&               theS2,
                                      const NCollection_Array1<gp_Pnt>&                      thePoints,
                                      bool                                                   theStart,
                                      bool                                                   theEnd,
                                      const opencascade::handle<Algo_BSplineCurveProcessor>& theProcessor,
                                      bool                                                   theReparametrize,
                                      double                                                 theTolerance,
                                      opencascade::handle<BaseGGeom_Curve>&                  theResult)
{
    const int lo = thePoints.Lower();
    const int up = thePoints.Upper();
    if (up - lo + 1 < 2 || theS1.IsNull() || theS2.IsNull()) {
        return false;
    }
    Base_Debugger& aDebugger = Base_Debugger::GlobalInstance();
    aDebugger.Save (theS1, "surface1");
    aDebugger.Save (theS2, "surface2");

    Algo_IntSS                       anIntersector;
    Algo_IntSS::PointBndBoxProvider aBoxes (thePoints);
    if (!anIntersector.Perform (theS1, theS2, 1e-7, false, false, aBoxes)) {
        return false;
    }

    // The branch nearest to the points.
    double                          aBest = std::numeric_limits<double>::max();
    opencascade::handle<Geom_Curve> aCurve;
    TColStd_Array1OfReal            t (lo, up);
    TColgp_Array1OfPnt              Q (lo, up);
    for (NCollection_List<opencascade::handle<Geom_Curve>>::Iterator anIt (anIntersector.Curves()); anIt.More(); anIt.Next()) {
        opencascade::handle<Geom_Curve> aBranch = anIt.Value();
        // A trimmed curve reports itself as not periodic, so a branch over a whole period is
        // replaced by its basis curve to let the seam handling below see the period. Hyperbolas
        // and parabolas are unwrapped so that the later type tests meet the conic itself.
        if (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*> (aBranch.get())) {
            const opencascade::handle<Geom_Curve>& aBasis = aTrimmed->BasisCurve();
            if ((aBasis->IsPeriodic() && std::fabs ((aTrimmed->LastParameter() - aTrimmed->FirstParameter()) - aBasis->Period()) < 1e-9)
                || aBasis->IsKind (STANDARD_TYPE (Geom_Hyperbola)) || aBasis->IsKind (STANDARD_TYPE (Geom_Parabola))) {
                aBranch = aBasis;
            }
        }
        TColStd_Array1OfReal                aT (lo, up);
        TColgp_Array1OfPnt                  aQ (lo, up);
        ParaAlgo_Intersector_TerminatorData aTerminators[2];
        double                              aSum    = 0.0;
        bool                                isValid = true;
        GeomAPI_ProjectPointOnCurve         aProjector;
        bool                                isInit = false;
        for (int i = lo; i <= up && isValid; ++i) {
            ParaAlgo_Intersector_TerminatorData* aTerminator = (i == lo && theStart) ? &aTerminators[0]
                                                             : (i == up && theEnd)   ? &aTerminators[1]
                                                                                     : nullptr;
            double aSquare = 0.0;
            gp_Pnt aProjection;
            if (!ParaAlgo_Intersector_Project (aProjector, isInit, aBranch, thePoints (i), aT (i), aProjection, aSquare, aTerminator)) {
                isValid = false;
                break;
            }
            aQ (i) = aProjection;
            aSum += aSquare;
            // The sum cannot shrink, not even in the terminator step below, so a branch already
            // worse than the best is dropped without projecting its other points.
            if (aSum > aBest) {
                isValid = false;
            }
        }
        if (!isValid) {
            continue;
        }
        const bool isEnds[2] = {theStart, theEnd};
        // At a terminator the nearest projection may sit on the wrong pass of the branch. The one
        // whose parameter is closest to the neighbouring point's is taken instead: with candidates
        // 0.1 and 6.2 and a neighbour at 5.9, 6.2 is chosen. The sum is corrected to match.
        for (int k = 0; k < 2; ++k) {
            const ParaAlgo_Intersector_TerminatorData& aData = aTerminators[k];
            if (!isEnds[k] || aData.Nearest < 0 || up - lo < 1) {
                continue;
            }
            const int    anEnd       = k == 0 ? lo : up;
            const double aNeighbour  = k == 0 ? aT (lo + 1) : aT (up - 1);
            size_t       aChosen     = static_cast<size_t> (aData.Nearest);
            double       aChosenDist = std::fabs (aData.Parameters[aChosen] - aNeighbour);
            for (size_t j = 0; j < aData.Parameters.size(); ++j) {
                const double aDist = std::fabs (aData.Parameters[j] - aNeighbour);
                if (aDist < aChosenDist) {
                    aChosen     = j;
                    aChosenDist = aDist;
                }
            }
            aT (anEnd) = aData.Parameters[aChosen];
            aSum += aData.SquaredDistances[aChosen] - aData.SquaredDistances[static_cast<size_t> (aData.Nearest)];
        }
        if (aSum < aBest) {
            aBest  = aSum;
            aCurve = aBranch;
            t      = aT;
            Q      = aQ;
        }
    }
    // The limit holds for the sum over all points. Two points 0.15 away give 0.045 and pass; three
    // such points give 0.0675 and fail.
    if (aCurve.IsNull() || aBest > 0.046) {
        return false;
    }
    // The steps below reverse, cut and re-knot the curve in place, so they work on a copy and
    // leave the intersector's branch alone.
    aCurve = opencascade::handle<Geom_Curve>::DownCast (aCurve->Copy());

    // Closing and periodic parameters.
    opencascade::handle<Geom_BSplineCurve> aSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (aCurve);
    // A closed spline is made periodic so that points on both sides of its seam can still be put
    // in order.
    if (!aSpline.IsNull() && !aSpline->IsPeriodic() && ShapeAnalysis_Curve::IsClosed (aSpline, ClosureTolerance())) {
        try {
            aSpline->SetPeriodic();
        } catch (const Standard_Failure&) {
            // It stays open.
        }
    }
    // p stays 0 for an open curve. On a periodic one the parameters are brought into a single
    // period, which the comparisons below rely on.
    double p = 0.0;
    if (aCurve->IsPeriodic()) {
        p = aCurve->Period();
        for (int i = lo; i <= up; ++i) {
            t (i) = ElCLib::InPeriod (t (i), aCurve->FirstParameter(), aCurve->FirstParameter() + p);
        }
    }

    // Orientation along the points and unwrapping.
    bool       isReversed = false;
    // First of the leading points that lies past the seam and must be raised by a period; up + 1
    // means none does.
    int        aWrapFrom  = up + 1;
    const bool isPeriodic = p > 0.0;
    if (up - lo + 1 == 2) {
        const double t0 = t (lo), t1 = t (lo + 1);
        if (!isPeriodic) {
            isReversed = t0 > t1;
        } else {
            // Two points do not tell the direction on a closed curve, so the shorter way round is
            // taken, forward on a tie. With p = 6.28, t0 = 6 and t1 = 0.5 the way forward is 0.78
            // and the way back 5.5; t1 is later raised to 6.78.
            double f = t1 - t0, b = t0 - t1;
            if (f < 0) f += p;
            if (b < 0) b += p;
            const double aMid = aCurve->FirstParameter() + p / 2;
            if (f <= b) {
                if (t0 >= aMid && t1 < aMid) aWrapFrom = lo + 1;
            } else {
                isReversed = true;
                if (t0 <= aMid && t1 > aMid) aWrapFrom = lo + 1;
            }
        }
    } else {
        // The order of three points gives both direction and seam crossing. With a period of 6.28:
        // 5, 6, 0.5 runs forward and wraps at the third point; 0.5, 6, 5 runs backward and wraps
        // at the second; 1, 0.5, 6 runs backward and wraps at the third; 6, 0.5, 1 runs forward
        // and wraps at the second. An order that fits no case, such as 1, 3, 2 on an open curve,
        // is refused.
        const double t0 = t (lo), t1 = t (lo + 1), t2 = t (lo + 2);
        if (t1 > t0 && t2 > t1) {
        } else if (t1 <= t0 && t2 < t1) {
            isReversed = true;
        } else if (t1 > t0 && t2 <= t1 && isPeriodic && t2 + p > t1 && t0 > t2) {
            aWrapFrom = lo + 2;
        } else if (t1 > t0 && t2 <= t1 && isPeriodic && t0 + p > t1 && t1 > t2) {
            isReversed = true;
            aWrapFrom  = lo + 1;
        } else if (t1 <= t0 && t2 >= t1 && isPeriodic && t2 - p < t1 && t2 > t0) {
            isReversed = true;
            aWrapFrom  = lo + 2;
        } else if (t1 <= t0 && t2 >= t1 && isPeriodic && t0 + p > t1 && t2 > t1) {
            aWrapFrom = lo + 1;
        } else {
            return false;
        }
    }
    const int aHead     = std::min (up, lo + 2);
    bool      isWrapped = false;
    for (int i = lo; i <= up; ++i) {
        if (isReversed) {
            // The values are mapped while the curve still has its old direction. It is reversed
            // after the loop, so each point goes through the same mapping.
            t (i) = aCurve->ReversedParameter (t (i));
        }
        if (i <= aHead) {
            if (i >= aWrapFrom) {
                t (i) += p;
                isWrapped = true;
            }
            continue;
        }
        if (isWrapped) {
            t (i) += p;
        }
        if (t (i) < t (i - 1)) {
            // The seam is crossed here if adding a period puts the point ahead again: with a
            // period of 6.28, 0.3 after 6.1 becomes 6.58. Later points are then raised as well.
            if (isPeriodic && !isWrapped && t (i) + p > t (i - 1)) {
                t (i) += p;
                isWrapped = true;
            } else if (std::fabs (t (i) - (isReversed ? aCurve->ReversedParameter (aCurve->FirstParameter()) : aCurve->LastParameter())) <= 1e-9
                       || std::fabs (t (i) - aCurve->LastParameter()) <= 1e-9) {
                t (i) += p;
                isWrapped = true;
            } else {
                return false;
            }
        }
    }
    if (isReversed) {
        aCurve->Reverse();
    }
    const double t0 = t (lo), t1 = t (up);
    aDebugger.Save (aCurve, "initial");
    bool isXTLike = true;

    if (!theReparametrize) {
        // These curves run to infinity, so the processor is asked for a curve over the stretch
        // from t0 to t1. Without a processor, or when it fails, the curve is kept whole.
        if (aCurve->IsKind (STANDARD_TYPE (Geom_Parabola)) || aCurve->IsKind (STANDARD_TYPE (Geom_Hyperbola))
            || aCurve->IsKind (STANDARD_TYPE (Geom_Line))) {
            opencascade::handle<Geom_Curve> aConverted;
            if (!theProcessor.IsNull() && theProcessor->Process (aCurve, t0, t1, aConverted) && !aConverted.IsNull()) {
                aCurve = aConverted;
                aDebugger.Save (aCurve, "bspline");
            }
        } else if (opencascade::handle<Geom_BSplineCurve> aCut = opencascade::handle<Geom_BSplineCurve>::DownCast (aCurve)) {
            // A stretch of a full period stays periodic and only has its origin moved to the first
            // point; a shorter one is cut.
            if (aCut->IsPeriodic() && t1 - t0 >= aCut->Period() - 1e-9) {
                aCut->SetOrigin (t0, 1e-9);
            } else {
                aCut->Segment (t0, t1);
            }
        } else if (std::fabs (t0 - aCurve->FirstParameter()) > 1e-9 || std::fabs (t1 - aCurve->LastParameter()) > 1e-9) {
            aCurve = new Geom_TrimmedCurve (aCurve, t0, t1, true, true);
        }
        isXTLike = false;
    } else {
        // New parameters from the chord lengths, weighted by how the curve
        // turns between the points.
        NCollection_Array1<double> s (lo, up);
        // The first chord counts in full. At each inner point ratio is multiplied by ta / tb, the
        // cosines of the tangent's angles to the chords before and after. Two chords of length 2
        // with ta = 0.8 and tb = 1 give the parameters 0, 2 and 2 + 2 * 0.8 = 3.6.
        s (lo)       = 0.0;
        double ratio = 1.0;
        for (int i = lo + 1; i <= up; ++i) {
            s (i) = s (i - 1) + Q (i).Distance (Q (i - 1)) * ratio;
            if (i < up) {
                gp_Pnt aP;
                gp_Vec aT;
                aCurve->D1 (t (i), aP, aT);
                if (aT.SquareMagnitude() <= 1e-14) {
                    return false;
                }
                const gp_Vec aPrev (Q (i - 1), Q (i));
                const gp_Vec aNext (Q (i), Q (i + 1));
                if (aPrev.SquareMagnitude() <= 1e-28 || aNext.SquareMagnitude() <= 1e-28) {
                    return false;
                }
                const gp_Vec aTangent = aT.Normalized();
                const double ta       = aTangent.Dot (aPrev.Normalized());
                const double tb       = aTangent.Dot (aNext.Normalized());
                // The tangent must lead forward along both chords. This keeps the division defined
                // and ratio positive, so that s goes on rising.
                if (tb <= 1e-9 || ta <= 1e-9) {
                    return false;
                }
                ratio *= ta / tb;
            }
        }
        opencascade::handle<Geom_BSplineCurve> aCut = opencascade::handle<Geom_BSplineCurve>::DownCast (aCurve);
        if (!aCut.IsNull()) {
            if (aCut->IsPeriodic() && t1 - t0 >= aCut->Period() - 1e-9) {
                if (std::fabs (t0 - aCut->FirstParameter()) > 1e-9) {
                    aCut->SetOrigin (t0, 1e-9);
                }
            } else {
                aCut->Segment (t0, t1);
            }
        }
        // Moving a few knots can hardly make a curve follow the new parameter, so such a curve is
        // approximated anew. A spline with more than four knots keeps its poles and only has its
        // knots moved.
        const bool isFewKnots = aCut.IsNull() || aCut->NbKnots() <= 4;
        const bool isConic    = aCurve->IsKind (STANDARD_TYPE (Geom_Hyperbola)) || aCurve->IsKind (STANDARD_TYPE (Geom_Parabola));
        double     aLength    = s (up) - s (lo);
        // With two points s holds a single chord, which can be much shorter than the arc of a
        // conic, so the arc itself is measured for the length limit below.
        if (isConic && up - lo + 1 < 3) {
            aLength = GCPnts_AbscissaPoint::Length (GeomAdaptor_Curve (aCurve, t0, t1));
        }
        if (isConic && aLength > 10000.0) {
            isXTLike = false;
        } else if (isFewKnots) {
            // Periodicity is dropped for the approximation and put back if that fails, so the
            // closed spline stays in use.
            const bool wasPeriodic = !aCut.IsNull() && aCut->IsPeriodic();
            if (wasPeriodic) {
                aCut->SetNotPeriodic();
            }
            bool isTaken = false;
            try {
                OCC_CATCH_SIGNALS
                const opencascade::handle<Adaptor3d_Curve> anAdaptor = new GeomAdaptor_Curve (aCurve, t0, t1);
                // Asks for a C2 spline of degree 5 at most, parametrised in proportion to arc
                // length. Reparametrize then stretches its knots onto the range from s (lo) to s
                // (up), for example 0 to 3.6.
                Approx_CurvilinearParameter                anApprox (anAdaptor, theTolerance, GeomAbs_C2, 5, 10000);
                // A tolerance the approximation could not reach everywhere
                // still leaves a result, taken within 0.001.
                if (anApprox.HasResult() && anApprox.MaxError3d() < 0.001) {
                    opencascade::handle<Geom_BSplineCurve> anArc = anApprox.Curve3d();
                    if (!anArc.IsNull() && Reparametrize (anArc, s (lo), s (up))) {
                        aCurve  = anArc;
                        isTaken = true;
                    }
                }
            } catch (const Standard_Failure&) {
                isTaken = false;
            }
            if (!isTaken) {
                if (wasPeriodic) {
                    aCut->SetPeriodic();
                }
                isXTLike = false;
            }
        } else {
            // The outer knots will stand for the first and last point, so the ends of the cut
            // spline must lie near them; otherwise the old knots stay.
            const gp_Pnt aStart = aCut->Value (aCut->FirstParameter());
            const gp_Pnt anEnd  = aCut->Value (aCut->LastParameter());
            if (Q (lo).Distance (aStart) > 0.0445 || Q (up).Distance (anEnd) > 0.0445) {
                isXTLike = false;
            } else {
                const int            n = aCut->NbKnots();
                TColStd_Array1OfReal aKnots (1, n);
                aKnots (1)  = s (lo);
                bool isRising = true;
                for (int j = 2; j <= n - 1 && isRising; ++j) {
                    gp_Pnt aPoint;
                    aCut->LocalD0 (aCut->Knot (j), j, j + 1, aPoint);
                    aKnots (j) = ParaAlgo_Intersector_Parameter (s, t, Q, aCut->Knot (j), aPoint);
                    // SetKnots needs rising knots, so the loop stops at the first one that does
                    // not rise, and the old parameter stays.
                    isRising   = aKnots (j) > aKnots (j - 1);
                }
                aKnots (n) = s (up);
                if (isRising && aKnots (n) > aKnots (n - 1)) {
                    aCut->SetKnots (aKnots);
                } else {
                    isXTLike = false;
                }
            }
        }
    }
    if (aCurve.IsNull()) {
        return false;
    }
    theResult = new BaseGGeom_Curve (aCurve);
    theResult->SetParameterisationChanged (!isXTLike);
    aDebugger.Save (aCurve, "curve");
    return true;
}

} // namespace internal
} // namespace velto
