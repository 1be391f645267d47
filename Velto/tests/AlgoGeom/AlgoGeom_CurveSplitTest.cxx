/*
 * Tests how curves are cut into parameter lists under a chordal and an angular deflection limit.
 * It starts with the rule for appending a value and the scalar split criteria, then runs whole
 * discretisations: direct counts for lines and circles, and repeated halving for curves of varying
 * curvature. B-splines also contribute their knots, and wrapped curves are handled through their
 * basis. The last test drives the splitter and the split visitor directly through the visitor
 * applier, where the list, the cache and the visitor's current domain are state kept between
 * calls.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_CurveOnSurface.hxx>
#include <AlgoGeom_CurveSplitHelper.hxx>
#include <AlgoGeom_CurveSplitVisitor.hxx>
#include <AlgoGeom_CurveVisitorApplier.hxx>
#include <AlgoGeom_DeflectionCurveSplitter.hxx>
#include <AlgoGeom_ExtendedCurve.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>

#include <Geom2d_Circle.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Ax3.hxx>
#include <gp_Lin.hxx>

#include <limits>
#include <vector>

using velto::internal::AlgoGeom_CurveSplitHelper;

namespace {

typedef AlgoGeom_CurveSplitHelper::ParameterList AlgoGeom_CurveSplitTest_List;

// Passed as the chordal deflection to take that limit out of play, so that the angular one alone
// decides.
const double THE_CURVESPLITTEST_DMAX = std::numeric_limits<double>::max();

boost::intrusive_ptr<Geom_Curve> AlgoGeom_CurveSplitTest_Ptr (const Handle (Geom_Curve)& theCurve)
{
    return boost::intrusive_ptr<Geom_Curve> (theCurve.get());
}

// Strictly increasing with gaps above 9.999999999999999e-10.
void AlgoGeom_CurveSplitTest_ExpectIncreasing (const AlgoGeom_CurveSplitTest_List& theList)
{
    // Starts at 1 to compare each value with its predecessor; a list of zero or one value passes,
    // so callers check the size or the ends separately.
    for (size_t i = 1; i < theList.size(); ++i) {
        EXPECT_GT (theList[i] - theList[i - 1], 1e-7 / 100.) << i;
    }
}

void AlgoGeom_CurveSplitTest_ExpectValues (const AlgoGeom_CurveSplitTest_List& theList, const std::vector<double>& theValues)
{
    // ASSERT leaves this helper on a size mismatch, which keeps the loop from reading past the end
    // of theList. The calling test still carries on.
    ASSERT_EQ (theList.size(), theValues.size());
    for (size_t i = 0; i < theValues.size(); ++i) {
        EXPECT_NEAR (theList[i], theValues[i], 1e-12) << i;
    }
}

// A procedural curve that is a circle of radius 2, with or without a kept
// approximation (a B-spline of the same circle).
class AlgoGeom_CurveSplitTest_Intersection : public velto::internal::AlgoGeom_IntersectionCurve
{
public:
    explicit AlgoGeom_CurveSplitTest_Intersection (bool theWithApproximation)
    {
        if (theWithApproximation) {
            // Filling the inherited field up front is what selects the route through the
            // approximation; left null, the exact evaluation below is used.
            myApproximation = AlgoGeom_TestTools::MakeBSplineCurve (0., 2. * M_PI, 2);
        }
    }
    // Returns null, so this class never builds an approximation by itself, and one exists only if
    // the constructor put it there. The using declaration that follows brings back the base
    // overloads this override would hide.
    opencascade::handle<Geom_Curve> ComputeApproximation (double, double) const override { return nullptr; }
    using velto::internal::AlgoGeom_IntersectionCurve::ComputeApproximation;
    // Writes the point and min(n, 3) vectors, with V[0] the first derivative; for n = 0 V isn't
    // touched and may be null. At u = 0 it gives the point (2, 0, 0), then (0, 2, 0), (-2, 0, 0)
    // and (0, -2, 0).
    bool DN (double u, int n, gp_Pnt& P, gp_Vec* V) const override
    {
        P.SetCoord (2. * std::cos (u), 2. * std::sin (u), 0.);
        if (n >= 1) V[0].SetCoord (-2. * std::sin (u), 2. * std::cos (u), 0.);
        if (n >= 2) V[1].SetCoord (-2. * std::cos (u), -2. * std::sin (u), 0.);
        if (n >= 3) V[2].SetCoord (2. * std::sin (u), -2. * std::cos (u), 0.);
        return true;
    }
    using velto::internal::AlgoGeom_IntersectionCurve::DN;
    int NbIntervals (GeomAbs_Shape) const override { return 1; }
    void Intervals (NCollection_Array1<double>&, GeomAbs_Shape) const override {}
    // The curve runs at speed 2, so a parameter step of theTol / 2 moves the point by at most
    // theTol: 1e-3 gives 5e-4.
    double Resolution (double theTol) const override { return theTol / 2.; }
    void DomainExtension (std::array<double, 2>& theExt) const override { theExt = { 0., 0. }; }
    void Transform (const gp_Trsf&) override {}
    opencascade::handle<Geom_Geometry> Copy() const override { return nullptr; }
    void Reverse() override {}
    Standard_Real ReversedParameter (const Standard_Real u) const override { return -u; }
    Standard_Real FirstParameter() const override { return 0.; }
    Standard_Real LastParameter() const override { return 2. * M_PI; }
    Standard_Boolean IsClosed() const override { return true; }
    Standard_Boolean IsPeriodic() const override { return false; }
    GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
};

} // namespace

TEST (AlgoGeom_CurveSplitTest, AppendRuleAndScalarChecks)
{
    AlgoGeom_CurveSplitTest_List aList;
    const std::array<double, 2> aDomain { 0., 10. };
    // In order: 1 is kept; 1 + 5e-10 is too close to it and dropped; 1 + 2e-9 is far enough; 0.5
    // would go backwards; 3 is kept; 11 and -1e101 lie outside the domain; 10 is kept, as the
    // domain's end belongs to it.
    const double aValues[] = { 1., 1. + 5e-10, 1. + 2e-9, 0.5, 3., 11., -1e101, 10. };
    for (double aValue : aValues) {
        AlgoGeom_CurveSplitHelper::DoPushBack (aList, aValue, aDomain);
    }
    AlgoGeom_CurveSplitTest_ExpectValues (aList, { 1., 1. + 2e-9, 3., 10. });
    AlgoGeom_CurveSplitTest_List aClamped;
    // Huge values are brought to -1e10 or 1e10 instead of being dropped, although 3e100 is beyond
    // even the given domain.
    AlgoGeom_CurveSplitHelper::DoPushBack (aClamped, -3e100, { -2e100, 2e100 });
    AlgoGeom_CurveSplitHelper::DoPushBack (aClamped, 3e100, { -2e100, 2e100 });
    AlgoGeom_CurveSplitTest_ExpectValues (aClamped, { -1e10, 1e10 });

    // The turn over a step is speed * step / radius, here equal to the step: 0.2 exceeds the
    // angular limit 0.1. For the sagitta, 1 - cos (0.045) is about 0.00101 and splits at 1e-3,
    // while 1 - cos (0.04) is about 0.0008 and doesn't.
    const struct { double mySpeed, myRadius, myStep, myChordal, myAngular; bool mySplit; } aCases[] = {
        { 1., 1., 5e-10, 1e-3, 0.1, false },    // step below the threshold
        { 5e-8, 1., 1., 1e-3, 0.1, false },     // no speed
        { 1., 1., 0.2, 1e-3, 0.1, true },       // the tangent turns too far
        { 1., 1., 0.05, 2., 0.1, false },       // chordal above the radius
        { 1., 1., 0.09, 1e-3, 0.1, true },      // sagitta above the chordal deflection
        { 1., 1., 0.08, 1e-3, 0.1, false },
        { 1., 1., 0.05, THE_CURVESPLITTEST_DMAX, 0.1, false },
    };
    for (const auto& c : aCases) {
        EXPECT_EQ (AlgoGeom_CurveSplitHelper::CheckSplitByParametricStep (c.mySpeed, c.myRadius, c.myStep, c.myChordal, c.myAngular), c.mySplit)
            << c.myStep;
    }
    // The height is R * (1 - cos (angle / 2)), so half a turn on radius 2 gives the full radius.
    EXPECT_DOUBLE_EQ (AlgoGeom_CurveSplitHelper::CircularSegmentHeight (2., M_PI), 2.);
    // Either limit is enough to split. The angle 0.2 exceeds 0.1 in the first call. In the other
    // two it is within 0.3, and the sagitta 1 - cos (0.1), about 0.005, decides: above 1e-3, below
    // 0.01.
    EXPECT_TRUE (AlgoGeom_CurveSplitHelper::ToSplitCircularArc (1., 0.2, 1., 0.1));
    EXPECT_TRUE (AlgoGeom_CurveSplitHelper::ToSplitCircularArc (1., 0.2, 1e-3, 0.3));
    EXPECT_FALSE (AlgoGeom_CurveSplitHelper::ToSplitCircularArc (1., 0.2, 0.01, 0.3));
}

TEST (AlgoGeom_CurveSplitTest, LinesAndCircles)
{
    const Handle (Geom_Curve) aLine = new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.));
    // A line needs no inner points whatever the limits, so just the two ends come back, pulled in
    // to the finite range.
    AlgoGeom_CurveSplitTest_ExpectValues (AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (aLine), -2e100, 2e100, 0.1, 0.1),
                                          { -1e10, 1e10 });
    const Handle (Geom_Curve) aCircle = new Geom_Circle (gp_Ax2(), 3.);
    const AlgoGeom_CurveSplitTest_List aFull = AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (aCircle), 0., 2. * M_PI,
                                                                                      THE_CURVESPLITTEST_DMAX, M_PI / 40.);
    // A full turn in steps of pi / 40 makes 80 steps and so 81 values.
    ASSERT_EQ (aFull.size(), 81u);
    EXPECT_EQ (aFull.front(), 0.);
    // Exact equality: the last value must be the caller's end itself, not a sum of 80 rounded
    // steps.
    EXPECT_EQ (aFull.back(), 2. * M_PI);
    AlgoGeom_CurveSplitTest_ExpectIncreasing (aFull);
    // A chordal deflection of 0 is left out of the count instead of asking for endless points; the
    // angle alone gives four steps.
    AlgoGeom_CurveSplitTest_ExpectValues (AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (aCircle), 0., 2. * M_PI, 0., M_PI / 2.),
                                          { 0., M_PI / 2., M_PI, 3. * M_PI / 2., 2. * M_PI });
    // The chordal count in charge: R (1 - cos (step / 2)) within 0.01.
    const AlgoGeom_CurveSplitTest_List aChordal = AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (aCircle), 0., M_PI, 0.01, 1.);
    const double aStep = aChordal[1] - aChordal[0];
    EXPECT_LE (AlgoGeom_CurveSplitHelper::CircularSegmentHeight (3., aStep), 0.01);
    // One step fewer would break the limit, so the count is the smallest that works. For radius 3
    // it is 20 steps: their height is about 0.0092, while 19 steps would give about 0.0103.
    EXPECT_GT (AlgoGeom_CurveSplitHelper::CircularSegmentHeight (3., aStep * (aChordal.size() - 1) / (aChordal.size() - 2)), 0.01);
    // No usable count: only the end.
    AlgoGeom_CurveSplitTest_ExpectValues (AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (aCircle), 0., 1., 0., 0.), { 1. });

    // Wrappers add the domain's ends; the basis decides the subdivision.
    const Handle (Geom_Curve) aTrimmed = new Geom_TrimmedCurve (aCircle, 0.5, 2.);
    AlgoGeom_CurveSplitTest_ExpectValues (AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (aTrimmed), 0.5, 2., 0., 0.5),
                                          { 0.5, 1., 1.5, 2. });
    const Handle (Geom_Curve) anOffset = new Geom_OffsetCurve (aCircle, 30., gp_Dir (0., 0., 1.));
    // The offset distance of 30 makes a much larger circle, which would need more steps for a
    // sagitta of 0.01. An equal count shows that the basis circle of radius 3 was measured
    // instead.
    EXPECT_EQ (AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (anOffset), 0., M_PI, 0.01, 1.).size(), aChordal.size());

    // A kind without a visitor operation gives nothing.
    EXPECT_TRUE (AlgoGeom_CurveSplitHelper::Discretize (new AlgoGeom_TestTools::PolyCurve(), 0., 1., 0.1, 0.1).empty());
}

TEST (AlgoGeom_CurveSplitTest, DichotomyAndBSplines)
{
    // A straight Bezier: no curvature anywhere.
    TColgp_Array1OfPnt aPoles (1, 2);
    aPoles (1) = gp_Pnt (0., 0., 0.);
    aPoles (2) = gp_Pnt (1., 2., 3.);
    AlgoGeom_CurveSplitTest_ExpectValues (
        AlgoGeom_CurveSplitHelper::Discretize (new Geom_BezierCurve (aPoles), 0., 1., 1e-3, 0.01), { 0., 1. });

    // An ellipse split by dichotomy keeps its tangent turn and sagitta small.
    const Handle (Geom_Ellipse) anEllipse = new Geom_Ellipse (gp_Ax2(), 5., 1.);
    const AlgoGeom_CurveSplitTest_List aList = AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (anEllipse), 0., 2. * M_PI, 0.01, 0.2);
    AlgoGeom_CurveSplitTest_ExpectIncreasing (aList);
    EXPECT_EQ (aList.front(), 0.);
    EXPECT_EQ (aList.back(), 2. * M_PI);
    // The factor 1.5 gives slack to the measured values: neighbouring tangents may differ by up to
    // 0.3 rad, and the point at the middle parameter may lie up to 0.015 from the chord.
    for (size_t i = 1; i < aList.size(); ++i) {
        const gp_Vec aT0 = anEllipse->DN (aList[i - 1], 1), aT1 = anEllipse->DN (aList[i], 1);
        EXPECT_LT (aT0.Angle (aT1), 0.2 * 1.5) << i;
        const gp_Pnt aMid = anEllipse->Value ((aList[i - 1] + aList[i]) / 2.);
        const gp_Lin aChord (anEllipse->Value (aList[i - 1]), gp_Dir (gp_Vec (anEllipse->Value (aList[i - 1]), anEllipse->Value (aList[i]))));
        EXPECT_LT (aChord.Distance (aMid), 0.01 * 1.5) << i;
    }

    // A C1 knot always appears, once.
    const Handle (Geom_BSplineCurve) aC1 = AlgoGeom_TestTools::MakeBSplineCurve (0., 2., 2);
    const AlgoGeom_CurveSplitTest_List aBSpline = AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (aC1), 0., 2., THE_CURVESPLITTEST_DMAX, 0.3);
    AlgoGeom_CurveSplitTest_ExpectIncreasing (aBSpline);
    // Counts exact matches, so the knot has to be stored as 1 and not as a nearby value reached by
    // halving.
    EXPECT_EQ (std::count (aBSpline.begin(), aBSpline.end(), 1.), 1);
    EXPECT_EQ (aBSpline.front(), 0.);
    EXPECT_EQ (aBSpline.back(), 2.);
    // Even when the curve is so flat the dichotomy would not split.
    const AlgoGeom_CurveSplitTest_List aCoarse = AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (aC1), 0., 2., THE_CURVESPLITTEST_DMAX, 10.);
    AlgoGeom_CurveSplitTest_ExpectValues (aCoarse, { 0., 1., 2. });
    // The domain is snapped to the curve's range.
    AlgoGeom_CurveSplitTest_ExpectValues (
        AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (aC1), -1., 1.5, THE_CURVESPLITTEST_DMAX, 10.), { 0., 1., 1.5 });

    // A periodic B-spline with a domain over its seam: two walks, values in
    // the caller's parametrisation.
    Handle (Geom_BSplineCurve) aPeriodic = Handle (Geom_BSplineCurve)::DownCast (AlgoGeom_TestTools::MakeBSplineCurve (0., 2.)->Copy());
    // SetPeriodic alters the curve in place, hence the copy above.
    aPeriodic->SetPeriodic();
    const double F = aPeriodic->FirstParameter(), L = aPeriodic->LastParameter();
    // The domain starts half a unit before the seam and ends 0.7 after it, beyond the curve's own
    // range. Values past L must keep rising instead of jumping back to F.
    const AlgoGeom_CurveSplitTest_List aSeam = AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (aPeriodic), L - 0.5, L + 0.7, THE_CURVESPLITTEST_DMAX, 0.1);
    AlgoGeom_CurveSplitTest_ExpectIncreasing (aSeam);
    EXPECT_NEAR (aSeam.front(), L - 0.5, 1e-12);
    EXPECT_NEAR (aSeam.back(), L + 0.7, 1e-12);
    EXPECT_GT (aSeam.size(), 3u);
    EXPECT_EQ (F, 0.);
    for (double t : aSeam) {
        // The floor term folds t into the base range: L - 0.5 stays as it is, and L + 0.7 becomes
        // F + 0.7. Both must evaluate to the same point.
        AlgoGeom_TestTools::ExpectNear (aPeriodic->Value (t), aPeriodic->Value (t - (L - F) * std::floor ((t - F) / (L - F))), 1e-9, "periodic");
    }
}

TEST (AlgoGeom_CurveSplitTest, ProceduralAndCurveOnSurface)
{
    // With its approximation kept, an intersection curve is split as that B-spline.
    const Handle (AlgoGeom_CurveSplitTest_Intersection) anApproximated = new AlgoGeom_CurveSplitTest_Intersection (true);
    // An angular limit of 100 rad rules out splits by curvature, so the value pi can only come
    // from the B-spline's knot and shows which route was taken.
    const AlgoGeom_CurveSplitTest_List aFromApproximation =
        AlgoGeom_CurveSplitHelper::Discretize (boost::intrusive_ptr<Geom_Curve> (anApproximated.get()), 0., 2. * M_PI, THE_CURVESPLITTEST_DMAX, 100.);
    AlgoGeom_CurveSplitTest_ExpectValues (aFromApproximation, { 0., M_PI, 2. * M_PI });   // the C1 knot

    // Without, the exact curve by dichotomy, which replaces what the list held.
    const Handle (AlgoGeom_CurveSplitTest_Intersection) anExact = new AlgoGeom_CurveSplitTest_Intersection (false);
    AlgoGeom_CurveSplitTest_List aList { 100., 200. };
    AlgoGeom_CurveSplitHelper::Cache aCache = AlgoGeom_CurveSplitHelper::MakeCache();
    // The splitter writes its result into aList and works with aCache, so both have to outlive it.
    velto::internal::AlgoGeom_DeflectionCurveSplitter aSplitter (aList, { 0., 2. * M_PI }, THE_CURVESPLITTEST_DMAX, M_PI / 4., aCache);
    velto::internal::AlgoGeom_CurveVisitorApplier::Apply (*anExact, aSplitter);
    EXPECT_EQ (aList.front(), 0.);
    EXPECT_EQ (aList.back(), 2. * M_PI);
    // Three halvings bring 2 pi down to pi, pi / 2 and pi / 4, where the turn no longer exceeds
    // the limit: 8 steps, 9 values.
    EXPECT_EQ (aList.size(), 9u);   // halving until steps of pi / 4
    EXPECT_FALSE (anExact->HasApproximation());
    EXPECT_FALSE (aCache.empty());   // the splitter's cache served the dichotomy

    // A curve on a surface: a circle in a plane's parameter space.
    const Handle (Geom_Curve) anOnSurface = new velto::internal::AlgoGeom_CurveOnSurface (
        boost::intrusive_ptr<Geom2d_Curve> (new Geom2d_Circle (gp_Ax2d(), 1.)), boost::intrusive_ptr<Geom_Surface> (new Geom_Plane (gp_Ax3())));
    const AlgoGeom_CurveSplitTest_List anOnSurfaceList =
        AlgoGeom_CurveSplitHelper::Discretize (AlgoGeom_CurveSplitTest_Ptr (anOnSurface), 0., 2. * M_PI, THE_CURVESPLITTEST_DMAX, M_PI / 4.);
    // The plane carries the unit circle over without distortion, so the halving ends just as for
    // the circle above.
    EXPECT_EQ (anOnSurfaceList.size(), 9u);

    // The split visitor declines to descend into an offset curve.
    AlgoGeom_CurveSplitHelper::Cache aVisitorCache = AlgoGeom_CurveSplitHelper::MakeCache();
    velto::internal::AlgoGeom_CurveSplitVisitor aVisitor (THE_CURVESPLITTEST_DMAX, 0.1, aVisitorCache);
    // The domain must be set before applying the visitor. Over a length of 1 a circle turns by 1
    // rad, ten times the limit of 0.1.
    aVisitor.SetCurrentDomain ({ 0., 1. });
    velto::internal::AlgoGeom_CurveVisitorApplier::Apply (*opencascade::handle<Geom_OffsetCurve> (new Geom_OffsetCurve (new Geom_Circle (gp_Ax2(), 1.), 0.5, gp_Dir (0., 0., 1.))), aVisitor);
    EXPECT_TRUE (aVisitor.ToSplit());
    // Setting a domain, even the same one, also clears the previous answer. Without this the true
    // from the offset curve could still be standing when the line is visited.
    aVisitor.SetCurrentDomain ({ 0., 1. });
    EXPECT_FALSE (aVisitor.ToSplit());
    velto::internal::AlgoGeom_CurveVisitorApplier::Apply (*opencascade::handle<Geom_Line> (new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.))), aVisitor);
    EXPECT_FALSE (aVisitor.ToSplit());
    // An extended curve is seen through to its basis.
    velto::internal::AlgoGeom_CurveVisitorApplier::Apply (
        *opencascade::handle<velto::internal::AlgoGeom_ExtendedCurve> (new velto::internal::AlgoGeom_ExtendedCurve (boost::intrusive_ptr<Geom_Curve> (new Geom_Circle (gp_Ax2(), 1.)), 1.)), aVisitor);
    // The answer was false after the line, so this true must come from the circle inside the
    // extended curve.
    EXPECT_TRUE (aVisitor.ToSplit());
}
