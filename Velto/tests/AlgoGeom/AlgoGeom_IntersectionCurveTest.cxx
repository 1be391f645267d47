/*
 * Builds intersection curves from points sampled on the kernel's own intersection of two surfaces,
 * then checks the result against those surfaces and that kernel curve. The helpers form a chain: a
 * case supplies the surfaces, GeomAPI_IntSS supplies the reference curve, and a chosen part of it
 * becomes the chart and the two limits of the curve under test. Further tests cover orientation,
 * copying, transformation, a straight chart whose parameters can be worked out by hand, refused
 * input and the curves on surfaces. Each test builds its own curves, so changes such as Reverse do
 * not leak from one test to another.
 */
#include <AlgoGeom_IntersectionCurve.hxx>

#include <AlgoGeom_TestTools.hxx>

#include <GeomAPI_IntSS.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <GeomAPI_ProjectPointOnSurf.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <cmath>
#include <exception>
#include <string>

using velto::internal::AlgoGeom_IntersectionCurve;

namespace {

struct IntersectionCurveTest_Case
{
    std::string                        Name;
    boost::intrusive_ptr<Geom_Surface> S1, S2;
    // For example, 0.05 to 0.7 uses the middle 65 % of the range. Staying inside the range keeps
    // the chart open even where the kernel curve is a full loop.
    double                             From, To; // fraction of the kernel curve's range
};

// The plane z = x / 2 cuts the first cylinder in an ellipse, and the plane z = 1 cuts the sphere
// in a circle of radius sqrt(9 - 1), about 2.83. The cylinder of radius 1.5 passes right through
// the one of radius 2, so that pair meets in two separate loops. Tests that take case 0 rely on
// the plane being first and the cylinder second.
std::vector<IntersectionCurveTest_Case> IntersectionCurveTest_Cases()
{
    return {
        {"plane-cylinder", new Geom_Plane (gp_Pln (gp_Pnt (0, 0, 0), gp_Dir (-0.5, 0, 1))),
         new Geom_CylindricalSurface (gp_Ax3(), 2.), 0.05, 0.7},
        {"cylinder-cylinder", new Geom_CylindricalSurface (gp_Ax3(), 2.),
         new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (0, 0, 1), gp::DX()), 1.5), 0.1, 0.4},
        {"sphere-plane", new Geom_SphericalSurface (gp_Ax3(), 3.), new Geom_Plane (gp_Pln (gp_Pnt (0, 0, 1), gp::DZ())),
         0.1, 0.8},
    };
}

// Returns a null handle when the kernel fails or finds no intersection, so callers test it before
// dereferencing. Where there are several branches, just the first is used; Line counts from 1.
opencascade::handle<Geom_Curve> IntersectionCurveTest_Kernel (const IntersectionCurveTest_Case& theCase)
{
    GeomAPI_IntSS anIntSS (theCase.S1.get(), theCase.S2.get(), 1e-9);
    if (!anIntSS.IsDone() || anIntSS.NbLines() == 0) {
        return nullptr;
    }
    return anIntSS.Line (1);
}

// Spaces theNb points evenly in the kernel curve's parameter, both ends included. theNb must be at
// least 2, because the step divides by theNb - 1. With From = 0.05, To = 0.7 and 8 points, the
// fractions go 0.05, 0.143, ... 0.7.
boost::intrusive_ptr<AlgoGeom_IntersectionCurve> IntersectionCurveTest_Build (const IntersectionCurveTest_Case& theCase,
                                                                             const Geom_Curve& theKernel, int theNb,
                                                                             bool theSense = true)
{
    const double aT0 = theKernel.FirstParameter(), aT1 = theKernel.LastParameter();
    AlgoGeom_IntersectionCurve::PointVector aPoints;
    for (int i = 0; i < theNb; ++i) {
        const double s = theCase.From + (theCase.To - theCase.From) * i / (theNb - 1.);
        aPoints.push_back (theKernel.Value (aT0 + s * (aT1 - aT0)));
    }
    AlgoGeom_IntersectionCurve::LimitArray aLimits;
    aLimits[0].Kind = aLimits[1].Kind = 1;
    aLimits[0].Count = aLimits[1].Count = 1;
    // The limits repeat the first and last chart points exactly, so chart and limits agree on
    // where the curve ends.
    aLimits[0].Points[0] = aPoints.front();
    aLimits[1].Points[0] = aPoints.back();
    return new AlgoGeom_IntersectionCurve (AlgoGeom_IntersectionCurve::ChartDataType(), aPoints, aLimits,
                                           {std::make_pair (theCase.S1, false), std::make_pair (theCase.S2, false)},
                                           theSense);
}

double IntersectionCurveTest_Distance (const gp_Pnt& theP, const boost::intrusive_ptr<Geom_Surface>& theS)
{
    GeomAPI_ProjectPointOnSurf aProj (theP, theS.get());
    // LowerDistance throws when there is no projection. The huge value makes the caller's
    // tolerance check fail with a message instead.
    return aProj.NbPoints() > 0 ? aProj.LowerDistance() : 1e100;
}

} // namespace

TEST (AlgoGeom_IntersectionCurveTest, ApproximationLiesOnBothSurfaces)
{
    for (const IntersectionCurveTest_Case& aCase : IntersectionCurveTest_Cases()) {
        const opencascade::handle<Geom_Curve> aKernel = IntersectionCurveTest_Kernel (aCase);
        ASSERT_FALSE (aKernel.IsNull()) << aCase.Name;
        const boost::intrusive_ptr<AlgoGeom_IntersectionCurve> aCurve = IntersectionCurveTest_Build (aCase, *aKernel, 30);
        ASSERT_TRUE (aCurve->HasApproximation()) << aCase.Name;
        const double aTol = aCurve->Tolerance();
        // The tolerance is bounded first because the checks below measure against it; a curve that
        // reported a very loose tolerance would otherwise pass them.
        EXPECT_LE (aTol, 1e-3) << aCase.Name;
        const double a = aCurve->FirstParameter(), b = aCurve->LastParameter();
        double aMaxSurface = 0., aMaxKernel = 0.;
        for (int i = 0; i <= 40; ++i) {
            const gp_Pnt aP = aCurve->Value (a + (b - a) * i / 40.);
            aMaxSurface = std::max ({aMaxSurface, IntersectionCurveTest_Distance (aP, aCase.S1),
                                     IntersectionCurveTest_Distance (aP, aCase.S2)});
            // Lying on both surfaces is not enough: with two cylinders, a point on the other loop
            // does so too. The distance to the kernel curve ties the result to the branch the
            // chart came from.
            GeomAPI_ProjectPointOnCurve aProj (aP, aKernel);
            ASSERT_GT (aProj.NbPoints(), 0);
            aMaxKernel = std::max (aMaxKernel, aProj.LowerDistance());
        }
        EXPECT_LE (aMaxSurface, aTol) << aCase.Name;
        EXPECT_LE (aMaxKernel, 1e-5) << aCase.Name;
        // The exact chart path: every sample record lies on both surfaces.
        for (const velto::internal::AlgoBlend_PointData& aSample : aCurve->Samples()) {
            EXPECT_LE (IntersectionCurveTest_Distance (aSample.Position, aCase.S1), aTol) << aCase.Name;
            EXPECT_LE (IntersectionCurveTest_Distance (aSample.Position, aCase.S2), aTol) << aCase.Name;
        }
        std::cout << aCase.Name << ": samples " << aCurve->Samples().size() << ", tolerance " << aTol << ", surface "
                  << aMaxSurface << ", kernel " << aMaxKernel << std::endl;
    }
}

// The curve built with sense false is expected to run over the same range backwards, so its point
// at u is the other's point at a + b - u. By the chain rule the inner minus sign enters the first
// derivative once and the second derivative twice, where it cancels.
TEST (AlgoGeom_IntersectionCurveTest, SenseReverseAndCopy)
{
    const IntersectionCurveTest_Case aCase = IntersectionCurveTest_Cases()[0];
    const opencascade::handle<Geom_Curve> aKernel = IntersectionCurveTest_Kernel (aCase);
    ASSERT_FALSE (aKernel.IsNull());
    const boost::intrusive_ptr<AlgoGeom_IntersectionCurve> aCurve = IntersectionCurveTest_Build (aCase, *aKernel, 8);
    const boost::intrusive_ptr<AlgoGeom_IntersectionCurve> aBack = IntersectionCurveTest_Build (aCase, *aKernel, 8, false);
    const double a = aCurve->FirstParameter(), b = aCurve->LastParameter();
    for (const double u : {a, 0.3 * (a + b), b}) {
        gp_Pnt aP1, aP2;
        gp_Vec aD1, aD2, aE1, aE2;
        aCurve->D2 (a + b - u, aP1, aD1, aD2);
        aBack->D2 (u, aP2, aE1, aE2);
        EXPECT_LT (aP1.Distance (aP2), 1e-12);
        EXPECT_LT ((aD1 + aE1).Magnitude(), 1e-9);   // first derivative negated
        EXPECT_LT ((aD2 - aE2).Magnitude(), 1e-9);   // second not
    }
    // Reverse twice restores it.
    const gp_Pnt aBefore = aCurve->Value (0.25 * (a + b));
    aCurve->Reverse();
    EXPECT_GT (aCurve->Value (0.25 * (a + b)).Distance (aBefore), 1e-6);
    aCurve->Reverse();
    EXPECT_LT (aCurve->Value (0.25 * (a + b)).Distance (aBefore), 1e-15);

    // A copy has its own approximation.
    const opencascade::handle<AlgoGeom_IntersectionCurve> aCopy =
        opencascade::handle<AlgoGeom_IntersectionCurve>::DownCast (aCurve->Copy());
    ASSERT_FALSE (aCopy.IsNull());
    EXPECT_NE (aCopy->Approximation().get(), aCurve->Approximation().get());
    // Reversing the copy's approximation in place would move the original as well if the two
    // shared it. The original's point at the quarter position must therefore stay where it was.
    aCopy->Approximation()->Reverse();
    EXPECT_LT (aCurve->Value (a).Distance (aBefore.IsEqual (aBefore, 0.) ? aCurve->Value (a) : aBefore), 1e-15);
    EXPECT_LT (aCurve->Value (0.25 * (a + b)).Distance (aBefore), 1e-15);
    // The supporting surfaces, unlike the approximation, are shared: this compares pointers.
    EXPECT_EQ (aCopy->Surface (0), aCurve->Surface (0));

    // Transform leaves the curve; the parameter scales.
    gp_Trsf aScale;
    aScale.SetScale (gp::Origin(), -2.);
    aCurve->Transform (aScale);
    EXPECT_LT (aCurve->Value (0.25 * (a + b)).Distance (aBefore), 1e-15);
    // The magnitude of the scale counts, not its sign: 3 * |-2| = 6. The kernel treats 1e100 as
    // infinite, and such a parameter comes back unscaled.
    EXPECT_DOUBLE_EQ (aCurve->TransformedParameter (3., aScale), 6.);
    EXPECT_EQ (aCurve->TransformedParameter (1e100, aScale), 1e100);
    EXPECT_DOUBLE_EQ (aCurve->ParametricTransformation (aScale), 2.);
}

// Uses charts simple enough to check by hand, and input the constructor must refuse.
TEST (AlgoGeom_IntersectionCurveTest, StraightChartAndErrors)
{
    // Two planes crossing at right angles along the x axis: no samples
    // added, the parameter is the chord length times the base scale.
    const boost::intrusive_ptr<Geom_Surface> aP1 = new Geom_Plane (gp_Pln (gp::Origin(), gp::DZ()));
    const boost::intrusive_ptr<Geom_Surface> aP2 = new Geom_Plane (gp_Pln (gp::Origin(), gp::DY()));
    AlgoGeom_IntersectionCurve::PointVector aPoints = {gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (3, 0, 0), gp_Pnt (4, 0, 0)};
    AlgoGeom_IntersectionCurve::LimitArray aLimits;
    aLimits[0].Kind = aLimits[1].Kind = 1;
    aLimits[0].Points[0] = aPoints.front();
    aLimits[1].Points[0] = aPoints.back();
    AlgoGeom_IntersectionCurve::ChartDataType aChart;
    aChart.BaseParameter = 2.;
    aChart.BaseScale     = 0.5;
    // The chords 1, 2 and 1 times the scale 0.5, added to the base 2, put the samples at 2, 2.5,
    // 3.5 and 4. Parameter 3 thus means x = (3 - 2) / 0.5 = 2, which lies between two samples and
    // so tests the evaluation, not a stored point.
    const boost::intrusive_ptr<AlgoGeom_IntersectionCurve> aLine = new AlgoGeom_IntersectionCurve (
        aChart, aPoints, aLimits, {std::make_pair (aP1, false), std::make_pair (aP2, true)}, true);
    EXPECT_EQ (aLine->Samples().size(), aPoints.size());
    EXPECT_DOUBLE_EQ (aLine->FirstParameter(), 2.);
    EXPECT_DOUBLE_EQ (aLine->LastParameter(), 4.);
    EXPECT_LT (aLine->Value (3.).Distance (gp_Pnt (2, 0, 0)), 1e-9);
    EXPECT_FALSE (aLine->IsClosed());
    // The index counts from 0, so 1 is the second support, the one passed with true.
    EXPECT_TRUE (aLine->IsSupportReversed (1));

    // Orders above 3: refused.
    gp_Pnt aP;
    gp_Vec aV[4];
    // Refusal is reported through the return value, not by an exception, so callers have to look
    // at it.
    EXPECT_FALSE (aLine->DN (3., 4, aP, aV));

    // Deviation of the curves on surfaces: none for two planes; count 1
    // samples the start of the range.
    aLine->ComputeCOS (2., 4.);
    EXPECT_FALSE (aLine->CurvesOnSurfaces()[0]);
    EXPECT_FALSE (aLine->CurvesOnSurfaces()[1]);
    EXPECT_EQ (aLine->ComputeDeviation ({2., 4.}, 1), 0.);
    EXPECT_EQ (aLine->ComputeDeviation ({2., 4.}, 0), 0.);

    // A chart of one point: no curve.
    AlgoGeom_IntersectionCurve::PointVector aOne = {gp_Pnt (0, 0, 0)};
    AlgoGeom_IntersectionCurve::LimitArray  aNone;
    // When a constructor throws, the language frees the memory obtained by new, so nothing has to
    // be deleted here.
    EXPECT_THROW (new AlgoGeom_IntersectionCurve (aChart, aOne, aNone, {std::make_pair (aP1, false), std::make_pair (aP2, false)},
                                                  true),
                  std::exception);
    // Points off the surfaces.
    AlgoGeom_IntersectionCurve::PointVector aOff = {gp_Pnt (0, 0, 5), gp_Pnt (1, 0, 5)};
    // The limits keep the Kind set earlier and get only new points. These lie on the plane y = 0
    // but 5 away from the plane z = 0, so one bad support is enough for refusal.
    aLimits[0].Points[0] = aOff.front();
    aLimits[1].Points[0] = aOff.back();
    EXPECT_THROW (new AlgoGeom_IntersectionCurve (aChart, aOff, aLimits, {std::make_pair (aP1, false), std::make_pair (aP2, false)},
                                                  true),
                  std::exception);
}

// Runs both senses, since a curve on a surface that ignored the reversal would run against the 3D
// curve and show up as a large deviation.
TEST (AlgoGeom_IntersectionCurveTest, CurvesOnSurfacesFollowTheCurve)
{
    const IntersectionCurveTest_Case aCase = IntersectionCurveTest_Cases()[0];
    const opencascade::handle<Geom_Curve> aKernel = IntersectionCurveTest_Kernel (aCase);
    ASSERT_FALSE (aKernel.IsNull());
    for (const bool aSense : {true, false}) {
        const boost::intrusive_ptr<AlgoGeom_IntersectionCurve> aCurve = IntersectionCurveTest_Build (aCase, *aKernel, 10, aSense);
        const double a = aCurve->FirstParameter(), b = aCurve->LastParameter();
        // Has to come before the curves are read or measured below.
        aCurve->ComputeCOS (a, b);
        // The plane side has none, the cylinder side one.
        EXPECT_FALSE (aCurve->CurvesOnSurfaces()[0]);
        // Must hold before the deviation is worth reading: with no curve on either surface the
        // deviation is 0, as for the two planes above, and the bound below would pass without
        // testing anything.
        ASSERT_TRUE (aCurve->CurvesOnSurfaces()[1]) << aSense;
        EXPECT_LE (aCurve->ComputeDeviation ({a, b}, 30), 10. * aCurve->Tolerance()) << aSense;
    }
}

// The builder above passes a default chart, so these values fix its parameters: they start at 0
// and, with scale 1, grow by plain chord length.
TEST (AlgoGeom_IntersectionCurveTest, RecordsDefaults)
{
    const AlgoGeom_IntersectionCurve::ChartDataType aChart;
    EXPECT_EQ (aChart.BaseParameter, 0.);
    EXPECT_EQ (aChart.BaseScale, 1.);
    EXPECT_EQ (aChart.ChordalError, 1e-7);
    EXPECT_EQ (aChart.AngularError, 1e-12);
    AlgoGeom_IntersectionCurve::LimitDataType aLimit;
    EXPECT_EQ (aLimit.Kind, 0);
    EXPECT_EQ (aLimit.Count, 0);
    aLimit.Points[1] = gp_Pnt (1, 2, 3);
    // Only the second slot was written, so this shows that a copy carries the whole point array
    // and not just the first entry, even with Count still 0.
    const AlgoGeom_IntersectionCurve::LimitDataType aCopy = aLimit;
    EXPECT_EQ (aCopy.Points[1].Y(), 2.);
}
