/*
 * Checks how a list of blend records becomes curves and surface parameters. The two Record
 * builders fill either a 3D position with its first derivative, or the parameters and validity on
 * two supports; the helper then interpolates, finds the usable ranges, estimates tangents and
 * projects points. Several helper calls write their results back into the records passed in, so
 * those tests read the records again after the call. Expected values come from parabolas, circles
 * and straight lines, for which the difference formulas can be worked out by hand.
 */
#include <AlgoGeom_ProceduralGeometryHelper.hxx>

#include <AlgoBlend_SurfaceSupport.hxx>
#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_TestTools.hxx>

#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <gp_Ax3.hxx>

#include <cfloat>

#include <gtest/gtest.h>

#include <cmath>
#include <exception>

using velto::internal::AlgoBlend_PointData;
using velto::internal::AlgoBlend_PointDataVec;
using velto::internal::AlgoGeom_ProceduralGeometryHelper;

namespace {

// Leaving out theD stores a zero vector, which the tests below use to mean that no derivative is
// given.
AlgoBlend_PointData Record (double theT, const gp_Pnt& theP, const gp_Vec& theD = gp_Vec())
{
    AlgoBlend_PointData aRecord;
    aRecord.Init (theT);
    aRecord.Position       = theP;
    aRecord.Derivatives[0] = theD;
    return aRecord;
}

// Hands the helper two accessors, one for the position and one for the first derivative, together
// with the whole record range. An empty vector is passed on as an empty range, with no check here.
boost::intrusive_ptr<Geom_BSplineCurve> Interpolate (const AlgoBlend_PointDataVec& theRecords)
{
    return AlgoGeom_ProceduralGeometryHelper::Interpolate (
        [] (const AlgoBlend_PointData& theR) { return theR.Position; },
        [] (const AlgoBlend_PointData& theR) { return theR.Derivatives[0]; },
        theRecords.cbegin(), theRecords.cend());
}

// A curved bicubic patch over the unit square.
boost::intrusive_ptr<Geom_Surface> ProceduralHelperTest_UnitPatch()
{
    // The reference count lives in the surface itself, so the returned pointer takes its own
    // reference from the raw pointer before the temporary result is destroyed at the end of the
    // statement.
    return AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 1., 1, 1).get();
}

} // namespace

TEST (AlgoGeom_ProceduralGeometryHelperTest, RecordsStartBlank)
{
    // Init is not called here, so these are the values of plain construction. The parameter
    // compared below is the largest finite double, which no ordinary curve parameter equals.
    const AlgoBlend_PointData aRecord;
    EXPECT_EQ (aRecord.XOrder, -1);
    EXPECT_EQ (aRecord.TOrder, -1);
    EXPECT_EQ (aRecord.Parameter, 1.7976931348623157e308);
    EXPECT_EQ (aRecord.Supports[1].IsValid, 0);
    EXPECT_EQ (aRecord.Supports[1].Position.X(), 0.);
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, InterpolateSkipsNearPoints)
{
    // The middle record lies within 1e-6 of the first: two positions remain
    // and no tangent is imposed.
    AlgoBlend_PointDataVec aRecords;
    // All three records carry a tangent across the chord. If one were imposed, the curve would
    // bend away from y = 0 and need more than two poles.
    aRecords.push_back (Record (0., gp_Pnt (0, 0, 0), gp_Vec (0, 1, 0)));
    aRecords.push_back (Record (0.5, gp_Pnt (5e-7, 0, 0), gp_Vec (0, 1, 0)));
    aRecords.push_back (Record (1., gp_Pnt (1, 0, 0), gp_Vec (0, 1, 0)));
    const boost::intrusive_ptr<Geom_BSplineCurve> aCurve = Interpolate (aRecords);
    ASSERT_TRUE (aCurve);
    EXPECT_EQ (aCurve->NbPoles(), 2);
    // The dropped record also had parameter 0.5 but sat at x = 5e-7, so a midpoint at x = 0.5
    // shows that it no longer takes part.
    EXPECT_LT (aCurve->Value (0.5).Distance (gp_Pnt (0.5, 0, 0)), 1e-12);

    // Two records at one point: the last is kept and both move apart.
    AlgoBlend_PointDataVec aTwo;
    aTwo.push_back (Record (0., gp_Pnt (1, 1, 1)));
    aTwo.push_back (Record (1., gp_Pnt (1, 1, 1)));
    const boost::intrusive_ptr<Geom_BSplineCurve> aTiny = Interpolate (aTwo);
    ASSERT_TRUE (aTiny);
    // The first end moves by -1e-9 and the last by +1e-9 in x and y, while z stays at 1. That
    // leaves about 2.8e-9 between them, enough for a curve of nonzero length. The 1e-15 tolerance
    // allows only a few rounding steps near 1.
    EXPECT_LT (aTiny->Value (0.).Distance (gp_Pnt (1 - 1e-9, 1 - 1e-9, 1)), 1e-15);
    EXPECT_LT (aTiny->Value (1.).Distance (gp_Pnt (1 + 1e-9, 1 + 1e-9, 1)), 1e-15);
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, InterpolateImposesTangents)
{
    // Points and tangents of y = x² at x = t.
    AlgoBlend_PointDataVec aRecords;
    // Five records at 0, 0.25, 0.5, 0.75 and 1, all exact in binary, so the interpolation
    // parameters carry no rounding.
    for (int i = 0; i <= 4; ++i) {
        const double t = i / 4.;
        aRecords.push_back (Record (t, gp_Pnt (t, t * t, 0), gp_Vec (1, 2 * t, 0)));
    }
    // The last tangent missing: the end condition 2 (P3 - P4)/(t3 - t4) - T3.
    aRecords.back().Derivatives[0] = gp_Vec();
    const boost::intrusive_ptr<Geom_BSplineCurve> aCurve = Interpolate (aRecords);
    ASSERT_TRUE (aCurve);
    gp_Pnt aP;
    gp_Vec aD;
    aCurve->D1 (1., aP, aD);
    // The chord (0.25, 0.4375) times 8 is (2, 3.5); less the tangent (1, 1.5) at t = 0.75 this
    // gives (1, 2). That is also the parabola's true tangent at t = 1, because the end rule is
    // exact for a quadratic.
    const gp_Vec anExpected = gp_Vec (gp_Pnt (0.75, 0.5625, 0), gp_Pnt (1, 1, 0)) * (2. / 0.25) - gp_Vec (1, 1.5, 0);
    EXPECT_LT ((aD - anExpected).Magnitude(), 1e-9);
    // An interior record keeps the tangent it was given: (1, 2t) at t = 0.5 is (1, 1).
    aCurve->D1 (0.5, aP, aD);
    EXPECT_LT ((aD - gp_Vec (1, 1, 0)).Magnitude(), 1e-9);
    EXPECT_LT (aP.Distance (gp_Pnt (0.5, 0.25, 0)), 1e-12);
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, ClosedInterpolationIsPeriodic)
{
    AlgoBlend_PointDataVec aRecords;
    // Nine records for eight steps: the last one, at 2 pi, repeats the first point and closes the
    // circle.
    for (int i = 0; i <= 8; ++i) {
        const double t = 2. * M_PI * i / 8.;
        aRecords.push_back (Record (t, gp_Pnt (std::cos (t), std::sin (t), 0), gp_Vec (-std::sin (t), std::cos (t), 0)));
    }
    // std::sin (2. * M_PI) is about -2.4e-16 rather than 0, so the first position is copied to
    // make the two ends identical.
    aRecords.back().Position = aRecords.front().Position;
    const boost::intrusive_ptr<Geom_BSplineCurve> aCurve = Interpolate (aRecords);
    ASSERT_TRUE (aCurve);
    EXPECT_TRUE (aCurve->IsPeriodic());
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, KernelFailuresBecomeStdExceptions)
{
    AlgoBlend_PointDataVec anEmpty;
    // EXPECT_THROW accepts std::exception and types derived from it. An exception outside that
    // hierarchy would fail the test, so a kernel error must be translated before it leaves the
    // helper.
    EXPECT_THROW (Interpolate (anEmpty), std::exception);
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, ComputeCurve3d)
{
    AlgoBlend_PointDataVec aOne;
    aOne.push_back (Record (0., gp_Pnt()));
    // A single record gives a null curve, not an exception, so callers must test the result.
    EXPECT_FALSE (AlgoGeom_ProceduralGeometryHelper::ComputeCurve3d (aOne));

    // Two points without derivatives: a straight interpolation; the
    // derivatives stay zero.
    AlgoBlend_PointDataVec aTwo;
    aTwo.push_back (Record (0., gp_Pnt (0, 0, 0)));
    aTwo.push_back (Record (2., gp_Pnt (2, 2, 0)));
    const boost::intrusive_ptr<Geom_BSplineCurve> aLine = AlgoGeom_ProceduralGeometryHelper::ComputeCurve3d (aTwo);
    ASSERT_TRUE (aLine);
    // The curve keeps the record parameters 0 and 2, so its middle lies at parameter 1, not 0.5.
    EXPECT_LT (aLine->Value (1.).Distance (gp_Pnt (1, 1, 0)), 1e-12);
    EXPECT_EQ (aTwo[0].Derivatives[0].Magnitude(), 0.);

    // Given derivatives stay; missing ones get difference quotients.
    AlgoBlend_PointDataVec aFour;
    for (int i = 0; i < 4; ++i) {
        const double t = i;
        // Only record 1 has a derivative; records 0, 2 and 3 are left zero for the helper to fill
        // in.
        aFour.push_back (Record (t, gp_Pnt (t, t * t, 0), i == 1 ? gp_Vec (1, 2, 0) : gp_Vec()));
    }
    // The call is made for its effect on aFour, whose missing derivatives are written in place.
    // With equal steps on y = t² the quotients are exact, so the y components become 0, 2, 4 and
    // 6, that is 2t.
    ASSERT_TRUE (AlgoGeom_ProceduralGeometryHelper::ComputeCurve3d (aFour));
    EXPECT_EQ (aFour[1].Derivatives[0].Y(), 2.);
    // Interior point 2: the mean of the two chord slopes, (1, 3) and (1, 5).
    EXPECT_DOUBLE_EQ (aFour[2].Derivatives[0].Y(), 4.);
    // First point: 2 (P1 - P0)/(t1 - t0) - T1 = (2, 2) - (1, 2).
    EXPECT_DOUBLE_EQ (aFour[0].Derivatives[0].X(), 1.);
    EXPECT_DOUBLE_EQ (aFour[0].Derivatives[0].Y(), 0.);
    // Last point: 2 (P3 - P2)/(t3 - t2) - T2 = (2, 10) - (1, 4).
    EXPECT_DOUBLE_EQ (aFour[3].Derivatives[0].Y(), 6.);
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, IsAtBoundaryBands)
{
    // The band reaches 1 % of the interval outside the domain and 0.01 %
    // inside it, at both ends and in both directions.
    const AlgoGeom_ProceduralGeometryHelper::DomainType aDomain = {{{2., 12.}, {-1., 1.}}};
    // The length of the u interval, 12 - 2. The band therefore runs from 0.1 outside to 0.001
    // inside each end.
    const double aD = 10.;
    struct Case
    {
        double U;
        bool   Expected;
    };
    // At the lower end, 0.0005 inside is within the band and 0.002 inside is not; 0.05 outside is
    // within it and 0.2 outside is not. The upper end mirrors this, and u = 7 is the middle. No
    // case sits exactly on a band edge, where rounding would decide.
    const Case aCases[] = {
        {2. + 0.00005 * aD, true},  {2. + 0.0002 * aD, false}, {2. - 0.005 * aD, true},
        {2. - 0.02 * aD, false},    {12. - 0.00005 * aD, true}, {12. - 0.0002 * aD, false},
        {12. + 0.005 * aD, true},   {12. + 0.02 * aD, false},   {7., false},
    };
    for (const Case& aCase : aCases) {
        // v = 0 is the middle of its interval, so only u can produce a hit.
        EXPECT_EQ (AlgoGeom_ProceduralGeometryHelper::IsAtBoundary (gp_Pnt2d (aCase.U, 0.), aDomain), aCase.Expected)
            << "u = " << aCase.U;
        // The same offsets in v.
        const double aV = -1. + (aCase.U - 2.) / 5.;
        EXPECT_EQ (AlgoGeom_ProceduralGeometryHelper::IsAtBoundary (gp_Pnt2d (7., aV), aDomain), aCase.Expected)
            << "v = " << aV;
    }
    // An unbounded direction has no band; the other still has one.
    const AlgoGeom_ProceduralGeometryHelper::DomainType anOpen = {{{-1e100, 1.}, {0., 1.}}};
    // The point lies exactly on the finite upper u bound and still does not count, since one
    // unbounded end switches off the whole direction.
    EXPECT_FALSE (AlgoGeom_ProceduralGeometryHelper::IsAtBoundary (gp_Pnt2d (1., 0.5), anOpen));
    EXPECT_TRUE (AlgoGeom_ProceduralGeometryHelper::IsAtBoundary (gp_Pnt2d (1., 1.), anOpen));
}

namespace {

// Sets only parameters and validity. The 3D position is not assigned, so these records suit tests
// that work in the parameter planes.
AlgoBlend_PointData ProceduralHelperTest_UV (double theT, const gp_Pnt2d& theUV0, bool theValid0, const gp_Pnt2d& theUV1,
                                             bool theValid1)
{
    AlgoBlend_PointData aRecord;
    aRecord.Init (theT);
    aRecord.Supports[0].Parameters = theUV0;
    aRecord.Supports[0].IsValid    = theValid0 ? 1 : 0;
    aRecord.Supports[1].Parameters = theUV1;
    aRecord.Supports[1].IsValid    = theValid1 ? 1 : 0;
    return aRecord;
}

} // namespace

TEST (AlgoGeom_ProceduralGeometryHelperTest, SafeRanges)
{
    AlgoBlend_PointDataVec aRecords;
    // Support 0 is valid in records 1 to 3 and support 1 in records 0 to 2, so both are valid
    // together only in records 1 and 2.
    aRecords.push_back (ProceduralHelperTest_UV (0., gp_Pnt2d(), false, gp_Pnt2d(), true));
    aRecords.push_back (ProceduralHelperTest_UV (1., gp_Pnt2d(), true, gp_Pnt2d(), true));
    aRecords.push_back (ProceduralHelperTest_UV (2., gp_Pnt2d(), true, gp_Pnt2d(), true));
    aRecords.push_back (ProceduralHelperTest_UV (3., gp_Pnt2d(), true, gp_Pnt2d(), false));
    const AlgoGeom_ProceduralGeometryHelper::RangeType aBoth = AlgoGeom_ProceduralGeometryHelper::SafeRange (aRecords);
    EXPECT_EQ (aBoth.first - aRecords.cbegin(), 1);
    // Ranges are half open: the end is one past the last usable record, here 3 for records 1 and
    // 2.
    EXPECT_EQ (aBoth.second - aRecords.cbegin(), 3);

    const boost::intrusive_ptr<Geom_Surface> aPlane = new Geom_Plane (gp::XOY());
    velto::internal::AlgoBlend_SupportV2Pair aSupports = {
        std::make_shared<velto::internal::AlgoBlend_SurfaceSupport> (aPlane, false), nullptr};
    const auto aRanges = AlgoGeom_ProceduralGeometryHelper::SafeRanges (aRecords, aSupports);
    // Taken alone, support 0 reaches from record 1 to the end of the vector; the gap in support 1
    // no longer shortens its range.
    EXPECT_EQ (aRanges[0].first - aRecords.cbegin(), 1);
    EXPECT_EQ (aRanges[0].second - aRecords.cbegin(), 4);
    // An absent support yields value-initialised iterators, not an empty range inside aRecords.
    // They must not be compared with iterators of the vector.
    EXPECT_TRUE (aRanges[1].first == AlgoGeom_ProceduralGeometryHelper::PointIterator());

    for (AlgoBlend_PointData& aRecord : aRecords) {
        aRecord.Supports[0].IsValid = 0;
    }
    // The two calls differ when nothing is valid: SafeRanges throws for a support that is present,
    // while SafeRange reports an empty result through cend.
    EXPECT_THROW (AlgoGeom_ProceduralGeometryHelper::SafeRanges (aRecords, aSupports), std::exception);
    EXPECT_TRUE (AlgoGeom_ProceduralGeometryHelper::SafeRange (aRecords).first == aRecords.cend());
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, TangentsAndCurvesOnSupports)
{
    // u = t² on support 0, v = 2t on support 1.
    AlgoBlend_PointDataVec aRecords;
    for (int i = 0; i < 5; ++i) {
        const double t = i;
        aRecords.push_back (ProceduralHelperTest_UV (t, gp_Pnt2d (t * t, 0.), true, gp_Pnt2d (0., 2. * t), true));
    }
    // Writes the tangents into CrvDerivatives of the records, for both supports.
    AlgoGeom_ProceduralGeometryHelper::ComputeTangentsForCOS (aRecords);
    // At t = 2 the neighbouring chords of t² have slopes 9 - 4 = 5 and 4 - 1 = 3, with mean 4.
    EXPECT_DOUBLE_EQ (aRecords[2].Supports[0].CrvDerivatives[0].X(), 0.5 * (5. + 3.));
    // The end rule uses the neighbour's tangent: twice the first chord slope 1, less the mean (1 +
    // 3) / 2 = 2 at t = 1, gives 0.
    EXPECT_DOUBLE_EQ (aRecords[0].Supports[0].CrvDerivatives[0].X(), 2. * 1. - 2.);
    EXPECT_DOUBLE_EQ (aRecords[4].Supports[1].CrvDerivatives[0].Y(), 2.);

    AlgoGeom_ProceduralGeometryHelper::Curve2dPair aCurves =
        AlgoGeom_ProceduralGeometryHelper::ComputeSupportCOS (aRecords, {true, false});
    ASSERT_TRUE (aCurves[0]);
    // A support that is not requested gets a null curve.
    EXPECT_FALSE (aCurves[1]);
    EXPECT_LT (aCurves[0]->Value (2.).Distance (gp_Pnt2d (4., 0.)), 1e-9);
    aRecords.myFlags = 1;   // support 0 excluded
    // Both supports are requested this time, so the null first curve comes from the flag, which
    // overrides the request.
    aCurves = AlgoGeom_ProceduralGeometryHelper::ComputeSupportCOS (aRecords, {true, true});
    EXPECT_FALSE (aCurves[0]);
    EXPECT_TRUE (aCurves[1]);

    // One and two valid records: zero tangents, the chord slope.
    AlgoBlend_PointDataVec aShort;
    aShort.push_back (ProceduralHelperTest_UV (0., gp_Pnt2d (1., 1.), true, gp_Pnt2d (0., 0.), true));
    // Support 0 is invalid here, leaving it one valid record. Its parameters (3, 5) must not enter
    // a chord.
    aShort.push_back (ProceduralHelperTest_UV (2., gp_Pnt2d (3., 5.), false, gp_Pnt2d (4., 2.), true));
    // A stale value is planted so that the check for zero shows the tangent was reset, not merely
    // left alone.
    aShort[0].Supports[0].CrvDerivatives[0] = gp_Vec2d (7., 7.);
    AlgoGeom_ProceduralGeometryHelper::ComputeTangentsForCOS (aShort);
    EXPECT_EQ (aShort[0].Supports[0].CrvDerivatives[0].Magnitude(), 0.);
    // From (0, 0) to (4, 2) over a parameter step of 2 the slope is (2, 1), and both records
    // receive it.
    EXPECT_DOUBLE_EQ (aShort[0].Supports[1].CrvDerivatives[0].X(), 2.);
    EXPECT_DOUBLE_EQ (aShort[1].Supports[1].CrvDerivatives[0].Y(), 1.);
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, ComputeSafeRange)
{
    const boost::intrusive_ptr<Geom_Surface> aPatch = ProceduralHelperTest_UnitPatch();
    const velto::internal::AlgoBlend_SupportV2Pair aSupports = {
        std::make_shared<velto::internal::AlgoBlend_SurfaceSupport> (aPatch, false),
        std::make_shared<velto::internal::AlgoBlend_SurfaceSupport> (aPatch, false)};
    // Inside: the common range of the curves.
    const boost::intrusive_ptr<Geom2d_Curve> anInside =
        new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (0.2, 0.5), gp_Dir2d (1., 0.)), 0., 0.5);
    // Runs from v = 0.2 to v = 0.9 at u = 0.5, while the first curve runs from u = 0.2 to u = 0.7
    // at v = 0.5. Neither touches the border, so only the trims matter.
    const boost::intrusive_ptr<Geom2d_Curve> anOther =
        new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (0.5, 0.1), gp_Dir2d (0., 1.)), 0.1, 0.8);
    // The result is the overlap of [0, 0.5] and [0.1, 0.8], which is [0.1, 0.5].
    std::array<double, 2> aRange = AlgoGeom_ProceduralGeometryHelper::ComputeSafeRange ({anInside, anOther}, aSupports);
    EXPECT_DOUBLE_EQ (aRange[0], 0.1);
    EXPECT_DOUBLE_EQ (aRange[1], 0.5);
    // Without curves nothing limits the range, so it stays at the widest finite doubles; callers
    // cannot treat it as a usable interval.
    aRange = AlgoGeom_ProceduralGeometryHelper::ComputeSafeRange ({nullptr, nullptr}, aSupports);
    EXPECT_EQ (aRange[0], -DBL_MAX);
    EXPECT_EQ (aRange[1], DBL_MAX);
    // A line leaving the patch at u = 1: cut at the root.
    const boost::intrusive_ptr<Geom2d_Curve> aLeaving =
        new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (0.5, 0.5), gp_Dir2d (1., 0.)), 0., 2.);
    // u = 0.5 + t reaches 1 at t = 0.5. The untouched start is held to 1e-12, the computed root
    // only to 1e-9.
    aRange = AlgoGeom_ProceduralGeometryHelper::ComputeSafeRange ({aLeaving, nullptr}, aSupports);
    EXPECT_NEAR (aRange[0], 0., 1e-12);
    EXPECT_NEAR (aRange[1], 0.5, 1e-9);
    // Crossing both u bounds: between the roots.
    const boost::intrusive_ptr<Geom2d_Curve> aCrossing =
        new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (-1., 0.5), gp_Dir2d (1., 0.)), 0., 3.);
    // u = -1 + t is 0 at t = 1 and 1 at t = 2, so both ends of the trim [0, 3] are cut.
    aRange = AlgoGeom_ProceduralGeometryHelper::ComputeSafeRange ({aCrossing, nullptr}, aSupports);
    EXPECT_NEAR (aRange[0], 1., 1e-9);
    EXPECT_NEAR (aRange[1], 2., 1e-9);
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, PopulateByProjection)
{
    // Points around a cylinder of radius 2 beyond one turn: the u
    // parameters stay continuous through the seam.
    const boost::intrusive_ptr<Geom_Surface> aCylinder = new Geom_CylindricalSurface (gp_Ax3(), 2.);
    const velto::internal::AlgoBlend_SupportV2Pair aSupports = {
        std::make_shared<velto::internal::AlgoBlend_SurfaceSupport> (aCylinder, false), nullptr};
    AlgoBlend_PointDataVec aRecords;
    for (int i = 0; i < 9; ++i) {
        // The angle runs from 5 to 7.4 and passes 2 pi between i = 4 (6.2) and i = 5 (6.5).
        const double a = 5. + 0.3 * i;
        aRecords.push_back (Record (i, gp_Pnt (2. * std::cos (a), 2. * std::sin (a), 0.1 * i)));
    }
    double aTolerance = 1e-7;
    AlgoGeom_ProceduralGeometryHelper::PopulatePointVecByProjection (aRecords, aSupports, {0., 0.}, {}, aTolerance);
    for (size_t i = 0; i < aRecords.size(); ++i) {
        EXPECT_TRUE (aRecords[i].Supports[0].IsValid);
        EXPECT_FALSE (aRecords[i].Supports[1].IsValid);
        EXPECT_LT (aRecords[i].Supports[0].Position.Distance (aRecords[i].Position), 1e-7);
        if (i > 0) {
            // Falling back to the cylinder's base period at the seam would give a step of 0.3 - 2
            // pi, about -5.98, in place of 0.3.
            EXPECT_NEAR (aRecords[i].Supports[0].Parameters.X() - aRecords[i - 1].Supports[0].Parameters.X(), 0.3, 1e-7) << i;
        }
    }
    EXPECT_LT (aTolerance, 1e-6);
    EXPECT_EQ (aRecords.myFlags & 4, 4);   // the whole vector is safe on support 0
    EXPECT_EQ (aRecords.myFlags & 8, 0);

    // Points at distance 1 from the surface with offset 1.
    AlgoBlend_PointDataVec anOff;
    anOff.push_back (Record (0., gp_Pnt (3., 0., 0.)));
    // The offset belongs to support 0. The point at x = 3 is 1 away from the cylinder of radius 2,
    // and the support position is the foot on the surface at x = 2, not the record's own position.
    AlgoGeom_ProceduralGeometryHelper::PopulatePointVecByProjection (anOff, aSupports, {1., 0.}, {}, aTolerance);
    EXPECT_LT (anOff[0].Supports[0].Position.Distance (gp_Pnt (2., 0., 0.)), 1e-7);

    // Snapping from the ends to the square's border stops at the first
    // point that lies in no band.
    const boost::intrusive_ptr<Geom_Surface> aPatch = new velto::internal::AlgoGeom_ExtendedSurface (
        ProceduralHelperTest_UnitPatch(), velto::internal::AlgoGeom_ExtendedSurface::DefaultExtFactor());
    const velto::internal::AlgoBlend_SupportV2Pair aPatchSupports = {
        std::make_shared<velto::internal::AlgoBlend_SurfaceSupport> (aPatch, false), nullptr};
    AlgoBlend_PointDataVec aBand;
    // -0.005 lies in the outer band of 0.01 and snaps to 0. From the front the walk stops at 0.5,
    // from the back at 0.6, so 0.00005 is never reached although it lies in the inner band of
    // 0.0001.
    for (const double u : {-0.005, 0.5, 0.00005, 0.6}) {
        // The extended surface is what allows a value at u = -0.005, outside the unit patch. The
        // size is read before the push, which numbers the records 0 to 3.
        aBand.push_back (Record (aBand.size(), aPatch->Value (u, 0.5)));
    }
    AlgoGeom_ProceduralGeometryHelper::PopulatePointVecByProjection (aBand, aPatchSupports, {0., 0.}, {}, aTolerance);
    EXPECT_EQ (aBand[0].Supports[0].Parameters.X(), 0.);
    // A snapped value would be 0, which is 5e-5 away and well beyond this tolerance.
    EXPECT_NEAR (aBand[2].Supports[0].Parameters.X(), 0.00005, 1e-9);

    // Nothing to do for no points.
    AlgoBlend_PointDataVec anEmpty;
    EXPECT_NO_THROW (
        AlgoGeom_ProceduralGeometryHelper::PopulatePointVecByProjection (anEmpty, aSupports, {0., 0.}, {}, aTolerance));
}
