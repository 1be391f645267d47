#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_CurveGrid.hxx>
#include <AlgoGeom_DeflectionCurveGridProvider.hxx>
#include <AlgoGeom_DeflectionSurfaceGridProvider.hxx>
#include <AlgoGeom_SurfaceGrid.hxx>
#include <ModelData_Box.hxx>

#include <Extrema_ExtPC.hxx>
#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <gp_Ax3.hxx>

#include <memory>
#include <random>
#include <set>

using velto::internal::AlgoGeom_CurveGrid;
using velto::internal::AlgoGeom_CurveSplitHelper;
using velto::internal::AlgoGeom_SurfaceGrid;

namespace {

// Places fixed samples, and counts its calls.
class AlgoGeom_GridTest_CurveProvider : public velto::internal::AlgoGeom_CurveGridProvider
{
public:
    explicit AlgoGeom_GridTest_CurveProvider (std::vector<double> theSamples) : mySamples (std::move (theSamples)) {}
    void BuildGrid (const boost::intrusive_ptr<Geom_Curve>&, AlgoGeom_CurveSplitHelper::ParameterList& theParameters) override
    {
        ++myCalls;
        theParameters.assign (mySamples.begin(), mySamples.end());
    }
    std::vector<double> mySamples;
    int myCalls = 0;
};

class AlgoGeom_GridTest_SurfaceProvider : public velto::internal::AlgoGeom_SurfaceGridProvider
{
public:
    AlgoGeom_GridTest_SurfaceProvider (std::vector<double> theU, std::vector<double> theV) : myU (std::move (theU)), myV (std::move (theV)) {}
    void BuildGrid (const boost::intrusive_ptr<Geom_Surface>&, AlgoGeom_CurveSplitHelper::ParameterList& theU,
                    AlgoGeom_CurveSplitHelper::ParameterList& theV) override
    {
        theU.assign (myU.begin(), myU.end());
        theV.assign (myV.begin(), myV.end());
    }
    std::vector<double> myU, myV;
};

const double THE_GRIDTEST_MAX = std::numeric_limits<double>::max();

} // namespace

TEST (AlgoGeom_GridTest, Densification)
{
    AlgoGeom_CurveSplitHelper::ParameterList aList { 0., 1., 3. };
    AlgoGeom_CurveGrid::IncreaseGridDensity (aList);
    ASSERT_EQ (aList.size(), 5u);
    const double anExpected[] = { 0., 0.5, 1., 2., 3. };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ (aList[i], anExpected[i]);
    }
    AlgoGeom_CurveSplitHelper::ParameterList aSingle { 4. };
    AlgoGeom_CurveGrid::IncreaseGridDensity (aSingle);
    EXPECT_EQ (aSingle.size(), 1u);
    AlgoGeom_CurveSplitHelper::ParameterList anEmpty;
    AlgoGeom_CurveGrid::IncreaseGridDensity (anEmpty);
    EXPECT_TRUE (anEmpty.empty());

    // A densified grid keeps its samples when initialised again.
    const boost::intrusive_ptr<Geom_Curve> aCurve (AlgoGeom_TestTools::MakeBSplineCurve (0., 3.).get());
    const std::shared_ptr<AlgoGeom_GridTest_CurveProvider> aProvider = std::make_shared<AlgoGeom_GridTest_CurveProvider> (std::vector<double> { 0., 1., 3. });
    AlgoGeom_CurveGrid aGrid;
    aGrid.SetGridProvider (aProvider);
    EXPECT_EQ (aProvider->myCalls, 0);   // no curve yet
    aGrid.Init (aCurve, 1e-9);
    EXPECT_EQ (aProvider->myCalls, 1);
    aGrid.IncreaseGridDensity();
    aGrid.Init (aCurve, 1e-9);
    aGrid.SetGridProvider (aProvider);
    EXPECT_EQ (aProvider->myCalls, 1);
    EXPECT_EQ (aGrid.Parameters().size(), 5u);
    gp_Pnt aP;
    gp_Vec aD;
    aGrid.D1 (1, aP, aD);
    AlgoGeom_TestTools::ExpectNear (aP, aCurve->Value (0.5), 1e-12, "cached point");
    aGrid.D0 (4, aP);
    AlgoGeom_TestTools::ExpectNear (aP, aCurve->Value (3.), 1e-12, "end point");

    AlgoGeom_SurfaceGrid aSurfaceGrid;
    aSurfaceGrid.Init (boost::intrusive_ptr<Geom_Surface> (AlgoGeom_TestTools::MakeBSplineSurface().get()), { 1e-9, 1e-9 });
    aSurfaceGrid.SetGridProvider (std::make_shared<AlgoGeom_GridTest_SurfaceProvider> (std::vector<double> { 0., 1. }, std::vector<double> { 0., 1., 2. }));
    aSurfaceGrid.IncreaseGridDensity();
    EXPECT_EQ (aSurfaceGrid.UParameters().size(), 3u);
    EXPECT_EQ (aSurfaceGrid.VParameters().size(), 5u);
}

TEST (AlgoGeom_GridTest, CurveQueries)
{
    // A straight line x = t sampled at 0, 1, 2, 3.
    const boost::intrusive_ptr<Geom_Curve> aLine (new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.)));
    AlgoGeom_CurveGrid aGrid;
    aGrid.Init (aLine, 1e-9);
    aGrid.SetGridProvider (std::make_shared<AlgoGeom_GridTest_CurveProvider> (std::vector<double> { 0., 1., 2., 3. }));
    const velto::ModelData_Box anAnyBox;
    EXPECT_TRUE (aGrid.Intersects (3, gp_Pnt(), -1., anAnyBox));   // beyond the last segment
    // The foot of (1.5, 2, 0) lies in segment 1.
    AlgoGeom_CurveGrid::IndexList aStarts = aGrid.FindStartPoints (gp_Pnt (1.5, 2., 0.));
    ASSERT_EQ (aStarts.size(), 1u);
    EXPECT_EQ (aStarts[0], 1u);
    // A point above a sample: both segments meeting there pass.
    aStarts = aGrid.FindStartPoints (gp_Pnt (2., 5., 0.));
    ASSERT_EQ (aStarts.size(), 2u);
    EXPECT_EQ (aStarts[0], 1u);
    EXPECT_EQ (aStarts[1], 2u);
    // No foot inside: the nearest sample's segment, the one before it for the last sample.
    aStarts = aGrid.FindStartPoints (gp_Pnt (-5., 1., 0.));
    ASSERT_EQ (aStarts.size(), 1u);
    EXPECT_EQ (aStarts[0], 0u);
    aStarts = aGrid.FindStartPoints (gp_Pnt (9., 1., 0.));
    ASSERT_EQ (aStarts.size(), 1u);
    EXPECT_EQ (aStarts[0], 2u);

    // Fewer than two samples: no segment, no start point.
    AlgoGeom_CurveGrid aSingle;
    aSingle.Init (aLine, 1e-9);
    aSingle.SetGridProvider (std::make_shared<AlgoGeom_GridTest_CurveProvider> (std::vector<double> { 1. }));
    EXPECT_TRUE (aSingle.FindStartPoints (gp_Pnt (1., 1., 1.)).empty());
}

// The global foot of random points near a B-spline lies in a segment the
// grid gives, when it is a stationary point of the distance (a foot at an
// end of the curve is not, and is no business of the grid).
TEST (AlgoGeom_GridTest, CurveGridSeedsTheNearestPoint)
{
    const Handle (Geom_BSplineCurve) aBSpline = AlgoGeom_TestTools::MakeBSplineCurve (0., 2., 2);
    AlgoGeom_CurveGrid aGrid;
    aGrid.Init (boost::intrusive_ptr<Geom_Curve> (aBSpline.get()), 1e-9);
    aGrid.SetGridProvider (std::make_shared<velto::internal::AlgoGeom_DeflectionCurveGridProvider> (
        velto::internal::AlgoGeom_DeflectionCurveGridProvider::DefaultAngularDeflection()));
    ASSERT_GT (aGrid.Parameters().size(), 3u);
    const GeomAdaptor_Curve anAdaptor (aBSpline);
    std::mt19937 aRandom (7);
    std::uniform_real_distribution<double> aParam (0., 2.), anOffset (-0.5, 0.5);
    int aChecked = 0;
    for (int k = 0; k < 200; ++k) {
        const gp_Pnt aTarget = aBSpline->Value (aParam (aRandom)).Translated (gp_Vec (anOffset (aRandom), anOffset (aRandom), anOffset (aRandom)));
        const Extrema_ExtPC anExtrema (aTarget, anAdaptor, 1e-10);
        ASSERT_TRUE (anExtrema.IsDone());
        int aBest = 0;
        for (int i = 1; i <= anExtrema.NbExt(); ++i) {
            if (aBest == 0 || anExtrema.SquareDistance (i) < anExtrema.SquareDistance (aBest)) {
                aBest = i;
            }
        }
        double anEnds[2];
        gp_Pnt anEndPoints[2];
        anExtrema.TrimmedSquareDistances (anEnds[0], anEnds[1], anEndPoints[0], anEndPoints[1]);
        if (aBest == 0 || std::min (anEnds[0], anEnds[1]) < anExtrema.SquareDistance (aBest)) {
            continue;
        }
        ++aChecked;
        const double aFoot = anExtrema.Point (aBest).Parameter();
        bool isSeeded = false;
        for (unsigned int i : aGrid.FindStartPoints (aTarget)) {
            isSeeded = isSeeded || (aGrid.Parameters()[i] - 1e-9 <= aFoot && aFoot <= aGrid.Parameters()[i + 1] + 1e-9);
        }
        EXPECT_TRUE (isSeeded) << "point " << k << " foot " << aFoot;
    }
    EXPECT_GT (aChecked, 150);
}

TEST (AlgoGeom_GridTest, EdgePoints)
{
    AlgoGeom_SurfaceGrid aGrid;
    aGrid.Init (boost::intrusive_ptr<Geom_Surface> (new Geom_Plane (gp_Ax3())), { 1e-9, 1e-9 });
    auto aNode = [] (double u, double v, double theSqDistance, int theI, int theJ) {
        AlgoGeom_SurfaceGrid::POnSurf aRecord;
        aRecord.myU = u;
        aRecord.myV = v;
        aRecord.myPoint = gp_Pnt (u, v, 0.);
        aRecord.mySqDistance = theSqDistance;
        aRecord.myType = 16;
        aRecord.myUIndex = theI;
        aRecord.myVIndex = theJ;
        return aRecord;
    };
    // Coinciding nodes: the first, unchanged.
    const AlgoGeom_SurfaceGrid::POnSurf anA = aNode (1., 1., 5., 3, 4);
    const AlgoGeom_SurfaceGrid::POnSurf aNear = aNode (1. + 1e-4, 1., 5., 4, 4);
    const AlgoGeom_SurfaceGrid::POnSurf& aSame = aGrid.ComputeEdgeParameters (0, anA, aNear, gp_Pnt (1., 1., 2.), 2e-7);
    EXPECT_EQ (&aSame, &anA);
    EXPECT_EQ (aSame.myType, 16);
    // End distances differing by more than the squared chord: the nearer end.
    const AlgoGeom_SurfaceGrid::POnSurf aB = aNode (2., 1., 9., 4, 4);
    EXPECT_EQ (&aGrid.ComputeEdgeParameters (0, anA, aB, gp_Pnt (0., 1., 2.), 2e-7), &anA);
    // The chord shows the nearest point: interpolated and put on the surface.
    const AlgoGeom_SurfaceGrid::POnSurf aC = aNode (2., 1., 5.5, 4, 4);
    const AlgoGeom_SurfaceGrid::POnSurf& anInside = aGrid.ComputeEdgeParameters (0, anA, aC, gp_Pnt (1.25, 1., 2.), 2e-7);
    EXPECT_DOUBLE_EQ (anInside.myU, 1.25);
    EXPECT_EQ (anInside.myV, 1.);
    EXPECT_EQ (anInside.myType, 1);
    EXPECT_DOUBLE_EQ (anInside.mySqDistance, 4.);
    EXPECT_EQ (anInside.myUIndex, 3);
    // Before the first node: the nearer node (the first on equal distances).
    const AlgoGeom_SurfaceGrid::POnSurf aD = aNode (2., 1., 5., 4, 4);
    EXPECT_EQ (&aGrid.ComputeEdgeParameters (0, anA, aD, gp_Pnt (0.9, 1., 2.), 2e-7), &anA);
}

TEST (AlgoGeom_GridTest, SurfaceQueries)
{
    // A 2 x 2 grid on a plane: no interior node; a point above the cell.
    AlgoGeom_SurfaceGrid aGrid;
    aGrid.Init (boost::intrusive_ptr<Geom_Surface> (new Geom_Plane (gp_Ax3())), { 1e-9, 1e-9 });
    aGrid.SetGridProvider (std::make_shared<AlgoGeom_GridTest_SurfaceProvider> (std::vector<double> { 0., 1. }, std::vector<double> { 0., 1. }));
    const AlgoGeom_SurfaceGrid::StartPoints aStarts = aGrid.FindStartPoints (gp_Pnt (0.3, 0.4, 1.));
    // The cell's lower corner, and the farthest corner (1, 1) by the boundary rule.
    ASSERT_EQ (aStarts.size(), 2u);
    std::set<std::pair<int, int>> anIndices;
    for (const Extrema_POnSurfParams& aRecord : aStarts) {
        int i, j;
        aRecord.GetIndices (i, j);
        anIndices.emplace (i, j);
        double u, v;
        aRecord.Parameter (u, v);
        EXPECT_EQ (u, i - 1.);
        EXPECT_EQ (v, j - 1.);
    }
    EXPECT_EQ (anIndices, (std::set<std::pair<int, int>> { { 1, 1 }, { 2, 2 } }));

    // A grid of one row: no cell, no start point.
    AlgoGeom_SurfaceGrid aRow;
    aRow.Init (boost::intrusive_ptr<Geom_Surface> (new Geom_Plane (gp_Ax3())), { 1e-9, 1e-9 });
    aRow.SetGridProvider (std::make_shared<AlgoGeom_GridTest_SurfaceProvider> (std::vector<double> { 0. }, std::vector<double> { 0., 1., 2. }));
    EXPECT_TRUE (aRow.FindStartPoints (gp_Pnt (0., 0.5, 1.)).empty());

    // A point whose foot lies on an interior node of a 3 x 3 grid: the node
    // turns the distance in both directions.
    AlgoGeom_SurfaceGrid aGrid3;
    aGrid3.Init (boost::intrusive_ptr<Geom_Surface> (new Geom_Plane (gp_Ax3())), { 1e-9, 1e-9 });
    aGrid3.SetGridProvider (std::make_shared<AlgoGeom_GridTest_SurfaceProvider> (std::vector<double> { 0., 1., 2. }, std::vector<double> { 0., 1., 2. }));
    bool hasCentre = false;
    for (const Extrema_POnSurfParams& aRecord : aGrid3.FindStartPoints (gp_Pnt (1., 1., 3.))) {
        int i, j;
        aRecord.GetIndices (i, j);
        hasCentre = hasCentre || (i == 2 && j == 2);
    }
    EXPECT_TRUE (hasCentre);
}

// The global foot of random points near a B-spline surface lies in a cell
// one of whose corners the grid gives, when it is a stationary point of the
// distance (inside the domain: a foot on the boundary is not).
TEST (AlgoGeom_GridTest, SurfaceGridSeedsTheNearestPoint)
{
    const Handle (Geom_BSplineSurface) aBSpline = AlgoGeom_TestTools::MakeBSplineSurface (0., 1., 0., 2., 2, 3);
    AlgoGeom_SurfaceGrid aGrid;
    aGrid.Init (boost::intrusive_ptr<Geom_Surface> (aBSpline.get()), { 1e-9, 1e-9 });
    aGrid.SetGridProvider (std::make_shared<velto::internal::AlgoGeom_DeflectionSurfaceGridProvider> (
        velto::internal::AlgoGeom_DeflectionCurveGridProvider::DefaultAngularDeflection()));
    const AlgoGeom_CurveSplitHelper::ParameterList& aU = aGrid.UParameters();
    const AlgoGeom_CurveSplitHelper::ParameterList& aV = aGrid.VParameters();
    ASSERT_GT (aU.size(), 2u);
    ASSERT_GT (aV.size(), 2u);
    const GeomAdaptor_Surface anAdaptor (aBSpline);
    std::mt19937 aRandom (11);
    std::uniform_real_distribution<double> aUDist (0., 1.), aVDist (0., 2.), anOffset (-0.5, 0.5);
    int aMissed = 0, aChecked = 0;
    for (int k = 0; k < 200; ++k) {
        const gp_Pnt aTarget = aBSpline->Value (aUDist (aRandom), aVDist (aRandom))
                                   .Translated (gp_Vec (anOffset (aRandom), anOffset (aRandom), anOffset (aRandom)));
        const Extrema_ExtPS anExtrema (aTarget, anAdaptor, 1e-10, 1e-10);
        ASSERT_TRUE (anExtrema.IsDone());
        int aBest = 0;
        for (int i = 1; i <= anExtrema.NbExt(); ++i) {
            if (aBest == 0 || anExtrema.SquareDistance (i) < anExtrema.SquareDistance (aBest)) {
                aBest = i;
            }
        }
        ASSERT_GT (aBest, 0);
        double aFootU, aFootV;
        anExtrema.Point (aBest).Parameter (aFootU, aFootV);
        if (aFootU < 1e-7 || aFootU > 1. - 1e-7 || aFootV < 1e-7 || aFootV > 2. - 1e-7) {
            continue;
        }
        ++aChecked;
        bool isSeeded = false;
        for (const Extrema_POnSurfParams& aRecord : aGrid.FindStartPoints (aTarget)) {
            int i, j;
            aRecord.GetIndices (i, j);
            // The record is node (i, j), sample (i - 1, j - 1): a corner of the
            // cells around it.
            const double aU1 = aU[std::max (i - 2, 0)], aU2 = aU[std::min<size_t> (i, aU.size() - 1)];
            const double aV1 = aV[std::max (j - 2, 0)], aV2 = aV[std::min<size_t> (j, aV.size() - 1)];
            isSeeded = isSeeded || (aU1 - 1e-9 <= aFootU && aFootU <= aU2 + 1e-9 && aV1 - 1e-9 <= aFootV && aFootV <= aV2 + 1e-9);
        }
        aMissed += isSeeded ? 0 : 1;
        EXPECT_TRUE (isSeeded) << "point " << k << " foot " << aFootU << " " << aFootV;
    }
    EXPECT_EQ (aMissed, 0);
    EXPECT_GT (aChecked, 100);
}
