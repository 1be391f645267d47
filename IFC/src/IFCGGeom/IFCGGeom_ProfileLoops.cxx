#include <IFCGGeom_ProfileLoops.hxx>

#include <IFCGGeom_ProfileHelper.hxx>

#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <gp_XY.hxx>

#include <algorithm>
#include <cmath>
#include <vector>

namespace velto {
namespace internal {

namespace IFCGGeom_ProfileLoopsLocal {

typedef std::vector<gp_XY> Loop;

//! Twice the signed area of theLoop, positive counterclockwise.
double TwiceArea (const Loop& theLoop)
{
    double anArea = 0.;
    for (size_t k = 0; k < theLoop.size(); ++k) {
        anArea += theLoop[k].Crossed (theLoop[(k + 1) % theLoop.size()]);
    }
    return anArea;
}

//! The corners of theContour, each curve's start, where every curve is a
//! straight segment starting where the one before it ends; false else.
bool Corners (const IFCGGeom_Profile::Contour& theContour, Loop& theCorners)
{
    for (size_t i = 0; i < theContour.size(); ++i) {
        const opencascade::handle<Geom_TrimmedCurve> aTrimmed = opencascade::handle<Geom_TrimmedCurve>::DownCast (theContour[i]);
        if (aTrimmed.IsNull() || !aTrimmed->BasisCurve()->IsKind (STANDARD_TYPE (Geom_Line))) {
            return false;
        }
        const gp_Pnt aStart = aTrimmed->StartPoint();
        const gp_Pnt aPrevious = theContour[(i + theContour.size() - 1) % theContour.size()]->Value (
            theContour[(i + theContour.size() - 1) % theContour.size()]->LastParameter());
        if (aStart.Distance (aPrevious) > Precision::Confusion() || std::abs (aStart.Z()) > Precision::Confusion()) {
            return false;
        }
        theCorners.push_back (gp_XY (aStart.X(), aStart.Y()));
    }
    return theCorners.size() >= 3;
}

enum class Meeting { None, Crossing, Touching };

//! How sides a-b and c-d meet: across each other at a point inside both
//! (theAt), or touching (an end on the other, along each other); within
//! theGap of a line counts as on it.
Meeting Meet (const gp_XY& a, const gp_XY& b, const gp_XY& c, const gp_XY& d, double theGap, gp_XY& theAt)
{
    const gp_XY  u = b - a, v = d - c;
    const double lu = u.Modulus(), lv = v.Modulus();
    if (lu <= theGap || lv <= theGap) {
        return Meeting::Touching;
    }
    // The signed distances of each side's ends from the other's line.
    const double dc = u.Crossed (c - a) / lu, dd = u.Crossed (d - a) / lu;
    const double da = v.Crossed (a - c) / lv, db = v.Crossed (b - c) / lv;
    const bool   isApartAB = (dc > theGap && dd > theGap) || (dc < -theGap && dd < -theGap);
    const bool   isApartCD = (da > theGap && db > theGap) || (da < -theGap && db < -theGap);
    if (isApartAB || isApartCD) {
        return Meeting::None;
    }
    if (std::abs (dc) <= theGap || std::abs (dd) <= theGap || std::abs (da) <= theGap || std::abs (db) <= theGap) {
        // An end on the other side's line: on the side itself, or beyond it.
        const auto isOn = [theGap] (const gp_XY& p, const gp_XY& q, const gp_XY& r) {
            const gp_XY  s = r - q;
            const double t = (p - q).Dot (s) / s.SquareModulus();
            return std::abs (s.Crossed (p - q)) / s.Modulus() <= theGap && t >= -theGap / s.Modulus() && t <= 1. + theGap / s.Modulus();
        };
        return isOn (c, a, b) || isOn (d, a, b) || isOn (a, c, d) || isOn (b, c, d) ? Meeting::Touching : Meeting::None;
    }
    theAt = c + v * (dc / (dc - dd));
    return Meeting::Crossing;
}

//! Whether sides i and j (i before j) of theLoop meet other than neighbours
//! at their shared corner: false, theAt their crossing, where they cross;
//! true (theIsTouching) where they touch otherwise.
bool AreMeeting (const Loop& theLoop, size_t i, size_t j, gp_XY& theAt, bool& theIsTouching)
{
    const size_t n = theLoop.size();
    const double aGap = Precision::Confusion();
    const gp_XY &a = theLoop[i], &b = theLoop[(i + 1) % n], &c = theLoop[j], &d = theLoop[(j + 1) % n];
    theIsTouching = false;
    if (j == i + 1 || (i == 0 && j + 1 == n)) {
        // Neighbours meet at their shared corner only: one running back
        // along the other touches it.
        const gp_XY& aFar = j == i + 1 ? a : b;
        const gp_XY& aShared = j == i + 1 ? b : a;
        const gp_XY& anOther = j == i + 1 ? d : c;
        const gp_XY  u = aFar - aShared, v = anOther - aShared;
        theIsTouching = std::abs (u.Crossed (v)) <= aGap * std::max (u.Modulus(), v.Modulus()) && u.Dot (v) > 0.;
        return theIsTouching;
    }
    const Meeting aMeeting = Meet (a, b, c, d, aGap, theAt);
    theIsTouching = aMeeting == Meeting::Touching;
    return aMeeting != Meeting::None;
}

//! theLoop parted at its crossings into simple loops, added to theLoops;
//! false where sides touch otherwise or the partings exceed theBudget.
//! The sides are swept along x: a side is tested against those whose
//! extent along x overlaps its own.
bool Part (const Loop& theLoop, std::vector<Loop>& theLoops, size_t& theBudget)
{
    const size_t n = theLoop.size();
    if (theBudget == 0) {
        return false;
    }
    --theBudget;
    const double        aGap = Precision::Confusion();
    std::vector<size_t> aSides (n);
    for (size_t k = 0; k < n; ++k) {
        aSides[k] = k;
    }
    const auto aLow = [&] (size_t k) { return std::min (theLoop[k].X(), theLoop[(k + 1) % n].X()); };
    const auto aHigh = [&] (size_t k) { return std::max (theLoop[k].X(), theLoop[(k + 1) % n].X()); };
    std::sort (aSides.begin(), aSides.end(), [&] (size_t a, size_t b) { return aLow (a) < aLow (b); });
    for (size_t s = 0; s < n; ++s) {
        for (size_t t = s + 1; t < n && aLow (aSides[t]) <= aHigh (aSides[s]) + aGap; ++t) {
            const size_t i = std::min (aSides[s], aSides[t]), j = std::max (aSides[s], aSides[t]);
            gp_XY        anAt;
            bool         isTouching = false;
            if (!AreMeeting (theLoop, i, j, anAt, isTouching)) {
                continue;
            }
            if (isTouching) {
                return false;
            }
            // Through the crossing: the loop over the sides after i up to
            // j, and the rest.
            Loop anInner { anAt }, anOuter;
            for (size_t k = i + 1; k <= j; ++k) {
                anInner.push_back (theLoop[k]);
            }
            for (size_t k = 0; k <= i; ++k) {
                anOuter.push_back (theLoop[k]);
            }
            anOuter.push_back (anAt);
            for (size_t k = j + 1; k < n; ++k) {
                anOuter.push_back (theLoop[k]);
            }
            return Part (anInner, theLoops, theBudget) && Part (anOuter, theLoops, theBudget);
        }
    }
    theLoops.push_back (theLoop);
    return true;
}

} // namespace IFCGGeom_ProfileLoopsLocal

bool IFCGGeom_ProfileLoops::Untangle (IFCGGeom_Profile::Contour& theContour, double& theLeftOut)
{
    namespace L = IFCGGeom_ProfileLoopsLocal;
    L::Loop aCorners;
    if (theContour.size() > MaxCorners() || !L::Corners (theContour, aCorners)) {
        return false;
    }
    std::vector<L::Loop> aLoops;
    // A contour of many crossings is no outline twisted by a rounding: it
    // is left to the checks of the face.
    size_t aBudget = 2 * aCorners.size() + 1;
    if (!L::Part (aCorners, aLoops, aBudget) || aLoops.size() < 2) {
        return false;
    }
    const double aTurn = L::TwiceArea (aCorners);
    const L::Loop* aKept = nullptr;
    double         aLeftOut = 0.;
    for (const L::Loop& aLoop : aLoops) {
        const double anArea = L::TwiceArea (aLoop);
        if ((anArea > 0.) == (aTurn > 0.)) {
            if (aKept) {
                return false;
            }
            aKept = &aLoop;
        } else {
            aLeftOut += 0.5 * std::abs (anArea);
        }
    }
    if (!aKept) {
        return false;
    }
    IFCGGeom_Profile::Contour aContour;
    for (size_t k = 0; k < aKept->size(); ++k) {
        const gp_XY& a = (*aKept)[k];
        const gp_XY& b = (*aKept)[(k + 1) % aKept->size()];
        if ((b - a).Modulus() > Precision::Confusion()) {
            aContour.push_back (IFCGGeom_ProfileHelper::LineSegment (a.X(), a.Y(), b.X(), b.Y()));
        }
    }
    if (aContour.size() < 3) {
        return false;
    }
    theContour = aContour;
    theLeftOut = aLeftOut;
    return true;
}

} // namespace internal
} // namespace velto
