/*
 * Decides where a curve must be cut to respect a chordal and an angular deflection, and collects
 * the cuts in increasing order. Discretize leaves the work to a splitter chosen by curve kind,
 * while SplitByDichotomy halves the range as long as its visitor asks for it. The visitor's answer
 * comes back to the step checks here, which compare a parameter step with the local speed and
 * radius of curvature. Derivatives pass through a cache keyed by parameter, so that pieces with a
 * common end evaluate it once. DoPushBack keeps the list strictly increasing.
 */
#include <AlgoGeom_CurveSplitHelper.hxx>

#include <AlgoGeom_CurveSplitVisitor.hxx>
#include <AlgoGeom_CurveVisitorApplier.hxx>
#include <AlgoGeom_DeflectionCurveSplitter.hxx>

#include <Adaptor3d_Curve.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// About 1e-9, used both as the least gap between listed parameters and as the step that is no
// longer split. The second use ends the halving on curvature-checked curves: a range of length 1
// is down to 9.3e-10 after 30 halvings.
const double THE_CURVESPLIT_STEP_TOL = 1e-7 / 100.;

// Brings the kernel's infinite bounds, +-2e100, to +-1e10, where sums and midpoints remain usable.
double AlgoGeom_CurveSplitHelper_Clamp (double theValue)
{
    return theValue <= -1e100 ? -1e10 : theValue >= 1e100 ? 1e10 : theValue;
}

// Visits the left half before the right, so the starts arrive in increasing order. Just the start
// of a piece is stored, because its end is the start of the next; the caller adds the final end.
void AlgoGeom_CurveSplitHelper_Dichotomy (const Geom_Curve& theCurve, double theA, double theB, AlgoGeom_CurveSplitVisitor& theVisitor,
                                          AlgoGeom_CurveSplitHelper::ParameterList& theResult)
{
    theVisitor.SetCurrentDomain ({ theA, theB });
    AlgoGeom_CurveVisitorApplier::Apply (theCurve, theVisitor);
    // Read before recursing, since the halves reuse the same visitor and overwrite its answer.
    if (theVisitor.ToSplit()) {
        const double aMid = (theA + theB) * 0.5;
        AlgoGeom_CurveSplitHelper_Dichotomy (theCurve, theA, aMid, theVisitor, theResult);
        AlgoGeom_CurveSplitHelper_Dichotomy (theCurve, aMid, theB, theVisitor, theResult);
    } else {
        AlgoGeom_CurveSplitHelper::DoPushBack (theResult, theA, { theA, theB });
    }
}

// Speed and radius of curvature from the first two derivatives.
bool AlgoGeom_CurveSplitHelper_Check (const gp_Vec& theD1, const gp_Vec& theD2, double theStep, double theChordal, double theAngular)
{
    const double k = theD1.Crossed (theD2).Magnitude();
    if (k < 1e-16) {
        return false;   // straight here
    }
    const double s = theD1.Magnitude();
    // R = |C'|^3 / |C' x C''|. A circle of radius 2 has |C'| = |C''| = 2, hence k = 4 and R = 4 *
    // 2 / 4 = 2.
    const double R = theD1.SquareMagnitude() * s / k;
    return AlgoGeom_CurveSplitHelper::CheckSplitByParametricStep (s, R, theStep, theChordal, theAngular);
}

// A template because Geom_Curve and Adaptor3d_Curve both offer D2 but share no base that declares
// it. The returned reference survives later insertions, as unordered_map does not move its
// elements when it rehashes.
template <typename Curve>
const AlgoGeom_CurveSplitHelper::CacheEntry& AlgoGeom_CurveSplitHelper_Entry (const Curve& theCurve, double theT,
                                                                              AlgoGeom_CurveSplitHelper::Cache& theCache)
{
    auto aFound = theCache.find (theT);
    if (aFound == theCache.end()) {
        AlgoGeom_CurveSplitHelper::CacheEntry anEntry;
        theCurve.D2 (theT, std::get<0> (anEntry), std::get<1> (anEntry), std::get<2> (anEntry));
        aFound = theCache.emplace (theT, anEntry).first;
    }
    return aFound->second;
}

} // namespace

AlgoGeom_CurveSplitHelper::Cache AlgoGeom_CurveSplitHelper::MakeCache()
{
    Cache aCache;
    // Set before reserve, which derives the bucket count from it: 64 entries then fit without a
    // rehash.
    aCache.max_load_factor (1.f);
    aCache.reserve (64);
    return aCache;
}

AlgoGeom_CurveSplitHelper::ParameterList AlgoGeom_CurveSplitHelper::Discretize (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                                                double theFirst, double theLast, double theChordal,
                                                                                double theAngular, Cache& theCache)
{
    ParameterList aList;
    AlgoGeom_DeflectionCurveSplitter aSplitter (aList, { theFirst, theLast }, theChordal, theAngular, theCache);
    // The curve is dereferenced without a test, so the pointer must not be null.
    AlgoGeom_CurveVisitorApplier::Apply (*theCurve, aSplitter);
    return aList;
}

AlgoGeom_CurveSplitHelper::ParameterList AlgoGeom_CurveSplitHelper::Discretize (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                                                double theFirst, double theLast, double theChordal,
                                                                                double theAngular)
{
    // This cache lasts for one call; to reuse evaluations between calls on the same curve, pass
    // one to the other overload.
    Cache aCache = MakeCache();
    return Discretize (theCurve, theFirst, theLast, theChordal, theAngular, aCache);
}

AlgoGeom_CurveSplitHelper::ParameterList AlgoGeom_CurveSplitHelper::SplitByDichotomy (const Geom_Curve& theCurve, double theFirst,
                                                                                      double theLast, double theChordal,
                                                                                      double theAngular, Cache& theCache)
{
    ParameterList aResult;
    AlgoGeom_CurveSplitVisitor aVisitor (theChordal, theAngular, theCache);
    AlgoGeom_CurveSplitHelper_Dichotomy (theCurve, theFirst, theLast, aVisitor, aResult);
    // Closes the list, unless theLast lies within the tolerance of the last start. With theFirst
    // equal to theLast the result is that single value.
    DoPushBack (aResult, theLast, { theFirst, theLast });
    return aResult;
}

void AlgoGeom_CurveSplitHelper::DoPushBack (ParameterList& theList, double theValue, const std::array<double, 2>& theDomain)
{
    const double aValue = AlgoGeom_CurveSplitHelper_Clamp (theValue);
    // Drops duplicates and backward steps: after 1.0, the value 1.0 + 5e-10 is ignored and 1.0 +
    // 2e-9 is kept.
    if (!theList.empty() && aValue <= theList.back() + THE_CURVESPLIT_STEP_TOL) {
        return;
    }
    // The end is clamped like the value, so an infinite end still accepts itself: both become
    // 1e10.
    if (AlgoGeom_CurveSplitHelper_Clamp (theDomain[1]) < aValue) {
        return;
    }
    theList.push_back (aValue);
}

bool AlgoGeom_CurveSplitHelper::CheckSplitByParametricStep (double theSpeed, double theRadius, double theStep, double theChordal,
                                                            double theAngular)
{
    // The speed test also protects the divisions below from a vanishing derivative.
    if (theStep <= THE_CURVESPLIT_STEP_TOL || theSpeed < 1e-7) {
        return false;
    }
    // A step covers the arc theStep * theSpeed, which turns by that length over theRadius. With
    // speed 2, radius 2 and theAngular 0.5 the limit is 0.5.
    if (theStep > theAngular * theRadius / theSpeed) {
        return true;   // the tangent turns by more than the angular deflection
    }
    // Keeps the root below real, as 2 * theRadius - theChordal stays positive. For radius 5 and
    // deflection 1 the chord is 2 * sqrt (9) = 6, so at speed 5 a step above 1.2 splits.
    if (theChordal > theRadius) {
        return false;
    }
    // Longer than the chord whose sagitta is the chordal deflection.
    return theStep > 2. * std::sqrt ((2. * theRadius - theChordal) * theChordal) / theSpeed;
}

bool AlgoGeom_CurveSplitHelper::CheckSplitByParametricStep (const Geom_Curve& theCurve, double theT, double theStep, double theChordal,
                                                            double theAngular, Cache& theCache)
{
    const CacheEntry& anEntry = AlgoGeom_CurveSplitHelper_Entry (theCurve, theT, theCache);
    return AlgoGeom_CurveSplitHelper_Check (std::get<1> (anEntry), std::get<2> (anEntry), theStep, theChordal, theAngular);
}

bool AlgoGeom_CurveSplitHelper::CheckSplitByParametricStep (const Adaptor3d_Curve& theCurve, double theT, double theStep,
                                                            double theChordal, double theAngular, Cache& theCache)
{
    const CacheEntry& anEntry = AlgoGeom_CurveSplitHelper_Entry (theCurve, theT, theCache);
    return AlgoGeom_CurveSplitHelper_Check (std::get<1> (anEntry), std::get<2> (anEntry), theStep, theChordal, theAngular);
}

// theAngle is the full opening, hence the half: radius 10 and angle 2 pi / 3 give 10 * (1 - 0.5) =
// 5.
double AlgoGeom_CurveSplitHelper::CircularSegmentHeight (double theRadius, double theAngle)
{
    return theRadius * (1. - std::cos (theAngle * 0.5));
}

bool AlgoGeom_CurveSplitHelper::ToSplitCircularArc (double theRadius, double theAngle, double theChordal, double theAngular)
{
    // Both comparisons are strict, so an arc exactly at a limit is kept whole. With theAngular 0.5
    // and a loose theChordal, a full circle is halved down to 2 pi / 16 = 0.39, since 2 pi / 8 =
    // 0.79 is still too wide.
    return theAngle > theAngular || theChordal < CircularSegmentHeight (theRadius, theAngle);
}

} // namespace internal
} // namespace velto
