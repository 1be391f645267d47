/*
 * Builds surfaces from curves and points and measures them against geometry known in advance:
 * tubes round a path, swept and guided pipes, ruled and skinned surfaces, a plate and a lemon. The
 * tests share two helpers, one that makes a segment and one that samples a surface and returns its
 * worst deviation from a constant distance to a path. Elsewhere a known point is evaluated or
 * projected onto the result. Results are null-checked before their first use, because a builder
 * may return a null handle or another surface type than the one cast to.
 */
#include <Algo_Curve.hxx>
#include <Algo_Surface.hxx>

#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace vi = velto::internal;
using vi::Algo_Surface;

namespace {

opencascade::handle<Geom_Curve> Segment (const gp_Pnt& theA, const gp_Pnt& theB)
{
    return vi::MakeCurve (theA, theB);
}

//! The largest deviation of the surface's sample points from distance
//! theRadius to the path.
double TubeDeviation (const opencascade::handle<Geom_Surface>& theSurface, const opencascade::handle<Geom_Curve>& thePath,
                      double theRadius)
{
    double aU1, aU2, aV1, aV2;
    // The bounds must be finite, since the samples are fractions of the range. The cylinder of an
    // infinite line cannot be measured this way and is checked by its radius and axis instead.
    theSurface->Bounds (aU1, aU2, aV1, aV2);
    double aMax = 0.;
    // Nine steps each way, 81 points, with both ends of each range included, so the first and last
    // sections of an open tube are measured too.
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            const gp_Pnt aP = theSurface->Value (aU1 + i * (aU2 - aU1) / 8., aV1 + j * (aV2 - aV1) / 8.);
            GeomAPI_ProjectPointOnCurve aProjector (aP, thePath);
            // The absolute value counts a point too near the path the same as one too far: for
            // radius 1, distances 0.9 and 1.1 both give 0.1.
            aMax = std::max (aMax, std::abs (aProjector.LowerDistance() - theRadius));
        }
    }
    return aMax;
}

} // namespace

// Goes through the kinds of path in turn: infinite line, full circle, open spline. Each can give a
// different surface type, so the expected type is checked only where it is fixed.
TEST (Algo_SurfaceBuildTest, Tubes)
{
    // An infinite line: a cylinder of |radius|.
    const opencascade::handle<Geom_Curve> aLine = new Geom_Line (gp_Pnt (1, 2, 3), gp_Dir (0, 1, 1));
    // The radius is passed as -2 and must come back as 2: the sign must not reach the cylinder,
    // which cannot have a negative radius. The cast gives null for any other surface type.
    const opencascade::handle<Geom_CylindricalSurface> aCylinder =
        opencascade::handle<Geom_CylindricalSurface>::DownCast (vi::MakePipeSurface (aLine, -2., 0., 1.));
    ASSERT_FALSE (aCylinder.IsNull());
    EXPECT_EQ (aCylinder->Radius(), 2.);
    EXPECT_TRUE (aCylinder->Axis().IsCoaxial (gp_Ax1 (gp_Pnt (1, 2, 3), gp_Dir (0, 1, 1)), 1e-12, 1e-12));
    // The tube radius equals the path radius, so the inner side of the torus shrinks to a point at
    // the centre (1 - 1 = 0). Only the existence of a result is required here.
    EXPECT_TRUE (vi::MakePipeSurface (new Geom_Circle (gp::XOY(), 1.), 1., 0., 1.).IsNull() == false);

    // A full circle: a closed B-spline tube, periodic in V, over the range asked.
    const opencascade::handle<Geom_Curve> aCircle = new Geom_Circle (gp::XOY(), 10.);
    // The range asked, 0 to 5, is not the circle's own period of 2 pi. The tube must still close
    // over the whole circle, with V rescaled so that its period is 5.
    const opencascade::handle<Geom_Surface> aTube = vi::MakePipeSurface (aCircle, 1., 0., 5.);
    const opencascade::handle<Geom_BSplineSurface> aBSpline = opencascade::handle<Geom_BSplineSurface>::DownCast (aTube);
    ASSERT_FALSE (aBSpline.IsNull());
    EXPECT_TRUE (aBSpline->IsVPeriodic());
    double aU1, aU2, aV1, aV2;
    aBSpline->Bounds (aU1, aU2, aV1, aV2);
    EXPECT_NEAR (aV1, 0., 1e-12);
    EXPECT_NEAR (aV2, 5., 1e-12);
    EXPECT_LT (TubeDeviation (aTube, aCircle, 1.), 1e-4);

    // An open B-spline path.
    TColgp_Array1OfPnt aPoles (1, 4);
    aPoles (1) = gp_Pnt (0, 0, 0);
    aPoles (2) = gp_Pnt (3, 2, 0);
    aPoles (3) = gp_Pnt (6, -1, 2);
    aPoles (4) = gp_Pnt (9, 0, 1);
    const opencascade::handle<Geom_Curve> aPath = GeomConvert::CurveToBSplineCurve (new Geom_BezierCurve (aPoles));
    // The path itself runs over 0 to 1 while the range asked is 2 to 3, so V is not the path's
    // parameter. The deviation check does not mind, as it projects points instead of comparing
    // parameters.
    const opencascade::handle<Geom_Surface> anOpenTube = vi::MakePipeSurface (aPath, 0.5, 2., 3.);
    ASSERT_FALSE (anOpenTube.IsNull());
    EXPECT_LT (TubeDeviation (anOpenTube, aPath, 0.5), 1e-4);

    // The section of the tube at a parameter; none where the path stops.
    const vi::TubePathIsoProvider aSections (new GeomAdaptor_Curve (aPath), 0.5);
    // The provider is asked at the path's own parameter: the section at 0.3 is a circle centred on
    // the path point at 0.3.
    const opencascade::handle<Geom_Circle> aSection = opencascade::handle<Geom_Circle>::DownCast (aSections.Iso (0.3));
    ASSERT_FALSE (aSection.IsNull());
    EXPECT_EQ (aSection->Radius(), 0.5);
    EXPECT_LT (aSection->Location().Distance (aPath->Value (0.3)), 1e-12);
    TColgp_Array1OfPnt aStill (1, 3);
    // Three equal poles make a curve that stays at one point. Its derivative is zero everywhere,
    // so there is no direction to set a section plane across, and Iso must answer with a null
    // handle.
    aStill (1) = aStill (2) = aStill (3) = gp_Pnt (1, 1, 1);
    const vi::TubePathIsoProvider aNoSections (new GeomAdaptor_Curve (new Geom_BezierCurve (aStill)), 0.5);
    EXPECT_TRUE (aNoSections.Iso (0.5).IsNull());
}

TEST (Algo_SurfaceBuildTest, SweepsAndGuidedPipes)
{
    // An infinite line as profile is cut to the profile range first.
    const opencascade::handle<Geom_Curve> aPath = Segment (gp_Pnt (0, 0, 0), gp_Pnt (0, 0, 5));
    const opencascade::handle<Geom_Curve> aProfile = new Geom_Line (gp_Pnt (0, 0, 0), gp_Dir (1, 0, 0));
    const opencascade::handle<Geom_Surface> aSweep =
        vi::MakeSurface (aPath, 0., 5., aProfile, -1., 2., GeomFill_IsCorrectedFrenet);
    ASSERT_FALSE (aSweep.IsNull());
    double aU1, aU2, aV1, aV2;
    aSweep->Bounds (aU1, aU2, aV1, aV2);
    // A line's natural range is about 2e100 each way. A U range below 1e10 shows that the profile
    // was cut to -1..2 before the sweep.
    EXPECT_LT (std::abs (aU2 - aU1), 1e10);
    // The point lies at 1.5 along the profile, inside -1..2, and halfway up the path of height 5,
    // so it must be on the swept strip.
    GeomAPI_ProjectPointOnSurf aProjector (gp_Pnt (1.5, 0, 2.5), aSweep);
    EXPECT_LT (aProjector.LowerDistance(), 1e-6);

    // A guided pipe: the whole circle, or a half.
    const opencascade::handle<GeomAdaptor_Curve> aPathAdaptor = new GeomAdaptor_Curve (aPath);
    // The guide runs parallel to the path at distance 2, the same as the pipe radius, and so marks
    // where each section's angle starts.
    const opencascade::handle<Geom_Curve> aGuide = Segment (gp_Pnt (2, 0, 0), gp_Pnt (2, 0, 5));
    const opencascade::handle<Geom_Surface> aFull = vi::MakePipeSurface (aPathAdaptor, aGuide, 2., 0., 2. * M_PI);
    ASSERT_FALSE (aFull.IsNull());
    aFull->Bounds (aU1, aU2, aV1, aV2);
    EXPECT_NEAR (aU2 - aU1, 2. * M_PI, 1e-9);
    EXPECT_LT (aFull->Value (aU1, aV1).Distance (gp_Pnt (2, 0, 0)), 1e-4); // starts towards the guide
    EXPECT_LT (TubeDeviation (aFull, aPath, 2.), 1e-4);
    const opencascade::handle<Geom_Surface> aHalf = vi::MakePipeSurface (aPathAdaptor, aGuide, 2., 0., M_PI);
    ASSERT_FALSE (aHalf.IsNull());
    aHalf->Bounds (aU1, aU2, aV1, aV2);
    EXPECT_NEAR (aU2 - aU1, M_PI, 1e-9);
    // Half of the half circle is a quarter turn from the guide. From (2, 0) that is (0, 2), at mid
    // height 2.5; a pipe turning the other way would give (0, -2) and miss by 4.
    EXPECT_LT (aHalf->Value (0.5 * (aU1 + aU2), 0.5 * (aV1 + aV2)).Distance (gp_Pnt (0, 2, 2.5)), 1e-3);
}

TEST (Algo_SurfaceBuildTest, RuledAndSkinned)
{
    // The two segments are 4 long, but the ranges given for both directions are 0 to 1, and the
    // bounds below must match them exactly.
    const opencascade::handle<Geom_Surface> aRuled = vi::MakeRuledSurface (
        Segment (gp_Pnt (0, 0, 0), gp_Pnt (4, 0, 0)), Segment (gp_Pnt (0, 3, 0), gp_Pnt (4, 3, 0)), { { 0., 1. } }, { { 0., 1. } });
    const opencascade::handle<Geom_BSplineSurface> aBSpline = opencascade::handle<Geom_BSplineSurface>::DownCast (aRuled);
    ASSERT_FALSE (aBSpline.IsNull());
    double aU1, aU2, aV1, aV2;
    aBSpline->Bounds (aU1, aU2, aV1, aV2);
    EXPECT_EQ (aU1, 0.);
    EXPECT_EQ (aU2, 1.);
    EXPECT_EQ (aV1, 0.);
    EXPECT_EQ (aV2, 1.);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_NEAR (aBSpline->Value (0.25 * i, 0.3).Z(), 0., 1e-12);
    }

    // A trimmed circle and a B-spline: the circle becomes a rational B-spline.
    const opencascade::handle<Geom_Curve> anArc = new Geom_TrimmedCurve (new Geom_Circle (gp::XOY(), 2.), 0., M_PI);
    const opencascade::handle<Geom_Curve> aTop = GeomConvert::CurveToBSplineCurve (
        new Geom_TrimmedCurve (new Geom_Circle (gp_Ax2 (gp_Pnt (0, 0, 3), gp::DZ()), 1.), 0., M_PI));
    const opencascade::handle<Geom_BSplineSurface> aCone = opencascade::handle<Geom_BSplineSurface>::DownCast (vi::MakeRuledSurface (anArc, aTop));
    ASSERT_FALSE (aCone.IsNull());
    // A circular arc has no exact polynomial form, so weights must survive in one of the
    // directions. Which direction carries the arcs is left open.
    EXPECT_TRUE (aCone->IsURational() || aCone->IsVRational());

    NCollection_List<opencascade::handle<Geom_Curve>> aCircles;
    for (int i = 0; i < 3; ++i) {
        // Equal circles at heights 0, 1 and 2, so the skin through them should be a cylinder of
        // radius 1.5.
        aCircles.Append (new Geom_Circle (gp_Ax2 (gp_Pnt (0, 0, i), gp::DZ()), 1.5));
    }
    const opencascade::handle<Geom_BSplineSurface> aSkin = opencascade::handle<Geom_BSplineSurface>::DownCast (vi::MakeSkinSurface (aCircles));
    ASSERT_FALSE (aSkin.IsNull());
    aSkin->Bounds (aU1, aU2, aV1, aV2);
    EXPECT_EQ (aU1, 0.);
    EXPECT_EQ (aU2, 1.);
    // Height 1.3 lies between two of the given circles, so this measures the interpolated part and
    // not a section that was passed in.
    GeomAPI_ProjectPointOnSurf aProjector (gp_Pnt (0, 1.5, 1.3), aSkin);
    EXPECT_LT (aProjector.LowerDistance(), 1e-4);
}

TEST (Algo_SurfaceBuildTest, PlateAndLemon)
{
    // A square boundary and a point above its middle.
    NCollection_List<opencascade::handle<Standard_Transient>> aConstraints;
    const gp_Pnt aCorners[4] = { gp_Pnt (0, 0, 0), gp_Pnt (4, 0, 0), gp_Pnt (4, 4, 0), gp_Pnt (0, 4, 0) };
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the boundary: the last segment runs from corner 3 back to corner 0.
        aConstraints.Append (new GeomAdaptor_Curve (Segment (aCorners[i], aCorners[(i + 1) % 4])));
    }
    aConstraints.Append (new Geom_CartesianPoint (gp_Pnt (2, 2, 0.5)));
    // A null entry among the constraints must not stop the plate from being built.
    aConstraints.Append (opencascade::handle<Standard_Transient>());
    const opencascade::handle<Geom_Surface> aPlate = vi::MakeSurface (aConstraints, 1e-3, 10, 3, 8);
    ASSERT_FALSE (aPlate.IsNull());
    GeomAPI_ProjectPointOnSurf aProjector (gp_Pnt (2, 2, 0.5), aPlate);
    EXPECT_LT (aProjector.LowerDistance(), 1e-4);
    // With no constraints at all the call must throw, unlike the lemon below, whose bad radii give
    // a null result.
    EXPECT_THROW (vi::MakeSurface (NCollection_List<opencascade::handle<Standard_Transient>>(), 1e-3, 10, 3, 8),
                  Standard_ConstructionError);

    const gp_Ax3 aPosition (gp_Pnt (1, 2, 3), gp::DZ(), gp::DX());
    const opencascade::handle<Geom_SurfaceOfRevolution> aLemon = Algo_Surface::MakeLemonToroidalSurface (aPosition, -0.5, 1.);
    ASSERT_FALSE (aLemon.IsNull());
    double aU1, aU2, aV1, aV2;
    aLemon->Bounds (aU1, aU2, aV1, aV2);
    // The distance from the axis is -0.5 + cos V, which is positive only while cos V is above 0.5.
    // That is the arc within pi/3 of V = 2 pi, hence 5 pi/3 to 7 pi/3.
    EXPECT_NEAR (aV1, 5. * M_PI / 3., 1e-12);
    EXPECT_NEAR (aV2, 7. * M_PI / 3., 1e-12);
    // Both arc ends lie on the axis; the middle is at 1 - 0.5 from it.
    EXPECT_LT (aLemon->Value (0.3, aV1).Distance (gp_Pnt (1, 2, 3 - std::sin (M_PI / 3.))), 1e-12);
    EXPECT_LT (aLemon->Value (0., 2. * M_PI).Distance (gp_Pnt (1.5, 2, 3)), 1e-12);
    // The two refused cases: a positive major radius, and one of -2 whose distance -2 + cos V
    // never reaches the axis for a minor radius of 1.
    EXPECT_TRUE (vi::MakeLemonToroidalSurface (aPosition, 0.5, 1.).IsNull());
    EXPECT_TRUE (vi::MakeLemonToroidalSurface (aPosition, -2., 1.).IsNull());
}
