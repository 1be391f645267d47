/*
 * Builds a sweep function with a circular section between two planes along a straight spine, then
 * queries the data an approximation would need: section size, poles and knots, tolerances, middle
 * point and continuity intervals. The section object, blend function and radius laws are combined
 * once, and the queries follow on that one object.
 */
#include "AlgoBlend_TestTools.hxx"

#include <AlgoBlend_CircularSection.hxx>
#include <AlgoBlend_SweepFunction.hxx>

#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAdaptor_Curve.hxx>

namespace vi = velto::internal;
namespace abt = AlgoBlend_TestTools;

TEST (AlgoBlend_SweepFunctionTest, ShapeTolerancesAndBounds)
{
    const auto aFloor = abt::SurfaceSupport (new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1))));
    const auto aWall  = abt::SurfaceSupport (new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 0), gp_Dir (0, 1, 0))));
    const opencascade::handle<Geom_Curve> aSpine = new Geom_Line (gp_Pnt (0, 1, 1), gp_Dir (1, 0, 0));
    const auto aFunc = std::make_shared<vi::AlgoBlend_BlendFunc> (abt::Ptr (aSpine), vi::AlgoBlend_SupportV2Pair {aFloor, aWall},
                                                                  std::array<double, 2> {{-1., 1.}});
    // Radius laws with negative X still give a positive largest section.
    const std::array<boost::intrusive_ptr<Geom2d_Curve>, 2> aLaws {
        {abt::Ptr<Geom2d_Curve> (new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (-3., 0.), gp_Dir2d (0.1, 1)), 0., 4.)),
         abt::Ptr<Geom2d_Curve> (new Geom2d_TrimmedCurve (new Geom2d_Line (gp_Pnt2d (1., 0.), gp_Dir2d (0, 1)), 0., 4.))}};
    const opencascade::handle<vi::AlgoBlend_SweepFunction> aSweep = new vi::AlgoBlend_SweepFunction (
        new GeomAdaptor_Curve (aSpine, 0., 4.), std::make_shared<vi::AlgoBlend_CircularSection>(), aFunc, aLaws, aLaws);
    // The first law runs from X = -3 to about -2.6 and the second stays at 1. The largest |X| is
    // 3, and a half turn at that radius gives 3 pi, about 9.42.
    EXPECT_NEAR (aSweep->MaximalSection(), M_PI * 3., 1e-8);

    int aNbPoles = 0, aNbKnots = 0, aDegree = 0;
    aSweep->SectionShape (aNbPoles, aNbKnots, aDegree);
    // Seven poles at degree 6 with just the two end knots make a single Bezier span, as 7 = 6 + 1.
    EXPECT_EQ (aNbPoles, 7);
    EXPECT_EQ (aNbKnots, 2);
    EXPECT_EQ (aDegree, 6);
    EXPECT_EQ (aSweep->Nb2dCurves(), 0);
    EXPECT_TRUE (aSweep->IsRational());
    TColStd_Array1OfReal aKnots (1, 2);
    aSweep->Knots (aKnots);
    EXPECT_EQ (aKnots (1), 0.);
    EXPECT_EQ (aKnots (2), 1.);

    TColStd_Array1OfReal aTol (1, 4), aOne (1, 1);
    aSweep->GetTolerance (1e-3, 1e-5, 0.1, aTol);
    // The end poles take the boundary tolerance and inner ones the surface tolerance. In the
    // one-entry array below, the pole is an end.
    EXPECT_EQ (aTol (1), 1e-3);
    EXPECT_EQ (aTol (2), 1e-5);
    EXPECT_EQ (aTol (4), 1e-3);
    aSweep->GetTolerance (1e-3, 1e-5, 0.1, aOne);
    EXPECT_EQ (aOne (1), 1e-3) << "the boundary tolerance wins";
    abt::ExpectNear (aSweep->BarycentreOfSurf(), gp_Pnt (2, 1, 1), 1e-15, "middle of the spine");
    EXPECT_EQ (aSweep->NbIntervals (GeomAbs_C2), 1);
}
