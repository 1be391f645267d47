/*
 * Checks offset surfaces along two paths: AlgoGeom_OffsetSurface as a surface of its own, and the
 * static AlgoGeom_OffsetSurfaceHelper::DN applied to a kernel Geom_OffsetSurface. Expected values
 * are worked out by hand on a plane and at the pole of a sphere, and elsewhere come from the
 * kernel's view of the same offset. Points where the first derivatives give no normal are treated
 * apart, since there the helper must either find one from higher derivatives or throw.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_IsoCurve.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_OffsetSurfaceHelper.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_UndefinedValue.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <gp_Ax3.hxx>

using velto::internal::AlgoGeom_OffsetSurface;
using velto::internal::AlgoGeom_OffsetSurfaceHelper;

TEST (AlgoGeom_OffsetSurfaceTest, OffsetOfAPlane)
{
    // The plane lies at z = 1 with its normal along +Z, so an offset of 2 puts the point for (3,
    // 4) at (3, 4, 3).
    const boost::intrusive_ptr<Geom_Surface> aPlane (new Geom_Plane (gp_Ax3 (gp_Pnt (0., 0., 1.), gp_Dir (0., 0., 1.))));
    const Handle (AlgoGeom_OffsetSurface) anOffset = new AlgoGeom_OffsetSurface (aPlane, 2.);
    EXPECT_EQ (anOffset->Offset(), 2.);
    gp_Pnt aP;
    gp_Vec aD[9];
    EXPECT_TRUE (anOffset->DN (3., 4., 0, aP, aD));
    EXPECT_TRUE (aP.IsEqual (gp_Pnt (3., 4., 3.), 1e-15));
    aP.SetCoord (9., 9., 9.);
    // Order 4 is refused with false and the point keeps its 9, so a caller must look at the result
    // before using the output. AlgoGeom_IsoCurve::DN differs here: it returns true for that order.
    EXPECT_FALSE (anOffset->DN (3., 4., 4, aP, aD));
    EXPECT_EQ (aP.X(), 9.);
    EXPECT_EQ (anOffset->BasisSurface(), aPlane);
    std::array<std::array<double, 2>, 2> anExt { { { 5., 5. }, { 5., 5. } } };
    anOffset->DomainExtension (anExt);
    EXPECT_EQ (anExt[0][0] + anExt[0][1] + anExt[1][0] + anExt[1][1], 0.);
    EXPECT_TRUE (anOffset->UIso (1.)->IsKind (STANDARD_TYPE (velto::internal::AlgoGeom_IsoCurve)));

    anOffset->Transform (gp_Trsf());
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (0., 0., 10.));
    anOffset->Transform (aMove);
    // The height adds up as 1 for the plane, 2 for the offset and 10 for the move; the identity
    // before it adds nothing.
    EXPECT_NEAR (anOffset->Value (0., 0.).Z(), 13., 1e-12);
}

TEST (AlgoGeom_OffsetSurfaceTest, DerivativesIntervalsAndCopy)
{
    const boost::intrusive_ptr<Geom_Surface> aBSpline (AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2., 2, 2).get());
    const Handle (AlgoGeom_OffsetSurface) anOffset = new AlgoGeom_OffsetSurface (aBSpline, 0.3);
    for (const auto& aUV : { std::make_pair (0.3, 0.4), std::make_pair (0.8, 1.7) }) {
        AlgoGeom_TestTools::CheckSurfaceDerivatives (*anOffset, aUV.first, aUV.second, 1e-4);
    }
    const GeomAdaptor_Surface aKernel (new Geom_OffsetSurface (opencascade::handle<Geom_Surface> (aBSpline.get()), 0.3));
    EXPECT_EQ (anOffset->NbUIntervals (GeomAbs_C1), aKernel.NbUIntervals (GeomAbs_C1));
    EXPECT_EQ (anOffset->UContinuity(), aKernel.UContinuity());
    EXPECT_EQ (anOffset->VResolution (0.1), aKernel.VResolution (0.1));
    std::array<std::array<double, 2>, 2> anExt { { { 5., 5. }, { 5., 5. } } };
    anOffset->DomainExtension (anExt);
    EXPECT_EQ (anExt[1][1], 0.);

    const Handle (AlgoGeom_OffsetSurface) aCopy = Handle (AlgoGeom_OffsetSurface)::DownCast (anOffset->Copy());
    ASSERT_FALSE (aCopy.IsNull());
    // The copy shares the basis surface but holds its own kernel offset surface, unlike a copied
    // iso curve, which gets its own surface.
    EXPECT_EQ (aCopy->BasisSurface(), anOffset->BasisSurface());
    EXPECT_NE (aCopy->OffsetSurface(), anOffset->OffsetSurface());
    EXPECT_EQ (aCopy->Offset(), 0.3);
    EXPECT_TRUE (aCopy->Value (0.2, 0.2).IsEqual (anOffset->Value (0.2, 0.2), 1e-15));

    // An own basis keeps reporting its extension.
    const Handle (AlgoGeom_OffsetSurface) anOwn =
        new AlgoGeom_OffsetSurface (boost::intrusive_ptr<Geom_Surface> (new AlgoGeom_TestTools::PolySurface()), 0.1);
    anOwn->DomainExtension (anExt);
    EXPECT_EQ (anExt[0][1], 2.);
    EXPECT_EQ (anExt[1][1], 4.);
    AlgoGeom_TestTools::CheckSurfaceDerivatives (*anOwn, 0.5, 1., 1e-4);
}

TEST (AlgoGeom_OffsetSurfaceTest, HelperDNAtRegularAndSingularPoints)
{
    const double R = 2., d = 0.5;
    const Handle (Geom_OffsetSurface) aSphere = new Geom_OffsetSurface (new Geom_SphericalSurface (gp_Ax3(), R), d);
    // Regular point: the kernel's own derivatives.
    for (const auto& aNuv : { std::make_pair (1, 0), std::make_pair (0, 1), std::make_pair (1, 1), std::make_pair (2, 1) }) {
        AlgoGeom_TestTools::ExpectNear (AlgoGeom_OffsetSurfaceHelper::DN (*aSphere, 0.4, 0.3, aNuv.first, aNuv.second),
                                        aSphere->DN (0.4, 0.3, aNuv.first, aNuv.second), 1e-9, "regular");
    }
    // At the pole D1U vanishes; the normal comes from higher derivatives and
    // the offset sphere's meridian derivative is (R + d) (-cos u, -sin u, 0).
    const double u = 0.7;
    // With R + d = 2.5 and u = 0.7 the expected vector is about (-1.912, -1.611, 0).
    AlgoGeom_TestTools::ExpectNear (AlgoGeom_OffsetSurfaceHelper::DN (*aSphere, u, M_PI / 2., 0, 1),
                                    gp_Vec (-std::cos (u), -std::sin (u), 0.) * (R + d), 1e-9, "pole");

    // A flat ribbon S(u, v) = (u + v, 0, 0) has no normal at any order.
    TColgp_Array2OfPnt aPoles (1, 2, 1, 2);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            // The four poles have x = 0, 1, 1, 2, which makes x = u + v. Both first derivatives
            // are then (1, 0, 0), and their cross product is zero everywhere.
            aPoles.SetValue (i, j, gp_Pnt (i + j - 2., 0., 0.));
        }
    }
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    TColStd_Array1OfInteger aMults (1, 2);
    aMults.Init (2);
    const Handle (Geom_Surface) aRibbon = new Geom_BSplineSurface (aPoles, aKnots, aKnots, aMults, aMults, 1, 1);
    // The last argument skips the kernel's continuity check of the basis surface.
    const Handle (Geom_OffsetSurface) aBad = new Geom_OffsetSurface (aRibbon, 1., Standard_True);
    // A try block is used instead of EXPECT_THROW because the message text is checked as well.
    // Returning normally must fail too, hence the ADD_FAILURE after the call.
    try {
        AlgoGeom_OffsetSurfaceHelper::DN (*aBad, 0.5, 0.5, 1, 0);
        ADD_FAILURE() << "no exception";
    } catch (const Geom_UndefinedValue& e) {
        EXPECT_STREQ (e.GetMessageString(), "DN(): Unable to calculate normal");
    }
}
