/*
 * Gives the numerical support for the intersection curve of two surfaces: unwrapping offset and
 * extended surfaces, solving small systems, finding the parameters of a space point and building
 * the B-spline approximation. A point search starts from the caller's guess, takes one linearised
 * step and refines it by Newton iteration; on a rolling-ball surface it works along the spine and
 * falls back to a sampled search. The approximation walks the chart records of the curve, which
 * must already be computed, and halves segments where a Hermite cubic strays from the exact curve.
 * The records it gathers stay in the curve's own sample vector. Kernel exceptions raised while a
 * point search iterates come back as a false result.
 */
#include <AlgoGeom_IntersectionCurveHelper.hxx>

#include <AlgoGeom_CurveAdaptor.hxx>
#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_ProceduralCurve.hxx>
#include <AlgoGeom_ProceduralGeometryHelper.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <Algo_IntSSPV2Func.hxx>

#include <GCPnts_TangentialDeflection.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Standard_Failure.hxx>
#include <math_MultipleVarFunctionWithHessian.hxx>
#include <math_NewtonFunctionSetRoot.hxx>
#include <math_NewtonMinimum.hxx>

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <exception>

namespace velto {
namespace internal {

namespace {

//! The squared distance from a point to a surface over (u, v), with its
//! gradient and Hessian, for the kernel's Newton minimiser.
class IntersectionCurveHelper_SqDistance : public math_MultipleVarFunctionWithHessian
{
public:
    // The surface is held by reference and must outlive this object, while the point is copied.
    IntersectionCurveHelper_SqDistance (const Geom_Surface& theSurface, const gp_Pnt& thePoint)
        : mySurface (theSurface), myPoint (thePoint)
    {}

    Standard_Integer NbVariables() const override { return 2; }

    Standard_Boolean Value (const math_Vector& theX, Standard_Real& theF) override
    {
        // Indices are taken from Lower() because a math_Vector may start at any index.
        const gp_Pnt aS = mySurface.Value (theX (theX.Lower()), theX (theX.Lower() + 1));
        // The square keeps the function differentiable where the point lies on the surface; the
        // plain distance has no gradient there.
        theF = aS.SquareDistance (myPoint);
        return Standard_True;
    }

    Standard_Boolean Gradient (const math_Vector& theX, math_Vector& theG) override
    {
        // The value comes as a by-product of the shared evaluation and is dropped here.
        Standard_Real aF;
        return Values (theX, aF, theG);
    }

    Standard_Boolean Values (const math_Vector& theX, Standard_Real& theF, math_Vector& theG) override
    {
        gp_Pnt aS;
        gp_Vec aDu, aDv;
        mySurface.D1 (theX (theX.Lower()), theX (theX.Lower() + 1), aS, aDu, aDv);
        // The residual runs from the point to the surface, S - P, so the gradient of its square is
        // 2 (S - P) . Su and 2 (S - P) . Sv. Turning the vector round would flip the gradient and
        // send the minimiser uphill.
        const gp_Vec aR (myPoint, aS);
        theF = aR.SquareMagnitude();
        theG (theG.Lower())     = 2. * aR.Dot (aDu);
        theG (theG.Lower() + 1) = 2. * aR.Dot (aDv);
        return Standard_True;
    }

    Standard_Boolean Values (const math_Vector& theX, Standard_Real& theF, math_Vector& theG, math_Matrix& theH) override
    {
        gp_Pnt aS;
        gp_Vec aDu, aDv, aDuu, aDvv, aDuv;
        mySurface.D2 (theX (theX.Lower()), theX (theX.Lower() + 1), aS, aDu, aDv, aDuu, aDvv, aDuv);
        const gp_Vec aR (myPoint, aS);
        theF = aR.SquareMagnitude();
        theG (theG.Lower())     = 2. * aR.Dot (aDu);
        theG (theG.Lower() + 1) = 2. * aR.Dot (aDv);
        const int aR0 = theH.LowerRow();
        const int aC0 = theH.LowerCol();
        // This is the full Hessian, not the Gauss-Newton form: the terms with second derivatives
        // count when the point is off the surface and vanish when aR is zero. With aR zero and Su
        // = (2, 0, 0) this entry is 8.
        theH (aR0, aC0)         = 2. * (aDu.Dot (aDu) + aR.Dot (aDuu));
        theH (aR0, aC0 + 1)     = 2. * (aDu.Dot (aDv) + aR.Dot (aDuv));
        theH (aR0 + 1, aC0)     = theH (aR0, aC0 + 1);
        theH (aR0 + 1, aC0 + 1) = 2. * (aDv.Dot (aDv) + aR.Dot (aDvv));
        return Standard_True;
    }

private:
    const Geom_Surface& mySurface;
    gp_Pnt              myPoint;
};

//! Newton iteration on C'(t) . (C(t) - P) = 0 from theT, kept inside the
//! curve's range unless the curve is periodic. True when the steps shrink
//! below the parameter tolerance with finite values.
bool IntersectionCurveHelper_ProjectOnCurve (const Geom_Curve& theCurve, const gp_Pnt& thePoint, double& theT)
{
    // A periodic curve may be evaluated beyond its range, so its iterate is left unclamped and the
    // result can lie outside the base period.
    const bool   aPeriodic = theCurve.IsPeriodic();
    const double aFirst    = theCurve.FirstParameter();
    const double aLast     = theCurve.LastParameter();
    double t = theT;
    for (int anIter = 0; anIter < 50; ++anIter) {
        gp_Pnt aC;
        gp_Vec aD1, aD2;
        theCurve.D2 (t, aC, aD1, aD2);
        const gp_Vec aR (thePoint, aC);
        const double aF  = aD1.Dot (aR);
        // This is the derivative of C' . (C - P). The root sought is any stationary distance, a
        // farthest point included, so the start value decides which foot is found.
        const double aDF = aD2.Dot (aR) + aD1.SquareMagnitude();
        // The negated comparison also catches NaN, which a plain "less than" test would let
        // through. On this exit theT keeps its input value.
        if (!(std::abs (aDF) > 1e-300)) {
            return false;
        }
        double aNext = t - aF / aDF;
        if (!std::isfinite (aNext)) {
            return false;
        }
        if (!aPeriodic) {
            aNext = std::min (std::max (aNext, aFirst), aLast);
        }
        // The tolerance is relative above 1 and absolute below: 1e-9 at t = 1000, 1e-12 at t =
        // 0.5. An iterate that clamping holds at a range end has a zero step and so counts as
        // converged.
        const bool aConverged = std::abs (aNext - t) < 1e-12 * std::max (1., std::abs (t));
        t = aNext;
        if (aConverged) {
            theT = t;
            return true;
        }
    }
    // The last iterate is handed back even when the result is false; the blend search below uses
    // it whatever the return value is.
    theT = t;
    // Stuck at a range end: that is the nearest foot the range allows.
    return !aPeriodic && (t == aFirst || t == aLast);
}

} // namespace

// Offsets are added to theOffset, not assigned, so the caller must set it beforehand. An offset of
// 2 over an extended surface over an offset of 3 adds 5. A null surface comes back as null.
boost::intrusive_ptr<Geom_Surface> AlgoGeom_IntersectionCurveHelper::GetBasisSurface (
    const boost::intrusive_ptr<Geom_Surface>& theSurface,
    double&                                   theOffset)
{
    boost::intrusive_ptr<Geom_Surface> aSurface = theSurface;
    // A loop rather than recursion: a chain read from a file may be long.
    while (aSurface) {
        if (const Geom_OffsetSurface* anOffset = dynamic_cast<const Geom_OffsetSurface*> (aSurface.get())) {
            theOffset += anOffset->Offset();
            aSurface = anOffset->BasisSurface().get();
        } else if (const AlgoGeom_ExtendedSurface* anExtended =
                       dynamic_cast<const AlgoGeom_ExtendedSurface*> (aSurface.get())) {
            aSurface = anExtended->BasisSurface();
        } else if (const AlgoGeom_OffsetSurface* anOwn = dynamic_cast<const AlgoGeom_OffsetSurface*> (aSurface.get())) {
            theOffset += anOwn->Offset();
            aSurface = anOwn->BasisSurface();
        } else {
            break;
        }
    }
    return aSurface;
}

boost::intrusive_ptr<Geom_Surface> AlgoGeom_IntersectionCurveHelper::GetBasisSurface (
    const boost::intrusive_ptr<Geom_Surface>& theSurface)
{
    double anOffset = 0.;
    return GetBasisSurface (theSurface, anOffset);
}

// Cubic Hermite interpolation for theS in [0, 1], with tangents taken with respect to theS. At
// theS = 0.25 the weights are 0.84375 and 0.15625 for the points, 0.140625 and -0.046875 for the
// tangents.
gp_Pnt AlgoGeom_IntersectionCurveHelper::InterpolatePoint (const gp_Pnt& theP0, const gp_Pnt& theP1, const gp_Vec& theV0,
                                                           const gp_Vec& theV1, double theS)
{
    const double s2  = theS * theS;
    const double s3  = s2 * theS;
    const double h00 = 2. * s3 - 3. * s2 + 1.;
    // The point weights must sum to 1, so that moving both points moves the result by the same
    // amount.
    const double h01 = 1. - h00;
    const double h10 = s3 - 2. * s2 + theS;
    const double h11 = s3 - s2;
    return gp_Pnt (theP0.XYZ() * h00 + theP1.XYZ() * h01 + theV0.XYZ() * h10 + theV1.XYZ() * h11);
}

gp_Pnt AlgoGeom_IntersectionCurveHelper::InterpolatePoint (const gp_Pnt& theP0, const gp_Pnt& theP1, const gp_Vec& theV0,
                                                           const gp_Vec& theV1, double theFirst, double theLast,
                                                           double theT)
{
    // Derivatives by the curve parameter become derivatives by the unit parameter when multiplied
    // by the range length. For the range [2, 6], t = 3 gives s = 0.25 and tangents scaled by 4.
    // The range must not be empty, since its length is a divisor.
    const double aLength = theLast - theFirst;
    return InterpolatePoint (theP0, theP1, theV0 * aLength, theV1 * aLength, (theT - theFirst) / aLength);
}

// Solves A x + B y = E and C x + D y = F; note that each right-hand side follows its own row in
// the argument list.
std::pair<double, double> AlgoGeom_IntersectionCurveHelper::SolveLinearSystem (double theA, double theB, double theE,
                                                                               double theC, double theD, double theF)
{
    Eigen::Matrix2d aM;
    aM << theA, theB, theC, theD;
    const Eigen::Vector2d aRhs (theE, theF);
    // Pivoted QR copes with a degenerate matrix: a zero column, as where one surface derivative
    // vanishes, leaves its unknown at 0 instead of dividing by zero.
    const Eigen::Vector2d aX = aM.colPivHouseholderQr().solve (aRhs);
    // A zero answer acts as a zero step, so the caller stays at its start parameters.
    if (!std::isfinite (aX[0]) || !std::isfinite (aX[1])) {
        return {0., 0.};
    }
    return {aX[0], aX[1]};
}

// Both vectors need at least four entries but may start at any index. theSolution is written on
// success alone.
bool AlgoGeom_IntersectionCurveHelper::SolveNonlinearSystem (const math_Vector& theStart,
                                                             Algo_IntSSPV2Func& theFunction,
                                                             math_Vector&       theSolution)
{
    math_Vector aTolerance (1, 4, 1e-7);
    math_NewtonFunctionSetRoot aSolver (theFunction, aTolerance, 1e-7, 20);
    math_Vector aStart (1, 4);
    for (int i = 0; i < 4; ++i) {
        aStart (i + 1) = theStart (theStart.Lower() + i);
    }
    aSolver.Perform (theFunction, aStart);
    if (!aSolver.IsDone()) {
        return false;
    }
    const math_Vector& aRoot = aSolver.Root();
    for (int i = 0; i < 4; ++i) {
        theSolution (theSolution.Lower() + i) = aRoot (aRoot.Lower() + i);
    }
    return true;
}

bool AlgoGeom_IntersectionCurveHelper::GetSurfaceParametersAtPoint (const boost::intrusive_ptr<Geom_Surface>& theSurface,
                                                                    const gp_Pnt&                             thePoint,
                                                                    const gp_Pnt2d&                           theStart,
                                                                    gp_Pnt2d&                                 theResult,
                                                                    double                                    theOffset,
                                                                    bool                                      theIsPrecise,
                                                                    double                                    theTolerance)
{
    (void) theTolerance;
    if (!theSurface) {
        return false;
    }
    // The caller's offset and those of the stripped wrappers add up here; the sum is used in the
    // blend branch, while the general branch works on theSurface with its wrappers in place.
    double anOffset = theOffset;
    const boost::intrusive_ptr<Geom_Surface> aBasis = GetBasisSurface (theSurface, anOffset);
    if (theIsPrecise) {
        if (const AlgoGeom_RollingBallSurface* aBall = dynamic_cast<const AlgoGeom_RollingBallSurface*> (aBasis.get())) {
            // On a blend the spine gives U: the spine point from which the
            // point lies at the ball's distance; V comes from the section.
            const boost::intrusive_ptr<Geom_Curve>& aSpine = aBall->Spine();
            if (!aSpine) {
                return false;
            }
            try {
                gp_Pnt aC;
                gp_Vec aD1;
                aSpine->D1 (theStart.X(), aC, aD1);
                const double aSq = aD1.SquareMagnitude();
                // The start is moved along the spine tangent to the foot of the point on that
                // line; a zero derivative keeps the given parameter.
                double       t   = aSq > 0. ? theStart.X() + aD1.Dot (gp_Vec (aC, thePoint)) / aSq : theStart.X();
                if (!std::isfinite (t)) {
                    t = theStart.X();
                }
                IntersectionCurveHelper_ProjectOnCurve (*aSpine, thePoint, t);
                const double aDist = aSpine->Value (t).Distance (thePoint);
                const double r     = std::abs (aBall->Radius (0));
                // The distance decides here, not the convergence of the projection. With r = 5 and
                // an offset of 1, a spine distance of 6 or 4 is accepted, which covers both sides
                // of the ball surface. Otherwise the global search replaces t.
                if (std::abs (aDist - std::abs (r + anOffset)) >= theTolerance
                    && std::abs (aDist - std::abs (anOffset - r)) >= theTolerance
                    && !GlobalSearch (aSpine, thePoint, anOffset, r, t, theTolerance)) {
                    return false;
                }
                theResult.SetCoord (t, aBall->VParameterHint (thePoint, t, anOffset));
                return true;
            } catch (const Standard_Failure&) {
                return false;
            }
        }
    }

    gp_Pnt aS;
    gp_Vec aDu, aDv;
    theSurface->D1 (theStart.X(), theStart.Y(), aS, aDu, aDv);
    const gp_Vec aR (aS, thePoint);
    // Normal equations for projecting the point on the tangent plane. With Du = (2, 0, 0), Dv =
    // (0, 1, 0) and a residual of (4, 3, 0) they read 4x = 8 and y = 3, so the step is (2, 3).
    const std::pair<double, double> aStep =
        SolveLinearSystem (aDu.Dot (aDu), aDu.Dot (aDv), aDu.Dot (aR), aDu.Dot (aDv), aDv.Dot (aDv), aDv.Dot (aR));
    const gp_Pnt2d aFirst (theStart.X() + aStep.first, theStart.Y() + aStep.second);
    // The quick mode returns the linearised estimate without checking how near it comes to the
    // point.
    if (!theIsPrecise) {
        theResult = aFirst;
        return true;
    }
    try {
        IntersectionCurveHelper_SqDistance aFunction (*theSurface, thePoint);
        math_NewtonMinimum aMinimum (aFunction, 1e-7, 40, 1e-6, Standard_True);
        math_Vector aStart (1, 2);
        aStart (1) = aFirst.X();
        aStart (2) = aFirst.Y();
        aMinimum.Perform (aFunction, aStart);
        if (!aMinimum.IsDone()) {
            return false;
        }
        const math_Vector& aLocation = aMinimum.Location();
        theResult.SetCoord (aLocation (aLocation.Lower()), aLocation (aLocation.Lower() + 1));
        return true;
    } catch (const Standard_Failure&) {
        return false;
    }
}

bool AlgoGeom_IntersectionCurveHelper::GlobalSearch (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                     const gp_Pnt&                           thePoint,
                                                     double                                  theA,
                                                     double                                  theB,
                                                     double&                                 theParameter,
                                                     double                                  theTolerance)
{
    if (!theCurve) {
        return false;
    }
    boost::intrusive_ptr<Geom_Curve> aWork = theCurve;
    // A procedural curve is sampled on its approximation. The parameter found there is then used
    // on the curve itself, so the two must share their parametrisation.
    if (const AlgoGeom_ProceduralCurve* aProcedural = dynamic_cast<const AlgoGeom_ProceduralCurve*> (theCurve.get())) {
        aWork = aProcedural->Approximation().get();
    }
    if (!aWork) {
        return false;
    }
    try {
        const AlgoGeom_CurveAdaptor anAdaptor (aWork);
        const GCPnts_TangentialDeflection aSampler (anAdaptor, 0.01, 0.5235987755982988, 2, 1e-9, 1e-7);
        double aBestDist = 2e100;
        double aBestT    = aWork->FirstParameter();
        for (int i = 1; i <= aSampler.NbPoints(); ++i) {
            const double aDist = aSampler.Value (i).Distance (thePoint);
            if (aDist < aBestDist) {
                aBestDist = aDist;
                aBestT    = aSampler.Parameter (i);
            }
        }
        gp_Pnt aC;
        gp_Vec aD1;
        aWork->D1 (aBestT, aC, aD1);
        const double aSq = aD1.SquareMagnitude();
        double t = aSq > 0. ? aBestT + aD1.Dot (gp_Vec (aC, thePoint)) / aSq : aBestT;
        if (!std::isfinite (t)) {
            t = aBestT;
        }
        // The final projection runs on the curve itself, not on its
        // approximation.
        const bool aProjected = IntersectionCurveHelper_ProjectOnCurve (*theCurve, thePoint, t);
        // The parameter is written before the checks, so it changes even when the result is false.
        theParameter = t;
        const double aDist = theCurve->Value (t).Distance (thePoint);
        // A distance equal to the sum or the difference of the two lengths accepts the foot;
        // failing that, the convergence of the projection decides.
        if (std::abs (aDist - std::abs (theA + theB)) < theTolerance
            || std::abs (aDist - std::abs (theA - theB)) < theTolerance) {
            return true;
        }
        return aProjected;
    } catch (const Standard_Failure&) {
        return false;
    }
}


namespace {

// Adds the samples of the segment from theA to theB where the Hermite cubic
// through the records misses the exact curve.
void IntersectionCurveHelper_Refine (const AlgoGeom_IntersectionCurve& theCurve, const AlgoBlend_PointData& theA,
                                     const AlgoBlend_PointData& theB, double thePrevious,
                                     AlgoBlend_PointDataVec::base_type& theSamples)
{
    if (theA.Position.Distance (theB.Position) < 1e-5) {
        theCurve.RaiseTolerance (thePrevious);
        return;
    }
    const double tA = theA.Parameter, tB = theB.Parameter, aDelta = tB - tA;
    double d = 0.;
    // The error is probed at about 0.333, 0.5 and 0.667 of the segment, away from the ends where
    // the cubic meets the records anyway.
    for (const double t : {tA + aDelta / 3., tA + aDelta / 3. + 0.1666 * aDelta, tA + aDelta / 3. + 0.3332 * aDelta}) {
        const gp_Pnt aH = AlgoGeom_IntersectionCurveHelper::InterpolatePoint (theA.Position, theB.Position,
                                                                              theA.Derivatives[0], theB.Derivatives[0],
                                                                              tA, tB, t);
        d = std::max (d, aH.Distance (theCurve.Value (t)));
    }
    if (d > thePrevious) {
        theCurve.RaiseTolerance (thePrevious);
        return;
    }
    // A further split needs the error to fall by at least 0.01, which bounds the recursion. An
    // error of 0.3 splits, 0.02 in a half splits again, and 0.015 below that stops and is
    // recorded.
    if (std::abs (d - thePrevious) < 0.01) {
        theCurve.RaiseTolerance (d);
        return;
    }
    if (d > 1e-5) {
        AlgoBlend_PointData aMiddle;
        aMiddle.Init (0.5 * (tA + tB));
        // Order 1 is needed because the cubic and the final interpolation both use the first
        // derivative.
        theCurve.DoDN (aMiddle.Parameter, 1, aMiddle);
        // Left half, middle, right half: this order keeps the samples ascending in parameter. The
        // middle is a local record, not a reference into theSamples, since growth of the vector
        // would invalidate such a reference.
        IntersectionCurveHelper_Refine (theCurve, theA, aMiddle, d, theSamples);
        theSamples.push_back (aMiddle);
        IntersectionCurveHelper_Refine (theCurve, aMiddle, theB, d, theSamples);
        return;
    }
    theCurve.RaiseTolerance (d);
}

} // namespace

boost::intrusive_ptr<Geom_BSplineCurve> AlgoGeom_IntersectionCurveHelper::ComputeApproximation (
    const AlgoGeom_IntersectionCurve& theCurve)
{
    const AlgoBlend_PointDataVec&      aChart   = theCurve.ChartRecords();
    AlgoBlend_PointDataVec::base_type& aSamples = theCurve.ChangeSamples();
    // The samples belong to the curve and are rebuilt from nothing on each call. The chart must
    // hold at least one record, as its last one is read below.
    aSamples.clear();
    if (aChart.size() == 1) {
        aSamples.push_back (aChart[0]);
    } else {
        for (size_t i = 0; i + 1 < aChart.size(); ++i) {
            // Each segment adds its start record and the last record follows after the loop, so
            // shared ends are not doubled. Chart parameters 0, 1, 2 with one split in the first
            // segment give 0, 0.5, 1, 2.
            aSamples.push_back (aChart[i]);
            // A segment that starts at a tangency record is not refined and is spanned by its two
            // end records.
            if (!aChart[i].IsTangency) {
                // A failed section ends this segment's refinement only.
                const size_t aMark = aSamples.size();
                try {
                    IntersectionCurveHelper_Refine (theCurve, aChart[i], aChart[i + 1], 100., aSamples);
                } catch (const std::exception&) {
                } catch (const Standard_Failure&) {
                }
                (void) aMark;
            }
        }
        aSamples.push_back (aChart.back());
    }
    for (AlgoBlend_PointData& aSample : aSamples) {
        aSample.Supports[0].IsValid = 1;
        aSample.Supports[1].IsValid = 1;
    }
    return AlgoGeom_ProceduralGeometryHelper::Interpolate (
        [] (const AlgoBlend_PointData& theP) { return theP.Position; },
        [] (const AlgoBlend_PointData& theP) { return theP.Derivatives[0]; }, aSamples.cbegin(), aSamples.cend());
}

} // namespace internal
} // namespace velto
