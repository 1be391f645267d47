/*
 * Intersects pairs of analytic surfaces and checks the curves by geometry: sample points must lie
 * on both surfaces, and simple cases must give a circle of known radius and centre. The kernel's
 * own intersector supplies an upper limit for the number of curves. One test looks at the
 * preparation step alone, which hands back adaptors for surfaces it may have snapped, replaced or
 * bounded. Perform takes a box provider that can supply a region of interest, and its curves are
 * read from the intersector afterwards.
 */
#include <Algo_IntSS.hxx>

#include <GeomAPI_IntSS.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::internal::Algo_IntSS;

namespace {

// When the projection finds no foot point the result is 1e100, so a missing projection fails the
// tolerance check instead of passing as zero distance.
double Distance (const opencascade::handle<Geom_Surface>& theSurface, const gp_Pnt& theP)
{
    GeomAPI_ProjectPointOnSurf aProjector (theP, theSurface);
    return aProjector.NbPoints() > 0 ? aProjector.LowerDistance() : 1e100;
}

//! Every curve lies on both surfaces.
void ExpectOnBoth (const Algo_IntSS::CurveList& theCurves, const opencascade::handle<Geom_Surface>& theS1,
                   const opencascade::handle<Geom_Surface>& theS2, double theTolerance, const char* theWhat)
{
    for (const opencascade::handle<Geom_Curve>& aCurve : theCurves) {
        // Eleven evenly spaced samples include both ends of the curve, where trimming errors would
        // show. The curve needs a finite parameter range for the spacing to mean anything.
        const double aF = aCurve->FirstParameter(), aL = aCurve->LastParameter();
        for (int i = 0; i <= 10; ++i) {
            const gp_Pnt aP = aCurve->Value (aF + i * (aL - aF) / 10.);
            EXPECT_LT (Distance (theS1, aP), theTolerance) << theWhat;
            EXPECT_LT (Distance (theS2, aP), theTolerance) << theWhat;
        }
    }
}

//! The circle under a trimmed curve, or null.
opencascade::handle<Geom_Circle> CircleOf (opencascade::handle<Geom_Curve> theCurve)
{
    // Trims may be nested, so they are peeled until the cast yields null. The handle is taken by
    // value, so moving it down the chain leaves the caller's handle alone.
    while (opencascade::handle<Geom_TrimmedCurve> aTrim = opencascade::handle<Geom_TrimmedCurve>::DownCast (theCurve)) {
        theCurve = aTrim->BasisCurve();
    }
    return opencascade::handle<Geom_Circle>::DownCast (theCurve);
}

// A failed intersection counts as -1. No curve list is that short, so the callers' upper limit
// then fails instead of being met by accident.
int KernelCount (const opencascade::handle<Geom_Surface>& theS1, const opencascade::handle<Geom_Surface>& theS2)
{
    GeomAPI_IntSS anIntersector (theS1, theS2, 1e-7);
    return anIntersector.IsDone() ? anIntersector.NbLines() : -1;
}

} // namespace

TEST (Algo_IntSSTest, AgainstTheKernel)
{
    // The pairs cover closed conics, such as the tilted plane's ellipse on the cylinder, as well
    // as the two loops of unequal crossing cylinders. The torus cut at z = 0.5 gives two circles,
    // of radius 5 plus and minus sqrt(0.75).
    struct Case { const char* myName; opencascade::handle<Geom_Surface> myS1, myS2; };
    const Case aCases[] = {
        { "plane and cylinder", new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 1), gp_Dir (0, 0.3, 1))), new Geom_CylindricalSurface (gp_Ax3(), 2.) },
        { "sphere and plane",   new Geom_SphericalSurface (gp_Ax3 (gp_Pnt (1, 2, 3), gp::DZ()), 5.), new Geom_Plane (gp_Ax3 (gp_Pnt (1, 2, 6), gp::DZ())) },
        { "two cylinders",      new Geom_CylindricalSurface (gp_Ax3(), 2.), new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (0, 0, 1), gp::DX()), 1.) },
        { "cone and plane",     new Geom_ConicalSurface (gp_Ax3(), 0.5, 1.), new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 2), gp_Dir (0.2, 0, 1))) },
        { "torus and plane",    new Geom_ToroidalSurface (gp_Ax3(), 5., 1.), new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 0.5), gp::DZ())) },
    };
    for (const Case& c : aCases) {
        Algo_IntSS anIntersector;
        Algo_IntSS::BndBoxProvider aBoxes;
        ASSERT_TRUE (anIntersector.Perform (c.myS1, c.myS2, 1e-7, false, false, aBoxes)) << c.myName;
        // The count may be lower than the kernel's but not higher, and the next check excludes an
        // empty list. An exact match is not required.
        EXPECT_LE (anIntersector.Curves().Extent(), KernelCount (c.myS1, c.myS2)) << c.myName;
        EXPECT_GE (anIntersector.Curves().Extent(), 1) << c.myName;
        // The distance limit is a hundred times the intersection tolerance, which leaves room for
        // approximated curves and for the projection itself.
        ExpectOnBoth (anIntersector.Curves(), c.myS1, c.myS2, 1e-5, c.myName);
    }
}

// The plane z = 6 passes 3 above the centre of a sphere of radius 5, so the section radius is
// sqrt(25 - 9) = 4 and its centre is (1, 2, 6).
TEST (Algo_IntSSTest, SphereAndPlaneMeetInACircle)
{
    const opencascade::handle<Geom_Surface> aSphere = new Geom_SphericalSurface (gp_Ax3 (gp_Pnt (1, 2, 3), gp::DZ()), 5.);
    const opencascade::handle<Geom_Surface> aPlane  = new Geom_Plane (gp_Ax3 (gp_Pnt (1, 2, 6), gp::DZ()));
    Algo_IntSS anIntersector;
    Algo_IntSS::BndBoxProvider aBoxes;
    ASSERT_TRUE (anIntersector.Perform (aSphere, aPlane, 1e-7, false, false, aBoxes));
    ASSERT_EQ (anIntersector.Curves().Extent(), 1);
    // The result may be a circle or a trim of one, so it is unwrapped before its radius is read.
    const opencascade::handle<Geom_Circle> aCircle = CircleOf (anIntersector.Curves().First());
    ASSERT_FALSE (aCircle.IsNull());
    EXPECT_NEAR (aCircle->Radius(), std::sqrt (25. - 9.), 1e-9);
    EXPECT_LT (aCircle->Location().Distance (gp_Pnt (1, 2, 6)), 1e-9);

    // A second call keeps only its own result.
    ASSERT_TRUE (anIntersector.Perform (new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 1), gp::DZ())),
                                        new Geom_CylindricalSurface (gp_Ax3(), 2.), 1e-7, false, false, aBoxes));
    // A count of 2 here would mean that the sphere's circle was still in the list.
    ASSERT_EQ (anIntersector.Curves().Extent(), 1);
    ASSERT_FALSE (CircleOf (anIntersector.Curves().First()).IsNull());
    EXPECT_NEAR (CircleOf (anIntersector.Curves().First())->Radius(), 2., 1e-9);
}

// The preparation step receives two surfaces and fills two adaptors, in the same order. The tests
// read the adaptors to see what was changed and run Perform where the final outcome matters.
TEST (Algo_IntSSTest, Preprocessing)
{
    Algo_IntSS anIntersector;
    Algo_IntSS::BndBoxProvider aBoxes;
    opencascade::handle<GeomAdaptor_Surface> aHS1, aHS2;
    // Coaxial cylinders never meet.
    EXPECT_FALSE (anIntersector.Perform (new Geom_CylindricalSurface (gp_Ax3(), 2.), new Geom_CylindricalSurface (gp_Ax3(), 3.),
                                         1e-7, false, false, aBoxes));
    // A failed call must also leave no curves behind.
    EXPECT_TRUE (anIntersector.Curves().IsEmpty());

    // A cylinder axis 1e-9 rad off the plane's normal: snapped, one circle.
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 1), gp::DZ()));
    // The X part of 1e-9 survives normalisation, so the stored direction really differs from Z and
    // the exact comparisons below can tell the snapped axis from the original.
    const opencascade::handle<Geom_CylindricalSurface> aTilted =
        new Geom_CylindricalSurface (gp_Ax3 (gp::Origin(), gp_Dir (1e-9, 0, 1)), 2.);
    ASSERT_TRUE (anIntersector.PreProcess (aPlane, aTilted, aBoxes, aHS1, aHS2));
    // The zero tolerance asks for an exactly parallel axis, not just a closer one.
    EXPECT_TRUE (aHS2->Cylinder().Axis().Direction().IsEqual (gp::DZ(), 0.));
    EXPECT_FALSE (aTilted->Axis().Direction().IsEqual (gp::DZ(), 0.)); // the caller's surface is untouched
    ASSERT_TRUE (anIntersector.Perform (aPlane, aTilted, 1e-7, false, false, aBoxes));
    EXPECT_EQ (anIntersector.Curves().Extent(), 1);
    EXPECT_FALSE (CircleOf (anIntersector.Curves().First()).IsNull());

    // A nearly flat cone is a plane.
    const opencascade::handle<Geom_Surface> aFlat = new Geom_ConicalSurface (gp_Ax3(), M_PI / 2. - 1e-7, 1.);
    ASSERT_TRUE (anIntersector.PreProcess (aFlat, aTilted, aBoxes, aHS1, aHS2));
    // The half-angle is 1e-7 short of a right angle. The adaptor's type changes from cone to
    // plane, so later steps see the simpler surface.
    EXPECT_EQ (aHS1->GetType(), GeomAbs_Plane);

    // A cylinder tangent to a torus along its equator is refused.
    EXPECT_FALSE (anIntersector.Perform (new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (5, 0, 0), gp::DY()), 1.),
                                         new Geom_ToroidalSurface (gp_Ax3(), 5., 1.), 1e-7, false, false, aBoxes));

    // A cylinder along a generator of a cone with no region of interest.
    const double anAngle = 0.3;
    const opencascade::handle<Geom_Surface> aCone = new Geom_ConicalSurface (gp_Ax3(), anAngle, 1.);
    // The axis direction (sin 0.3, 0, cos 0.3) is that of the cone's generator at U = 0, so the
    // cylinder runs parallel to a straight line of the cone.
    const opencascade::handle<Geom_Surface> aCylinder = new Geom_CylindricalSurface (
        gp_Ax3 (gp_Pnt (3, 0, 0), gp_Dir (std::sin (anAngle), 0, std::cos (anAngle))), 0.5);
    ASSERT_TRUE (anIntersector.PreProcess (aCone, aCylinder, aBoxes, aHS1, aHS2));
    // Without points to bound the pair, both V ranges shrink to a tiny interval about zero.
    EXPECT_NEAR (aHS1->FirstVParameter(), -3e-6, 1e-18);
    EXPECT_NEAR (aHS1->LastVParameter(), 3e-6, 1e-18);
    EXPECT_NEAR (aHS2->FirstVParameter(), -3e-6, 1e-18);
    // With the caller's points the range comes from their box.
    NCollection_Array1<gp_Pnt> aPoints (1, 2);
    // V measures length along the generator, so z = V cos(0.3). The box from z = -1 to z = 4
    // corresponds to V from about -1.05 to 4.19, which is why the limits are compared with -1 and
    // 4.
    aPoints (1) = gp_Pnt (-5, -5, -1);
    aPoints (2) = gp_Pnt (5, 5, 4);
    Algo_IntSS::PointBndBoxProvider aPointBoxes (aPoints);
    ASSERT_TRUE (anIntersector.PreProcess (aCone, aCylinder, aPointBoxes, aHS1, aHS2));
    EXPECT_LT (aHS1->FirstVParameter(), -1.);
    EXPECT_GT (aHS1->LastVParameter(), 4.);
    // After the preparation asked for a region, the provider holds a box built from the two
    // points.
    EXPECT_FALSE (aPointBoxes.Get().IsVoid());
}

// The pair sits 10000 units from the origin, where coordinates carry fewer digits after the point.
// The resulting curves are measured against the original surfaces, so any shift made during the
// computation has to be undone in the result.
TEST (Algo_IntSSTest, FarPairsComeBackInPlace)
{
    const gp_Pnt aFar (1e4, 0, 0);
    const opencascade::handle<Geom_Surface> aS1 = new Geom_CylindricalSurface (gp_Ax3 (aFar, gp::DZ()), 2.);
    const opencascade::handle<Geom_Surface> aS2 = new Geom_CylindricalSurface (gp_Ax3 (aFar.Translated (gp_Vec (0, 0, 1)), gp::DX()), 1.5);
    Algo_IntSS anIntersector;
    Algo_IntSS::BndBoxProvider aBoxes;
    ASSERT_TRUE (anIntersector.Perform (aS1, aS2, 1e-7, false, false, aBoxes));
    // Pieces that continue each other may have been joined.
    EXPECT_LE (anIntersector.Curves().Extent(), KernelCount (aS1, aS2));
    ExpectOnBoth (anIntersector.Curves(), aS1, aS2, 1e-5, "far cylinders");
    EXPECT_EQ (aS1->Value (0., 0.).X(), 1e4 + 2.); // the caller's surfaces stay where they were
}
