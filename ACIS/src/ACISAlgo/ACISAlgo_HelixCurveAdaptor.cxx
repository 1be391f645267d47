/*
 * Evaluates a helix and its derivatives in closed form for the kernel's curve approximation. The
 * two evaluator constructors turn pitch, radius change and parameter scale into rates per radian,
 * from which the base evaluator computes points and derivatives. The adaptor adds a parameter
 * range and shares its evaluator with its copies.
 */
#include <ACISAlgo_HelixCurveAdaptor.hxx>

#include <TColStd_Array1OfReal.hxx>

#include <cmath>

namespace velto {
namespace internal {

ACISAlgo_HelixCurveAdaptor::Evaluator::Evaluator (const ACISGeom_HelixData& theData, double theAdvance, double theGrowth)
    : myData (theData),
      myOrigin (theData.axisRoot[0], theData.axisRoot[1], theData.axisRoot[2]),
      myAxis (theData.axisDirection[0], theData.axisDirection[1], theData.axisDirection[2]),
      myX (theData.startDirection[0], theData.startDirection[1], theData.startDirection[2]),
      myY (theData.secondDirection[0], theData.secondDirection[1], theData.secondDirection[2]),
      myAdvance (theAdvance),
      myGrowth (theGrowth)
{}

// The angle is absolute, not counted from the adaptor's first parameter: trimming leaves the radii
// at a given angle unchanged.
gp_Pnt ACISAlgo_HelixCurveAdaptor::Evaluator::D0 (double theT) const
{
    const double aC = std::cos (theT);
    const double aS = std::sin (theT);
    return gp_Pnt (myOrigin + myX * ((myData.majorRadius + myGrowth * theT) * aC)
                   + myY * ((myData.minorRadius + myGrowth * theT) * aS) + myAxis * (myAdvance * theT));
}

void ACISAlgo_HelixCurveAdaptor::Evaluator::D1 (double theT, gp_Pnt& theP, gp_Vec& theV1) const
{
    theP  = D0 (theT);
    theV1 = DN (theT, 1);
}

void ACISAlgo_HelixCurveAdaptor::Evaluator::D2 (double theT, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const
{
    D1 (theT, theP, theV1);
    theV2 = DN (theT, 2);
}

void ACISAlgo_HelixCurveAdaptor::Evaluator::D3 (double theT, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const
{
    D2 (theT, theP, theV1, theV2);
    theV3 = DN (theT, 3);
}

gp_Vec ACISAlgo_HelixCurveAdaptor::Evaluator::DN (double theT, int theN) const
{
    if (theN < 1) {
        return gp_Vec (D0 (theT).XYZ());
    }
    // With r(t) = R + tau t, the n-th derivative of r cos t is
    // r cos(t + n pi/2) + n tau cos(t + (n-1) pi/2), and likewise for sin.
    const double aHalfPi = M_PI / 2.0;
    const double aN      = static_cast<double> (theN);
    // For n = 1 at angle 0, aCn = 0, aCn1 = 1, aSn = 1 and aSn1 = 0: growth is left along X and
    // the minor radius along Y.
    const double aCn     = std::cos (theT + aN * aHalfPi);
    const double aCn1    = std::cos (theT + (aN - 1.0) * aHalfPi);
    const double aSn     = std::sin (theT + aN * aHalfPi);
    const double aSn1    = std::sin (theT + (aN - 1.0) * aHalfPi);
    const double aR1     = myData.majorRadius + myGrowth * theT;
    const double aR2     = myData.minorRadius + myGrowth * theT;
    gp_XYZ       aValue  = myX * (aR1 * aCn + aN * myGrowth * aCn1) + myY * (aR2 * aSn + aN * myGrowth * aSn1);
    // The axial term is linear in the angle, so it vanishes from the second derivative on.
    if (theN == 1) {
        aValue += myAxis * myAdvance;
    }
    return gp_Vec (aValue);
}

// At scale 1 a pitch of 10 advances 10 / 2 pi, about 1.592, per radian, so 10 per turn.
ACISAlgo_HelixCurveAdaptor_CylinderEvaluator::ACISAlgo_HelixCurveAdaptor_CylinderEvaluator (const ACISGeom_HelixData& theData)
    : Evaluator (theData, theData.pitch * theData.parameterScale / (2.0 * M_PI), 0.0)
{}

namespace {

// The cone evaluator divides by this, so it must not be zero; MakeHelix takes that evaluator for
// radius changes of at least 1e-7 in size. Pitch 3 and change 4 give 5, and at scale 1 an advance
// of 3 / 2 pi and a growth of 4 / 2 pi.
double ACISAlgo_HelixCurveAdaptor_Slant (const ACISGeom_HelixData& theData)
{
    return std::sqrt (theData.pitch * theData.pitch + theData.radiusChange * theData.radiusChange);
}

} // namespace

// The advance along the cone's generator, m = d scale / 2 pi, split into its
// axial (b = pitch / d) and radial (a = taper / d) parts.
ACISAlgo_HelixCurveAdaptor_ConeEvaluator::ACISAlgo_HelixCurveAdaptor_ConeEvaluator (const ACISGeom_HelixData& theData)
    : Evaluator (theData,
                 ACISAlgo_HelixCurveAdaptor_Slant (theData) * theData.parameterScale / (2.0 * M_PI)
                     * (theData.pitch / ACISAlgo_HelixCurveAdaptor_Slant (theData)),
                 ACISAlgo_HelixCurveAdaptor_Slant (theData) * theData.parameterScale / (2.0 * M_PI)
                     * (theData.radiusChange / ACISAlgo_HelixCurveAdaptor_Slant (theData)))
{}

ACISAlgo_HelixCurveAdaptor::ACISAlgo_HelixCurveAdaptor (const std::shared_ptr<const Evaluator>& theEvaluator, double theFirst,
                                                        double theLast)
    : myEvaluator (theEvaluator), myFirst (theFirst), myLast (theLast)
{}

opencascade::handle<Adaptor3d_Curve> ACISAlgo_HelixCurveAdaptor::ShallowCopy() const
{
    return new ACISAlgo_HelixCurveAdaptor (myEvaluator, myFirst, myLast);
}

void ACISAlgo_HelixCurveAdaptor::Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape) const
{
    // One interval whatever the continuity asked for, in step with NbIntervals: its two ends fill
    // the array's ends.
    theT (theT.Lower()) = myFirst;
    theT (theT.Upper()) = myLast;
}

opencascade::handle<Adaptor3d_Curve> ACISAlgo_HelixCurveAdaptor::Trim (const double theFirst, const double theLast, const double) const
{
    return new ACISAlgo_HelixCurveAdaptor (myEvaluator, theFirst, theLast);
}

double ACISAlgo_HelixCurveAdaptor::Resolution (const double theR3d) const
{
    const double aR = std::max (myEvaluator->Data().majorRadius, myEvaluator->Data().minorRadius);
    // The angle whose chord on the larger start radius has length theR3d: radius 5 and theR3d 5
    // give 2 asin (0.5), or pi / 3. A length of the diameter or more has no such chord and gets
    // the full turn.
    if (theR3d < 2.0 * aR) {
        return 2.0 * std::asin (theR3d / (2.0 * aR));
    }
    return 2.0 * M_PI;
}

} // namespace internal
} // namespace velto
