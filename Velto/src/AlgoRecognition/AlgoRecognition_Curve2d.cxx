/*
 * Samples a 2D curve at eight parameters and tries shapes from the simplest up: a point, the line
 * along the chord, then a conic that is accepted only as a circle or an ellipse. The conic is
 * fitted through the first five samples in shifted coordinates, reduced to centre, axes and radii,
 * and measured against the other three. Perform uses the curve, range and tolerance set before it
 * and stops at the first shape accepted. It clears the status, the result curve and its range at
 * the start, so a failed run leaves no earlier curve behind.
 */
#include <AlgoRecognition_Curve2d.hxx>

#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <ElCLib.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <gp.hxx>
#include <gp_Ax22d.hxx>
#include <math_Gauss.hxx>
#include <math_Matrix.hxx>
#include <math_Vector.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

//! The samples of a 2D or 3D curve recognition, by fixed factors of the range.
template <typename Curve, typename Pnt>
void AlgoRecognition_CurveSamples (const Curve& theCurve, double theF, double theL, Pnt (&theP)[8])
{
    const double aD = theL - theF;
    // The order matters: entries 0 and 7 are the ends of the range, 0 to 4 feed the conic fit and
    // 5 to 7 check it. The factors are not sorted; entry 4 lies at about 0.905 and entry 5 at
    // about 0.144.
    const double aT[8] = { theF,
                           theF + 0.3183098861837907 * aD,
                           theF + 0.52243 * aD,
                           theF + 0.7853981633974483 * aD,
                           theF + (aD * 0.333) * 2.718281828459045,
                           theF + (aD * 0.1) * 1.4426950408889634,
                           theF + 0.4342944819032518 * aD,
                           theL };
    for (int i = 0; i < 8; ++i) {
        theP[i] = theCurve->Value (aT[i]);
    }
}

//! The largest squared distance of P5, P6, P7 from a conic, or false as
//! soon as one exceeds theT2 (a sample that cannot be measured fails too).
template <typename Parameter, typename Value>
bool AlgoRecognition_CheckConic (const gp_Pnt2d (&theP)[8], double theT2, const Parameter& theParameter,
                                 const Value& theValue, double& theMax)
{
    theMax = 0.;
    for (int i = 5; i < 8; ++i) {
        const double aD2 = theValue (theParameter (theP[i])).SquareDistance (theP[i]);
        theMax = std::max (theMax, aD2);
        if (!(aD2 <= theT2)) {
            // On failure the reported deviation is that of the failing sample, as a distance and
            // no longer squared.
            theMax = std::sqrt (aD2);
            return false;
        }
    }
    theMax = std::sqrt (theMax);
    return true;
}

} // namespace

AlgoRecognition_Curve2d::AlgoRecognition_Curve2d (const boost::intrusive_ptr<Geom2d_Curve>& theCurve,
                                                  const std::array<double, 2>&              theRange)
    : myRange { { 0., 0. } }, myStatus (0), myTolerance (0.1), myResultRange { { 0., 0. } }, myMaxDeviation (0.)
{
    Init (theCurve, theRange);
}

// A null curve gets the range 0 to 0 here and is refused later by Perform.
AlgoRecognition_Curve2d::AlgoRecognition_Curve2d (const boost::intrusive_ptr<Geom2d_Curve>& theCurve)
    : AlgoRecognition_Curve2d (theCurve, { { theCurve ? theCurve->FirstParameter() : 0., theCurve ? theCurve->LastParameter() : 0. } })
{
}

void AlgoRecognition_Curve2d::Init (const boost::intrusive_ptr<Geom2d_Curve>& theCurve, const std::array<double, 2>& theRange)
{
    myCurve = theCurve;
    myRange = theRange;
}

bool AlgoRecognition_Curve2d::Perform()
{
    myResult.reset();
    myResultRange = { { 0., 0. } };
    myStatus      = 0;
    if (!myCurve) {
        return false;
    }
    const double aT  = myTolerance;
    const double aT2 = aT * aT;
    gp_Pnt2d aP[8];
    AlgoRecognition_CurveSamples (myCurve, myRange[0], myRange[1], aP);

    double aMax2 = 0.;
    bool   aPoint = true;
    for (int i = 1; i < 8 && aPoint; ++i) {
        // Each sample is compared with the first one only, and the loop ends at the first that is
        // too far away.
        const double aD2 = aP[0].SquareDistance (aP[i]);
        aMax2 = std::max (aMax2, aD2);
        aPoint = aD2 <= aT2;
    }
    if (aPoint) {
        myStatus       = 1;
        myResultPoint  = aP[0];
        myMaxDeviation = std::sqrt (aMax2);
        return true;
    }

    // A closed curve over its full range has no chord to take a line from.
    const gp_Vec2d aChord (aP[0], aP[7]);
    // gp_Dir2d cannot be built from a vector of zero length, so such a chord goes straight on to
    // the conic.
    if (aChord.Magnitude() > gp::Resolution()) {
        const gp_Lin2d aLine (aP[0], gp_Dir2d (aChord));
        myMaxDeviation = 0.;
        bool aStraight = true;
        for (int i = 0; i < 8 && aStraight; ++i) {
            const double aD = aLine.Distance (aP[i]);
            myMaxDeviation = std::max (myMaxDeviation, aD);
            aStraight = aD <= aT;
        }
        if (aStraight) {
            myResult        = new Geom2d_Line (aLine);
            // The line starts at the first sample, so the range runs from 0 to the chord length:
            // ends at (1, 2) and (4, 6) give 0 to 5.
            myResultRange   = { { ElCLib::LineParameter (aLine.Position(), aP[0]), ElCLib::LineParameter (aLine.Position(), aP[7]) } };
            myStatus        = 3;
            return true;
        }
    }

    Bnd_Box2d aBox;
    // Only the lower corner of the box is used, to shift the samples so that their coordinates
    // start near 1.
    BndLib_Add2dCurve::Add (myCurve.get(), myRange[0], myRange[1], 0., aBox);
    double aXMin, aYMin, aXMax, aYMax;
    aBox.Get (aXMin, aYMin, aXMax, aYMax);
    math_Matrix aA (1, 5, 1, 5);
    // The right-hand side is all ones: the conic is written as A*x*x + B*x*y + C*y*y + D*x + E*y =
    // 1. This form cannot pass through the origin, which the shift keeps away from the samples.
    math_Vector aB (1, 5, 1.);
    for (int i = 0; i < 5; ++i) {
        const double aX = aP[i].X() - aXMin + 1.;
        const double aY = aP[i].Y() - aYMin + 1.;
        aA (i + 1, 1) = aX * aX;
        aA (i + 1, 2) = aX * aY;
        aA (i + 1, 3) = aY * aY;
        aA (i + 1, 4) = aX;
        aA (i + 1, 5) = aY;
    }
    math_Gauss aGauss (aA, 1e-20);
    if (!aGauss.IsDone()) {
        return false;
    }
    math_Vector aC (1, 5);
    aGauss.Solve (aB, aC);
    for (int i = 1; i <= 5; ++i) {
        // Rounding noise is cleared so that the exact test of b against 0 below can recognise a
        // conic parallel to the axes.
        if (std::abs (aC (i)) < 9.999999999999999e-10) {
            aC (i) = 0.;
        }
    }
    // The mixed and linear terms are halved to give the symmetric matrix (a, b; b, c) and the
    // vector (d, e).
    const double a = aC (1), b = aC (2) / 2., c = aC (3), d = aC (4) / 2., e = aC (5) / 2.;
    if (!(a * a + b * b + c * c > 0.)) {
        return false;
    }
    double aL1, aL2;
    gp_XY  aU1, aU2;
    if (b == 0.) {
        aL1 = a;
        aL2 = c;
        aU1 = gp_XY (1., 0.);
        aU2 = gp_XY (0., 1.);
    } else {
        // Eigenvalues and unit eigenvectors of that matrix. With a = c = 2 and b = 1, aH is 2, the
        // eigenvalues are 1 and 3, and the axes point along (1, -1) and (1, 1).
        const double aH = std::hypot (a - c, 2. * b);
        aL1 = (a + c - aH) / 2.;
        aL2 = (a + c + aH) / 2.;
        aU1 = gp_XY (b, aL1 - a) / std::hypot (aL1 - a, b);
        aU2 = gp_XY (b, aL2 - a) / std::hypot (aL2 - a, b);
    }
    // Eigenvalues of the same sign mean an ellipse; a parabola gives a zero product and a
    // hyperbola a negative one.
    if (!(aL1 * aL2 > 0.)) {
        return false;
    }
    const double aS1 = -(d * aU1.X() + e * aU1.Y()) / aL1;
    const double aS2 = -(d * aU2.X() + e * aU2.Y()) / aL2;
    // Completing the square gives the centre (aS1, aS2) along the axes and the new right-hand side
    // aH. A full unit circle about (0, 0) is shifted to centre (2, 2): both eigenvalues are -1/7,
    // aH is -1/7 too, and both radii come out as 1.
    const double aH  = aL1 * aS1 * aS1 + 1. + aL2 * aS2 * aS2;
    double aR1 = std::sqrt (aH / aL1);
    double aR2 = std::sqrt (aH / aL2);
    // An imaginary ellipse (no real point) has no radii.
    if (!(aR1 > 0.) || !(aR2 > 0.)) {
        return false;
    }
    const gp_Pnt2d aCentre (aS1 * aU1.X() + aS2 * aU2.X() + aXMin - 1., aS1 * aU1.Y() + aS2 * aU2.Y() + aYMin - 1.);
    const gp_Dir2d aX (aU1);
    // The second axis is put on the side of aU2, so the axes are left-handed when b is negative.
    const gp_Dir2d aY = aU1.Crossed (aU2) >= 0. ? gp_Dir2d (-aX.Y(), aX.X()) : gp_Dir2d (aX.Y(), -aX.X());
    gp_Ax22d anAxes (aCentre, aX, aY);

    double aMax = 0.;
    // Radii 10 and 10.3 give 0.0148 and are taken as a circle of radius 10.15; 10 and 10.5 give
    // 0.0244 and stay an ellipse. A circle that fails its check is not retried as an ellipse.
    if (std::abs (aR1 - aR2) / (aR1 + aR2) < 0.02) {
        const gp_Circ2d aCircle (anAxes, (aR1 + aR2) / 2.);
        const bool anOk = AlgoRecognition_CheckConic (
            aP, aT2, [&aCircle] (const gp_Pnt2d& theP) { return ElCLib::Parameter (aCircle, theP); },
            [&aCircle] (double theU) { return ElCLib::Value (theU, aCircle); }, aMax);
        myMaxDeviation = aMax;
        if (!anOk) {
            return false;
        }
        double aU0 = ElCLib::Parameter (aCircle, aP[0]);
        double aU7 = ElCLib::Parameter (aCircle, aP[7]);
        // Makes the range increase: 6 and 0.5 become 6 and about 6.783, and equal ends become a
        // full turn.
        ElCLib::AdjustPeriodic (0., 6.283185307179586, 9.999999999999999e-10, aU0, aU7);
        myResultRange = { { aU0, aU7 } };
        myResult      = new Geom2d_Circle (aCircle);
        myStatus      = 3;
        return true;
    }
    if (aR1 < aR2) {
        // gp_Elips2d needs the major radius first and along the X axis, so the axes turn by a
        // quarter as the radii are swapped.
        anAxes.Rotate (aCentre, M_PI / 2.);
        std::swap (aR1, aR2);
    }
    const gp_Elips2d anEllipse (anAxes, aR1, aR2);
    const bool anOk = AlgoRecognition_CheckConic (
        aP, aT2, [&anEllipse] (const gp_Pnt2d& theP) { return ElCLib::Parameter (anEllipse, theP); },
        [&anEllipse] (double theU) { return ElCLib::Value (theU, anEllipse); }, aMax);
    myMaxDeviation = aMax;
    if (!anOk) {
        return false;
    }
    double aU0 = ElCLib::Parameter (anEllipse, aP[0]);
    double aU7 = ElCLib::Parameter (anEllipse, aP[7]);
    ElCLib::AdjustPeriodic (0., 6.283185307179586, 9.999999999999999e-10, aU0, aU7);
    myResultRange = { { aU0, aU7 } };
    myResult      = new Geom2d_Ellipse (anEllipse);
    myStatus      = 3;
    return true;
}

} // namespace internal
} // namespace velto
