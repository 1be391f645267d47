/*
 * Checks the solved-point record and the vector that holds such records, on small hand-made data
 * and without a solver. Two helpers fill the records; the cases then cover when held values may be
 * reused, how a start is interpolated, when two records count as one point and how a parameter is
 * looked up. The last case covers the tensor and the matrix norm, which share no data with the
 * records.
 */
#include <AlgoBlend_PointData.hxx>
#include <AlgoGeom_Tensor.hxx>

#include <gtest/gtest.h>

#include <exception>

namespace vi = velto::internal;

namespace {

vi::AlgoBlend_PointData AlgoBlend_PointDataTest_Record (double theT, const gp_Pnt& theP)
{
    vi::AlgoBlend_PointData aRecord;
    aRecord.Init (theT);
    aRecord.Position = theP;
    return aRecord;
}

vi::AlgoBlend_PointDataVec AlgoBlend_PointDataTest_Vec (std::initializer_list<double> theParameters)
{
    vi::AlgoBlend_PointDataVec aVec;
    for (double aT : theParameters) {
        // Positions lie on the x axis at ten times the parameter, so parameters 1 apart give
        // points 10 apart.
        aVec.push_back (AlgoBlend_PointDataTest_Record (aT, gp_Pnt (aT * 10., 0., 0.)));
    }
    return aVec;
}

} // namespace

TEST (AlgoBlend_PointDataTest, DefaultRecordFailsEveryCacheTest)
{
    const vi::AlgoBlend_PointData aRecord;
    EXPECT_EQ (aRecord.Parameter, 1.7976931348623157e308);
    EXPECT_EQ (aRecord.XOrder, -1);
    EXPECT_EQ (aRecord.TOrder, -1);
    EXPECT_FALSE (aRecord.Supports[0].IsValid);
    EXPECT_FALSE (aRecord.IsCacheValid (0., -1));

    vi::AlgoBlend_PointData aSolved;
    aSolved.Init (2.);
    aSolved.XOrder = 1;
    aSolved.TOrder = 0;
    EXPECT_TRUE (aSolved.IsCacheValid (2. + 9e-10, 1));
    // Reuse tolerates a drift of 9e-10 in the parameter but not 1e-9. The later lines keep the
    // exact parameter and ask for more than XOrder 1 or TOrder 0; either shortfall alone refuses
    // reuse.
    EXPECT_FALSE (aSolved.IsCacheValid (2. + 1e-9, 1));
    EXPECT_FALSE (aSolved.IsCacheValid (2., 2));
    EXPECT_TRUE (aSolved.IsCacheValid (2., 1, 0));
    EXPECT_FALSE (aSolved.IsCacheValid (2., 1, 1));
}

TEST (AlgoBlend_PointDataTest, InterpolatedStartKeepsOnlySupportsValidInBoth)
{
    vi::AlgoBlend_PointData a, b;
    a.Init (0.);
    b.Init (2.);
    a.Kind = 1;
    a.Supports[0].IsValid = b.Supports[0].IsValid = 1;
    a.Supports[0].Parameters = gp_Pnt2d (0., 10.);
    b.Supports[0].Parameters = gp_Pnt2d (4., 20.);
    a.Supports[1].IsValid = 1;

    vi::AlgoBlend_PointData aStart;
    aStart.Kind = 1;
    aStart.XOrder = 2;
    // The fraction is (0.5 - 0) / (2 - 0) = 0.25, giving X = 0 + 0.25 * 4 = 1 and Y = 10 + 0.25 *
    // 10 = 12.5. XOrder falls from 2 to -1 because interpolated parameters have no evaluated
    // values behind them.
    aStart.Init (0.5, a, b);
    EXPECT_EQ (aStart.Parameter, 0.5);
    EXPECT_TRUE (aStart.Supports[0].IsValid);
    EXPECT_NEAR (aStart.Supports[0].Parameters.X(), 1., 1e-15);
    EXPECT_NEAR (aStart.Supports[0].Parameters.Y(), 12.5, 1e-15);
    EXPECT_FALSE (aStart.Supports[1].IsValid);
    EXPECT_EQ (aStart.XOrder, -1);
    EXPECT_EQ (aStart.Kind, 1);
}

TEST (AlgoBlend_PointDataTest, Overlapping)
{
    vi::AlgoBlend_PointData a = AlgoBlend_PointDataTest_Record (0., gp_Pnt (0, 0, 0));
    vi::AlgoBlend_PointData b = AlgoBlend_PointDataTest_Record (1., gp_Pnt (0, 0, 5e-7));
    EXPECT_TRUE (a.IsOverlapping (b, 1e-3)) << "same point";
    b.Position = gp_Pnt (1, 0, 0);
    EXPECT_FALSE (a.IsOverlapping (b, 1e-3));
    b.Parameter = 9e-6;
    EXPECT_TRUE (a.IsOverlapping (b, 0.)) << "the default tolerance is 1e-5";
    b.Parameter = 1.1e-5;
    EXPECT_FALSE (a.IsOverlapping (b, -1.));
    b.Position = a.Position;
    b.Kind = 1;
    EXPECT_FALSE (a.IsOverlapping (b, 1.)) << "a listed point never overlaps";
}

TEST (AlgoBlend_PointDataTest, TangencyNeedsBothSupports)
{
    vi::AlgoBlend_PointData aRecord;
    aRecord.Supports[0].IsValid = aRecord.Supports[1].IsValid = 1;
    aRecord.Supports[0].UnitNormal[0] = gp_Vec (0, 0, 1);
    aRecord.Supports[1].UnitNormal[0] = gp_Vec (1, 0, 0);
    aRecord.UpdateIsTangent (1e-7);
    EXPECT_EQ (aRecord.IsTangency, 0);
    // The normals are nearly opposite, with a sine of about 1e-4, and still count as tangent at
    // 1e-7. The tolerance therefore does not bound the sine itself, whose square is about 1e-8.
    aRecord.Supports[1].UnitNormal[0] = gp_Vec (1e-4, 0, -1);
    aRecord.UpdateIsTangent (1e-7);
    EXPECT_EQ (aRecord.IsTangency, 1);
    aRecord.Supports[1].UnitNormal[0] = gp_Vec (1, 0, 0);
    aRecord.Supports[1].IsValid = 0;
    // The normals are perpendicular again, but with one support invalid the flag is 1 regardless.
    aRecord.UpdateIsTangent (0.);
    EXPECT_EQ (aRecord.IsTangency, 1);

    aRecord.Supports[0].Normal = gp_Vec (0, 0, 9e-8);
    // A length of 9e-8 is too short to give a direction, so the earlier unit normal is overwritten
    // with a null vector.
    aRecord.UpdateNormal (0);
    EXPECT_EQ (aRecord.Supports[0].UnitNormal[0].Magnitude(), 0.);
    aRecord.Supports[0].Normal = gp_Vec (0, 0, 3.);
    aRecord.UpdateNormal (0);
    EXPECT_NEAR (aRecord.Supports[0].UnitNormal[0].Z(), 1., 1e-15);
}

TEST (AlgoBlend_PointDataTest, Locate)
{
    const vi::AlgoBlend_PointDataVec anEmpty;
    EXPECT_TRUE (anEmpty.Locate (0.) == anEmpty.end());

    const vi::AlgoBlend_PointDataVec aVec = AlgoBlend_PointDataTest_Vec ({0., 1., 2.});
    EXPECT_EQ (aVec.Locate (1. + 9.999999999999999e-10 / 2.) - aVec.begin(), 1) << "the record just below";
    EXPECT_EQ (aVec.Locate (1.5) - aVec.begin(), 2);
    EXPECT_TRUE (aVec.Locate (2.5) == aVec.end());

    int  anI = -1;
    EXPECT_TRUE (aVec.Locate (2., anI));
    EXPECT_EQ (anI, 2);
    // This overload returns true on a record and false between two, where the index is the lower
    // neighbour: 1.25 gives 1. Outside the range of the records it throws, already at 1e-6 beyond
    // either end.
    EXPECT_FALSE (aVec.Locate (1.25, anI));
    EXPECT_EQ (anI, 1);
    EXPECT_TRUE (aVec.Locate (0., anI));
    EXPECT_EQ (anI, 0);
    EXPECT_THROW (aVec.Locate (2. + 1e-6, anI), std::exception);
    EXPECT_THROW (aVec.Locate (-1e-6, anI), std::exception);
}

TEST (AlgoBlend_PointDataTest, RemoveOverlapping)
{
    vi::AlgoBlend_PointDataVec aVec = AlgoBlend_PointDataTest_Vec ({0., 0.00001, 1.});
    EXPECT_TRUE (aVec.RemoveOverlapping());
    ASSERT_EQ (aVec.size(), 2u);
    EXPECT_EQ (aVec[0].Parameter, 0.);
    EXPECT_EQ (aVec[1].Parameter, 1.);

    vi::AlgoBlend_PointDataVec aPair = AlgoBlend_PointDataTest_Vec ({0., 1.});
    aPair[1].Position = aPair[0].Position;
    // An inner record is dropped in favour of the one before it, as 1e-5 was above, while the last
    // record wins over its predecessor, so the end parameter 1 survives.
    EXPECT_TRUE (aPair.RemoveOverlapping());
    ASSERT_EQ (aPair.size(), 1u);
    EXPECT_EQ (aPair[0].Parameter, 1.) << "the last record replaces its overlapping predecessor";

    vi::AlgoBlend_PointDataVec aFar = AlgoBlend_PointDataTest_Vec ({0., 0.5, 1.});
    EXPECT_FALSE (aFar.RemoveOverlapping());
    EXPECT_EQ (aFar.size(), 3u);
    vi::AlgoBlend_PointDataVec aOne = AlgoBlend_PointDataTest_Vec ({0.});
    EXPECT_FALSE (aOne.RemoveOverlapping());
}

TEST (AlgoBlend_PointDataTest, BoxDiagonal)
{
    EXPECT_EQ (vi::AlgoBlend_PointDataVec().BBoxSqDiag(), 0.);
    EXPECT_EQ (AlgoBlend_PointDataTest_Vec ({0.3}).BBoxSqDiag(), 0.);
    vi::AlgoBlend_PointDataVec aVec = AlgoBlend_PointDataTest_Vec ({0., 1.});
    aVec[1].Position = gp_Pnt (3., 4., 0.);
    // The extents 3 and 4 give 5, the length of the diagonal and not its square 25.
    EXPECT_NEAR (aVec.BBoxSqDiag(), 5., 1e-12);
}

TEST (AlgoBlend_PointDataTest, TensorAndNorm)
{
    vi::AlgoGeom_Tensor aT (2);
    for (int i = 1; i <= 2; ++i) {
        for (int j = 1; j <= 2; ++j) {
            for (int k = 1; k <= 2; ++k) {
                EXPECT_EQ (aT (i, j, k), 0.);
            }
        }
    }
    aT (2, 1, 2) = 6.;
    aT (1, 2, 1) = 3.;
    math_Vector aV (1, 2);
    aV (1) = 1.;
    aV (2) = 10.;
    // The product sums over the third index: entry (2, 1) is 6 * 10 = 60 and entry (1, 2) is 3 * 1
    // = 3.
    const math_Matrix aM = aT * aV;
    EXPECT_EQ (aM (2, 1), 60.);
    EXPECT_EQ (aM (1, 2), 3.);
    EXPECT_EQ (aM (1, 1), 0.);

    // The sixth entry in memory: (k - 1) + n ((j - 1) + n (i - 1)) = 5.
    EXPECT_EQ (&aT (2, 1, 2) - &aT (1, 1, 1), 5);

    math_Matrix aN (1, 2, 1, 2);
    aN (1, 1) = 1.;
    aN (1, 2) = -2.;
    aN (2, 1) = 3.;
    aN (2, 2) = 0.5;
    // This is the largest row sum of absolute values, from 1 + 2 = 3 and 3 + 0.5 = 3.5; column
    // sums would give 4.
    EXPECT_EQ (vi::Norm (aN), 3.5);
}
