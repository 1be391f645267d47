/*
 * Feeds the recognition with B-spline versions of known surfaces at random positions, and with
 * patches made from a point function, then compares what it finds with the source. As with curves,
 * Perform precedes the getters, and the status tells a surface (3), a point (1) and no result (0)
 * apart. The random positions keep the axes away from the coordinate directions, so an answer
 * cannot be right merely because the shape was aligned.
 */
#include <AlgoRecognition_Surface.hxx>

#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using velto::internal::AlgoRecognition_Surface;

namespace {

// The first pair is the U range, the second the V range.
typedef AlgoRecognition_Surface::Bounds Bounds;

boost::intrusive_ptr<Geom_Surface> AsBSpline (const opencascade::handle<Geom_Surface>& theSurface, const Bounds& theB)
{
    return GeomConvert::SurfaceToBSplineSurface (
               new Geom_RectangularTrimmedSurface (theSurface, theB[0][0], theB[0][1], theB[1][0], theB[1][1]))
        .get();
}

gp_Ax3 RandomPosition (std::mt19937& theRandom)
{
    // The normal is dominated by z and the second vector by x, which keeps the cross product from
    // vanishing.
    std::uniform_real_distribution<double> aD (-1., 1.);
    const gp_Vec aN (aD (theRandom), aD (theRandom), aD (theRandom) + 2.);
    const gp_Vec aX (aD (theRandom) + 2., aD (theRandom), aD (theRandom));
    return gp_Ax3 (gp_Pnt (10. * aD (theRandom), 10. * aD (theRandom), 10. * aD (theRandom)), gp_Dir (aN),
                   gp_Dir (aN.Crossed (aX)));
}

//! A B-spline patch over [0, 1]² from a point function.
template <typename Function>
boost::intrusive_ptr<Geom_Surface> Patch (const Function& theF)
{
    // The function supplies poles, not points of the surface. The patch meets it at the four
    // corners and follows it exactly where it is linear in u and v; elsewhere it only comes near.
    // Pole (2, 3) is taken at u = 1/3, v = 2/3.
    TColgp_Array2OfPnt aPoles (1, 4, 1, 4);
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 4; ++j) {
            aPoles (i, j) = theF ((i - 1) / 3., (j - 1) / 3.);
        }
    }
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = 0.;
    aKnots (2) = 1.;
    TColStd_Array1OfInteger aMults (1, 2);
    // Two knots of multiplicity 4 at degree 3 give 8 - 3 - 1 = 4 poles in each direction, a single
    // cubic piece.
    aMults (1) = aMults (2) = 4;
    return new Geom_BSplineSurface (aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
}

} // namespace

TEST (AlgoRecognition_SurfaceTest, ElementaryPointAndPlane)
{
    const boost::intrusive_ptr<Geom_Surface> aTrim =
        new Geom_RectangularTrimmedSurface (new Geom_CylindricalSurface (gp_Ax3(), 2.), 0., 1., 0., 1.);
    AlgoRecognition_Surface anElementary (aTrim);
    ASSERT_TRUE (anElementary.Perform());
    EXPECT_EQ (anElementary.Status(), 3);
    // An elementary surface is handed back as the same object with its trimming, so the deviation
    // is exactly 0.
    EXPECT_EQ (anElementary.Result(), aTrim);
    EXPECT_EQ (anElementary.MaxDeviation(), 0.);

    // The patch measures 0.01 by 0.01 and is still taken as a point at the default tolerance.
    AlgoRecognition_Surface aPoint (Patch ([] (double u, double v) { return gp_Pnt (1 + 0.01 * u, 2, 3 + 0.01 * v); }));
    ASSERT_TRUE (aPoint.Perform());
    EXPECT_EQ (aPoint.Status(), 1);
    // The point is the corner u = v = 0. The middle, (1.005, 2, 3.005), would fail at 1e-12.
    EXPECT_LT (aPoint.ResultPoint().Distance (gp_Pnt (1, 2, 3)), 1e-12);
    EXPECT_FALSE (aPoint.ResultCurve());

    // Curved parameter lines in the plane z = 1 + x/3 + y/2.
    AlgoRecognition_Surface aPlanar (Patch ([] (double u, double v) {
        // The poles are unevenly spaced but lie in one plane. A surface point is a weighted mean
        // of poles, so the patch is planar in spite of its curved parameter lines.
        const double x = 3 * u + u * u, y = 2 * v + u * v;
        return gp_Pnt (x, y, 1 + x / 3 + y / 2);
    }));
    ASSERT_TRUE (aPlanar.Perform());
    ASSERT_EQ (aPlanar.Status(), 3);
    const Geom_Plane* aPlane = dynamic_cast<const Geom_Plane*> (aPlanar.Result().get());
    ASSERT_TRUE (aPlane);
    EXPECT_LT (aPlane->Location().Distance (gp_Pnt (0, 0, 1)), 1e-12);
    // The plane z = 1 + x/3 + y/2 can be written 2x + 3y - 6z + 6 = 0, hence the normal (2, 3,
    // -6), in either sense. Its location is the corner at u = v = 0.
    EXPECT_TRUE (aPlane->Axis().Direction().IsParallel (gp_Dir (2, 3, -6), 1e-9));

    AlgoRecognition_Surface aNothing (boost::intrusive_ptr<Geom_Surface>(), Bounds {});
    EXPECT_FALSE (aNothing.Perform());
}

TEST (AlgoRecognition_SurfaceTest, QuadricsAndTori)
{
    std::mt19937 aRandom (7);
    for (int i = 0; i < 10; ++i) {
        const gp_Ax3 aPos = RandomPosition (aRandom);
        {
            // The latitudes from -1.2 to 1 stay clear of the sphere's poles at ±π/2, where a
            // parameter line shrinks to a point.
            const Bounds aB { { { 0.2, 2.5 }, { -1.2, 1. } } };
            AlgoRecognition_Surface aRecognition (AsBSpline (new Geom_SphericalSurface (aPos, 3.), aB));
            ASSERT_TRUE (aRecognition.Perform()) << "sphere " << i;
            const Geom_SphericalSurface* aSphere = dynamic_cast<const Geom_SphericalSurface*> (aRecognition.Result().get());
            ASSERT_TRUE (aSphere) << "sphere " << i;
            EXPECT_NEAR (aSphere->Radius(), 3., 1e-5);
            EXPECT_LT (aSphere->Location().Distance (aPos.Location()), 1e-5);
            // A sphere has no axis of its own, so the result uses the global Z direction whatever
            // the position of the source.
            EXPECT_TRUE (aSphere->Position().Direction().IsEqual (gp::DZ(), 0.));
        }
        {
            const Bounds aB { { { 0.5, 3. }, { -2., 3. } } };
            AlgoRecognition_Surface aRecognition (AsBSpline (new Geom_CylindricalSurface (aPos, 1.5), aB));
            ASSERT_TRUE (aRecognition.Perform()) << "cylinder " << i;
            const Geom_CylindricalSurface* aCylinder = dynamic_cast<const Geom_CylindricalSurface*> (aRecognition.Result().get());
            ASSERT_TRUE (aCylinder) << "cylinder " << i;
            EXPECT_NEAR (aCylinder->Radius(), 1.5, 1e-5);
            EXPECT_TRUE (aCylinder->Axis().IsParallel (aPos.Axis(), 1e-6));
            // The location may be any point along the axis, so its distance from the axis line is
            // measured and not its distance from the original location.
            EXPECT_LT (gp_Lin (aPos.Axis()).Distance (aCylinder->Location()), 1e-5);
        }
        {
            const Bounds aB { { { 0.5, 3. }, { 1., 4. } } };
            AlgoRecognition_Surface aRecognition (AsBSpline (new Geom_ConicalSurface (aPos, 0.4, 1.), aB));
            ASSERT_TRUE (aRecognition.Perform()) << "cone " << i;
            const Geom_ConicalSurface* aCone = dynamic_cast<const Geom_ConicalSurface*> (aRecognition.Result().get());
            ASSERT_TRUE (aCone) << "cone " << i;
            // The sign of the angle depends on which way the axis points, and both ways are
            // accepted.
            EXPECT_NEAR (std::abs (aCone->SemiAngle()), 0.4, 1e-5);
            EXPECT_TRUE (aCone->Axis().IsParallel (aPos.Axis(), 1e-6));
            // At the location the radius is 1. It shrinks to 0 after 1 / tan(0.4), about 2.365,
            // against the axis, and that is where the apex lies.
            EXPECT_LT (aCone->Apex().Distance (gp_Pnt (aPos.Location().XYZ() - aPos.Direction().XYZ() / std::tan (0.4))), 1e-4);
        }
        {
            const Bounds aB { { { 0.3, 3.5 }, { 0.5, 4. } } };
            const opencascade::handle<Geom_Surface> aTorus = new Geom_ToroidalSurface (aPos, 5., 1.);
            for (bool anExchanged : { false, true }) {
                // Built anew in each pass, because exchanging the directions changes the surface
                // in place.
                boost::intrusive_ptr<Geom_Surface> aBSpline = AsBSpline (aTorus, aB);
                Bounds aBounds = aB;
                if (anExchanged) {
                    static_cast<Geom_BSplineSurface*> (aBSpline.get())->ExchangeUV();
                    // The bounds must follow the exchange. U covers 0.3 to 3.5 and V 0.5 to 4, so
                    // the old order would describe a different area. The torus must be found
                    // whichever direction runs round the tube.
                    std::swap (aBounds[0], aBounds[1]);
                }
                AlgoRecognition_Surface aRecognition (aBSpline, aBounds);
                ASSERT_TRUE (aRecognition.Perform()) << "torus " << i << anExchanged;
                const Geom_ToroidalSurface* aFound = dynamic_cast<const Geom_ToroidalSurface*> (aRecognition.Result().get());
                ASSERT_TRUE (aFound) << "torus " << i;
                EXPECT_NEAR (aFound->MajorRadius(), 5., 1e-5);
                EXPECT_NEAR (aFound->MinorRadius(), 1., 1e-5);
                EXPECT_LT (aFound->Location().Distance (aPos.Location()), 1e-5);
                EXPECT_TRUE (aFound->Axis().IsParallel (aPos.Axis(), 1e-6));
            }
        }
    }
}

TEST (AlgoRecognition_SurfaceTest, FreeFormAndDegenerateSurfaces)
{
    AlgoRecognition_Surface aWave (Patch ([] (double u, double v) { return gp_Pnt (4 * u, 4 * v, std::sin (3 * u) * std::cos (2 * v)); }));
    EXPECT_FALSE (aWave.Perform());
    EXPECT_EQ (aWave.Status(), 0);
    // A failed recognition leaves no surface behind.
    EXPECT_FALSE (aWave.Result());

    // A surface collapsed onto a segment: no normal, no quadric, no circle;
    // nothing raised.
    AlgoRecognition_Surface aSegment (Patch ([] (double u, double v) { return gp_Pnt (u + v, 2 * (u + v), 0); }));
    // The poles lie on the line y = 2x from (0, 0) to (2, 4). The patch is far too long to be a
    // point, and a straight segment is not reported as a curve either.
    EXPECT_FALSE (aSegment.Perform());
    EXPECT_EQ (aSegment.Status(), 0);

    // A sphere patch checked at a tight tolerance against a rough fit is
    // refused, and the refusal ends the recognition.
    const boost::intrusive_ptr<Geom_Surface> aBulge =
        Patch ([] (double u, double v) { return gp_Pnt (u, v, 0.3 * (u * u + v * v) + 0.05 * u * u * u * v); });
    AlgoRecognition_Surface aTight (aBulge);
    // The patch is a polynomial surface and not flat, so it cannot lie exactly on a sphere. A
    // tolerance of 1e-6 leaves no room for a sphere that merely comes near.
    aTight.SetTolerance (1e-6);
    EXPECT_FALSE (aTight.Perform());
}
