/*
 * Tests joining two B-splines end to end with Append, and lengthening one by straight segments to
 * given points with ExtendBSplineCurve. Results are compared with their inputs at the same
 * parameters, so the parametrisation must survive as well as the shape. Append may raise the
 * degree of a curve passed to it, while ExtendBSplineCurve must leave its input as it was.
 */
#include <Algo_Curve.hxx>

#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <gtest/gtest.h>

namespace vi = velto::internal;

namespace {

//! A clamped cubic over [0, 2] with one interior knot, starting at (0, 0, 0).
opencascade::handle<Geom_BSplineCurve> Algo_CurveExtendTest_Cubic()
{
    TColgp_Array1OfPnt aPoles (1, 5);
    aPoles (1) = gp_Pnt (0, 0, 0);
    aPoles (2) = gp_Pnt (0.5, 1, 0);
    aPoles (3) = gp_Pnt (1, 1.5, 0.5);
    aPoles (4) = gp_Pnt (1.5, 1, 0);
    aPoles (5) = gp_Pnt (2, 0, 0);
    TColStd_Array1OfReal    aKnots (1, 3);
    TColStd_Array1OfInteger aMults (1, 3);
    aKnots (1) = 0; aKnots (2) = 1; aKnots (3) = 2;
    // The multiplicities add up to 9, which is 5 poles plus degree 3 plus 1, as the constructor
    // demands. The 4 at each end makes the curve start and end on its outer poles.
    aMults (1) = 4; aMults (2) = 1; aMults (3) = 4;
    return new Geom_BSplineCurve (aPoles, aKnots, aMults, 3);
}

} // namespace

TEST (Algo_CurveExtendTest, AppendRaisesTheLowerDegree)
{
    const opencascade::handle<Geom_BSplineCurve> aCubic   = Algo_CurveExtendTest_Cubic();
    // The segment begins where the cubic ends, both in space, at (2, 0, 0), and in parameter, at
    // 2. Append puts the knots one after the other, so the two ranges have to meet.
    const opencascade::handle<Geom_BSplineCurve> aSegment = vi::MakeCurve (gp_Pnt (2, 0, 0), gp_Pnt (2, -1, 1), 2., 3.);
    const opencascade::handle<Geom_BSplineCurve> aResult  = vi::Append<3> (aCubic, aSegment);

    EXPECT_EQ (aSegment->Degree(), 3); // the caller's segment is raised in place
    EXPECT_EQ (aResult->Degree(), 3);
    EXPECT_FALSE (aResult->IsRational());
    EXPECT_FALSE (aResult->IsPeriodic());
    EXPECT_EQ (aResult->FirstParameter(), 0.);
    EXPECT_EQ (aResult->LastParameter(), 3.);
    ASSERT_EQ (aResult->NbKnots(), 4);
    EXPECT_EQ (aResult->Knot (3), 2.);
    // A multiplicity equal to the degree marks a joint that is continuous in position only; the
    // corner between cubic and segment needs it.
    EXPECT_EQ (aResult->Multiplicity (3), 3);
    for (int i = 0; i <= 20; ++i) {
        const double aT = 0.1 * i;
        EXPECT_LT (aResult->Value (aT).Distance (aCubic->Value (aT)), 1e-12) << aT;
        // aT runs from 0 to 2, so halving it covers the segment's range from 2 to 3. Raising the
        // degree does not change a curve's shape, so the raised segment still serves as the
        // reference.
        EXPECT_LT (aResult->Value (2. + aT / 2.).Distance (aSegment->Value (2. + aT / 2.)), 1e-12) << aT;
    }
}

TEST (Algo_CurveExtendTest, AppendScalesTheSecondCurvesWeights)
{
    // a ends with weight 2, b starts with 0.5: all of b's weights grow by 4
    // and both halves keep their shape.
    TColgp_Array1OfPnt2d aPolesA (1, 3), aPolesB (1, 3);
    aPolesA (1) = gp_Pnt2d (0, 0); aPolesA (2) = gp_Pnt2d (1, 1); aPolesA (3) = gp_Pnt2d (2, 0);
    aPolesB (1) = gp_Pnt2d (2, 0); aPolesB (2) = gp_Pnt2d (3, -1); aPolesB (3) = gp_Pnt2d (4, 0);
    TColStd_Array1OfReal aWA (1, 3), aWB (1, 3);
    aWA (1) = 1; aWA (2) = 3; aWA (3) = 2;
    aWB (1) = 0.5; aWB (2) = 1; aWB (3) = 1.5;
    TColStd_Array1OfReal    aKA (1, 2), aKB (1, 2);
    TColStd_Array1OfInteger aM (1, 2);
    aKA (1) = 0; aKA (2) = 1; aKB (1) = 1; aKB (2) = 2;
    aM (1) = aM (2) = 3;
    const opencascade::handle<Geom2d_BSplineCurve> aA = new Geom2d_BSplineCurve (aPolesA, aWA, aKA, aM, 2);
    const opencascade::handle<Geom2d_BSplineCurve> aB = new Geom2d_BSplineCurve (aPolesB, aWB, aKB, aM, 2);

    const opencascade::handle<Geom2d_BSplineCurve> aResult = vi::Append<2> (aA, aB);
    ASSERT_EQ (aResult->NbPoles(), 5);
    // The joint pole is shared, giving 3 + 3 - 1 = 5 poles. The factor is 2 / 0.5 = 4, so 0.5, 1,
    // 1.5 become 2, 4, 6, and the 2 coincides with the last weight of a. A common factor on all
    // weights leaves a rational curve unchanged; scaling the first one alone would bend b.
    const double anExpected[] = {1, 3, 2, 4, 6};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_DOUBLE_EQ (aResult->Weight (i), anExpected[i - 1]) << i;
    }
    for (int i = 0; i <= 10; ++i) {
        const double aT = 0.1 * i;
        EXPECT_LT (aResult->Value (aT).Distance (aA->Value (aT)), 1e-12) << aT;
        EXPECT_LT (aResult->Value (1 + aT).Distance (aB->Value (1 + aT)), 1e-12) << aT;
    }
}

TEST (Algo_CurveExtendTest, AppendOfUnrelatedRangesRaises)
{
    // b starting before a ends gives decreasing knots: the kernel's error.
    const opencascade::handle<Geom_BSplineCurve> aA = vi::MakeCurve (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), 0., 2.);
    const opencascade::handle<Geom_BSplineCurve> aB = vi::MakeCurve (gp_Pnt (1, 0, 0), gp_Pnt (2, 0, 0), 0., 1.);
    // The curves do meet in space at (1, 0, 0); only the ranges clash, as a ends at 2 and b starts
    // at 0. Standard_Failure is the base of the kernel's exceptions, so the exact type is left
    // open.
    EXPECT_THROW (vi::Append<3> (aA, aB), Standard_Failure);
}

TEST (Algo_CurveExtendTest, ExtendChains)
{
    const gp_Pnt aP1 (-1, -1, 0), aP2 (5, 5, 5);
    // T1 and T2 are the parameters at which P1 and P2 are to be reached; First and Last are the
    // range expected of the result.
    struct Case
    {
        double T1, T2;
        double First, Last;
        int    NbPieces;     // pieces joined: C0 knots of multiplicity 3 = pieces - 1
        bool   ReachesP1, ReachesP2;
    };
    // The curve covers 0 to 2. A point whose parameter lies inside that range is ignored, and one
    // outside becomes the end of a segment. In the second row P1 to P2 takes -2 to -1, P2 to C(0)
    // takes -1 to 0, and the curve follows: three pieces over -2 to 2.
    const Case aCases[] = {
        {-1., 3., -1., 3., 3, true, true},   // one segment on each side
        {-2., -1., -2., 2., 3, true, true},  // p1 -> p2, p2 -> C(0), curve
        {3., 4., 0., 4., 3, true, true},     // curve, C(2) -> p1, p1 -> p2
        {0.5, 3., 0., 3., 2, false, true},   // t1 inside: only p2
        {-1., 1.5, -1., 2., 2, true, false}, // t2 inside: only p1
    };
    for (const Case& aCase : aCases) {
        // Built anew for each case, so a change made to the input by one call cannot carry over
        // into the next.
        const opencascade::handle<Geom_BSplineCurve> aCurve = Algo_CurveExtendTest_Cubic();
        const opencascade::handle<Geom_BSplineCurve> aResult =
            vi::ExtendBSplineCurve (aCurve, aP1, aP2, aCase.T1, aCase.T2);
        ASSERT_FALSE (aResult.IsNull());
        // The result must be a new object, and the input must keep the degree 3 and 5 poles it was
        // built with.
        EXPECT_NE (aResult, aCurve);
        EXPECT_EQ (aCurve->Degree(), 3);
        EXPECT_EQ (aCurve->NbPoles(), 5);
        EXPECT_EQ (aResult->FirstParameter(), aCase.First) << aCase.T1;
        EXPECT_EQ (aResult->LastParameter(), aCase.Last) << aCase.T1;
        int aJoints = 0;
        // Skips the two end knots, whose multiplicity is 4. The cubic's own interior knot at 1 has
        // multiplicity 1 and is not counted, which leaves the joints.
        for (int i = 2; i < aResult->NbKnots(); ++i) {
            aJoints += aResult->Multiplicity (i) == 3 ? 1 : 0;
        }
        EXPECT_EQ (aJoints, aCase.NbPieces - 1) << aCase.T1;
        if (aCase.ReachesP1) {
            EXPECT_LT (aResult->Value (aCase.T1).Distance (aP1), 1e-12) << aCase.T1;
        }
        if (aCase.ReachesP2) {
            EXPECT_LT (aResult->Value (aCase.T2).Distance (aP2), 1e-12) << aCase.T1;
        }
        for (int i = 0; i <= 10; ++i) {
            const double aT = 0.2 * i;
            EXPECT_LT (aResult->Value (aT).Distance (aCurve->Value (aT)), 1e-12) << aCase.T1 << " " << aT;
        }
    }
}

TEST (Algo_CurveExtendTest, ExtendInsideTheRangeKeepsTheCurve)
{
    const opencascade::handle<Geom_BSplineCurve> aCurve = Algo_CurveExtendTest_Cubic();
    // Parameters equal to the ends count as inside, so the far-off points play no part. The same
    // handle comes back, not a copy.
    EXPECT_EQ (vi::ExtendBSplineCurve (aCurve, gp_Pnt (9, 9, 9), gp_Pnt (8, 8, 8), 0., 2.), aCurve);
    EXPECT_EQ (vi::ExtendBSplineCurve (aCurve, gp_Pnt (9, 9, 9), gp_Pnt (8, 8, 8), 0.5, 1.5), aCurve);

    const opencascade::handle<Geom2d_BSplineCurve> aPCurve = vi::MakeCurve (gp_Pnt2d (0, 0), gp_Pnt2d (1, 0), 0., 1.);
    EXPECT_EQ (vi::ExtendBSplineCurve (aPCurve, gp_Pnt2d (), gp_Pnt2d (), 0., 1.), aPCurve);
    // Gives the polyline (-1, 1), (0, 0), (1, 0), (2, 1) over -1 to 2. All pieces have degree 1,
    // so nothing is raised and the result stays at degree 1.
    const opencascade::handle<Geom2d_BSplineCurve> aLonger =
        vi::ExtendBSplineCurve (aPCurve, gp_Pnt2d (-1, 1), gp_Pnt2d (2, 1), -1., 2.);
    EXPECT_EQ (aLonger->Degree(), 1);
    EXPECT_LT (aLonger->Value (-1.).Distance (gp_Pnt2d (-1, 1)), 1e-15);
    EXPECT_LT (aLonger->Value (2.).Distance (gp_Pnt2d (2, 1)), 1e-15);
    EXPECT_LT (aLonger->Value (0.5).Distance (gp_Pnt2d (0.5, 0)), 1e-15);
}
