/*
 * Turns arcs and B-splines into runs of x y z points appended to a caller's list, trading
 * exactness for a shared budget of points. A curve first works out how many points it would like
 * and how few it can do with, and take() settles which it gets, so the order in which curves are
 * drawn decides which come out coarse. FitSpline() lets Open CASCADE find a curve through its
 * points, then hands the knots and poles to Spline(), so both kinds of spline are sampled and
 * charged by the same code.
 */
#include <DXFRM_Curves.hxx>

#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

// With a deviation of 0.001 this is 2 acos (0.999), about 0.0894 radians or 5.1 degrees, so a full
// circle takes 71 chords.
double DXFRM_Curves::ChordAngle()
{
    // A chord over the turn a lies r (1 - cos (a / 2)) from its arc.
    static const double THE_ANGLE = 2.0 * std::acos (1.0 - RelativeDeviation());
    return THE_ANGLE;
}

size_t DXFRM_Curves::take (size_t theWanted, size_t theCoarse)
{
    // Tested by subtraction, as myUsed + theWanted could wrap round for a huge theWanted.
    if (myUsed <= myBudget && theWanted <= myBudget - myUsed) {
        myUsed += theWanted;
        return theWanted;
    }
    ++myCoarse;
    // The charge stops at the budget, but the curve still gets its full theCoarse: a used-up
    // budget thins curves out and drops none. With a budget of 100 and 98 used, a circle gets its
    // 4 chords and myUsed ends at 100.
    myUsed += std::min (theCoarse, myBudget - std::min (myBudget, myUsed));
    return theCoarse;
}

void DXFRM_Curves::Arc (const double theCenter[3],
                        const double theU[3],
                        const double theV[3],
                        double       theStart,
                        double       theSweep,
                        bool         theIsContinued,
                        std::vector<double>& thePoints)
{
    const double aTurn     = std::abs (theSweep);
    const double aQuarter  = std::acos (-1.0) / 2.0;
    // Taking 1e-9 off before rounding up keeps rounding noise from adding a chord to a turn that
    // is a whole number of them. A half circle wants 36 chords and falls back to 2.
    const size_t aChords   = std::max<size_t> (1, static_cast<size_t> (std::ceil (aTurn / ChordAngle() - 1e-9)));
    const size_t aCoarse   = std::max<size_t> (1, static_cast<size_t> (std::ceil (aTurn / aQuarter - 1e-9)));
    const size_t aSegments = take (aChords, std::min (aChords, aCoarse));
    // The last index is included, since n chords have n + 1 points, or n new ones when the first
    // is there already.
    for (size_t i = theIsContinued ? 1 : 0; i <= aSegments; ++i) {
        const double anAngle = theStart + theSweep * static_cast<double> (i) / static_cast<double> (aSegments);
        const double aCos = std::cos (anAngle), aSin = std::sin (anAngle);
        for (int k = 0; k < 3; ++k) {
            thePoints.push_back (theCenter[k] + aCos * theU[k] + aSin * theV[k]);
        }
    }
}

bool DXFRM_Curves::Spline (int                        theDegree,
                           const std::vector<double>& theKnots,
                           const std::vector<double>& theControls,
                           const std::vector<double>& theWeights,
                           std::vector<double>&       thePoints)
{
    const size_t aCount = theControls.size() / 3;
    const auto   isFinite = [] (const std::vector<double>& theValues) {
        return std::all_of (theValues.begin(), theValues.end(), [] (double theValue) { return std::isfinite (theValue); });
    };
    // The knot count must be the control points plus the degree plus one (9 knots for a cubic of 5
    // points), which keeps the indices below within their arrays. Positive weights keep the
    // closing division away from zero.
    if (theDegree < 1 || aCount < static_cast<size_t> (theDegree) + 1 || theKnots.size() != aCount + static_cast<size_t> (theDegree) + 1
        || (!theWeights.empty() && theWeights.size() != aCount) || !isFinite (theKnots) || !isFinite (theControls) || !isFinite (theWeights)
        || !std::is_sorted (theKnots.begin(), theKnots.end())
        || std::any_of (theWeights.begin(), theWeights.end(), [] (double theWeight) { return !(theWeight > 0.0); })) {
        return false;
    }
    const size_t p = static_cast<size_t> (theDegree);
    // The curve runs from knot p to knot aCount. Were these equal, there would be no span to
    // sample and none to take the end point from.
    if (!(theKnots[aCount] > theKnots[p])) {
        return false;
    }
    // de Boor's algorithm on homogeneous points.
    std::vector<double> aWork (4 * (p + 1));
    // Evaluates the curve at theT within span theSpan, from control points theSpan - p to theSpan.
    // Coordinates are multiplied by their weight here and divided by the blended weight at the
    // end.
    const auto aPoint = [&] (size_t theSpan, double theT) {
        for (size_t j = 0; j <= p; ++j) {
            const size_t i = theSpan - p + j;
            const double w = theWeights.empty() ? 1.0 : theWeights[i];
            for (int k = 0; k < 3; ++k) {
                aWork[4 * j + k] = w * theControls[3 * i + k];
            }
            aWork[4 * j + 3] = w;
        }
        for (size_t r = 1; r <= p; ++r) {
            // j runs downwards so that entry j - 1 still holds the value of the round before when
            // entry j is blended with it.
            for (size_t j = p; j >= r; --j) {
                const size_t i     = theSpan - p + j;
                const double aLow  = theKnots[i];
                const double aHigh = theKnots[i + p - r + 1];
                const double a     = aHigh > aLow ? (theT - aLow) / (aHigh - aLow) : 0.0;
                for (int k = 0; k < 4; ++k) {
                    aWork[4 * j + k] = (1.0 - a) * aWork[4 * (j - 1) + k] + a * aWork[4 * j + k];
                }
            }
        }
        for (int k = 0; k < 3; ++k) {
            thePoints.push_back (aWork[4 * p + k] / aWork[4 * p + 3]);
        }
    };
    // Repeated knots make empty spans, which get no points. Degree 3 over knots 0 0 0 0 1 2 2 2 2
    // has two spans that count, so 24 points and the closing one.
    size_t aSpans = 0;
    for (size_t i = p; i < aCount; ++i) {
        aSpans += theKnots[i + 1] > theKnots[i] ? 1 : 0;
    }
    const size_t aWanted = std::max<size_t> (1, static_cast<size_t> (PointsPerSpan()) * p);
    // take() returns one of the two multiples of aSpans, so this comes out whole: aWanted points a
    // span, or one.
    const size_t aEach   = take (aWanted * aSpans, aSpans) / std::max<size_t> (1, aSpans);
    size_t       aLast   = p;
    for (size_t i = p; i < aCount; ++i) {
        if (!(theKnots[i + 1] > theKnots[i])) {
            continue;
        }
        for (size_t s = 0; s < aEach; ++s) {
            aPoint (i, theKnots[i] + (theKnots[i + 1] - theKnots[i]) * static_cast<double> (s) / static_cast<double> (aEach));
        }
        aLast = i;
    }
    // The end point is evaluated in the last span that is not empty, as the loop above stops short
    // of each span's end.
    aPoint (aLast, theKnots[aCount]);
    return true;
}

bool DXFRM_Curves::FitSpline (const std::vector<double>& theFits, const double* theStart, const double* theEnd, std::vector<double>& thePoints)
{
    // The points, one of two that are the same to 1e-9 of the points' size
    // left out: an interpolation cannot run through one point twice.
    double aSize = 0.0;
    for (const double aValue : theFits) {
        if (!std::isfinite (aValue)) {
            return false;
        }
        aSize = std::max (aSize, std::abs (aValue));
    }
    std::vector<gp_Pnt> aPoints;
    for (size_t i = 0; i + 2 < theFits.size(); i += 3) {
        const gp_Pnt aPoint (theFits[i], theFits[i + 1], theFits[i + 2]);
        // Points are compared with the last one kept, so a run that comes back to an earlier point
        // later on keeps it.
        if (aPoints.empty() || aPoint.Distance (aPoints.back()) > 1e-9 * std::max (aSize, 1e-3)) {
            aPoints.push_back (aPoint);
        }
    }
    if (aPoints.size() < 2) {
        return false;
    }
    Handle (TColgp_HArray1OfPnt) anArray = new TColgp_HArray1OfPnt (1, static_cast<int> (aPoints.size()));
    for (size_t i = 0; i < aPoints.size(); ++i) {
        anArray->SetValue (static_cast<int> (i) + 1, aPoints[i]);
    }
    Handle (Geom_BSplineCurve) aCurve;
    try {
        GeomAPI_Interpolate anInterpolation (anArray, false, 1e-12 * std::max (aSize, 1.0));
        // Without tangents, those of the parabola through the three points
        // at each end (over their chord lengths), as drawings are drawn: the
        // interpolation's own ends would swing wider.
        double aStarting[3], anEnding[3];
        // A single tangent given is replaced too, as both ends are loaded together.
        if ((!theStart || !theEnd) && aPoints.size() >= 3) {
            const auto aParabola = [] (const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC, double theTangent[3]) {
                const double d1 = theA.Distance (theB), d2 = theB.Distance (theC);
                for (int k = 1; k <= 3; ++k) {
                    theTangent[k - 1] = -(2.0 * d1 + d2) / (d1 * (d1 + d2)) * theA.Coord (k) + (d1 + d2) / (d1 * d2) * theB.Coord (k)
                                      - d1 / (d2 * (d1 + d2)) * theC.Coord (k);
                }
            };
            const size_t n = aPoints.size();
            aParabola (aPoints[0], aPoints[1], aPoints[2], aStarting);
            // Taken from the end backwards, the tangent points back into the curve, so it is
            // turned round below.
            aParabola (aPoints[n - 1], aPoints[n - 2], aPoints[n - 3], anEnding);
            for (double& aValue : anEnding) {
                aValue = -aValue;
            }
            theStart = aStarting;
            theEnd   = anEnding;
        }
        if (theStart && theEnd) {
            const gp_Vec aStart (theStart[0], theStart[1], theStart[2]), anEnd (theEnd[0], theEnd[1], theEnd[2]);
            // Of unit length: the curve runs over the chord lengths, about
            // one unit of length a unit of its parameter.
            if (aStart.Magnitude() > 0.0 && anEnd.Magnitude() > 0.0 && std::isfinite (aStart.Magnitude()) && std::isfinite (anEnd.Magnitude())) {
                anInterpolation.Load (aStart.Normalized(), anEnd.Normalized(), false);
            }
        }
        anInterpolation.Perform();
        if (!anInterpolation.IsDone()) {
            return false;
        }
        aCurve = anInterpolation.Curve();
    } catch (const Standard_Failure&) {
        return false;
    }
    // Its knots, each as often as its multiplicity, and its poles.
    TColStd_Array1OfReal aSequence (1, aCurve->NbPoles() + aCurve->Degree() + 1);
    aCurve->KnotSequence (aSequence);
    std::vector<double> aKnots (aSequence.begin(), aSequence.end()), aControls;
    for (int i = 1; i <= aCurve->NbPoles(); ++i) {
        const gp_Pnt& aPole = aCurve->Pole (i);
        aControls.insert (aControls.end(), { aPole.X(), aPole.Y(), aPole.Z() });
    }
    return Spline (aCurve->Degree(), aKnots, aControls, std::vector<double>(), thePoints);
}

} // namespace internal
} // namespace velto
