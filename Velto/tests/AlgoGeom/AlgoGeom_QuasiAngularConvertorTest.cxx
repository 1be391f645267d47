/*
 * Tests the conversion of a circular arc, given by first point, centre, axis and angle, into seven
 * weighted poles. The poles are checked by building a rational curve of degree 6 and measuring it
 * against the circle. Derivatives along a moving arc are compared with central differences of the
 * convertor's own output: first derivatives against poles and weights, second ones against the
 * first. A zero angle and the TensorProduct helper are checked separately.
 */
#include <AlgoGeom_QuasiAngularConvertor.hxx>

#include <Geom_BSplineCurve.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax1.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::internal::AlgoGeom_QuasiAngularConvertor;

namespace {

// An arc that moves with s: its first point, centre, unit axis and angle
// all change, so that every input derivative is exercised.
struct QuasiAngularTest_Arc
{
    gp_Pnt F, C;
    gp_Vec D;
    double A;
};

// At s = 0 the centre is (0, 0, 1), the axis points along z, the first point is (2, 0, 1) and the
// angle is 1.2.
QuasiAngularTest_Arc QuasiAngularTest_ArcAt (double s)
{
    QuasiAngularTest_Arc anArc;
    anArc.C = gp_Pnt (0.3 * s, s * s, 1. - s);
    // Unit length for every s, since sin² + cos² = 1.
    anArc.D = gp_Vec (std::sin (0.4 * s), 0., std::cos (0.4 * s));
    // Perpendicular to the axis, at a radius 2 + s.
    const gp_Vec aRadial = gp_Vec (std::cos (0.4 * s), 0., -std::sin (0.4 * s)) * std::cos (s)
                         + gp_Vec (0., 1., 0.) * std::sin (s);
    anArc.F = anArc.C.Translated (aRadial * (2. + s));
    // Linear in s, so its second derivative is exactly zero; the derivative test passes 0 for it.
    anArc.A = 1.2 + 0.5 * s;
    return anArc;
}

struct QuasiAngularTest_Result
{
    // Indexed from 1 to 7, matching the seven poles and weights of a section.
    NCollection_Array1<gp_Pnt> P {1, 7};
    NCollection_Array1<gp_Vec> DP {1, 7}, D2P {1, 7};
    NCollection_Array1<double> W {1, 7}, DW {1, 7}, D2W {1, 7};
};

} // namespace

TEST (AlgoGeom_QuasiAngularConvertorTest, PolesLieOnTheArc)
{
    AlgoGeom_QuasiAngularConvertor aConvertor;
    const gp_Pnt aCenter (1, 2, 3);
    const gp_Vec anAxis (0, 0, 1);
    const gp_Pnt aFirst (4, 2, 3);
    // Runs from a shallow arc to the full turn, where the first and last poles coincide.
    for (const double anAngle : {0.3, M_PI / 2., 2., M_PI, 2. * M_PI}) {
        NCollection_Array1<gp_Pnt> aPoles (1, 7);
        NCollection_Array1<double> aWeights (1, 7);
        aConvertor.Section (aFirst, aCenter, anAxis, anAngle, aPoles, aWeights);
        EXPECT_LT (aPoles (1).Distance (aFirst), 1e-12) << anAngle;
        const gp_Pnt aLast = aFirst.Rotated (gp_Ax1 (aCenter, gp_Dir (anAxis)), anAngle);
        EXPECT_LT (aPoles (7).Distance (aLast), 1e-12) << anAngle;

        TColStd_Array1OfReal aKnots (1, 2);
        aKnots (1) = 0.;
        aKnots (2) = 1.;
        TColStd_Array1OfInteger aMults (1, 2);
        // Multiplicity 7 at both knots gives 14 knots, which is 7 poles + degree 6 + 1: a single
        // Bezier span that starts at the first pole and ends at the last.
        aMults.Init (7);
        TColgp_Array1OfPnt aPoleArray (1, 7);
        TColStd_Array1OfReal aWeightArray (1, 7);
        for (int i = 1; i <= 7; ++i) {
            aPoleArray (i)   = aPoles (i);
            aWeightArray (i) = aWeights (i);
            // Positive weights keep the denominator of the rational curve above zero over the
            // whole span.
            EXPECT_GT (aWeights (i), 0.) << anAngle;
        }
        const Geom_BSplineCurve aCurve (aPoleArray, aWeightArray, aKnots, aMults, 6);
        for (int k = 0; k < 50; ++k) {
            // k / 49 covers both ends of [0, 1] with 50 samples.
            const gp_Pnt aP = aCurve.Value (k / 49.);
            // The first point (4, 2, 3) is 3 from the centre. Distance 3 together with z = 3
            // places each sample on the circle, since either test alone would admit points off it.
            EXPECT_NEAR (aP.Distance (aCenter), 3., 1e-12) << anAngle << " at " << k;
            EXPECT_NEAR (aP.Z(), 3., 1e-12);
        }
    }
}

TEST (AlgoGeom_QuasiAngularConvertorTest, ZeroAngleCollapsesOnTheFirstPoint)
{
    AlgoGeom_QuasiAngularConvertor aConvertor;
    QuasiAngularTest_Result r;
    const gp_Pnt aFirst (1, 0, 0);
    // The arguments come as value and derivative pairs: first point, centre, axis and angle. The
    // centre is the origin, so the radius is 1 and only the angle is degenerate.
    aConvertor.Section (aFirst, gp_Vec(), gp_Pnt(), gp_Vec(), gp_Vec (0, 0, 1), gp_Vec(), 0., 0., r.P, r.DP, r.W, r.DW);
    for (int i = 1; i <= 7; ++i) {
        // A division 0 / 0 in the conversion would give NaN, which fails this comparison too.
        EXPECT_LT (r.P (i).Distance (aFirst), 1e-15) << i;
        EXPECT_NEAR (r.W (i), 1., 1e-15) << i;
        // Order 1 with every input derivative zero: zero derivatives.
        EXPECT_EQ (r.DP (i).Magnitude(), 0.) << i;
        EXPECT_EQ (r.DW (i), 0.) << i;
    }
}

TEST (AlgoGeom_QuasiAngularConvertorTest, DerivativesAgainstFiniteDifferences)
{
    AlgoGeom_QuasiAngularConvertor aConvertor;
    const double s = 0.4, h = 1e-5;
    // Evaluates the arc at theS and at neighbours 1e-6 away for first derivatives and 1e-3 away
    // for second ones.
    const auto aSection = [&aConvertor] (double theS, QuasiAngularTest_Result& theR) {
        const QuasiAngularTest_Arc a = QuasiAngularTest_ArcAt (theS);
        const QuasiAngularTest_Arc ap = QuasiAngularTest_ArcAt (theS + 1e-6), am = QuasiAngularTest_ArcAt (theS - 1e-6);
        const QuasiAngularTest_Arc app = QuasiAngularTest_ArcAt (theS + 1e-3), amm = QuasiAngularTest_ArcAt (theS - 1e-3);
        // Input derivatives by differences as well: only the convertor's
        // own differentiation is under test.
        const gp_Vec dF = gp_Vec (am.F, ap.F) / 2e-6, dC = gp_Vec (am.C, ap.C) / 2e-6, dD = (ap.D - am.D) / 2e-6;
        const double dA = (ap.A - am.A) / 2e-6;
        // Divides by the squared step, (1e-3)² = 1e-6. With the 1e-6 step the divisor would be
        // 1e-12 and rounding errors near 1e-16 would grow to about 1e-4.
        const auto aSecond = [] (const gp_XYZ& p, const gp_XYZ& c, const gp_XYZ& m) {
            return gp_Vec ((p - 2. * c + m) / 1e-6);
        };
        const gp_Vec d2F = aSecond (app.F.XYZ(), a.F.XYZ(), amm.F.XYZ());
        const gp_Vec d2C = aSecond (app.C.XYZ(), a.C.XYZ(), amm.C.XYZ());
        const gp_Vec d2D = aSecond (app.D.XYZ(), a.D.XYZ(), amm.D.XYZ());
        aConvertor.Section (a.F, dF, d2F, a.C, dC, d2C, a.D, dD, d2D, a.A, dA, 0., theR.P, theR.DP, theR.D2P, theR.W,
                            theR.DW, theR.D2W);
    };
    QuasiAngularTest_Result r, rp, rm;
    aSection (s, r);
    aSection (s + h, rp);
    aSection (s - h, rm);
    for (int i = 1; i <= 7; ++i) {
        // Central difference of the poles over 2h, whose truncation error shrinks with h².
        const gp_Vec aFd = gp_Vec (rm.P (i), rp.P (i)) / (2. * h);
        EXPECT_LT ((aFd - r.DP (i)).Magnitude(), 1e-5) << i;
        EXPECT_NEAR ((rp.W (i) - rm.W (i)) / (2. * h), r.DW (i), 1e-6) << i;
        // The second derivatives: differences of the first ones.
        const gp_Vec aFd2 = (rp.DP (i) - rm.DP (i)) / (2. * h);
        // The allowance grows with the size of the derivative, because the input second
        // derivatives are themselves approximate.
        EXPECT_LT ((aFd2 - r.D2P (i)).Magnitude(), 1e-3 * (1. + r.D2P (i).Magnitude())) << i;
        EXPECT_NEAR ((rp.DW (i) - rm.DW (i)) / (2. * h), r.D2W (i), 1e-4) << i;
    }
}

TEST (AlgoGeom_QuasiAngularConvertorTest, TensorProduct)
{
    // Entry (i, j) is the i-th component of the first vector times the j-th of the second: (2, 3)
    // is 2 * 6 = 12 and (3, 1) is 3 * 4 = 12. Swapped arguments would give 15 and 6, so the order
    // is tested as well.
    const gp_Mat aM = velto::internal::TensorProduct (gp_XYZ (1, 2, 3), gp_XYZ (4, 5, 6));
    EXPECT_EQ (aM.Value (1, 1), 4.);
    EXPECT_EQ (aM.Value (2, 3), 12.);
    EXPECT_EQ (aM.Value (3, 1), 12.);
}
