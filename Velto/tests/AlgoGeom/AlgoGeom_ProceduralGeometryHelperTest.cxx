#include <AlgoGeom_ProceduralGeometryHelper.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <exception>

using velto::internal::AlgoBlend_PointData;
using velto::internal::AlgoBlend_PointDataVec;
using velto::internal::AlgoGeom_ProceduralGeometryHelper;

namespace {

AlgoBlend_PointData Record (double theT, const gp_Pnt& theP, const gp_Vec& theD = gp_Vec())
{
    AlgoBlend_PointData aRecord;
    aRecord.Init (theT);
    aRecord.Position       = theP;
    aRecord.Derivatives[0] = theD;
    return aRecord;
}

boost::intrusive_ptr<Geom_BSplineCurve> Interpolate (const AlgoBlend_PointDataVec& theRecords)
{
    return AlgoGeom_ProceduralGeometryHelper::Interpolate (
        [] (const AlgoBlend_PointData& theR) { return theR.Position; },
        [] (const AlgoBlend_PointData& theR) { return theR.Derivatives[0]; },
        theRecords.cbegin(), theRecords.cend());
}

} // namespace

TEST (AlgoGeom_ProceduralGeometryHelperTest, RecordsStartBlank)
{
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
    aRecords.push_back (Record (0., gp_Pnt (0, 0, 0), gp_Vec (0, 1, 0)));
    aRecords.push_back (Record (0.5, gp_Pnt (5e-7, 0, 0), gp_Vec (0, 1, 0)));
    aRecords.push_back (Record (1., gp_Pnt (1, 0, 0), gp_Vec (0, 1, 0)));
    const boost::intrusive_ptr<Geom_BSplineCurve> aCurve = Interpolate (aRecords);
    ASSERT_TRUE (aCurve);
    EXPECT_EQ (aCurve->NbPoles(), 2);
    EXPECT_LT (aCurve->Value (0.5).Distance (gp_Pnt (0.5, 0, 0)), 1e-12);

    // Two records at one point: the last is kept and both move apart.
    AlgoBlend_PointDataVec aTwo;
    aTwo.push_back (Record (0., gp_Pnt (1, 1, 1)));
    aTwo.push_back (Record (1., gp_Pnt (1, 1, 1)));
    const boost::intrusive_ptr<Geom_BSplineCurve> aTiny = Interpolate (aTwo);
    ASSERT_TRUE (aTiny);
    EXPECT_LT (aTiny->Value (0.).Distance (gp_Pnt (1 - 1e-9, 1 - 1e-9, 1)), 1e-15);
    EXPECT_LT (aTiny->Value (1.).Distance (gp_Pnt (1 + 1e-9, 1 + 1e-9, 1)), 1e-15);
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, InterpolateImposesTangents)
{
    // Points and tangents of y = x² at x = t.
    AlgoBlend_PointDataVec aRecords;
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
    const gp_Vec anExpected = gp_Vec (gp_Pnt (0.75, 0.5625, 0), gp_Pnt (1, 1, 0)) * (2. / 0.25) - gp_Vec (1, 1.5, 0);
    EXPECT_LT ((aD - anExpected).Magnitude(), 1e-9);
    aCurve->D1 (0.5, aP, aD);
    EXPECT_LT ((aD - gp_Vec (1, 1, 0)).Magnitude(), 1e-9);
    EXPECT_LT (aP.Distance (gp_Pnt (0.5, 0.25, 0)), 1e-12);
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, ClosedInterpolationIsPeriodic)
{
    AlgoBlend_PointDataVec aRecords;
    for (int i = 0; i <= 8; ++i) {
        const double t = 2. * M_PI * i / 8.;
        aRecords.push_back (Record (t, gp_Pnt (std::cos (t), std::sin (t), 0), gp_Vec (-std::sin (t), std::cos (t), 0)));
    }
    aRecords.back().Position = aRecords.front().Position;
    const boost::intrusive_ptr<Geom_BSplineCurve> aCurve = Interpolate (aRecords);
    ASSERT_TRUE (aCurve);
    EXPECT_TRUE (aCurve->IsPeriodic());
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, KernelFailuresBecomeStdExceptions)
{
    AlgoBlend_PointDataVec anEmpty;
    EXPECT_THROW (Interpolate (anEmpty), std::exception);
}

TEST (AlgoGeom_ProceduralGeometryHelperTest, ComputeCurve3d)
{
    AlgoBlend_PointDataVec aOne;
    aOne.push_back (Record (0., gp_Pnt()));
    EXPECT_FALSE (AlgoGeom_ProceduralGeometryHelper::ComputeCurve3d (aOne));

    // Two points without derivatives: a straight interpolation; the
    // derivatives stay zero.
    AlgoBlend_PointDataVec aTwo;
    aTwo.push_back (Record (0., gp_Pnt (0, 0, 0)));
    aTwo.push_back (Record (2., gp_Pnt (2, 2, 0)));
    const boost::intrusive_ptr<Geom_BSplineCurve> aLine = AlgoGeom_ProceduralGeometryHelper::ComputeCurve3d (aTwo);
    ASSERT_TRUE (aLine);
    EXPECT_LT (aLine->Value (1.).Distance (gp_Pnt (1, 1, 0)), 1e-12);
    EXPECT_EQ (aTwo[0].Derivatives[0].Magnitude(), 0.);

    // Given derivatives stay; missing ones get difference quotients.
    AlgoBlend_PointDataVec aFour;
    for (int i = 0; i < 4; ++i) {
        const double t = i;
        aFour.push_back (Record (t, gp_Pnt (t, t * t, 0), i == 1 ? gp_Vec (1, 2, 0) : gp_Vec()));
    }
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
    const double aD = 10.;
    struct Case
    {
        double U;
        bool   Expected;
    };
    const Case aCases[] = {
        {2. + 0.00005 * aD, true},  {2. + 0.0002 * aD, false}, {2. - 0.005 * aD, true},
        {2. - 0.02 * aD, false},    {12. - 0.00005 * aD, true}, {12. - 0.0002 * aD, false},
        {12. + 0.005 * aD, true},   {12. + 0.02 * aD, false},   {7., false},
    };
    for (const Case& aCase : aCases) {
        EXPECT_EQ (AlgoGeom_ProceduralGeometryHelper::IsAtBoundary (gp_Pnt2d (aCase.U, 0.), aDomain), aCase.Expected)
            << "u = " << aCase.U;
        // The same offsets in v.
        const double aV = -1. + (aCase.U - 2.) / 5.;
        EXPECT_EQ (AlgoGeom_ProceduralGeometryHelper::IsAtBoundary (gp_Pnt2d (7., aV), aDomain), aCase.Expected)
            << "v = " << aV;
    }
    // An unbounded direction has no band; the other still has one.
    const AlgoGeom_ProceduralGeometryHelper::DomainType anOpen = {{{-1e100, 1.}, {0., 1.}}};
    EXPECT_FALSE (AlgoGeom_ProceduralGeometryHelper::IsAtBoundary (gp_Pnt2d (1., 0.5), anOpen));
    EXPECT_TRUE (AlgoGeom_ProceduralGeometryHelper::IsAtBoundary (gp_Pnt2d (1., 1.), anOpen));
}
