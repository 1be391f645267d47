/*
 * Checks curve adaptors in 3D and 2D against the kernel's own adaptors and against curves that are
 * not kernel types. For kernel curves the expected values are not written out: a kernel adaptor is
 * built over the same curve and range, and one comparison helper puts the same queries to both.
 * Curves defined outside the kernel are checked with fixed numbers, since they answer for
 * themselves. Further tests cover the forwarding adaptor with and without a reference, offsets
 * over both sorts of curve, trimming, copying and refused input.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_CurveAdaptor.hxx>
#include <AlgoGeom_CurveAdaptor2d.hxx>
#include <AlgoGeom_RefCurveAdaptor.hxx>
#include <AlgoGeom_RefCurveAdaptor2d.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ConstructionError.hxx>
#include <Standard_NoSuchObject.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>

#include <limits>

using velto::internal::AlgoGeom_CurveAdaptor;
using velto::internal::AlgoGeom_CurveAdaptor2d;
using velto::internal::AlgoGeom_RefCurveAdaptor;
using velto::internal::AlgoGeom_RefCurveAdaptor2d;

namespace {

// The parametric classes alone; G1 and G2 are left out of the interval queries.
const GeomAbs_Shape THE_CURVE_ADAPTOR_SHAPES[] = { GeomAbs_C0, GeomAbs_C1, GeomAbs_C2, GeomAbs_C3, GeomAbs_CN };

// Every query of the two adaptors gives the same answer.
template <typename Adaptor, typename Pnt, typename Vec>
void AlgoGeom_CurveAdaptorTest_Compare (const Adaptor& theA, const Adaptor& theB, const std::string& theWhat)
{
    // Adds the case name to failures reported from here, which otherwise would not tell which
    // curve was being compared.
    SCOPED_TRACE (theWhat);
    EXPECT_EQ (theA.FirstParameter(), theB.FirstParameter());
    EXPECT_EQ (theA.LastParameter(), theB.LastParameter());
    EXPECT_EQ (theA.Continuity(), theB.Continuity());
    EXPECT_EQ (theA.IsClosed(), theB.IsClosed());
    EXPECT_EQ (theA.IsPeriodic(), theB.IsPeriodic());
    // A period has a meaning for periodic curves only, so it is not asked of the others.
    if (theB.IsPeriodic()) {
        EXPECT_EQ (theA.Period(), theB.Period());
    }
    EXPECT_EQ (theA.GetType(), theB.GetType());
    EXPECT_EQ (theA.Resolution (0.01), theB.Resolution (0.01));
    for (GeomAbs_Shape aS : THE_CURVE_ADAPTOR_SHAPES) {
        const int aNb = theB.NbIntervals (aS);
        // Must stop the helper on a mismatch: the arrays below are sized from theB, and another
        // count in theA would not fit them. The assertion leaves this helper, and the calling test
        // goes on.
        ASSERT_EQ (theA.NbIntervals (aS), aNb);
        // n intervals have n + 1 bounds, with both ends of the range included.
        TColStd_Array1OfReal aTA (1, aNb + 1), aTB (1, aNb + 1);
        theA.Intervals (aTA, aS);
        theB.Intervals (aTB, aS);
        for (int i = 1; i <= aNb + 1; ++i) {
            EXPECT_EQ (aTA (i), aTB (i));
        }
    }
    // Clamps the sampled range to [-10, 10], so that an unbounded curve still gives finite
    // parameters.
    const double aF = std::max (theB.FirstParameter(), -10.), aL = std::min (theB.LastParameter(), 10.);
    for (int k = 0; k <= 4; ++k) {
        // Five samples: both ends and the quarter points between them.
        const double u = aF + (aL - aF) * k / 4.;
        Pnt aPA, aPB;
        Vec aA[3], aB[3];
        theA.D3 (u, aPA, aA[0], aA[1], aA[2]);
        theB.D3 (u, aPB, aB[0], aB[1], aB[2]);
        // The zero tolerance demands identical coordinates, which is fair because both sides
        // should run the same kernel evaluation.
        EXPECT_TRUE (aPA.IsEqual (aPB, 0.));
        EXPECT_TRUE (theA.Value (u).IsEqual (theB.Value (u), 0.));
        for (int d = 0; d < 3; ++d) {
            EXPECT_EQ ((aA[d] - aB[d]).Magnitude(), 0.);
            // DN counts derivatives from 1 and the arrays from 0, hence d + 1.
            EXPECT_EQ ((theA.DN (u, d + 1) - theB.DN (u, d + 1)).Magnitude(), 0.);
        }
        // D1 is a separate entry point, so it is compared on its own and not inferred from D3.
        theA.D1 (u, aPA, aA[0]);
        theB.D1 (u, aPB, aB[0]);
        EXPECT_TRUE (aPA.IsEqual (aPB, 0.));
        EXPECT_EQ ((aA[0] - aB[0]).Magnitude(), 0.);
    }
}


} // namespace

TEST (AlgoGeom_CurveAdaptorTest, ReferenceAdaptorRange)
{
    const Handle (AlgoGeom_RefCurveAdaptor) aRef = new AlgoGeom_RefCurveAdaptor();
    // Without a reference the range is inverted, first above last, so it contains no parameter at
    // all.
    EXPECT_EQ (aRef->FirstParameter(), std::numeric_limits<double>::max());
    EXPECT_EQ (aRef->LastParameter(), -std::numeric_limits<double>::max());
    EXPECT_EQ (aRef->GetType(), GeomAbs_OtherCurve);
    EXPECT_THROW (aRef->Value (0.), Standard_NoSuchObject);

    const Handle (Geom_Curve) aLine = new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.));
    // From here on the queries are answered by the line's adaptor, including its bounds.
    aRef->SetRef (new GeomAdaptor_Curve (aLine, 0., 10.));
    EXPECT_EQ (aRef->FirstParameter(), 0.);
    EXPECT_EQ (aRef->LastParameter(), 10.);
    EXPECT_EQ (aRef->GetType(), GeomAbs_Line);
    EXPECT_EQ (aRef->Line().Location().X(), 0.);
    // The reference's own exceptions pass through.
    EXPECT_THROW (aRef->Circle(), Standard_NoSuchObject);
    // The copy is taken while the reference is set and must show the same range.
    const Handle (Adaptor3d_Curve) aCopy = aRef->ShallowCopy();
    EXPECT_EQ (aCopy->LastParameter(), 10.);
    // Setting a null reference brings back the state of a default-constructed adaptor.
    aRef->SetRef (Handle (Adaptor3d_Curve)());
    EXPECT_EQ (aRef->FirstParameter(), std::numeric_limits<double>::max());
    EXPECT_EQ (aRef->LastParameter(), -std::numeric_limits<double>::max());

    // Here the reference is given to the constructor, without a call to SetRef.
    const Handle (AlgoGeom_RefCurveAdaptor2d) aRef2d = new AlgoGeom_RefCurveAdaptor2d (
        new Geom2dAdaptor_Curve (new Geom2d_Line (gp_Pnt2d(), gp_Dir2d (0., 1.)), -1., 2.));
    EXPECT_EQ (aRef2d->FirstParameter(), -1.);
    EXPECT_EQ (aRef2d->GetType(), GeomAbs_Line);
    aRef2d->SetRef (Handle (Adaptor2d_Curve2d)());
    EXPECT_EQ (aRef2d->GetType(), GeomAbs_OtherCurve);
}

// Over kernel curves every query is the kernel adaptor's.
TEST (AlgoGeom_CurveAdaptorTest, KernelCurvesAnswerAsTheKernelAdaptor)
{
    const Handle (Geom_BSplineCurve) aBSpline = AlgoGeom_TestTools::MakeBSplineCurve (0., 2., 2);
    TColgp_Array1OfPnt aBezierPoles (1, 4);
    for (int i = 1; i <= 4; ++i) {
        aBezierPoles (i) = gp_Pnt (i, i * i, 0.);
    }
    // The same B-spline appears with its full range and with an inner one, so that intervals and
    // bounds are also compared where the range cuts through spans.
    const struct { Handle (Geom_Curve) myCurve; double myFirst, myLast; const char* myName; } aCases[] = {
        { new Geom_Line (gp_Pnt (1., 2., 3.), gp_Dir (0., 1., 1.)), -5., 7., "line" },
        { new Geom_Circle (gp_Ax2(), 3.), 0., 2. * M_PI, "circle" },
        { new Geom_Ellipse (gp_Ax2(), 3., 1.), 1., 4., "ellipse" },
        { Handle (Geom_Curve) (aBSpline), 0., 2., "b-spline" },
        { Handle (Geom_Curve) (aBSpline), 0.5, 1.5, "trimmed range of a b-spline" },
        { new Geom_BezierCurve (aBezierPoles), 0., 1., "bezier" },
        { new Geom_OffsetCurve (AlgoGeom_TestTools::MakeBSplineCurve(), 0.2, gp_Dir (0., 0., 1.)), 0., 1., "offset" },
        { new Geom_TrimmedCurve (aBSpline, 0.2, 1.7), 0.2, 1.7, "trimmed" },
    };
    for (const auto& c : aCases) {
        // Made from the raw pointer of the handle in the table; the two share the object, so both
        // adaptors look at the same curve.
        const boost::intrusive_ptr<Geom_Curve> aCurve (c.myCurve.get());
        const Handle (AlgoGeom_CurveAdaptor) anAdaptor = new AlgoGeom_CurveAdaptor (aCurve, c.myFirst, c.myLast);
        EXPECT_FALSE (anAdaptor->IsUserDefined());
        const GeomAdaptor_Curve aKernel (c.myCurve, c.myFirst, c.myLast);
        // The point and vector types cannot be deduced from the arguments and are named here.
        // Naming the base class as the adaptor type lets two different adaptor classes be
        // compared.
        AlgoGeom_CurveAdaptorTest_Compare<Adaptor3d_Curve, gp_Pnt, gp_Vec> (*anAdaptor, aKernel, c.myName);
        // A copy must answer like the kernel adaptor as well, so the full comparison is repeated
        // on it.
        AlgoGeom_CurveAdaptorTest_Compare<Adaptor3d_Curve, gp_Pnt, gp_Vec> (*anAdaptor->ShallowCopy(), aKernel, c.myName);
    }

    const Handle (AlgoGeom_CurveAdaptor) aWhole = new AlgoGeom_CurveAdaptor (boost::intrusive_ptr<Geom_Curve> (aBSpline.get()));
    EXPECT_EQ (aWhole->FirstParameter(), 0.);
    EXPECT_EQ (aWhole->LastParameter(), 2.);
    EXPECT_EQ (aWhole->GetType(), GeomAbs_BSplineCurve);
    // Handles are compared, so this asks for the very same curve object and not an equal copy.
    EXPECT_EQ (aWhole->BSpline(), aBSpline);
    EXPECT_EQ (aWhole->Degree(), 3);
    EXPECT_EQ (aWhole->NbKnots(), 3);
    const Handle (Adaptor3d_Curve) aTrim = aWhole->Trim (0.5, 1., 1e-9);
    // Trimming over a kernel curve gives a plain kernel adaptor, whereas an own curve below stays
    // in an AlgoGeom_CurveAdaptor.
    EXPECT_TRUE (aTrim->IsKind (STANDARD_TYPE (GeomAdaptor_Curve)));
    EXPECT_EQ (aTrim->LastParameter(), 1.);

    // A B-spline whose ends meet is closed but not periodic.
    TColgp_Array1OfPnt aLoop (1, 4);
    aLoop (1) = gp_Pnt (0., 0., 0.);
    aLoop (2) = gp_Pnt (1., 0., 0.);
    aLoop (3) = gp_Pnt (1., 1., 0.);
    aLoop (4) = gp_Pnt (0., 0., 0.);
    // A Bezier curve starts and ends on its outer poles, both at the origin here, so it is closed.
    // That alone must not make it periodic.
    const Handle (AlgoGeom_CurveAdaptor) aClosed = new AlgoGeom_CurveAdaptor (boost::intrusive_ptr<Geom_Curve> (new Geom_BezierCurve (aLoop)));
    EXPECT_TRUE (aClosed->IsClosed());
    EXPECT_FALSE (aClosed->IsPeriodic());
}

TEST (AlgoGeom_CurveAdaptorTest, OwnCurvesAnswerForThemselves)
{
    const boost::intrusive_ptr<Geom_Curve> aCurve (new AlgoGeom_TestTools::PolyCurve (0., 2.));
    // The range [-1, 3] is wider than the [0, 2] given to the curve and is taken as it is.
    const Handle (AlgoGeom_CurveAdaptor) anAdaptor = new AlgoGeom_CurveAdaptor (aCurve, -1., 3.);
    EXPECT_TRUE (anAdaptor->IsUserDefined());
    // No kernel adaptor stands behind an own curve, so the reference stays null.
    EXPECT_TRUE (anAdaptor->Ref().IsNull());
    EXPECT_EQ (anAdaptor->UDCurve(), aCurve);
    EXPECT_EQ (anAdaptor->GetType(), GeomAbs_OtherCurve);
    EXPECT_EQ (anAdaptor->FirstParameter(), -1.);
    EXPECT_EQ (anAdaptor->LastParameter(), 3.);
    EXPECT_EQ (anAdaptor->NbIntervals (GeomAbs_C2), 2);
    // Two intervals need three bounds; the middle one is the break at 1.
    TColStd_Array1OfReal aT (1, 3);
    anAdaptor->Intervals (aT, GeomAbs_C2);
    EXPECT_EQ (aT (2), 1.);
    EXPECT_EQ (anAdaptor->Resolution (0.5), 0.25);
    EXPECT_EQ (anAdaptor->Continuity(), GeomAbs_CN);
    EXPECT_FALSE (anAdaptor->IsClosed());
    gp_Pnt aP;
    gp_Vec aV1, aV2, aV3;
    anAdaptor->D3 (2.5, aP, aV1, aV2, aV3);
    // The z coordinate is the cube of the parameter: the second derivative 6u is 15 at 2.5 and the
    // third is 6. The parameter 2.5 lies past the curve's own end but inside the adaptor's range.
    EXPECT_EQ (aP.Z(), 2.5 * 2.5 * 2.5);
    EXPECT_EQ (aV3.Z(), 6.);
    EXPECT_EQ (anAdaptor->DN (2.5, 2).Z(), 15.);
    // An own curve has no kernel type, so asking for a specific one must raise an exception.
    EXPECT_THROW (anAdaptor->Line(), Standard_NoSuchObject);
    EXPECT_THROW (anAdaptor->BSpline(), Standard_NoSuchObject);

    // Trim and copy keep the curve object, with the new range unchecked.
    const Handle (Adaptor3d_Curve) aTrim = anAdaptor->Trim (5., 4., 1.);
    // Must hold before going on, because a failed DownCast gives a null handle that the next line
    // would dereference.
    ASSERT_TRUE (aTrim->IsKind (STANDARD_TYPE (AlgoGeom_CurveAdaptor)));
    EXPECT_EQ (Handle (AlgoGeom_CurveAdaptor)::DownCast (aTrim)->UDCurve(), aCurve);
    EXPECT_EQ (aTrim->FirstParameter(), 5.);
    EXPECT_EQ (aTrim->LastParameter(), 4.);
    const Handle (Adaptor3d_Curve) aCopy = anAdaptor->ShallowCopy();
    // The copy keeps the adaptor's range, which starts at -1, and not the curve's, which starts at
    // 0.
    EXPECT_EQ (aCopy->FirstParameter(), -1.);
    EXPECT_EQ (Handle (AlgoGeom_CurveAdaptor)::DownCast (aCopy)->UDCurve(), aCurve);

    // The one-argument form takes the curve's range.
    EXPECT_EQ (Handle (AlgoGeom_CurveAdaptor) (new AlgoGeom_CurveAdaptor (aCurve))->LastParameter(), 2.);
}

TEST (AlgoGeom_CurveAdaptorTest, OffsetCurves)
{
    // Over an own curve: the offset curve answers itself, its intervals one
    // order above from the own basis.
    const Handle (Geom_OffsetCurve) anOwnOffset = new Geom_OffsetCurve (new AlgoGeom_TestTools::PolyCurve(), 0.1, gp_Dir (0., 0., 1.));
    const Handle (AlgoGeom_CurveAdaptor) anOwn = new AlgoGeom_CurveAdaptor (boost::intrusive_ptr<Geom_Curve> (anOwnOffset.get()));
    EXPECT_TRUE (anOwn->IsUserDefined());
    EXPECT_EQ (anOwn->GetType(), GeomAbs_OtherCurve);
    // The query for C1 is put to the basis curve as C2, where that kind of curve has two
    // intervals.
    EXPECT_EQ (anOwn->NbIntervals (GeomAbs_C1), 2);
    EXPECT_EQ (anOwn->Resolution (0.5), 0.25);
    // The value must come from the offset curve itself, with no difference allowed.
    EXPECT_TRUE (anOwn->Value (0.3).IsEqual (anOwnOffset->Value (0.3), 0.));
    EXPECT_EQ (anOwn->Continuity(), anOwnOffset->Continuity());

    // An offset of an offset of an own curve counts as a kernel curve.
    const Handle (Geom_OffsetCurve) aTwice = new Geom_OffsetCurve (anOwnOffset, 0.1, gp_Dir (0., 0., 1.));
    // The kernel may merge nested offsets into one. The check is made only when the inner offset
    // is still there as the basis.
    if (aTwice->BasisCurve()->IsKind (STANDARD_TYPE (Geom_OffsetCurve))) {
        EXPECT_FALSE (Handle (AlgoGeom_CurveAdaptor) (new AlgoGeom_CurveAdaptor (boost::intrusive_ptr<Geom_Curve> (aTwice.get())))->IsUserDefined());
    }
    const Handle (Geom_OffsetCurve) aKernelOffset = new Geom_OffsetCurve (AlgoGeom_TestTools::MakeBSplineCurve(), 0.1, gp_Dir (0., 0., 1.));
    // The basis decides: an offset over a kernel B-spline is handled as a kernel curve.
    EXPECT_FALSE (Handle (AlgoGeom_CurveAdaptor) (new AlgoGeom_CurveAdaptor (boost::intrusive_ptr<Geom_Curve> (aKernelOffset.get())))->IsUserDefined());
}

TEST (AlgoGeom_CurveAdaptorTest, BadInput)
{
    // A null curve is refused with and without an explicit range, and in 2D too.
    EXPECT_THROW (AlgoGeom_CurveAdaptor (boost::intrusive_ptr<Geom_Curve>()), Standard_NullObject);
    EXPECT_THROW (AlgoGeom_CurveAdaptor (boost::intrusive_ptr<Geom_Curve>(), 0., 1.), Standard_NullObject);
    EXPECT_THROW (AlgoGeom_CurveAdaptor2d (boost::intrusive_ptr<Geom2d_Curve>()), Standard_NullObject);
    const boost::intrusive_ptr<Geom_Curve> aLine (new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.)));
    // Over a kernel curve a range with first above last is refused, in contrast to the inverted
    // range that Trim accepts on an own curve.
    EXPECT_THROW (AlgoGeom_CurveAdaptor (aLine, 2., 1.), Standard_ConstructionError);
}

TEST (AlgoGeom_CurveAdaptorTest, Curves2d)
{
    // The argument 3 shows up as the end of the parameter range, which the cases and the
    // last-parameter check below rely on.
    const Handle (Geom2d_BSplineCurve) aBSpline = AlgoGeom_TestTools::MakeBSplineCurve2d (3.);
    const struct { Handle (Geom2d_Curve) myCurve; double myFirst, myLast; const char* myName; } aCases[] = {
        { new Geom2d_Line (gp_Pnt2d (1., 2.), gp_Dir2d (0., 1.)), -5., 7., "line" },
        { new Geom2d_Circle (gp_Ax2d(), 3.), 0., 2. * M_PI, "circle" },
        { Handle (Geom2d_Curve) (aBSpline), 0., 3., "b-spline" },
        { new Geom2d_OffsetCurve (aBSpline, 0.1), 0.5, 2., "offset" },
        { new Geom2d_TrimmedCurve (aBSpline, 0.2, 1.7), 0.2, 1.7, "trimmed" },
    };
    for (const auto& c : aCases) {
        const Handle (AlgoGeom_CurveAdaptor2d) anAdaptor =
            new AlgoGeom_CurveAdaptor2d (boost::intrusive_ptr<Geom2d_Curve> (c.myCurve.get()), c.myFirst, c.myLast);
        EXPECT_FALSE (anAdaptor->IsUserDefined());
        const Geom2dAdaptor_Curve aKernel (c.myCurve, c.myFirst, c.myLast);
        // The comparison is the one used in 3D, with the 2D base adaptor, point and vector types
        // put in.
        AlgoGeom_CurveAdaptorTest_Compare<Adaptor2d_Curve2d, gp_Pnt2d, gp_Vec2d> (*anAdaptor, aKernel, c.myName);
        AlgoGeom_CurveAdaptorTest_Compare<Adaptor2d_Curve2d, gp_Pnt2d, gp_Vec2d> (*anAdaptor->ShallowCopy(), aKernel, c.myName);
    }
    const Handle (AlgoGeom_CurveAdaptor2d) aWhole = new AlgoGeom_CurveAdaptor2d (boost::intrusive_ptr<Geom2d_Curve> (aBSpline.get()));
    EXPECT_EQ (aWhole->BSpline(), aBSpline);
    EXPECT_EQ (aWhole->LastParameter(), 3.);
    // As in 3D, trimming a kernel curve gives the kernel's own adaptor.
    EXPECT_TRUE (aWhole->Trim (0., 1., 0.)->IsKind (STANDARD_TYPE (Geom2dAdaptor_Curve)));
}
