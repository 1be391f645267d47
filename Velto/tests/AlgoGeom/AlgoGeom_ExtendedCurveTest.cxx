/*
 * Checks the 3D and 2D curves that continue a bounded curve past both ends along its end tangents,
 * and the kernel algorithms that run on them. A basis curve goes in with a factor, and the tests
 * compare the resulting range, values, derivatives and intervals with the basis inside its domain
 * and with a tangent line outside it. B-splines from the shared test tools serve as bases, mostly
 * on [0, 1], so the expected numbers follow directly from the factor. The last test reaches the
 * continuation through the curve adaptor, by projecting a point onto it and by sampling it. The
 * tests share no state, since each builds its own curves.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_CurveAdaptor.hxx>
#include <AlgoGeom_CurveAdaptor2d.hxx>
#include <AlgoGeom_ExtendedCurve.hxx>
#include <AlgoGeom_ExtendedCurve2d.hxx>

#include <Extrema_ExtPC.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2.hxx>

#include <limits>

using velto::internal::AlgoGeom_CurveAdaptor;
using velto::internal::AlgoGeom_CurveAdaptor2d;
using velto::internal::AlgoGeom_ExtendedCurve;
using velto::internal::AlgoGeom_ExtendedCurve2d;

namespace {

// The reference count lives in the curve itself, so the Handle and the intrusive pointer can own
// the same object side by side. A curve created in the argument list is held by the temporary
// Handle until the intrusive pointer has added its own count.
boost::intrusive_ptr<Geom_Curve> AlgoGeom_ExtendedCurveTest_Ptr (const Handle (Geom_Curve)& theCurve)
{
    return boost::intrusive_ptr<Geom_Curve> (theCurve.get());
}


} // namespace

TEST (AlgoGeom_ExtendedCurveTest, Ranges)
{
    const Handle (Geom_BSplineCurve) aBSpline = AlgoGeom_TestTools::MakeBSplineCurve (0., 1.);
    const Handle (Geom_BSplineCurve) aLong = AlgoGeom_TestTools::MakeBSplineCurve (0., 10.);
    // SetPeriodic changes the curve in place, so it works on a copy; the other rows still need the
    // open b-spline on [0, 1].
    Handle (Geom_BSplineCurve) aPeriodic = Handle (Geom_BSplineCurve)::DownCast (aBSpline->Copy());
    aPeriodic->SetPeriodic();
    const Handle (Geom_Curve) aCurve (aBSpline);
    // An extensible curve grows at both ends by factor times span. On [0, 1] factor 11 gives 0 -
    // 11 = -11 and 1 + 11 = 12. The trimmed b-spline is measured on its basis [0, 10], whose span
    // of 10 gives -110 and 120, while its own trim [2, 3] plays no part. Rows marked false report
    // the range of the curve that is really evaluated, so a trimmed line shows the kernel's
    // infinite bounds of 2e100.
    const struct { Handle (Geom_Curve) myCurve; double myFactor; double myFirst, myLast; bool myIsExtensible; const char* myName; } aCases[] = {
        { aCurve, 11., -11., 12., true, "b-spline" },
        { aCurve, -1., -11., 12., true, "negative factor: the default" },
        { aCurve, std::numeric_limits<double>::quiet_NaN(), -11., 12., true, "undefined factor: the default" },
        { aCurve, 0., 0., 1., false, "factor 0" },
        { aCurve, 1., -1., 2., true, "factor 1" },
        { new Geom_TrimmedCurve (aLong, 2., 3.), 11., -110., 120., true, "trimmed b-spline: its basis" },
        { new Geom_TrimmedCurve (new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.)), 0., 5.), 11., -2e100, 2e100, false, "trimmed line" },
        { new Geom_Circle (gp_Ax2(), 2.), 11., 0., 2. * M_PI, false, "circle" },
        { Handle (Geom_Curve) (aPeriodic), 11., aPeriodic->FirstParameter(), aPeriodic->LastParameter(), false, "periodic b-spline" },
        { new Geom_OffsetCurve (new Geom_TrimmedCurve (new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.)), 0., 5.), 1., gp_Dir (0., 0., 1.)),
          11., 0., 5., false, "offset of a trimmed line" },
        { new Geom_OffsetCurve (aBSpline, 1., gp_Dir (0., 0., 1.)), 11., -11., 12., true, "offset of a b-spline" },
    };
    for (const auto& c : aCases) {
        const Handle (AlgoGeom_ExtendedCurve) anExt = new AlgoGeom_ExtendedCurve (AlgoGeom_ExtendedCurveTest_Ptr (c.myCurve), c.myFactor);
        EXPECT_EQ (anExt->IsExtensible(), c.myIsExtensible) << c.myName;
        // For the 2e100 bounds this tolerance amounts to exact equality, because neighbouring
        // doubles of that size lie much further apart than 1e-12.
        EXPECT_NEAR (anExt->FirstParameter(), c.myFirst, 1e-12) << c.myName;
        EXPECT_NEAR (anExt->LastParameter(), c.myLast, 1e-12) << c.myName;
        if (!c.myIsExtensible) {
            // Evaluated as the basis everywhere.
            const double u = c.myCurve->FirstParameter() < -1e99 ? 3. : c.myCurve->LastParameter();
            // Tolerance 0 asks for the identical point. The trimmed line is evaluated at 5, the
            // end of its trim, although the extended curve itself reports infinite bounds.
            EXPECT_TRUE (anExt->Value (u).IsEqual (anExt->BasisCurve()->Value (u), 0.)) << c.myName;
        }
    }
    const Handle (AlgoGeom_ExtendedCurve) aTrimmed = new AlgoGeom_ExtendedCurve (AlgoGeom_ExtendedCurveTest_Ptr (new Geom_TrimmedCurve (aLong, 2., 3.)), 11.);
    // IsInstance accepts the exact class and no derived or wrapping one, which proves that the
    // trim was unwrapped and not just looked through.
    EXPECT_TRUE (aTrimmed->BasisCurve()->IsInstance (STANDARD_TYPE (Geom_BSplineCurve)));
    EXPECT_THROW (AlgoGeom_ExtendedCurve (boost::intrusive_ptr<Geom_Curve>(), 1.), Standard_NullObject);
    EXPECT_THROW (AlgoGeom_ExtendedCurve2d (boost::intrusive_ptr<Geom2d_Curve>(), 1.), Standard_NullObject);

    // Entry 0 is the length added before the first parameter and entry 1 the length added after
    // the last. No factor is passed, so the result is the default 11 times the span of 1.
    std::array<double, 2> anExtension;
    AlgoGeom_ExtendedCurve::DomainExtension (*aBSpline, anExtension);
    EXPECT_EQ (anExtension[0], 11.);
    EXPECT_EQ (anExtension[1], 11.);
    AlgoGeom_ExtendedCurve::DomainExtension (*opencascade::handle<Geom_Line> (new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.))), anExtension);
    // The array still holds 11 and 11 from the call before, so a zero sum also shows that this
    // call wrote its result.
    EXPECT_EQ (anExtension[0] + anExtension[1], 0.);
    AlgoGeom_ExtendedCurve::DomainExtension (AlgoGeom_TestTools::PolyCurve(), anExtension);   // an own curve answers itself
    EXPECT_EQ (anExtension[1], 6.);
    // This is the member form, which answers for the extended curve itself and takes no curve
    // argument.
    Handle (AlgoGeom_ExtendedCurve) (new AlgoGeom_ExtendedCurve (AlgoGeom_ExtendedCurveTest_Ptr (aBSpline), 11.))->DomainExtension (anExtension);
    EXPECT_EQ (anExtension[0] + anExtension[1], 0.);   // not extended again
}

TEST (AlgoGeom_ExtendedCurveTest, EvaluationInsideAndOnTheContinuations)
{
    const Handle (Geom_BSplineCurve) aBSpline = AlgoGeom_TestTools::MakeBSplineCurve (0., 1.);
    const Handle (AlgoGeom_ExtendedCurve) anExt = new AlgoGeom_ExtendedCurve (AlgoGeom_ExtendedCurveTest_Ptr (aBSpline), 11.);
    // Inside, exactly the basis.
    for (double u : { 0., 0.2, 0.5, 0.77, 1. }) {
        gp_Pnt aP, aQ;
        gp_Vec aV[3], aW[3];
        anExt->D3 (u, aP, aV[0], aV[1], aV[2]);
        aBSpline->D3 (u, aQ, aW[0], aW[1], aW[2]);
        // Zero tolerance here and on the derivatives below means that the basis must be evaluated
        // directly at the same parameter; a reparametrised or approximated result would not pass.
        EXPECT_TRUE (aP.IsEqual (aQ, 0.));
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ ((aV[k] - aW[k]).Magnitude(), 0.);
        }
    }
    // The parameters cover both continuations and the interior, and stay off 0 and 1, where the
    // second derivative may jump.
    for (double u : { -7., -0.3, 0.3, 0.8, 1.4, 9. }) {
        AlgoGeom_TestTools::CheckCurveDerivatives (*anExt, u, 1e-5);
    }
    // Beyond the end: the tangent line.
    gp_Pnt aEnd;
    gp_Vec aTangent;
    aBSpline->D1 (1., aEnd, aTangent);
    const double d = 2.5;
    // The step past the end is measured in parameter and not in length: at 3.5 the point is the
    // end plus 2.5 times the unnormalised D1 vector. That keeps the first derivative equal on both
    // sides of the join.
    AlgoGeom_TestTools::ExpectNear (anExt->Value (1. + d), aEnd.Translated (aTangent * d), 1e-12, "point");
    AlgoGeom_TestTools::ExpectNear (anExt->DN (1. + d, 1), aTangent, 0., "DN 1");
    // The continuation is linear in the parameter, so derivatives above the first are exactly
    // zero.
    EXPECT_EQ (anExt->DN (1. + d, 2).Magnitude(), 0.);
    EXPECT_EQ (anExt->DN (1. + d, 3).Magnitude(), 0.);
    gp_Pnt aP;
    gp_Vec aV[4];
    // This overload reports success as a bool and fills the point and the derivatives together.
    // The array has four entries to hold the orders up to the 4 requested.
    EXPECT_TRUE (anExt->DN (1. + d, 4, aP, aV));   // outside every order succeeds
    EXPECT_FALSE (anExt->DN (0.5, 4, aP, aV));      // inside the basis refuses order 4

    // The basis domain has a small tolerance at both ends: 5e-10 past a bound still counts as
    // inside, 2e-9 does not.
    EXPECT_TRUE (anExt->IsInsideBasisDomain (1. + 5e-10));
    EXPECT_FALSE (anExt->IsInsideBasisDomain (1. + 2e-9));
    EXPECT_TRUE (anExt->IsInsideBasisDomain (-5e-10));
    EXPECT_FALSE (anExt->IsInsideBasisDomain (-2e-9));
    // Starts as true so that the first call has to write false for the check to pass.
    bool isOutside = true;
    EXPECT_EQ (anExt->FindEvaluationParameter (0.5, isOutside), 0.5);
    EXPECT_FALSE (isOutside);
    // A parameter outside is moved to the nearer end of the basis, here from -3 to 0, and the flag
    // tells the caller that the tangent line has to be added from there.
    EXPECT_EQ (anExt->FindEvaluationParameter (-3., isOutside), 0.);
    EXPECT_TRUE (isOutside);

    // An offset basis, to order 2 (the kernel's offset curves give wrong
    // third derivatives).
    const Handle (AlgoGeom_ExtendedCurve) anOffset = new AlgoGeom_ExtendedCurve (
        AlgoGeom_ExtendedCurveTest_Ptr (new Geom_OffsetCurve (aBSpline, 0.3, gp_Dir (0., 0., 1.))), 11.);
    for (double u : { -2., 0.3, 0.9, 3. }) {
        // Central differences compare D1 with the points and D2 with the first derivatives at u -
        // h and u + h. With h = 1e-5 both samples stay on the same side of 0 and 1 for the chosen
        // parameters, so no difference spans a join.
        const double h = 1e-5;
        gp_Pnt aQ, aQm, aQp;
        gp_Vec a1, a2, a1m, a2m, a1p, a2p;
        anOffset->D2 (u, aQ, a1, a2);
        anOffset->D2 (u - h, aQm, a1m, a2m);
        anOffset->D2 (u + h, aQp, a1p, a2p);
        AlgoGeom_TestTools::ExpectNear (a1, gp_Vec (aQm, aQp) / (2. * h), 1e-5, "offset D1");
        AlgoGeom_TestTools::ExpectNear (a2, (a1p - a1m) / (2. * h), 1e-4, "offset D2");
        AlgoGeom_TestTools::ExpectNear (anOffset->DN (u, 2), a2, 1e-9, "offset DN 2");
    }
}

TEST (AlgoGeom_ExtendedCurveTest, ContinuityAndIntervals)
{
    // Knots 0, 0.5, 1 with a simple interior knot: one interval of order C2
    // (k = 1), two of order C3.
    const Handle (Geom_BSplineCurve) aC2 = AlgoGeom_TestTools::MakeBSplineCurve (0., 1., 1);
    const Handle (AlgoGeom_ExtendedCurve) anExt = new AlgoGeom_ExtendedCurve (AlgoGeom_ExtendedCurveTest_Ptr (aC2), 11.);
    // The basis is C2, but the continuation matches just its value and first derivative at 0 and
    // 1. The second derivative may jump to zero there, so the extended curve reports no more than
    // C1.
    EXPECT_EQ (anExt->Continuity(), GeomAbs_C1);
    EXPECT_EQ (anExt->NbIntervals (GeomAbs_C0), 1);
    EXPECT_EQ (anExt->NbIntervals (GeomAbs_C1), 1);
    EXPECT_EQ (anExt->NbIntervals (GeomAbs_G1), 1);
    // From C2 on, the joins at 0 and 1 become interval bounds: the basis interval plus one
    // continuation at either end makes 3. C3 also splits at the knot 0.5, which makes 4.
    EXPECT_EQ (anExt->NbIntervals (GeomAbs_C2), 3);
    EXPECT_EQ (anExt->NbIntervals (GeomAbs_C3), 4);
    const struct { GeomAbs_Shape myShape; std::vector<double> myParams; } aCases[] = {
        { GeomAbs_C0, { -11., 12. } },
        { GeomAbs_C1, { -11., 12. } },
        { GeomAbs_G1, { -11., 12. } },
        { GeomAbs_C2, { -11., 0., 1., 12. } },
        { GeomAbs_C3, { -11., 0., 0.5, 1., 12. } },
    };
    for (const auto& c : aCases) {
        const int aNb = anExt->NbIntervals (c.myShape);
        // Has to stop the test on a mismatch, because the loop below reads myParams up to index
        // aNb. N intervals have N + 1 bounds.
        ASSERT_EQ (size_t (aNb + 1), c.myParams.size()) << c.myShape;
        TColStd_Array1OfReal aT (3, 3 + aNb);   // any lower bound
        anExt->Intervals (aT, c.myShape);
        for (int i = 0; i <= aNb; ++i) {
            EXPECT_DOUBLE_EQ (aT (3 + i), c.myParams[i]) << c.myShape << " " << i;
        }
    }
    // A double knot makes a C2 break: the C2 intervals split there.
    const Handle (AlgoGeom_ExtendedCurve) aC1Knot = new AlgoGeom_ExtendedCurve (
        AlgoGeom_ExtendedCurveTest_Ptr (AlgoGeom_TestTools::MakeBSplineCurve (0., 1., 2)), 11.);
    EXPECT_EQ (aC1Knot->NbIntervals (GeomAbs_C1), 1);
    // The bounds are -11, 0, 0.5, 1 and 12. At order C1 neither the double knot nor the joins
    // split the range, so the count above stays 1.
    EXPECT_EQ (aC1Knot->NbIntervals (GeomAbs_C2), 4);

    // A basis that is not extended keeps its own intervals.
    const Handle (AlgoGeom_ExtendedCurve) aNotExtended = new AlgoGeom_ExtendedCurve (AlgoGeom_ExtendedCurveTest_Ptr (aC2), 0.);
    // With factor 0 there are no continuations, so the joins at 0 and 1 add no intervals: the two
    // basis spans remain, against 4 for the same basis with factor 11.
    EXPECT_EQ (aNotExtended->NbIntervals (GeomAbs_C3), 2);
    TColStd_Array1OfReal aT (1, 3);
    aNotExtended->Intervals (aT, GeomAbs_C3);
    EXPECT_EQ (aT (1), 0.);
    EXPECT_EQ (aT (2), 0.5);
    EXPECT_EQ (aT (3), 1.);
    EXPECT_EQ (aNotExtended->Resolution (0.1), GeomAdaptor_Curve (aC2).Resolution (0.1));
}

TEST (AlgoGeom_ExtendedCurveTest, Curve2d)
{
    const Handle (Geom2d_BSplineCurve) aBSpline = AlgoGeom_TestTools::MakeBSplineCurve2d();
    const Handle (AlgoGeom_ExtendedCurve2d) anExt = new AlgoGeom_ExtendedCurve2d (boost::intrusive_ptr<Geom2d_Curve> (aBSpline.get()), 11.);
    EXPECT_EQ (anExt->FirstParameter(), -11.);
    EXPECT_EQ (anExt->LastParameter(), 12.);
    EXPECT_EQ (anExt->Continuity(), GeomAbs_C2);   // uncapped in 2D
    // Intervals cover the basis domain only.
    EXPECT_EQ (anExt->NbIntervals (GeomAbs_C3), 2);
    TColStd_Array1OfReal aT (1, 3);
    anExt->Intervals (aT, GeomAbs_C3);
    EXPECT_EQ (aT (1), 0.);
    EXPECT_EQ (aT (3), 1.);
    gp_Pnt2d aEnd;
    gp_Vec2d aTangent;
    // Despite its name, aEnd is the start point of the basis, at parameter 0. Going back to -2
    // adds -2 times the tangent there.
    aBSpline->D1 (0., aEnd, aTangent);
    EXPECT_TRUE (anExt->Value (-2.).IsEqual (aEnd.Translated (aTangent * -2.), 1e-12));
    EXPECT_EQ ((anExt->DN (-2., 1) - aTangent).Magnitude(), 0.);
    EXPECT_EQ (anExt->DN (-2., 2).Magnitude(), 0.);
    EXPECT_EQ ((anExt->DN (0.3, 2) - aBSpline->DN (0.3, 2)).Magnitude(), 0.);
    for (double u : { -3., 0.2, 0.7, 5. }) {
        gp_Pnt2d aP, aPm, aPp;
        gp_Vec2d aV1, aV2, aV1m, aV1p, aV2m, aV2p;
        // As in the 3D offset check, u - h and u + h lie on one side of the joins, so the
        // differences see a single formula.
        const double h = 1e-5;
        anExt->D2 (u, aP, aV1, aV2);
        anExt->D2 (u - h, aPm, aV1m, aV2m);
        anExt->D2 (u + h, aPp, aV1p, aV2p);
        EXPECT_LT ((aV1 - gp_Vec2d (aPm, aPp) / (2. * h)).Magnitude(), 1e-6) << u;
        EXPECT_LT ((aV2 - (aV1p - aV1m) / (2. * h)).Magnitude(), 1e-5) << u;
    }

    // Copy: same factor, an independent basis.
    const Handle (AlgoGeom_ExtendedCurve2d) aFactor1 = new AlgoGeom_ExtendedCurve2d (boost::intrusive_ptr<Geom2d_Curve> (aBSpline.get()), 1.);
    const Handle (AlgoGeom_ExtendedCurve2d) aCopy = Handle (AlgoGeom_ExtendedCurve2d)::DownCast (aFactor1->Copy());
    // DownCast gives a null handle if Copy returned another class, and the lines below dereference
    // the result.
    ASSERT_FALSE (aCopy.IsNull());
    EXPECT_EQ (aCopy->Factor(), 1.);
    EXPECT_NE (aCopy->BasisCurve(), aFactor1->BasisCurve());
    // The end is 1 + 1 * 1 = 2. A copy that fell back to the default factor would end at 12.
    EXPECT_EQ (aCopy->LastParameter(), 2.);

    // Through the kit's 2D adaptor: an own curve answering for itself.
    const Handle (AlgoGeom_CurveAdaptor2d) anAdaptor = new AlgoGeom_CurveAdaptor2d (boost::intrusive_ptr<Geom2d_Curve> (anExt.get()));
    EXPECT_TRUE (anAdaptor->IsUserDefined());
    EXPECT_EQ (anAdaptor->FirstParameter(), -11.);
    // With the type reported as other, kernel algorithms evaluate the curve and do not read the
    // poles of a b-spline, which would describe the basis part alone.
    EXPECT_EQ (anAdaptor->GetType(), GeomAbs_OtherCurve);
    EXPECT_EQ (anAdaptor->NbIntervals (GeomAbs_C3), 2);
    EXPECT_TRUE (anAdaptor->Value (-2.).IsEqual (anExt->Value (-2.), 0.));
    // The range -1 to 1 crosses the join at 0, and the trimmed adaptor must still be of the kit's
    // class to evaluate the continuation.
    EXPECT_TRUE (anAdaptor->Trim (-1., 1., 0.)->IsKind (STANDARD_TYPE (AlgoGeom_CurveAdaptor2d)));
}

TEST (AlgoGeom_ExtendedCurveTest, CopyTransformAndReverse)
{
    const Handle (Geom_BSplineCurve) aBSpline = AlgoGeom_TestTools::MakeBSplineCurve (0., 1.);
    const Handle (AlgoGeom_ExtendedCurve) anExt = new AlgoGeom_ExtendedCurve (AlgoGeom_ExtendedCurveTest_Ptr (aBSpline), 1.);
    const Handle (AlgoGeom_ExtendedCurve) aCopy = Handle (AlgoGeom_ExtendedCurve)::DownCast (anExt->Copy());
    ASSERT_FALSE (aCopy.IsNull());
    EXPECT_EQ (aCopy->Factor(), 1.);
    EXPECT_NE (aCopy->BasisCurve().get(), aBSpline.get());
    // With factor 1 the curve reaches from -1 to 2, so 1.5 lies on the continuation. The value has
    // to be taken before the transformation below, as both later checks refer to it.
    const gp_Pnt aBefore = aCopy->Value (1.5);
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (0., 0., 3.));
    anExt->Transform (aMove);
    EXPECT_TRUE (aCopy->Value (1.5).IsEqual (aBefore, 0.));   // the copy is independent
    EXPECT_TRUE (anExt->Value (1.5).IsEqual (aBefore.Translated (gp_Vec (0., 0., 3.)), 1e-12));
    // The b-spline on [0, 1] maps 0.25 to 0 + 1 - 0.25 = 0.75. Extending both ends equally leaves
    // the sum of the bounds at 1, so the two curves agree.
    EXPECT_EQ (anExt->ReversedParameter (0.25), aBSpline->ReversedParameter (0.25));
}

// Kernel algorithms run through the kit's adaptor over an extended curve and
// find what lies on the continuation.
TEST (AlgoGeom_ExtendedCurveTest, KernelAlgorithmsThroughTheAdaptor)
{
    const Handle (Geom_BSplineCurve) aBSpline = AlgoGeom_TestTools::MakeBSplineCurve (0., 1.);
    const Handle (AlgoGeom_ExtendedCurve) anExt = new AlgoGeom_ExtendedCurve (AlgoGeom_ExtendedCurveTest_Ptr (aBSpline), 11.);
    // The adaptor is limited to [-2, 3], which includes a piece of both continuations but not the
    // full range of -11 to 12.
    const Handle (AlgoGeom_CurveAdaptor) anAdaptor = new AlgoGeom_CurveAdaptor (AlgoGeom_ExtendedCurveTest_Ptr (anExt), -2., 3.);
    EXPECT_TRUE (anAdaptor->IsUserDefined());

    // A point off the continuation beyond the end projects onto it.
    gp_Pnt aEnd;
    gp_Vec aTangent;
    aBSpline->D1 (1., aEnd, aTangent);
    const gp_Vec aNormal = aTangent.Crossed (gp_Vec (0., 0., 1.)).Normalized();
    const double t = 1.6;
    // The target is 0.5 off the tangent line at parameter 1.6, at right angles to it. The foot of
    // the perpendicular is therefore known in advance: parameter 1.6, distance 0.5.
    const gp_Pnt aTarget = aEnd.Translated (aTangent * (t - 1.) + aNormal * 0.5);
    const Extrema_ExtPC anExtrema (aTarget, *anAdaptor, 1e-10);
    ASSERT_TRUE (anExtrema.IsDone());
    double aBest = 1e100, aParam = 0.;
    // The kernel lists extrema from index 1 in no order of distance, and they may include maxima,
    // so the nearest is searched for. With no extremum at all aParam stays 0 and the check on it
    // fails.
    for (int i = 1; i <= anExtrema.NbExt(); ++i) {
        if (anExtrema.SquareDistance (i) < aBest) {
            aBest = anExtrema.SquareDistance (i);
            aParam = anExtrema.Point (i).Parameter();
        }
    }
    EXPECT_NEAR (aParam, t, 1e-7);
    EXPECT_NEAR (std::sqrt (aBest), 0.5, 1e-7);

    // Tangential deflection samples the whole range, continuations included.
    const GCPnts_TangentialDeflection aSampler (*anAdaptor, M_PI / 20., 0.01);
    // Two points would be just the ends of the range; the curved part inside has to add more.
    ASSERT_GT (aSampler.NbPoints(), 2);
    EXPECT_DOUBLE_EQ (aSampler.Parameter (1), -2.);
    EXPECT_DOUBLE_EQ (aSampler.Parameter (aSampler.NbPoints()), 3.);
    for (int i = 1; i <= aSampler.NbPoints(); ++i) {
        EXPECT_TRUE (aSampler.Value (i).IsEqual (anExt->Value (aSampler.Parameter (i)), 1e-9));
    }
}
