/*
 * Checks the surface that continues a basis surface past its bounds, in U, in V and at the
 * corners. Depending on the basis, evaluation takes one of three ways: elementary surfaces are
 * used as they are, b-splines are continued linearly, and swept or offset surfaces go through a
 * substitute built over an extended profile or basis. The tests compare bounds, derivatives,
 * intervals and iso curves with values worked out from the basis. Later ones check that
 * transforming, reversing and copying keep the continuation consistent, and that kernel offsets
 * and projections can work on it.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_ExtendedCurve.hxx>
#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_IsoCurve.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_SurfaceAdaptor.hxx>
#include <X3DCore_X3DNode.hxx>

#include <Extrema_ExtPS.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Standard_NullObject.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Ax3.hxx>

using velto::internal::AlgoGeom_ExtendedCurve;
using velto::internal::AlgoGeom_ExtendedSurface;
using velto::internal::AlgoGeom_IsoCurve;

namespace {

// theSurface keeps a surface created in the argument list alive until the intrusive pointer has
// added its own count to the same object.
Handle (AlgoGeom_ExtendedSurface) AlgoGeom_ExtendedSurfaceTest_Make (const Handle (Geom_Surface)& theSurface, double theFactor = 11.)
{
    return new AlgoGeom_ExtendedSurface (boost::intrusive_ptr<Geom_Surface> (theSurface.get()), theFactor);
}


} // namespace

TEST (AlgoGeom_ExtendedSurfaceTest, ElementarySurfacesAreNotExtended)
{
    EXPECT_EQ (AlgoGeom_ExtendedSurface::DefaultExtFactor(), 11.);
    const Handle (Geom_Surface) aCases[] = { new Geom_Plane (gp_Ax3()), new Geom_CylindricalSurface (gp_Ax3(), 2.),
                                             new Geom_SphericalSurface (gp_Ax3(), 3.) };
    for (const Handle (Geom_Surface)& aS : aCases) {
        const Handle (AlgoGeom_ExtendedSurface) anExt = AlgoGeom_ExtendedSurfaceTest_Make (aS);
        // Index 0 stands for U and index 1 for V, the same order as the first index of
        // Extension().
        EXPECT_FALSE (anExt->IsExtensible (0));
        EXPECT_FALSE (anExt->IsExtensible (1));
        // For an elementary surface the substitute is the basis object itself, so evaluation is
        // passed straight on to it. Compare the b-spline below, which has none, and the swept
        // surfaces, which get a new one.
        EXPECT_EQ (anExt->Substitute(), anExt->BasisSurface());
        double a[4], b[4];
        anExt->Bounds (a[0], a[1], a[2], a[3]);
        aS->Bounds (b[0], b[1], b[2], b[3]);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ (a[i], b[i]);
        }
        EXPECT_TRUE (anExt->Value (0.3, 0.2).IsEqual (aS->Value (0.3, 0.2), 0.));
    }
    EXPECT_THROW (AlgoGeom_ExtendedSurface (boost::intrusive_ptr<Geom_Surface>(), 11.), Standard_NullObject);
}

TEST (AlgoGeom_ExtendedSurfaceTest, LinearContinuationOfABSpline)
{
    const Handle (Geom_BSplineSurface) aB = AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2.);
    // Trims around the basis are removed.
    const Handle (AlgoGeom_ExtendedSurface) anExt =
        AlgoGeom_ExtendedSurfaceTest_Make (new Geom_RectangularTrimmedSurface (aB, 0.2, 0.8, 0.5, 1.5));
    // An empty substitute means that the surface computes the linear continuation itself.
    EXPECT_FALSE (anExt->Substitute());
    double u1, u2, v1, v2;
    anExt->Bounds (u1, u2, v1, v2);
    // The extension is 11 times the span in either direction: U spans 1 and gives -11 and 12, V
    // spans 2 and gives -22 and 24. Had the trim been kept, U would start at 0.2 - 11 * 0.6 =
    // -6.4.
    EXPECT_DOUBLE_EQ (u1, -11.);
    EXPECT_DOUBLE_EQ (u2, 12.);
    EXPECT_DOUBLE_EQ (v1, -22.);
    EXPECT_DOUBLE_EQ (v2, 24.);

    gp_Pnt S;
    // The entries follow the kernel's argument order for D3: 0 and 1 are D1U and D1V; 2, 3 and 4
    // are D2U, D2V and D2UV; 5 and 6 are D3U and D3V; 7 is D3UUV and 8 is D3UVV.
    gp_Vec B[9];
    aB->D3 (1., 1., S, B[0], B[1], B[2], B[3], B[4], B[5], B[6], B[7], B[8]);
    gp_Pnt P;
    gp_Vec D[9];
    // In the band beyond U = 1 the surface is S(1, v) + (u - 1) * D1U(1, v), here with a step of
    // 0.5. Differentiating that in V gives the expected values below: D1V gains 0.5 * D2UV and D2V
    // gains 0.5 * D3UVV. This is why a derivative of one order outside needs the next order of the
    // basis.
    anExt->D3 (1.5, 1., P, D[0], D[1], D[2], D[3], D[4], D[5], D[6], D[7], D[8]);
    AlgoGeom_TestTools::ExpectNear (P, S.Translated (B[0] * 0.5), 1e-12, "band point");
    EXPECT_EQ (D[2].Magnitude(), 0.);   // D2U
    AlgoGeom_TestTools::ExpectNear (D[3], B[3] + B[8] * 0.5, 1e-12, "band D2V");
    AlgoGeom_TestTools::ExpectNear (D[1], B[1] + B[4] * 0.5, 1e-12, "band D1V");

    // Within 1e-7 of a bound, inside, counts as the continuation.
    AlgoGeom_TestTools::ExpectNear (anExt->Value (1. - 5e-8, 1.), S.Translated (B[0] * -5e-8), 1e-14, "near the bound");

    // The corner beyond (1, 2).
    aB->D3 (1., 2., S, B[0], B[1], B[2], B[3], B[4], B[5], B[6], B[7], B[8]);
    anExt->D3 (1.5, 2.5, P, D[0], D[1], D[2], D[3], D[4], D[5], D[6], D[7], D[8]);
    // At a corner both steps apply, which adds a mixed term: with 0.5 in U and 0.5 in V, D2UV is
    // weighted by 0.25. Without that term the corner patch would not meet the two neighbouring
    // bands.
    AlgoGeom_TestTools::ExpectNear (P, S.Translated (B[0] * 0.5 + B[1] * 0.5 + B[4] * 0.25), 1e-12, "corner point");
    AlgoGeom_TestTools::ExpectNear (D[0], B[0] + B[4] * 0.5, 1e-12, "corner D1U");
    AlgoGeom_TestTools::ExpectNear (D[1], B[1] + B[4] * 0.5, 1e-12, "corner D1V");
    AlgoGeom_TestTools::ExpectNear (D[4], B[4], 1e-12, "corner D2UV");
    // Magnitudes cannot be negative, so a zero sum means that both second derivatives vanish.
    EXPECT_EQ (D[2].Magnitude() + D[3].Magnitude(), 0.);
    gp_Vec aOrder4[9];
    EXPECT_TRUE (anExt->DN (1.5, 2.5, 4, P, aOrder4));
    // Inside, the order 4 request is refused, as it is for the extended curve; callers have to
    // look at the returned bool before using the results.
    EXPECT_FALSE (anExt->DN (0.5, 1., 4, P, aOrder4));

    // Inside, exactly the basis; inside, in bands and at corners, the
    // derivatives against finite differences and the one-order DN.
    anExt->D3 (0.4, 1.3, P, D[0], D[1], D[2], D[3], D[4], D[5], D[6], D[7], D[8]);
    aB->D3 (0.4, 1.3, S, B[0], B[1], B[2], B[3], B[4], B[5], B[6], B[7], B[8]);
    EXPECT_TRUE (P.IsEqual (S, 0.));
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ ((D[k] - B[k]).Magnitude(), 0.);
    }
    // One point lies inside, four in the bands on the four sides, and four in the four corners, so
    // each branch of the evaluation is visited.
    const double aPoints[][2] = { { 0.4, 1.3 }, { 1.5, 1. }, { -2., 0.7 }, { 0.3, 3.1 }, { 0.6, -4. },
                                  { 1.5, 2.5 }, { -1., -1. }, { 3., -0.5 }, { -0.5, 2.5 } };
    for (const auto& aUV : aPoints) {
        AlgoGeom_TestTools::CheckSurfaceDerivatives (*anExt, aUV[0], aUV[1], 2e-4);
    }
    // The tolerance is applied to U and V separately: exceeding both bounds by 5e-10 is still
    // inside, while 2e-9 in a single direction is enough to be outside.
    EXPECT_TRUE (anExt->IsInsideBasisDomain (gp_Pnt2d (1. + 5e-10, 2. + 5e-10)));
    EXPECT_FALSE (anExt->IsInsideBasisDomain (gp_Pnt2d (1. + 2e-9, 1.)));
    EXPECT_FALSE (anExt->IsInsideBasisDomain (gp_Pnt2d (0.5, -2e-9)));
}

TEST (AlgoGeom_ExtendedSurfaceTest, IntervalsAndContinuity)
{
    const Handle (AlgoGeom_ExtendedSurface) anExt =
        AlgoGeom_ExtendedSurfaceTest_Make (AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2., 3, 2));
    // The linear continuation matches value and first derivative at the bounds, and no more is
    // promised for the whole surface.
    EXPECT_EQ (anExt->UContinuity(), GeomAbs_C1);
    EXPECT_EQ (anExt->Continuity(), GeomAbs_C1);
    // The basis has U knots at thirds. Its three spans and the two continuations make five
    // intervals for C3 and CN, while up to C1 nothing splits the range.
    const struct { GeomAbs_Shape myShape; std::vector<double> myU; } aCases[] = {
        { GeomAbs_C0, { -11., 12. } },
        { GeomAbs_G1, { -11., 12. } },
        { GeomAbs_C1, { -11., 12. } },
        { GeomAbs_C3, { -11., 0., 1. / 3., 2. / 3., 1., 12. } },
        { GeomAbs_CN, { -11., 0., 1. / 3., 2. / 3., 1., 12. } },
    };
    for (const auto& c : aCases) {
        const int aNb = anExt->NbUIntervals (c.myShape);
        // Stops the test on a mismatch, because the loop below reads myU up to index aNb.
        ASSERT_EQ (size_t (aNb + 1), c.myU.size()) << c.myShape;
        TColStd_Array1OfReal aT (0, aNb);
        anExt->UIntervals (aT, c.myShape);
        for (int i = 0; i <= aNb; ++i) {
            EXPECT_NEAR (aT (i), c.myU[i], 1e-15) << c.myShape << " " << i;
        }
    }
    // Two basis spans in V and two continuations.
    EXPECT_EQ (anExt->NbVIntervals (GeomAbs_C3), 4);
    const velto::internal::AlgoGeom_SurfaceAdaptor aBasis (anExt->BasisSurface());
    // The resolution is taken over from the basis and does not depend on the extension.
    EXPECT_EQ (anExt->UResolution (0.1), aBasis.UResolution (0.1));
    EXPECT_EQ (anExt->VResolution (0.1), aBasis.VResolution (0.1));

    // A pole along v = 0: no extension at that end only, though the count of
    // intervals still has the (empty) extra one.
    Handle (Geom_BSplineSurface) aPole = AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2.);
    // Moves the first row of poles in V to a single point, which collapses the edge at V = 0. The
    // U derivative vanishes along it.
    for (int i = 1; i <= aPole->NbUPoles(); ++i) {
        aPole->SetPole (i, 1, gp_Pnt (2., 1., 0.));
    }
    const Handle (AlgoGeom_ExtendedSurface) aPoleExt = AlgoGeom_ExtendedSurfaceTest_Make (aPole);
    EXPECT_EQ (aPoleExt->Extension()[1][0], 0.);
    // The other V end keeps 11 * 2 = 22, and U is not affected by the collapsed edge.
    EXPECT_DOUBLE_EQ (aPoleExt->Extension()[1][1], 22.);
    EXPECT_DOUBLE_EQ (aPoleExt->Extension()[0][0], 11.);
    EXPECT_EQ (aPoleExt->NbVIntervals (GeomAbs_C2), 3);
    TColStd_Array1OfReal aV (1, 4);
    aPoleExt->VIntervals (aV, GeomAbs_C2);
    // The first interval runs from 0 to 0. Code that walks the intervals has to cope with this
    // zero length, since the count of 3 includes it.
    EXPECT_EQ (aV (1), 0.);
    EXPECT_EQ (aV (2), 0.);
    EXPECT_EQ (aV (3), 2.);
    EXPECT_EQ (aV (4), 24.);
}

TEST (AlgoGeom_ExtendedSurfaceTest, SweptSurfacesThroughAnExtendedProfile)
{
    const Handle (Geom_BSplineCurve) aProfile = AlgoGeom_TestTools::MakeBSplineCurve (0., 2.);
    const Handle (AlgoGeom_ExtendedSurface) anExtrusion =
        AlgoGeom_ExtendedSurfaceTest_Make (new Geom_SurfaceOfLinearExtrusion (aProfile, gp_Dir (0., 0., 1.)));
    double u1, u2, v1, v2;
    anExtrusion->Bounds (u1, u2, v1, v2);
    // The profile spans 2, so factor times span would be 22, but the reported range adds 11: from
    // 0 - 11 to 2 + 11 = 13. The substitute checked below does extend by 22, to -22 and 24, so the
    // reported range lies within what it can evaluate.
    EXPECT_EQ (u1, -11.);   // the factor itself, not a length
    EXPECT_EQ (u2, 13.);
    EXPECT_LE (v1, -1e100);
    ASSERT_TRUE (anExtrusion->Substitute());
    double s1, s2, t1, t2;
    anExtrusion->Substitute()->Bounds (s1, s2, t1, t2);
    EXPECT_EQ (s1, -22.);
    EXPECT_EQ (s2, 24.);
    // An independently extended profile gives the reference: a point of the extrusion at V = 2 is
    // the profile point moved by 2 along Z.
    const AlgoGeom_ExtendedCurve anExtProfile (boost::intrusive_ptr<Geom_Curve> (aProfile.get()), 11.);
    AlgoGeom_TestTools::ExpectNear (anExtrusion->Value (-5., 2.), anExtProfile.Value (-5.).Translated (gp_Vec (0., 0., 2.)), 1e-12, "extrusion");
    AlgoGeom_TestTools::CheckSurfaceDerivatives (*anExtrusion, -5., 2., 1e-4);

    // A revolution whose meridian heads past the axis at its end: the V
    // extension stops at the closest approach (the tangent is skew to the
    // axis); at the other end it keeps the factor times the span.
    const Handle (AlgoGeom_ExtendedSurface) aRevolution = AlgoGeom_ExtendedSurfaceTest_Make (new Geom_SurfaceOfRevolution (
        AlgoGeom_TestTools::MakeSegment (gp_Pnt (1., -1., 0.), gp_Pnt (1., -0.5, 1.)), gp_Ax1 (gp_Pnt(), gp_Dir (0., 0., 1.))));
    // From the end (1, -0.5, 1) the tangent (0, 0.5, 1) comes closest to the Z axis at (1, 0, 2).
    // The distance between the two points is sqrt(0.25 + 1), the expected extension.
    EXPECT_NEAR (aRevolution->Extension()[1][1], std::sqrt (1.25), 1e-9);
    EXPECT_DOUBLE_EQ (aRevolution->Extension()[1][0], 11.);
    EXPECT_EQ (aRevolution->Extension()[0][0], 0.);   // U is periodic
    ASSERT_TRUE (aRevolution->Substitute());
    EXPECT_TRUE (aRevolution->Substitute()->IsKind (STANDARD_TYPE (Geom_SurfaceOfRevolution)));
    // U = 0 means no rotation, so this is the meridian itself, half a parameter past its end: (1,
    // -0.5 + 0.25, 1 + 0.5).
    AlgoGeom_TestTools::ExpectNear (aRevolution->Value (0., 1.5), gp_Pnt (1., -0.25, 1.5), 1e-12, "meridian continued");
    AlgoGeom_TestTools::CheckSurfaceDerivatives (*aRevolution, 0.7, 1.5, 1e-4);

    // An offset of an extrusion evaluates as an offset of the extended extrusion.
    const Handle (AlgoGeom_ExtendedSurface) anOffset = AlgoGeom_ExtendedSurfaceTest_Make (
        new Geom_OffsetSurface (new Geom_SurfaceOfLinearExtrusion (aProfile, gp_Dir (0., 0., 1.)), 0.5));
    ASSERT_TRUE (anOffset->Substitute());
    // The substitute comes as an intrusive pointer, while DownCast needs a Handle, so its raw
    // pointer is wrapped first. Both share the count inside the object.
    const Handle (Geom_OffsetSurface) aSubstitute = Handle (Geom_OffsetSurface)::DownCast (Handle (Geom_Surface) (anOffset->Substitute().get()));
    ASSERT_FALSE (aSubstitute.IsNull());
    // The extension happens below the offset: its basis is an extended surface, and the kernel's
    // offset is computed over that.
    EXPECT_TRUE (aSubstitute->BasisSurface()->IsKind (STANDARD_TYPE (AlgoGeom_ExtendedSurface)));
    // U = -3 lies before the start of the profile, on the continued part.
    AlgoGeom_TestTools::CheckSurfaceDerivatives (*anOffset, -3., 1., 1e-4);
}

TEST (AlgoGeom_ExtendedSurfaceTest, IsoCurves)
{
    const Handle (AlgoGeom_ExtendedSurface) anExt = AlgoGeom_ExtendedSurfaceTest_Make (AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2.));
    // An iso line at a U inside the basis can be the basis iso curve, extended. At U = -1 or V =
    // 2.5 the basis has no such line, so an iso curve that evaluates the surface takes its place.
    const Handle (Geom_Curve) anInside = anExt->UIso (0.4);
    ASSERT_TRUE (anInside->IsKind (STANDARD_TYPE (AlgoGeom_ExtendedCurve)));
    const Handle (Geom_Curve) anOutside = anExt->UIso (-1.);
    ASSERT_TRUE (anOutside->IsKind (STANDARD_TYPE (AlgoGeom_IsoCurve)));
    const Handle (Geom_Curve) aVIso = anExt->VIso (2.5);
    ASSERT_TRUE (aVIso->IsKind (STANDARD_TYPE (AlgoGeom_IsoCurve)));
    // As V parameters, -3 and 4 lie beyond the basis range [0, 2] and the other two within it.
    // Halved to -1.5, 0.25, 0.95 and 2 they do the same for U on [0, 1], so the V iso also passes
    // through corners.
    for (double t : { -3., 0.5, 1.9, 4. }) {
        AlgoGeom_TestTools::ExpectNear (anInside->Value (t), anExt->Value (0.4, t), 1e-12, "U iso inside");
        AlgoGeom_TestTools::ExpectNear (anOutside->Value (t), anExt->Value (-1., t), 1e-12, "U iso outside");
        AlgoGeom_TestTools::ExpectNear (aVIso->Value (t / 2.), anExt->Value (t / 2., 2.5), 1e-12, "V iso outside");
    }
}

TEST (AlgoGeom_ExtendedSurfaceTest, ChangesFollowTheSubstitute)
{
    const Handle (AlgoGeom_ExtendedSurface) aRevolution = AlgoGeom_ExtendedSurfaceTest_Make (new Geom_SurfaceOfRevolution (
        AlgoGeom_TestTools::MakeBSplineCurve (0., 1.), gp_Ax1 (gp_Pnt (-10., 0., 0.), gp_Dir (0., 0., 1.))));
    const gp_Pnt aBefore = aRevolution->Value (0.3, 1.5);   // on the continuation of the meridian
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (1., 2., 3.));
    // A revolution is evaluated through its substitute, so the transformation must reach that as
    // well as the basis; otherwise the continued meridian would stay where it was.
    aRevolution->Transform (aMove);
    AlgoGeom_TestTools::ExpectNear (aRevolution->Value (0.3, 1.5), aBefore.Transformed (aMove), 1e-9, "transformed");

    // Has to be read before VReverse, which changes the parametrisation in place.
    const gp_Pnt aMoved = aRevolution->Value (0.3, 1.5);
    aRevolution->VReverse();
    const double aReversed = aRevolution->VReversedParameter (1.5);
    // On the meridian range [0, 1] reversal maps v to 1 - v, so 1.5 past the end becomes -0.5
    // before the start. The same point is now reached on the opposite continuation.
    EXPECT_DOUBLE_EQ (aReversed, -0.5);
    AlgoGeom_TestTools::ExpectNear (aRevolution->Value (0.3, aReversed), aMoved, 1e-9, "reversed");

    // Copy: an independent basis, the same factor.
    const Handle (AlgoGeom_ExtendedSurface) aCopy = Handle (AlgoGeom_ExtendedSurface)::DownCast (aRevolution->Copy());
    ASSERT_FALSE (aCopy.IsNull());
    EXPECT_NE (aCopy->BasisSurface(), aRevolution->BasisSurface());
    EXPECT_EQ (aCopy->Factor(), 11.);
    AlgoGeom_TestTools::ExpectNear (aCopy->Value (0.3, aReversed), aMoved, 1e-9, "copy");

    // An offset over an extended surface reports no extension of its own.
    const velto::internal::AlgoGeom_OffsetSurface anOffset (boost::intrusive_ptr<Geom_Surface> (aCopy.get()), 0.1);
    // Filled with ones so that the zero expected below has to come from the call.
    std::array<std::array<double, 2>, 2> anExtension { { { 1., 1. }, { 1., 1. } } };
    anOffset.DomainExtension (anExtension);
    EXPECT_EQ (anExtension[1][1], 0.);
}

// A kernel offset over an extended surface follows the continuation.
TEST (AlgoGeom_ExtendedSurfaceTest, KernelOffsetOfAnExtendedSurface)
{
    const Handle (AlgoGeom_ExtendedSurface) anExt = AlgoGeom_ExtendedSurfaceTest_Make (AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2.));
    // The kernel's offset surface needs a basis that is at least C1, which the linear continuation
    // preserves at the joins.
    const boost::intrusive_ptr<Geom_OffsetSurface> anOffset = velto::internal::make_intrusive<Geom_OffsetSurface> (anExt, 0.5);
    // The points lie inside the basis, in the band beyond U = 1, and in the corner before U = 0
    // and beyond V = 2.
    for (const auto& aUV : { std::make_pair (0.4, 1.), std::make_pair (1.5, 1.), std::make_pair (-1., 2.5) }) {
        gp_Pnt aP;
        gp_Vec aDU, aDV;
        anExt->D1 (aUV.first, aUV.second, aP, aDU, aDV);
        // The reference is the surface point moved by 0.5 along the unit normal, D1U x D1V
        // normalised.
        AlgoGeom_TestTools::ExpectNear (anOffset->Value (aUV.first, aUV.second), aP.Translated (aDU.Crossed (aDV).Normalized() * 0.5), 1e-9,
                                        "offset point");
    }
}

TEST (AlgoGeom_ExtendedSurfaceTest, PointProjectionThroughTheAdaptor)
{
    const Handle (AlgoGeom_ExtendedSurface) anExt = AlgoGeom_ExtendedSurfaceTest_Make (AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2.));
    const velto::internal::AlgoGeom_SurfaceAdaptor anAdaptor (boost::intrusive_ptr<Geom_Surface> (anExt.get()));
    gp_Pnt P;
    gp_Vec aDU, aDV;
    anExt->D1 (1.4, 0.8, P, aDU, aDV);
    // The target lies 0.3 along the normal above (1.4, 0.8), a point on the continuation beyond U
    // = 1, so the expected foot and distance are known in advance.
    const gp_Pnt aTarget = P.Translated (aDU.Crossed (aDV).Normalized() * 0.3);
    // The search box of -1 to 2 in U and -1 to 3 in V reaches beyond the basis on the four sides
    // and contains the expected foot.
    const Extrema_ExtPS anExtrema (aTarget, anAdaptor, -1., 2., -1., 3., 1e-9, 1e-9);
    ASSERT_TRUE (anExtrema.IsDone());
    // Needed before the search below, which starts from extremum 1 without checking that it
    // exists.
    ASSERT_GT (anExtrema.NbExt(), 0);
    int aBest = 1;
    // Extrema come in no order of distance, so the nearest is picked by squared distance, which
    // ranks them the same as the distance itself.
    for (int i = 2; i <= anExtrema.NbExt(); ++i) {
        if (anExtrema.SquareDistance (i) < anExtrema.SquareDistance (aBest)) {
            aBest = i;
        }
    }
    double u, v;
    anExtrema.Point (aBest).Parameter (u, v);
    EXPECT_NEAR (u, 1.4, 1e-6);
    EXPECT_NEAR (v, 0.8, 1e-6);
    EXPECT_NEAR (std::sqrt (anExtrema.SquareDistance (aBest)), 0.3, 1e-7);
}
