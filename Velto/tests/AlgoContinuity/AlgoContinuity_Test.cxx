/*
 * Checks how continuity is classified for curves and surfaces, and how B-splines that are only C0
 * are brought to G1. The helpers build clamped B-splines from a degree and a list of interior
 * multiplicities, then derive a tangent C0 curve and one with a real corner from the same cubic.
 * The classification tests compare these shapes, and offsets, trims and revolutions of them, with
 * expected classes. The upgrade tests look at the returned flag, at whether the result is the same
 * object, at its knots and poles, and at how far the shape has moved.
 */
#include <AlgoContinuity_ContinuityProvider.hxx>
#include <AlgoContinuity_GeomUpgrader.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using velto::ModelCheck_Continuity;
using velto::internal::AlgoContinuity_ContinuityProvider;
using velto::internal::AlgoContinuity_GeomUpgrader;

namespace {

typedef AlgoContinuity_ContinuityProvider P;

//! A B-spline curve through y = sin(x) poles, with the given degree and
//! interior knot multiplicities at 1, 2, ...
opencascade::handle<Geom_BSplineCurve> Curve (int theDegree, const std::vector<int>& theInterior)
{
    const int aNbKnots = static_cast<int> (theInterior.size()) + 2;
    TColStd_Array1OfReal aKnots (1, aNbKnots);
    TColStd_Array1OfInteger aMults (1, aNbKnots);
    // Starts with the two end knots, which have multiplicity degree + 1 each so that the curve
    // begins and ends on its outer poles.
    int aSum = 2 * (theDegree + 1);
    for (int i = 1; i <= aNbKnots; ++i) {
        aKnots (i) = i - 1;
        // The vector counts from 0 and the knots from 1 with an end knot first, so knot 2 takes
        // theInterior[0].
        aMults (i) = (i == 1 || i == aNbKnots) ? theDegree + 1 : theInterior[i - 2];
        aSum += (i == 1 || i == aNbKnots) ? 0 : aMults (i);
    }
    // A B-spline has as many poles as the sum of its multiplicities less degree + 1. For degree 3
    // and one simple interior knot the sum is 4 + 1 + 4 = 9, which gives 5 poles.
    const int aNbPoles = aSum - theDegree - 1;
    TColgp_Array1OfPnt aPoles (1, aNbPoles);
    for (int i = 1; i <= aNbPoles; ++i) {
        aPoles (i) = gp_Pnt (i, std::sin (i * 0.7), 0.1 * i);
    }
    return new Geom_BSplineCurve (aPoles, aKnots, aMults, theDegree);
}

//! A cubic over [0, 2] shaped like a smooth arc, with the knot 1 raised to
//! multiplicity 3: C0 for the kernel, tangent in shape.
opencascade::handle<Geom_BSplineCurve> SmoothC0()
{
    opencascade::handle<Geom_BSplineCurve> aCurve = Curve (3, { 1 });
    // With the last argument false, 3 is the multiplicity to reach and not an amount to add.
    // Insertion keeps the shape and takes the poles from 5 to 7.
    aCurve->InsertKnot (1., 3, 1e-12, false);
    return aCurve;
}

//! The same with a corner at the knot.
opencascade::handle<Geom_BSplineCurve> Corner()
{
    opencascade::handle<Geom_BSplineCurve> aCurve = SmoothC0();
    // At multiplicity 3 the cubic passes through pole 4 at the knot. Pole 5 sets the tangent to
    // the right of it, so moving it turns that tangent and leaves the point and the left side as
    // they were.
    aCurve->SetPole (5, aCurve->Pole (5).Translated (gp_Vec (0, 1, 0)));
    return aCurve;
}

// Largest angle in radians between the left and right tangents at the interior knots. The end
// knots are skipped, so a periodic seam is not measured, and a curve without interior knots gives
// 0. Tangents must not be null, because gp_Vec::Angle raises an exception on a zero vector.
double MaxTangentAngle (const opencascade::handle<Geom_BSplineCurve>& theCurve)
{
    double aMax = 0.;
    for (int i = 2; i < theCurve->NbKnots(); ++i) {
        gp_Pnt aP;
        gp_Vec aL, aR;
        // Evaluating on the span before the knot, then on the span after it, gives the two
        // one-sided derivatives. A plain D1 would give one side alone and hide a corner.
        theCurve->LocalD1 (theCurve->Knot (i), i - 1, i, aP, aL);
        theCurve->LocalD1 (theCurve->Knot (i), i, i + 1, aP, aR);
        aMax = std::max (aMax, aL.Angle (aR));
    }
    return aMax;
}

// Compares points at equal parameters over the range of theA, so both curves must share a
// parametrization; the same shape run at another speed would show a distance. On [0, 2] the 201
// samples are 0.01 apart and number 100 falls on the knot at 1.
double MaxDistance (const opencascade::handle<Geom_Curve>& theA, const opencascade::handle<Geom_Curve>& theB)
{
    double aMax = 0.;
    for (int i = 0; i <= 200; ++i) {
        const double aT = theA->FirstParameter() + i * (theA->LastParameter() - theA->FirstParameter()) / 200.;
        aMax = std::max (aMax, theA->Value (aT).Distance (theB->Value (aT)));
    }
    return aMax;
}

} // namespace

TEST (AlgoContinuity_Test, TablesAndWrappers)
{
    // Listed in the order of the kernel's enumeration, so the index is also the value expected
    // after conversion.
    const GeomAbs_Shape aShapes[] = { GeomAbs_C0, GeomAbs_G1, GeomAbs_C1, GeomAbs_G2, GeomAbs_C2, GeomAbs_C3, GeomAbs_CN };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ (static_cast<int> (P::ConvertFromOCC (aShapes[i])), i);
    }
    // 9 lies outside the kernel's enumeration and must fall back to the weakest class.
    EXPECT_EQ (P::ConvertFromOCC (static_cast<GeomAbs_Shape> (9)), ModelCheck_Continuity::C0);
    // Entry i is the expected answer for class i. C1 and C2 drop to their geometric counterparts,
    // C3 drops to C2, and C0, G1, G2 and CN stay.
    const ModelCheck_Continuity aDowngraded[] = { ModelCheck_Continuity::C0, ModelCheck_Continuity::G1, ModelCheck_Continuity::G1,
                                                  ModelCheck_Continuity::G2, ModelCheck_Continuity::G2, ModelCheck_Continuity::C2,
                                                  ModelCheck_Continuity::CN };
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ (P::DowngradeContinuity (static_cast<ModelCheck_Continuity> (i)), aDowngraded[i]);
    }
    // One value past the end and one before the start: both sides of the range fall back to C0.
    EXPECT_EQ (P::DowngradeContinuity (static_cast<ModelCheck_Continuity> (7)), ModelCheck_Continuity::C0);
    EXPECT_EQ (P::DowngradeContinuity (static_cast<ModelCheck_Continuity> (-1)), ModelCheck_Continuity::C0);

    struct Case { const char* myName; opencascade::handle<Geom_Curve> myCurve; ModelCheck_Continuity myExpected; };
    const gp_Dir aZ (0, 0, 1);
    // A B-spline is C(degree - multiplicity) at a knot, so degree 3 gives C2 with a simple knot
    // and C1 with a double one, and degree 4 gives C3 with a simple one. Offsetting these drops
    // the class as in the table above: C2 to G2, C1 to G1, C3 to C2. The extra true argument makes
    // the offset constructor accept a C0 basis. Trimming does not raise the class: the range [1.2,
    // 1.8] misses the corner at 1, yet C0 is expected.
    const Case aCases[] = {
        { "C2 cubic",              Curve (3, { 1 }),                                    ModelCheck_Continuity::C2 },
        { "offset of C2",          new Geom_OffsetCurve (Curve (3, { 1 }), 0.1, aZ),     ModelCheck_Continuity::G2 },
        { "offset of C1",          new Geom_OffsetCurve (Curve (3, { 2 }), 0.1, aZ),     ModelCheck_Continuity::G1 },
        { "offset of C3",          new Geom_OffsetCurve (Curve (4, { 1 }), 0.1, aZ),     ModelCheck_Continuity::C2 },
        { "offset of a line",      new Geom_OffsetCurve (new Geom_Line (gp::OX()), 1., aZ), ModelCheck_Continuity::CN },
        { "offset of a circle",    new Geom_OffsetCurve (new Geom_Circle (gp::XOY(), 2.), 1., aZ), ModelCheck_Continuity::CN },
        { "tangent C0 B-spline",   SmoothC0(),                                            ModelCheck_Continuity::G1 },
        { "offset of tangent C0",  new Geom_OffsetCurve (SmoothC0(), 0.1, aZ, true),      ModelCheck_Continuity::G1 },
        { "corner",                Corner(),                                              ModelCheck_Continuity::C0 },
        { "trimmed away from the corner", new Geom_TrimmedCurve (Corner(), 1.2, 1.8),     ModelCheck_Continuity::C0 },
        { "trim, offset, trim",    new Geom_TrimmedCurve (new Geom_OffsetCurve (new Geom_TrimmedCurve (Curve (3, { 2 }), 0.2, 1.8), 0.1, aZ), 0.5, 1.), ModelCheck_Continuity::G1 },
    };
    for (const Case& c : aCases) {
        EXPECT_EQ (P::Continuity (c.myCurve), c.myExpected) << c.myName;
    }
}

TEST (AlgoContinuity_Test, Surfaces)
{
    // A revolution of a tangent C0 profile, and of one with a corner.
    const gp_Ax1 anAxis (gp_Pnt (0, -5, 0), gp_Dir (1, 0, 0));
    // Continuity is called on curves and on surfaces, so the new object is wrapped in a base
    // surface handle first.
    EXPECT_EQ (P::Continuity (opencascade::handle<Geom_Surface> (new Geom_SurfaceOfRevolution (SmoothC0(), anAxis))),
               ModelCheck_Continuity::G1);
    EXPECT_EQ (P::Continuity (opencascade::handle<Geom_Surface> (new Geom_SurfaceOfRevolution (Corner(), anAxis))),
               ModelCheck_Continuity::C0);
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    EXPECT_EQ (P::Continuity (opencascade::handle<Geom_Surface> (new Geom_OffsetSurface (aPlane, 1.))), ModelCheck_Continuity::CN);
    EXPECT_EQ (P::Continuity (opencascade::handle<Geom_Surface> (new Geom_RectangularTrimmedSurface (aPlane, 0., 1., 0., 1.))),
               ModelCheck_Continuity::CN);

    // A bicubic surface with a U knot of multiplicity 3 whose crease only
    // reaches v in [0, 1): the middle iso curves are tangent, so G1.
    TColgp_Array2OfPnt aPoles (1, 7, 1, 6);
    for (int i = 1; i <= 7; ++i) {
        for (int j = 1; j <= 6; ++j) {
            // For a fixed j the poles lie evenly on a straight line as i grows, so the surface
            // starts without a crease at the U knot.
            aPoles (i, j) = gp_Pnt (i, j, 0.1 * i * j);
        }
    }
    // The multiplicities must match the 7 x 6 poles: 4 + 3 + 4 - 4 = 7 in U and 4 + 1 + 1 + 4 - 4
    // = 6 in V.
    TColStd_Array1OfReal aUKnots (1, 3), aVKnots (1, 4);
    TColStd_Array1OfInteger aUMults (1, 3), aVMults (1, 4);
    aUKnots (1) = 0; aUKnots (2) = 1; aUKnots (3) = 2;
    aUMults (1) = 4; aUMults (2) = 3; aUMults (3) = 4;
    for (int i = 1; i <= 4; ++i) {
        aVKnots (i) = i - 1;
        aVMults (i) = (i == 1 || i == 4) ? 4 : 1;
    }
    opencascade::handle<Geom_BSplineSurface> aSurface = new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 3);
    EXPECT_EQ (P::Continuity (opencascade::handle<Geom_Surface> (aSurface)), ModelCheck_Continuity::G1);
    // Row 4 is the one the surface follows at u = 1. The first V basis function vanishes from v =
    // 1 on, so lifting this pole bends the surface near one edge and nowhere else.
    aSurface->SetPole (4, 1, aSurface->Pole (4, 1).Translated (gp_Vec (0, 0, 1)));
    EXPECT_EQ (aSurface->Continuity(), GeomAbs_C0);
    EXPECT_EQ (P::Continuity (opencascade::handle<Geom_Surface> (aSurface)), ModelCheck_Continuity::G1);
    // The third V basis function is nonzero over the whole inside of [0, 3], so this crease does
    // reach the middle iso curves and the class falls to C0.
    aSurface->SetPole (4, 3, aSurface->Pole (4, 3).Translated (gp_Vec (0, 0, 1)));
    EXPECT_EQ (P::Continuity (opencascade::handle<Geom_Surface> (aSurface)), ModelCheck_Continuity::C0);
}

TEST (AlgoContinuity_Test, UpgradeCurves)
{
    opencascade::handle<Geom_BSplineCurve> aResult;
    // Already G1 or better: the same object.
    const opencascade::handle<Geom_BSplineCurve> aSmooth = Curve (3, { 2 });
    EXPECT_TRUE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aSmooth, 1e-7, 1e-3, 0., aResult));
    EXPECT_EQ (aResult, aSmooth);
    // aResult still holds the curve from the call above, so the null check below proves that a
    // failed call clears it.
    EXPECT_FALSE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (opencascade::handle<Geom_BSplineCurve>(), 1e-7, 1e-3, 0., aResult));
    EXPECT_TRUE (aResult.IsNull());

    // A tangent C0 knot is left alone, unless the angular tolerance is
    // negative: then it is removed down to degree - 1.
    const opencascade::handle<Geom_BSplineCurve> aTangent = SmoothC0();
    EXPECT_TRUE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aTangent, 1e-7, 1e-3, 0., aResult));
    EXPECT_EQ (aResult, aTangent);
    // The knot was inserted without changing the shape, so it can be taken out again within the
    // distance tolerance.
    EXPECT_TRUE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aTangent, 1e-7, -1., -1., aResult));
    ASSERT_NE (aResult, aTangent);
    EXPECT_EQ (aResult->Multiplicity (2), 2);
    // The input keeps its triple knot: the removal worked on another object.
    EXPECT_EQ (aTangent->Multiplicity (2), 3);
    EXPECT_LT (MaxDistance (aResult, aTangent), 1e-7);

    // A corner that cannot be removed is split; the poles stay.
    const opencascade::handle<Geom_BSplineCurve> aCorner = Corner();
    // A handle shares its object, so a real copy is needed to notice a change made to aCorner by
    // the call.
    const opencascade::handle<Geom_BSplineCurve> aKept = opencascade::handle<Geom_BSplineCurve>::DownCast (aCorner->Copy());
    ASSERT_TRUE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aCorner, 1e-7, 1e-3, -1., aResult));
    // Knots 0, 1, 2 become 0, 1 - s, 1, 1 + s, 2. With the pole count still 7, the multiplicities
    // must add up to 11, so the three inner knots are simple.
    ASSERT_EQ (aResult->NbKnots(), 5);
    EXPECT_DOUBLE_EQ (aResult->Knot (2), 1. - 9.999999999999999e-9);
    EXPECT_EQ (aResult->Knot (3), 1.);
    EXPECT_DOUBLE_EQ (aResult->Knot (4), 1. + 9.999999999999999e-9);
    EXPECT_EQ (aResult->NbPoles(), aCorner->NbPoles());
    // The bend is now spread over the tiny interval between the outer two of these knots, so no
    // single knot shows a jump in direction.
    EXPECT_LT (MaxTangentAngle (aResult), 1e-3);
    EXPECT_LT (MaxDistance (aResult, aCorner), 1e-6);
    EXPECT_EQ (aCorner->Multiplicity (2), 3);
    EXPECT_EQ (MaxDistance (aCorner, aKept), 0.); // the input is untouched

    // The shift is bounded by a tenth of the neighbouring spans.
    for (const auto& aShift : { std::make_pair (0.05, 0.05), std::make_pair (0.5, 0.1) }) {
        ASSERT_TRUE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aCorner, 1e-7, 1e-3, aShift.first, aResult));
        // Both spans are 1 long, so the limit is 0.1: a shift of 0.05 is used as given and 0.5 is
        // cut to 0.1.
        EXPECT_DOUBLE_EQ (aResult->Knot (2), 1. - aShift.second);
        EXPECT_DOUBLE_EQ (aResult->Knot (4), 1. + aShift.second);
    }
}

TEST (AlgoContinuity_Test, UpgradeSpecialCurves)
{
    opencascade::handle<Geom_BSplineCurve> aResult;
    // Degree 2 with a corner of multiplicity 2: two simple knots.
    TColgp_Array1OfPnt aPoles (1, 5);
    // The poles run along x to (2, 0, 0) and then along y, which makes a right angle at pole 3,
    // the point at the knot.
    aPoles (1) = gp_Pnt (0, 0, 0);
    aPoles (2) = gp_Pnt (1, 0, 0);
    aPoles (3) = gp_Pnt (2, 0, 0);
    aPoles (4) = gp_Pnt (2, 1, 0);
    aPoles (5) = gp_Pnt (2, 2, 0);
    TColStd_Array1OfReal aKnots (1, 3);
    aKnots (1) = 0; aKnots (2) = 1; aKnots (3) = 2;
    TColStd_Array1OfInteger aMults (1, 3);
    aMults (1) = 3; aMults (2) = 2; aMults (3) = 3;
    const opencascade::handle<Geom_BSplineCurve> aQuadratic = new Geom_BSplineCurve (aPoles, aKnots, aMults, 2);
    ASSERT_TRUE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aQuadratic, 1e-7, 1e-3, 0., aResult));
    // The double knot gives way to two simple ones; the sum 3 + 1 + 1 + 3 still fits 5 poles.
    ASSERT_EQ (aResult->NbKnots(), 4);
    EXPECT_EQ (aResult->Multiplicity (2), 1);
    EXPECT_EQ (aResult->Multiplicity (3), 1);
    EXPECT_LT (MaxTangentAngle (aResult), 1e-3);

    // A cusp turning back counts as tangent.
    aPoles (4) = gp_Pnt (1.5, 0, 0);
    // The right tangent now points along -x against +x on the left, an angle of pi. The arrays can
    // be reused because the kernel curve holds its own copy of the poles.
    aPoles (5) = gp_Pnt (0.5, 0, 0);
    const opencascade::handle<Geom_BSplineCurve> aCusp = new Geom_BSplineCurve (aPoles, aKnots, aMults, 2);
    ASSERT_TRUE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aCusp, 1e-7, 1e-3, 0., aResult));
    EXPECT_EQ (aResult, aCusp);

    // A polyline comes back with degree 2.
    TColgp_Array1OfPnt aCorners (1, 3);
    aCorners (1) = gp_Pnt (0, 0, 0);
    aCorners (2) = gp_Pnt (1, 0, 0);
    aCorners (3) = gp_Pnt (1, 1, 0);
    TColStd_Array1OfInteger aLinear (1, 3);
    aLinear (1) = 2; aLinear (2) = 1; aLinear (3) = 2;
    // At degree 1 a simple knot is already a corner, and a multiplicity of 1 cannot be spread over
    // several knots. At degree 2 it can, as in the quadratic case above.
    const opencascade::handle<Geom_BSplineCurve> aPolyline = new Geom_BSplineCurve (aCorners, aKnots, aLinear, 1);
    ASSERT_TRUE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aPolyline, 1e-7, 1e-3, 0., aResult));
    EXPECT_EQ (aResult->Degree(), 2);
    EXPECT_EQ (aPolyline->Degree(), 1);
    EXPECT_LT (MaxTangentAngle (aResult), 1e-3);

    // 2D, with a left tangent of zero length at the knot: a break, repaired.
    TColgp_Array1OfPnt2d aPoles2d (1, 5);
    aPoles2d (1) = gp_Pnt2d (0, 0);
    aPoles2d (2) = gp_Pnt2d (1, 1);
    // Poles 2 and 3 coincide, so the derivative just before the knot, twice their difference, is
    // zero and has no direction to compare.
    aPoles2d (3) = gp_Pnt2d (1, 1);
    aPoles2d (4) = gp_Pnt2d (2, 0);
    aPoles2d (5) = gp_Pnt2d (3, 0);
    const opencascade::handle<Geom2d_BSplineCurve> aDegenerate = new Geom2d_BSplineCurve (aPoles2d, aKnots, aMults, 2);
    opencascade::handle<Geom2d_BSplineCurve> aResult2d;
    ASSERT_TRUE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aDegenerate, 1e-7, 1e-3, 0., aResult2d));
    EXPECT_NE (aResult2d, aDegenerate);
    EXPECT_EQ (aResult2d->NbKnots(), 4);

    // The seam of a periodic curve is never examined.
    opencascade::handle<Geom_BSplineCurve> aPeriodic = Corner();
    // SetPeriodic demands a closed curve, so the last pole has to be put on the first one
    // beforehand.
    aPeriodic->SetPole (aPeriodic->NbPoles(), aPeriodic->Pole (1));
    aPeriodic->SetPeriodic();
    const int aNbKnots = aPeriodic->NbKnots();
    ASSERT_TRUE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aPeriodic, 1e-7, 1e-3, 0., aResult));
    EXPECT_TRUE (aResult->IsPeriodic());
    // The inner corner may be split, but the first and last knots, which form the seam, must keep
    // their values and so the period.
    EXPECT_EQ (aResult->Knot (1), aPeriodic->Knot (1));
    EXPECT_EQ (aResult->Knot (aResult->NbKnots()), aPeriodic->Knot (aNbKnots));
}

TEST (AlgoContinuity_Test, UpgradeSurfaces)
{
    opencascade::handle<Geom_Surface> aResult;
    // Only B-spline surfaces are repaired.
    const opencascade::handle<Geom_Surface> aRevolution = new Geom_SurfaceOfRevolution (Corner(), gp_Ax1 (gp_Pnt (0, -5, 0), gp::DX()));
    // The corner makes the revolution C0 and it is not a B-spline, so the call reports failure but
    // still hands the input back.
    EXPECT_FALSE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aRevolution, 1e-7, 1e-3, 0., aResult));
    EXPECT_EQ (aResult, aRevolution);
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    // A plane is CN already, so success is expected for a surface that is not a B-spline.
    EXPECT_TRUE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aPlane, 1e-7, 1e-3, 0., aResult));
    EXPECT_EQ (aResult, aPlane);

    // A creased bicubic surface: U and V knots of multiplicity 3.
    TColgp_Array2OfPnt aPoles (1, 7, 1, 7);
    for (int i = 1; i <= 7; ++i) {
        for (int j = 1; j <= 7; ++j) {
            // Row 4 and column 4 carry the surface at the parameter 1. Raising them to 1 while
            // their neighbours stay at 0.7 or below makes a ridge in both directions.
            aPoles (i, j) = gp_Pnt (i, j, (i == 4 || j == 4) ? 1. : 0.1 * i);
        }
    }
    TColStd_Array1OfReal aKnots (1, 3);
    aKnots (1) = 0; aKnots (2) = 1; aKnots (3) = 2;
    TColStd_Array1OfInteger aMults (1, 3);
    aMults (1) = 4; aMults (2) = 3; aMults (3) = 4;
    const opencascade::handle<Geom_BSplineSurface> aSurface = new Geom_BSplineSurface (aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
    ASSERT_EQ (aSurface->Continuity(), GeomAbs_C0);
    ASSERT_TRUE (AlgoContinuity_GeomUpgrader::UpgradeToG1 (aSurface, 1e-7, 1e-3, 0., aResult));
    const opencascade::handle<Geom_BSplineSurface> aNew = opencascade::handle<Geom_BSplineSurface>::DownCast (aResult);
    ASSERT_FALSE (aNew.IsNull());
    ASSERT_NE (aNew, aSurface);
    EXPECT_EQ (aSurface->UMultiplicity (2), 3);
    // Both directions are split as for the curve, from 3 knots to 5, with the 7 poles kept.
    EXPECT_EQ (aNew->NbUKnots(), 5);
    EXPECT_EQ (aNew->NbVKnots(), 5);
    EXPECT_EQ (aNew->NbUPoles(), 7);
    double aMax = 0.;
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) {
            // The grid step of 0.2 puts index 5 on the old knot at 1, where the split changes the
            // surface.
            aMax = std::max (aMax, aNew->Value (0.2 * i, 0.2 * j).Distance (aSurface->Value (0.2 * i, 0.2 * j)));
        }
    }
    EXPECT_LT (aMax, 1e-6);
}
