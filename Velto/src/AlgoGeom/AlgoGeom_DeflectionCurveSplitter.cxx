/*
 * Collects the sampling parameters of one curve, with the curve's kind choosing the method. The
 * visitor applier calls one operator, which computes values and passes them to PushBack, where the
 * append rule tests them against myDomain. Wrappers push the domain's start before the basis is
 * visited and its end afterwards, an order the increasing list depends on. Intersection curves
 * without an approximation and curves on surface bypass PushBack and assign the whole list.
 */
#include <AlgoGeom_DeflectionCurveSplitter.hxx>

#include <AlgoGeom_CurveOnSurface.hxx>
#include <AlgoGeom_CurveVisitorApplier.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_Parabola.hxx>
#include <ShapeAnalysis.hxx>

#include <cmath>
#include <limits>

namespace velto {
namespace internal {

namespace {

// In units of the curve parameter: the shortest knot piece worth splitting, and the slack for
// treating a bound as lying on a periodic seam.
const double THE_CURVESPLITTER_STEP_TOL = 1e-7 / 100.;

// A subdivision count, or 0 when the value is not a finite 32-bit integer.
int AlgoGeom_DeflectionCurveSplitter_Count (double theValue)
{
    const double aCount = std::ceil (theValue);
    // Tested before the cast, since converting an out-of-range double to int is undefined. NaN and
    // infinity end here too, which lets the circle drop a criterion that has no meaningful count.
    if (!std::isfinite (aCount) || aCount > std::numeric_limits<int>::max() || aCount < std::numeric_limits<int>::min()) {
        return 0;
    }
    return int (aCount);
}

} // namespace

// The output list and the cache are held by reference and must outlive the splitter. The domain is
// copied, because the periodic B-spline case adjusts it.
AlgoGeom_DeflectionCurveSplitter::AlgoGeom_DeflectionCurveSplitter (AlgoGeom_CurveSplitHelper::ParameterList& theOutput,
                                                                    const std::array<double, 2>& theDomain, double theChordal,
                                                                    double theAngular, AlgoGeom_CurveSplitHelper::Cache& theCache)
    : myOutput (theOutput), myDomain (theDomain), myChordal (theChordal), myAngular (theAngular), myCache (theCache)
{}

void AlgoGeom_DeflectionCurveSplitter::PushBack (double theValue)
{
    AlgoGeom_CurveSplitHelper::DoPushBack (myOutput, theValue, myDomain);
}

void AlgoGeom_DeflectionCurveSplitter::operator() (const Geom_Line&)
{
    PushBack (myDomain[0]);
    PushBack (myDomain[1]);
}

void AlgoGeom_DeflectionCurveSplitter::operator() (const Geom_Circle& theCurve)
{
    const double aSpan = myDomain[1] - myDomain[0];
    const double aR = theCurve.Radius();
    const int anAngular = AlgoGeom_DeflectionCurveSplitter_Count (aSpan / myAngular);
    // An arc of angle t on radius R departs from its chord by R(1 - cos(t/2)), solved here for t.
    // With span pi/2, angle pi/8, radius 10 and chordal 0.1, the counts are 4 and ceil(5.55) = 6,
    // so n is 6. An unlimited chordal tolerance puts the acos argument below -1, and the resulting
    // NaN counts as 0, leaving the angle to decide.
    const int aChordal = AlgoGeom_DeflectionCurveSplitter_Count (aSpan / (2. * std::acos ((aR - myChordal) / aR)));
    const int n = std::max (anAngular, aChordal);
    for (int i = 0; i < n; ++i) {
        PushBack (myDomain[0] + i * aSpan / n);
    }
    // Pushed from the domain itself rather than computed as step n, so rounding cannot shift the
    // end.
    PushBack (myDomain[1]);
}

void AlgoGeom_DeflectionCurveSplitter::splitByDichotomy (const Geom_Curve& theCurve, AlgoGeom_CurveSplitHelper::Cache& theCache)
{
    // The values are appended one by one, so a start already pushed by an enclosing wrapper is
    // kept.
    for (double aValue : AlgoGeom_CurveSplitHelper::SplitByDichotomy (theCurve, myDomain[0], myDomain[1], myChordal, myAngular, theCache)) {
        PushBack (aValue);
    }
}

void AlgoGeom_DeflectionCurveSplitter::operator() (const Geom_Ellipse& theCurve)
{
    // The conics and the Bezier curve each work with a cache made for this call; myCache serves
    // the B-spline, intersection and on-surface cases.
    AlgoGeom_CurveSplitHelper::Cache aCache = AlgoGeom_CurveSplitHelper::MakeCache();
    splitByDichotomy (theCurve, aCache);
}

void AlgoGeom_DeflectionCurveSplitter::operator() (const Geom_Parabola& theCurve)
{
    AlgoGeom_CurveSplitHelper::Cache aCache = AlgoGeom_CurveSplitHelper::MakeCache();
    splitByDichotomy (theCurve, aCache);
}

void AlgoGeom_DeflectionCurveSplitter::operator() (const Geom_Hyperbola& theCurve)
{
    AlgoGeom_CurveSplitHelper::Cache aCache = AlgoGeom_CurveSplitHelper::MakeCache();
    splitByDichotomy (theCurve, aCache);
}

void AlgoGeom_DeflectionCurveSplitter::operator() (const Geom_BezierCurve& theCurve)
{
    AlgoGeom_CurveSplitHelper::Cache aCache = AlgoGeom_CurveSplitHelper::MakeCache();
    splitByDichotomy (theCurve, aCache);
}

// Example: degree 3, knots 0, 1, 2, 3 with multiplicity 1 at 1 and 2 at 2, range [0.5, 2.5]. Knot
// 1 is passed over (3 - 1 > 1), knot 2 cuts (3 - 2 = 1), so the pieces are [0.5, 2] and [2, 2.5].
void AlgoGeom_DeflectionCurveSplitter::walkSpans (const Geom_BSplineCurve& theCurve, double theA, double theB, double theShift)
{
    const int aLast = theCurve.NbKnots();
    int k = 1;
    // Knot indices start at 1. The loop stops at the span whose upper knot is not below theA; if
    // theA lies past the last knot, k reaches aLast and nothing is appended.
    while (k < aLast && theA > theCurve.Knot (k + 1)) {
        ++k;
    }
    if (k >= aLast) {
        return;
    }
    const bool isC2 = theCurve.Continuity() == GeomAbs_C2;
    double aStart = theA;
    for (; k < aLast; ++k) {
        double anEnd = theCurve.Knot (k + 1);
        bool isLastSpan = false;
        if (anEnd > theB) {
            anEnd = theB;
            isLastSpan = true;
        } else if (k + 1 == aLast) {
            isLastSpan = true;
        } else if (isC2 || theCurve.Degree() - theCurve.Multiplicity (k + 1) > 1) {
            // aStart is left alone, so the piece keeps growing until a knot that cuts or the end
            // of the range.
            continue;   // the curve is C2 across this knot
        }
        // A shorter piece is not split and aStart does not advance, so the following piece takes
        // it in.
        if (anEnd - aStart >= THE_CURVESPLITTER_STEP_TOL) {
            const AlgoGeom_CurveSplitHelper::ParameterList aPiece =
                AlgoGeom_CurveSplitHelper::SplitByDichotomy (theCurve, aStart, anEnd, myChordal, myAngular, myCache);
            for (double aValue : aPiece) {
                PushBack (aValue + theShift);
            }
            aStart = anEnd;
        }
        if (isLastSpan) {
            return;
        }
    }
}

void AlgoGeom_DeflectionCurveSplitter::operator() (const Geom_BSplineCurve& theCurve)
{
    if (!theCurve.IsPeriodic()) {
        walkSpans (theCurve, std::max (myDomain[0], theCurve.FirstParameter()), std::min (myDomain[1], theCurve.LastParameter()), 0.);
        return;
    }
    const double F = theCurve.FirstParameter(), L = theCurve.LastParameter();
    // Has to precede the period adjustment: a start a hair below F would otherwise be carried a
    // whole period up, next to L, and the range would seem to wrap.
    if (myDomain[0] < F && F - myDomain[0] < THE_CURVESPLITTER_STEP_TOL) {
        myDomain[0] = F;
    }
    if (myDomain[1] > L && myDomain[1] - L < THE_CURVESPLITTER_STEP_TOL) {
        myDomain[1] = L;
    }
    const double aFirst = myDomain[0], aLast = myDomain[1];
    // AdjustToPeriod returns the shift that brings a value into [F, L], not the value itself.
    const double f = aFirst + ShapeAnalysis::AdjustToPeriod (aFirst, F, L);
    const double l = aLast + ShapeAnalysis::AdjustToPeriod (aLast, F, L);
    // Values come back in the caller's parametrisation.
    const double aFirstShift = std::abs (aFirst - f) > THE_CURVESPLITTER_STEP_TOL ? aFirst - f : 0.;
    // A range of exactly one period that starts inside it, such as [0.3, 1.3] on [0, 1], gives l
    // equal to f and correctly takes the wrapping branch.
    if (l - f > THE_CURVESPLITTER_STEP_TOL) {
        walkSpans (theCurve, f, l, aFirstShift);
        return;
    }
    // The range wraps over the seam: up to the period's end, then on from its start.
    walkSpans (theCurve, f, L, aFirstShift);
    // For [0.75, 1.25] on the period [0, 1], the first walk covers [0.75, 1] unshifted and this
    // one covers [0, 0.25] shifted by 1, giving values from 1 to 1.25.
    walkSpans (theCurve, F, l, std::abs (aLast - l) > THE_CURVESPLITTER_STEP_TOL ? aLast - l : 0.);
}

bool AlgoGeom_DeflectionCurveSplitter::VisitEnter (const Geom_TrimmedCurve&)
{
    // The basis is visited next with the same domain; this value ensures a start even where the
    // basis begins later.
    PushBack (myDomain[0]);
    return true;
}

void AlgoGeom_DeflectionCurveSplitter::VisitLeave (const Geom_TrimmedCurve&)
{
    PushBack (myDomain[1]);
}

bool AlgoGeom_DeflectionCurveSplitter::VisitEnter (const Geom_OffsetCurve&)
{
    PushBack (myDomain[0]);
    return true;
}

void AlgoGeom_DeflectionCurveSplitter::VisitLeave (const Geom_OffsetCurve&)
{
    PushBack (myDomain[1]);
}

bool AlgoGeom_DeflectionCurveSplitter::VisitEnter (const AlgoGeom_ExtendedCurve&)
{
    PushBack (myDomain[0]);
    return true;
}

void AlgoGeom_DeflectionCurveSplitter::VisitLeave (const AlgoGeom_ExtendedCurve&)
{
    PushBack (myDomain[1]);
}

void AlgoGeom_DeflectionCurveSplitter::operator() (const AlgoGeom_IntersectionCurve& theCurve)
{
    if (theCurve.HasApproximation()) {
        // Runs this same visitor on the approximation, so its values are appended and the domain
        // is unchanged.
        AlgoGeom_CurveVisitorApplier::Apply (*theCurve.Approximation(), *this);
        return;
    }
    // Assignment discards earlier content, including a start pushed by an enclosing wrapper's
    // VisitEnter.
    myOutput = AlgoGeom_CurveSplitHelper::SplitByDichotomy (theCurve, myDomain[0], myDomain[1], myChordal, myAngular, myCache);
}

void AlgoGeom_DeflectionCurveSplitter::operator() (const AlgoGeom_CurveOnSurface& theCurve)
{
    myOutput = AlgoGeom_CurveSplitHelper::SplitByDichotomy (theCurve, myDomain[0], myDomain[1], myChordal, myAngular, myCache);
}

} // namespace internal
} // namespace velto
