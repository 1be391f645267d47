#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_SurfaceOfRevolutionHelper.hxx>

#include <Geom_BezierCurve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>
#include <Standard_ConstructionError.hxx>

using velto::internal::AlgoGeom_SurfaceOfRevolutionHelper;

namespace {

// The largest distance from the axis over the band, by dense sampling.
double AlgoGeom_RevHelperTest_Sampled (const Geom_Surface& theS, const gp_Ax1& theAxis, double theV1, double theV2)
{
    const gp_Lin anAxis (theAxis);
    double aMax = 0.;
    for (int i = 0; i <= 20000; ++i) {
        aMax = std::max (aMax, anAxis.Distance (theS.Value (0.3, theV1 + (theV2 - theV1) * i / 20000.)));
    }
    return aMax;
}

} // namespace

TEST (AlgoGeom_SurfaceOfRevolutionHelperTest, ClosedForms)
{
    const Geom_SphericalSurface aSphere (gp_Ax3(), 5.);
    EXPECT_DOUBLE_EQ (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aSphere, -0.5, 0.3), 5.);
    EXPECT_DOUBLE_EQ (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aSphere, 0.2, 0.6), 5. * std::cos (0.2));
    EXPECT_DOUBLE_EQ (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aSphere, -0.9, -0.4), 5. * std::cos (-0.4));

    const Geom_CylindricalSurface aCylinder (gp_Ax3(), 3.);
    EXPECT_EQ (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aCylinder, -100., 100.), 3.);

    const Geom_ConicalSurface aCone (gp_Ax3(), M_PI / 6., 3.);
    EXPECT_DOUBLE_EQ (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aCone, -10., 2.), 4.);
    EXPECT_DOUBLE_EQ (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aCone, -20., -10.), 7.);

    // Tori: the closed form against sampling, for bands in every pair of
    // quarters, bands passing v = 0 and bands of a whole turn.
    const Geom_ToroidalSurface aTorus (gp_Ax3(), 10., 2.);
    EXPECT_DOUBLE_EQ (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aTorus, 0., 2. * M_PI - 1e-3), 12.);
    EXPECT_DOUBLE_EQ (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aTorus, 2., 1.), 12.);
    const double aBands[][2] = { { 0.2, 1.2 }, { 0.5, 2.5 }, { 1., 4. }, { 1., 5.5 }, { 2., 2.5 }, { 2., 4.5 },
                                 { 2., 5.5 }, { 3.5, 4.5 }, { 4., 5. }, { 5., 6. }, { 5.5, 7. }, { -1., 0.5 },
                                 { 0.5, 7. }, { 8., 9. } };
    for (const auto& aBand : aBands) {
        EXPECT_NEAR (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aTorus, aBand[0], aBand[1]),
                     AlgoGeom_RevHelperTest_Sampled (aTorus, gp_Ax1(), aBand[0], aBand[1]), 1e-6)
            << aBand[0] << " " << aBand[1];
    }
}

TEST (AlgoGeom_SurfaceOfRevolutionHelperTest, GeneralRevolution)
{
    // A meridian line parallel to the axis at distance 4.
    const Geom_SurfaceOfRevolution aStraight (AlgoGeom_TestTools::MakeSegment (gp_Pnt (4., 0., 0.), gp_Pnt (4., 0., 10.)), gp_Ax1());
    EXPECT_NEAR (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aStraight, 0.2, 0.7), 4., 1e-12);

    // A meridian bulging away from the axis inside the band: the bulge's
    // radius, not the ends'.
    TColgp_Array1OfPnt aBulge (1, 3);
    aBulge (1) = gp_Pnt (2., 0., 0.);
    aBulge (2) = gp_Pnt (6., 0., 5.);
    aBulge (3) = gp_Pnt (2., 0., 10.);
    const Geom_SurfaceOfRevolution aBulging (new Geom_BezierCurve (aBulge), gp_Ax1());
    const double aMax = AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aBulging, 0.1, 0.9);
    EXPECT_NEAR (aMax, 4., 1e-6);   // x (1/2) of the quadratic Bezier
    EXPECT_NEAR (aMax, AlgoGeom_RevHelperTest_Sampled (aBulging, gp_Ax1(), 0.1, 0.9), 1e-6);
    EXPECT_NEAR (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aBulging, 0.6, 0.9), AlgoGeom_RevHelperTest_Sampled (aBulging, gp_Ax1(), 0.6, 0.9), 1e-9);

    // A wavy meridian around a tilted axis, against sampling.
    const gp_Ax1 aTilted (gp_Pnt (-5., 1., 0.), gp_Dir (0.1, 0.2, 1.));
    const Geom_SurfaceOfRevolution aWavy (AlgoGeom_TestTools::MakeBSplineCurve(), aTilted);
    for (const auto& aBand : { std::make_pair (0., 1.), std::make_pair (0.2, 0.45), std::make_pair (0.6, 0.61) }) {
        EXPECT_NEAR (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aWavy, aBand.first, aBand.second),
                     AlgoGeom_RevHelperTest_Sampled (aWavy, aTilted, aBand.first, aBand.second), 1e-6);
    }
    EXPECT_THROW (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aWavy, 0.7, 0.2), Standard_ConstructionError);
}

TEST (AlgoGeom_SurfaceOfRevolutionHelperTest, Samples)
{
    const Geom_SurfaceOfRevolution aSurface (AlgoGeom_TestTools::MakeBSplineCurve(), gp_Ax1());
    AlgoGeom_SurfaceOfRevolutionHelper::SampleVector aSamples;
    const double aRadii[] = { 1., 3., 2., 5., 4. };
    for (int i = 0; i < 5; ++i) {
        aSamples.emplace_back (double (i), aRadii[i]);
    }
    const struct { double myV1, myV2, myRadius; } aCases[] = {
        { 0., 4., 5. },        // every sample
        { 1.5, 2.5, 3.5 },     // the sample before V1, then V2 interpolated between 2 and 5
        { 1., 2., 3. },
        { 3.5, 10., 5. },      // the walk reaches the last sample
        { -3., -1., 1. },      // before every sample
        { 2.2, 2.4, 3.2 },     // between two samples: the one before, V2 interpolated
    };
    for (const auto& c : aCases) {
        EXPECT_NEAR (AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (aSurface, aSamples, c.myV1, c.myV2), c.myRadius, 1e-12)
            << c.myV1 << " " << c.myV2;
    }
}
