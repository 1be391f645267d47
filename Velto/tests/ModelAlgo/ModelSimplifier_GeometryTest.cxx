// Rays against boxes and triangles, the geodesic estimate, ray patterns and
// face sampling of the model simplifier.

#include <ModelSimplifier_FaceData.hxx>
#include <ModelSimplifier_FaceSampler.hxx>
#include <ModelSimplifier_FaceSamplingRayGenerator.hxx>
#include <ModelSimplifier_Helper.hxx>
#include <ModelSimplifier_SimpleRayGenerator.hxx>
#include <ModelSimplifier_SpiralRayGenerator.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ModelSimplifier_GeometryTest {

using velto::internal::ModelSimplifier_FaceData;
using velto::internal::ModelSimplifier_FaceSampler;
using velto::internal::ModelSimplifier_FaceSamplingRayGenerator;
using velto::internal::ModelSimplifier_Helper;
using velto::internal::ModelSimplifier_SimpleRayGenerator;
using velto::internal::ModelSimplifier_SpiralRayGenerator;

TEST (ModelSimplifier_GeometryTest, RaysAndBoxes)
{
    Bnd_Box aBox;
    // The box has no gap. With one, the ray that only touches the edge x = 0, y = 1 would pass
    // through the box and the last case would change.
    aBox.Update (0., 0., 0., 1., 1., 1.);
    struct Case { gp_Pnt myOrigin; gp_Dir myDir; bool myCrosses; const char* myWhat; };
    const Case aCases[] = {
        { gp_Pnt (0.5, 0.5, 0.5), gp::DX(), true, "from inside" },
        { gp_Pnt (-1., 0.5, 0.5), gp::DX(), true, "through" },
        { gp_Pnt (2., 0.5, 0.5), gp::DX(), false, "behind" },
        { gp_Pnt (-1., 2., 0.5), gp::DX(), false, "beside, parallel" },
        { gp_Pnt (-0.5, 0., 0.5), gp_Dir (1., 1., 0.), true, "oblique" },
        { gp_Pnt (-1., 0., 0.5), gp_Dir (1., 1., 0.), false, "touches a corner edge only" },
    };
    for (const Case& aCase : aCases) {
        // The oblique ray enters at (0, 0.5) and crosses the interior; the last one reaches x = 0
        // just at y = 1, and such a contact must not count as a crossing.
        EXPECT_EQ (ModelSimplifier_Helper::DoesRayCrossBndBox (gp_Ax1 (aCase.myOrigin, aCase.myDir), aBox), aCase.myCrosses)
            << aCase.myWhat;
    }
}

TEST (ModelSimplifier_GeometryTest, RaysAndTriangles)
{
    const ModelSimplifier_Helper::Triangle aTriangle = { gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.), gp_Pnt (0., 1., 0.) };
    double aParameter = 0.;
    // The direction is a unit vector, so the parameter is a length: from z = 5 down to the plane z
    // = 0 it is 5. The assertion stops the test on a miss, before the parameter is read.
    ASSERT_TRUE (ModelSimplifier_Helper::ComputeRayTriangleIntersection (gp_Ax1 (gp_Pnt (0.2, 0.2, 5.), -gp::DZ()), aTriangle, aParameter));
    EXPECT_NEAR (aParameter, 5., 1e-12);
    // Edges and corners count: u = 0, v = 0, u + v = 1.
    for (const gp_Pnt& anOn : { gp_Pnt (0., 0.5, 1.), gp_Pnt (0.5, 0., 1.), gp_Pnt (0.5, 0.5, 1.), gp_Pnt (0., 0., 1.) }) {
        EXPECT_TRUE (ModelSimplifier_Helper::DoesRayIntersectTriangle (gp_Ax1 (anOn, -gp::DZ()), aTriangle));
    }
    // Here u = v = 0.6: each is in range alone, but u + v = 1.2 lies beyond the slanted edge.
    EXPECT_FALSE (ModelSimplifier_Helper::DoesRayIntersectTriangle (gp_Ax1 (gp_Pnt (0.6, 0.6, 1.), -gp::DZ()), aTriangle));
    // Parallel to the plane: never.
    EXPECT_FALSE (ModelSimplifier_Helper::ComputeRayTriangleIntersection (gp_Ax1 (gp_Pnt (-1., 0.2, 0.), gp::DX()), aTriangle, aParameter));
    // A tiny triangle's determinant falls below the threshold.
    const ModelSimplifier_Helper::Triangle aTiny = { gp_Pnt (0., 0., 0.), gp_Pnt (1e-4, 0., 0.), gp_Pnt (0., 1e-4, 0.) };
    // The ray does pass inside, at u = v = 0.1, but the determinant is the product of the legs,
    // 1e-4 * 1e-4 = 1e-8, against 1 for the triangle above. Small triangles are therefore missed
    // unless the model is scaled up.
    EXPECT_FALSE (ModelSimplifier_Helper::ComputeRayTriangleIntersection (gp_Ax1 (gp_Pnt (1e-5, 1e-5, 1.), -gp::DZ()), aTiny, aParameter));
    // Just behind the origin: -5e-10 counts, -2e-9 does not.
    EXPECT_TRUE (ModelSimplifier_Helper::DoesRayIntersectTriangle (gp_Ax1 (gp_Pnt (0.2, 0.2, -5e-10), -gp::DZ()), aTriangle));
    // The origin is already below the plane and looks down, so the hit has a negative parameter.
    // The two checks place the tolerance between 5e-10 and 2e-9.
    EXPECT_FALSE (ModelSimplifier_Helper::DoesRayIntersectTriangle (gp_Ax1 (gp_Pnt (0.2, 0.2, -2e-9), -gp::DZ()), aTriangle));
}

TEST (ModelSimplifier_GeometryTest, GeodesicEstimate)
{
    // Exact equality: points this close give a plain zero, not a small distance.
    EXPECT_EQ (ModelSimplifier_Helper::ApproximateGeodesicDistance (gp_Pnt (0, 0, 0), gp_Pnt (1e-8, 0, 0), gp::DZ(), gp::DZ()), 0.);
    // Equal normals mean no bend, so the estimate is the straight distance of the 3-4-5 triangle.
    EXPECT_NEAR (ModelSimplifier_Helper::ApproximateGeodesicDistance (gp_Pnt (0, 0, 0), gp_Pnt (3, 4, 0), gp::DZ(), gp::DZ()), 5., 1e-12);
    // Two points a quarter circle apart on the unit circle: the arc, pi/2.
    const double anArc = ModelSimplifier_Helper::ApproximateGeodesicDistance (gp_Pnt (1, 0, 0), gp_Pnt (0, 1, 0), gp::DX(), gp::DY());
    // The chord is sqrt (2) and the normals differ by pi / 2, so the radius is sqrt (2) / (2 sin
    // (pi / 4)) = 1 and the arc is pi / 2.
    EXPECT_NEAR (anArc, M_PI / 2., 1e-12);
}

TEST (ModelSimplifier_GeometryTest, SpiralDirections)
{
    const std::vector<gp_Ax1> aFive = ModelSimplifier_SpiralRayGenerator (gp::XOY(), 5, true).Generate();
    // The loop below indexes the result, so a wrong size has to end the test here.
    ASSERT_EQ (aFive.size(), 5u);
    const double aZ[5]       = { 1., 0.5, 0., -0.5, -1. };
    // The azimuth accumulates from ray to ray; the values fit steps of 3.6 / sqrt (5 (1 - z^2)).
    // For z = 0.5 that is 1.859, for z = 0 another 1.610, giving 3.469.
    const double anAzimuth[5] = { 0., 1.859, 3.469, 5.328, 0. };
    for (int i = 0; i < 5; ++i) {
        const gp_Dir& aDir = aFive[i].Direction();
        EXPECT_NEAR (aDir.Z(), aZ[i], 1e-12) << i;
        // At the poles X and Y vanish and the azimuth means nothing, so only Z is compared there.
        if (std::abs (aDir.Z()) < 1. - 1e-9) {
            double anAngle = std::atan2 (aDir.Y(), aDir.X());
            // atan2 ends at pi, while the table runs up to 2 pi: 3.469 would come back as -2.814
            // without the shift.
            anAngle += anAngle < 0. ? 2. * M_PI : 0.;
            EXPECT_NEAR (anAngle, anAzimuth[i], 1e-3) << i;
        }
    }
    // The half set: all in front, Z from 1 down to 1/c.
    const std::vector<gp_Ax1> aHalf = ModelSimplifier_SpiralRayGenerator (gp::XOY(), 26, false).Generate();
    ASSERT_EQ (aHalf.size(), 26u);
    EXPECT_NEAR (aHalf.front().Direction().Z(), 1., 1e-12);
    // The last ray stops short of Z = 0, so none runs within the base plane.
    EXPECT_NEAR (aHalf.back().Direction().Z(), 1. / 26., 1e-12);
    for (const gp_Ax1& aRay : aHalf) {
        EXPECT_GT (aRay.Direction().Z(), 0.);
    }

    struct Case { double myAlpha; unsigned long myFull; };
    // A smaller angle needs more directions: halving it from 1 to 0.5 raises the count from 5 to
    // 17. The 52 for 0.28 is the full set that the face rays use below.
    for (const Case& aCase : { Case { 0.28, 52 }, Case { 1., 5 }, Case { 0.5, 17 } }) {
        const unsigned long N = ModelSimplifier_FaceSamplingRayGenerator::NumberOfDirections (aCase.myAlpha);
        EXPECT_EQ (N, aCase.myFull) << aCase.myAlpha;
    }
    // A zero angle yields no directions instead of an unbounded count.
    EXPECT_EQ (ModelSimplifier_FaceSamplingRayGenerator::NumberOfDirections (0.), 0u);

    EXPECT_EQ (ModelSimplifier_SimpleRayGenerator (gp_Pnt (1, 2, 3), true).Generate().size(), 18u);
    // The reduced set drops 5 of the 18 rays, not half of them as the spiral does for a face.
    EXPECT_EQ (ModelSimplifier_SimpleRayGenerator (gp_Pnt (1, 2, 3), false).Generate().size(), 13u);
}

// A plane is parametrised by length, so on this face (u, v) equals (x, y) and distances between
// parameters are true distances.
TopoDS_Face Square (double theSize)
{
    return BRepBuilderAPI_MakeFace (gp_Pln (gp::XOY()), 0., theSize, 0., theSize).Face();
}

TEST (ModelSimplifier_GeometryTest, FaceSamples)
{
    // Smaller than the spacing: one sample.
    EXPECT_EQ (ModelSimplifier_FaceSampler (Square (0.5), 2.).Generate().size(), 1u);
    // No spacing, no samples.
    EXPECT_TRUE (ModelSimplifier_FaceSampler (Square (1.), 0.).Generate().empty());

    // Samples keep the spacing between them, inside the face, and cover it:
    // no point of the face is farther than twice the spacing from one.
    const double aSpacing = 1.;
    const TopoDS_Face aFace = Square (10.);
    const std::vector<std::pair<double, double> > aSamples = ModelSimplifier_FaceSampler (aFace, aSpacing).Generate();
    // Coverage alone would not ensure this many: a disc of radius 2 covers about 12.6 of the 100
    // units of area, so a few dozen samples could do.
    EXPECT_GT (aSamples.size(), 50u);
    EXPECT_LT (aSamples.size(), 200u);
    for (size_t i = 0; i < aSamples.size(); ++i) {
        EXPECT_GE (aSamples[i].first, -1e-9);
        EXPECT_LE (aSamples[i].first, 10. + 1e-9);
        for (size_t j = i + 1; j < aSamples.size(); ++j) {
            const double du = aSamples[i].first - aSamples[j].first, dv = aSamples[i].second - aSamples[j].second;
            // The comparison is strict: two samples exactly one spacing apart would fail.
            EXPECT_GT (std::sqrt (du * du + dv * dv), aSpacing) << i << " " << j;
        }
    }
    // Probes the face on a grid of 20 by 20 points, from 0.25 to 9.75 in each direction.
    for (double u = 0.25; u < 10.; u += 0.5) {
        for (double v = 0.25; v < 10.; v += 0.5) {
            double aNearest = 1e100;
            for (const std::pair<double, double>& aSample : aSamples) {
                aNearest = std::min (aNearest, std::hypot (aSample.first - u, aSample.second - v));
            }
            EXPECT_LT (aNearest, 2. * aSpacing) << u << " " << v;
        }
    }
    // The face was meshed for sampling and keeps the mesh.
    TopLoc_Location aLocation;
    // The mesh hangs on the TShape that copies of the face share, so it is visible through this
    // constant handle too.
    EXPECT_FALSE (BRep_Tool::Triangulation (aFace, aLocation).IsNull());
}

TEST (ModelSimplifier_GeometryTest, RaysOfAFace)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    ModelSimplifier_FaceData aFace;
    aFace.Face = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    aFace.InClosedShell = true;
    // A spacing of 10 exceeds the unit face, which leaves one sample. A face of a closed shell
    // gets rays on its outer side only: 26, half of the 52 for 0.28.
    const std::vector<gp_Ax1> aHalf = ModelSimplifier_FaceSamplingRayGenerator (aFace, 0.28, 10.).Generate();
    ASSERT_EQ (aHalf.size(), 26u); // one sample, the half set
    // The first ray runs along the outward normal of the face (x = 0).
    EXPECT_NEAR (aHalf.front().Direction().X(), -1., 1e-9);
    for (const gp_Ax1& aRay : aHalf) {
        EXPECT_LT (aRay.Direction().X(), 0.); // all in front
        EXPECT_NEAR (aRay.Location().X(), 0., 1e-9);
    }
    // Outside a closed shell both sides may be seen, so the full set is due.
    aFace.InClosedShell = false;
    EXPECT_EQ (ModelSimplifier_FaceSamplingRayGenerator (aFace, 0.28, 10.).Generate().size(), 52u);

    // Two samples: all first rays, then all second rays.
    aFace.InClosedShell = true;
    // The spacing of 0.7 fits more than once into the unit face. The exact number of samples is
    // left open; only a multiple of 26 rays is required.
    const std::vector<gp_Ax1> aTwo = ModelSimplifier_FaceSamplingRayGenerator (aFace, 0.28, 0.7).Generate();
    ASSERT_EQ (aTwo.size() % 26, 0u);
    const size_t aNbSamples = aTwo.size() / 26;
    // With a single sample the order could not be told apart, and the loop below would prove
    // nothing.
    ASSERT_GE (aNbSamples, 2u);
    for (size_t i = 0; i < aNbSamples; ++i) {
        // Grouped by sample, the second entry would be the second ray of the first sample, tilted
        // away from the normal, and its X would differ from -1.
        EXPECT_NEAR (aTwo[i].Direction().X(), -1., 1e-9);
    }
}

} // namespace ModelSimplifier_GeometryTest
