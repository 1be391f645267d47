/*
 * Turns C0 B-spline curves and surfaces into tangent-continuous ones by treating the interior
 * knots whose multiplicity reaches the degree and whose one-sided tangents differ. Each such knot
 * is first lowered to multiplicity degree - 1 within the tolerance; if the kernel refuses, it is
 * split into close knots over the same poles. Degree 1 is raised to 2 and the work restarted. The
 * result begins as the input's handle and is copied before the first change, so the input geometry
 * stays as it was. Knot lists are kept alongside and used for a rebuild only if something was
 * split.
 */
#include <AlgoContinuity_GeomUpgrader.hxx>

#include <Geom_BSplineSurface.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_List.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velto {
namespace internal {

namespace {

// Pairs of knot value and multiplicity, appended in rising knot order.
typedef NCollection_List<std::pair<double, int>> AlgoContinuity_KnotList;

// Floor for the caller's knot shift: a shift of 0 still separates split knots by about 1e-8 on
// each side, where the neighbouring spans are long enough.
const double ALGO_CONTINUITY_MIN_SHIFT = 9.999999999999999e-9;

//! Knot lists of one call share a pool released at the end of the call.
opencascade::handle<NCollection_IncAllocator> AlgoContinuity_Pool()
{
    return new NCollection_IncAllocator (24600);
}

//! Whether two one-sided tangents are parallel within the tolerance; a
//! tangent of zero length gives no angle and counts as a break.
template <typename Vec>
bool AlgoContinuity_IsTangent (const Vec& theLeft, const Vec& theRight, double theAngularTolerance)
{
    const double aLengths = theLeft.Magnitude() * theRight.Magnitude();
    // Written as a negation so that a NaN length is also taken as a break.
    if (!(aLengths > 0.)) {
        return false;
    }
    // Rounding can push the cosine just past 1, where acos returns NaN and a smooth joint would be
    // read as a break; the clamp prevents that.
    const double anAngle = std::acos (std::max (-1., std::min (1., theLeft.Dot (theRight) / aLengths)));
    return anAngle <= theAngularTolerance || 3.141592653589793 - anAngle <= theAngularTolerance;
}

//! The two (three) knots a broken knot is split into: the total multiplicity
//! stays, so the poles still fit.
void AlgoContinuity_Split (double theKnot, int theMult, double thePrevious, double theNext, double theShift,
                           AlgoContinuity_KnotList& theList)
{
    // Epsilon is the spacing of doubles at the knot. At 1e9 it is about 1.2e-7, so a shift of 1e-8
    // would be lost in rounding and the larger value is used.
    const double anEpsilon = std::max (Epsilon (theKnot), theShift);
    // Capping the shift at a tenth of the span keeps the knots increasing even when both
    // neighbours are split too. Knots 0, 1, 2 with a shift of 0.5 give 0.9 and 1.1.
    const double aLeft     = std::min (anEpsilon, (theKnot - thePrevious) / 10.);
    const double aRight    = std::min (anEpsilon, (theNext - theKnot) / 10.);
    theList.Append (std::make_pair (theKnot - aLeft, 1));
    // A double knot becomes two simple ones with nothing left in the middle; multiplicity 4
    // becomes 1, 2, 1.
    if (theMult >= 3) {
        theList.Append (std::make_pair (theKnot, theMult - 2));
    }
    theList.Append (std::make_pair (theKnot + aRight, 1));
}

void AlgoContinuity_ToArrays (const AlgoContinuity_KnotList& theList, TColStd_Array1OfReal& theKnots,
                              TColStd_Array1OfInteger& theMults)
{
    // The old contents are dropped, so callers can pass one-element arrays and let the list set
    // the size.
    theKnots.Resize (1, theList.Extent(), false);
    theMults.Resize (1, theList.Extent(), false);
    int i = 1;
    for (AlgoContinuity_KnotList::Iterator anIt (theList); anIt.More(); anIt.Next(), ++i) {
        theKnots (i) = anIt.Value().first;
        theMults (i) = anIt.Value().second;
    }
}

template <typename Call>
bool AlgoContinuity_TryRemove (const Call& theRemove)
{
    // A kernel exception is treated like a refusal, which sends the caller on to splitting the
    // knot instead of aborting the upgrade.
    try {
        return theRemove();
    } catch (const Standard_Failure&) {
        return false;
    }
}

// Puts new knots under the existing poles, so the multiplicities must add up to the same total. A
// non-periodic cubic with 7 poles needs 11: 4, 3, 4 before a split and 4, 1, 1, 1, 4 after it.
opencascade::handle<Geom_BSplineCurve> AlgoContinuity_Rebuild (const opencascade::handle<Geom_BSplineCurve>& theCurve,
                                                                const TColStd_Array1OfReal& theKnots,
                                                                const TColStd_Array1OfInteger& theMults)
{
    if (theCurve->IsRational()) {
        // Weights are dereferenced only in this branch, because the kernel returns a null pointer
        // for a non-rational curve.
        return new Geom_BSplineCurve (theCurve->Poles(), *theCurve->Weights(), theKnots, theMults, theCurve->Degree(),
                                      theCurve->IsPeriodic(), true);
    }
    return new Geom_BSplineCurve (theCurve->Poles(), theKnots, theMults, theCurve->Degree(), theCurve->IsPeriodic());
}

// Overloading on the handle type lets DoUpgradeToG1 make the same call in both dimensions.
opencascade::handle<Geom2d_BSplineCurve> AlgoContinuity_Rebuild (const opencascade::handle<Geom2d_BSplineCurve>& theCurve,
                                                                  const TColStd_Array1OfReal& theKnots,
                                                                  const TColStd_Array1OfInteger& theMults)
{
    if (theCurve->IsRational()) {
        return new Geom2d_BSplineCurve (theCurve->Poles(), *theCurve->Weights(), theKnots, theMults, theCurve->Degree(),
                                        theCurve->IsPeriodic());
    }
    return new Geom2d_BSplineCurve (theCurve->Poles(), theKnots, theMults, theCurve->Degree(), theCurve->IsPeriodic());
}

template <typename Pnt, typename Vec, typename Curve>
bool AlgoContinuity_KnotIsTangent (const Curve& theCurve, int theIndex, double theAngularTolerance)
{
    const double aKnot = theCurve->Knot (theIndex);
    Pnt aP;
    Vec aLeft, aRight;
    // LocalD1 evaluates on the named span, so the same parameter yields the left tangent from one
    // polynomial piece and the right tangent from the next. The index must be interior, as both
    // neighbouring knots are used.
    theCurve->LocalD1 (aKnot, theIndex - 1, theIndex, aP, aLeft);
    theCurve->LocalD1 (aKnot, theIndex, theIndex + 1, aP, aRight);
    return AlgoContinuity_IsTangent (aLeft, aRight, theAngularTolerance);
}

//! The tangents across U knot theI (theU true) or V knot theI, at every knot
//! of the other direction.
bool AlgoContinuity_SurfaceKnotIsTangent (const Geom_BSplineSurface& theSurface, bool theU, int theI, double theAngularTolerance)
{
    const int aNbOther = theU ? theSurface.NbVKnots() : theSurface.NbUKnots();
    const double aKnot = theU ? theSurface.UKnot (theI) : theSurface.VKnot (theI);
    for (int j = 1; j <= aNbOther; ++j) {
        // The span ending at knot j is used, except at the first knot, which has none before it: j
        // = 1 takes span 1 to 2, j = 3 takes span 2 to 3.
        const int    aSpan  = std::max (1, j - 1);
        const double anOther = theU ? theSurface.VKnot (j) : theSurface.UKnot (j);
        gp_Pnt aP;
        gp_Vec aLU, aLV, aRU, aRV;
        if (theU) {
            theSurface.LocalD1 (aKnot, anOther, theI - 1, theI, aSpan, aSpan + 1, aP, aLU, aLV);
            theSurface.LocalD1 (aKnot, anOther, theI, theI + 1, aSpan, aSpan + 1, aP, aRU, aRV);
            // Only the derivative across the tested knot line matters, U here and V in the other
            // branch. One broken sample is enough to have the whole knot line treated.
            if (!AlgoContinuity_IsTangent (aLU, aRU, theAngularTolerance)) {
                return false;
            }
        } else {
            theSurface.LocalD1 (anOther, aKnot, aSpan, aSpan + 1, theI - 1, theI, aP, aLU, aLV);
            theSurface.LocalD1 (anOther, aKnot, aSpan, aSpan + 1, theI, theI + 1, aP, aRU, aRV);
            if (!AlgoContinuity_IsTangent (aLV, aRV, theAngularTolerance)) {
                return false;
            }
        }
    }
    return true;
}

bool AlgoContinuity_DoUpgradeSurfaceToG1 (const opencascade::handle<Geom_BSplineSurface>& theSurface, double theTolerance,
                                          double theAngularTolerance, double theKnotShift,
                                          opencascade::handle<Geom_BSplineSurface>& theResult)
{
    theResult = theSurface;
    // Applied before either direction is handled, so U and V splits use the same minimum shift.
    const double aShift = std::max (theKnotShift, ALGO_CONTINUITY_MIN_SHIFT);
    const opencascade::handle<NCollection_IncAllocator> aPool = AlgoContinuity_Pool();
    AlgoContinuity_KnotList aLists[2] = { AlgoContinuity_KnotList (aPool), AlgoContinuity_KnotList (aPool) };
    bool aSplit = false;
    for (int aDir = 0; aDir < 2; ++aDir) {
        const bool aU = aDir == 0;
        const int  aNbKnots = aU ? theSurface->NbUKnots() : theSurface->NbVKnots();
        const int  aDegree  = aU ? theSurface->UDegree() : theSurface->VDegree();
        // Knots and multiplicities are read from the input throughout. The index i still fits
        // theResult because a lowered knot keeps multiplicity of at least 1 and splits exist only
        // in the list until the rebuild.
        const auto aKnot = [&] (int i) { return aU ? theSurface->UKnot (i) : theSurface->VKnot (i); };
        const auto aMult = [&] (int i) { return aU ? theSurface->UMultiplicity (i) : theSurface->VMultiplicity (i); };
        AlgoContinuity_KnotList& aList = aLists[aDir];
        aList.Append (std::make_pair (aKnot (1), aMult (1)));
        for (int i = 2; i < aNbKnots; ++i) {
            const double k = aKnot (i);
            const int    m = aMult (i);
            // The samples are taken on the input, not on the result of the U pass.
            if (m < aDegree || AlgoContinuity_SurfaceKnotIsTangent (*theSurface, aU, i, theAngularTolerance)) {
                aList.Append (std::make_pair (k, m));
                continue;
            }
            // Equal handles mean nothing has been changed yet; the copy is made once, in whichever
            // direction first finds a break.
            if (theResult == theSurface) {
                theResult = opencascade::handle<Geom_BSplineSurface>::DownCast (theSurface->Copy());
            }
            // Lowering a degree 1 knot to degree - 1 would remove it and its corner. At degree 2
            // the knot has multiplicity 2 and can be lowered to 1 or split into two simple knots.
            if (aDegree == 1) {
                theResult->IncreaseDegree (aU ? 2 : theResult->UDegree(), aU ? theResult->VDegree() : 2);
                const opencascade::handle<Geom_BSplineSurface> aRaised = theResult;
                // The lists and degree are stale after the raise, so they are abandoned and both
                // directions start again. Removals already made are kept in theResult, and splits
                // merely listed are found again. Each restart lifts one direction out of degree 1,
                // so there are at most two. The separate handle keeps the raised surface alive
                // while theResult is reassigned.
                return AlgoContinuity_DoUpgradeSurfaceToG1 (aRaised, theTolerance, theAngularTolerance, theKnotShift, theResult);
            }
            const bool aRemoved = AlgoContinuity_TryRemove ([&] {
                // Asking for multiplicity degree - 1 makes the surface C1 across the knot, if the
                // kernel can do it within the tolerance.
                return aU ? theResult->RemoveUKnot (i, aDegree - 1, theTolerance) : theResult->RemoveVKnot (i, aDegree - 1, theTolerance);
            });
            if (aRemoved) {
                aList.Append (std::make_pair (k, aDegree - 1));
            } else {
                aSplit = true;
                AlgoContinuity_Split (k, m, aKnot (i - 1), aKnot (i + 1), aShift, aList);
            }
        }
    }
    // Removals have already edited theResult, so without a split the lists are not needed. With
    // one, both directions need their closing knot, since the loops stop before it and the
    // constructor takes both knot vectors.
    if (aSplit) {
        aLists[0].Append (std::make_pair (theSurface->UKnot (theSurface->NbUKnots()), theSurface->UMultiplicity (theSurface->NbUKnots())));
        aLists[1].Append (std::make_pair (theSurface->VKnot (theSurface->NbVKnots()), theSurface->VMultiplicity (theSurface->NbVKnots())));
        TColStd_Array1OfReal    aUKnots (1, 1), aVKnots (1, 1);
        TColStd_Array1OfInteger aUMults (1, 1), aVMults (1, 1);
        AlgoContinuity_ToArrays (aLists[0], aUKnots, aUMults);
        AlgoContinuity_ToArrays (aLists[1], aVKnots, aVMults);
        // This is a reference to theResult itself; the new surface is fully built from it before
        // the assignment replaces it.
        const opencascade::handle<Geom_BSplineSurface>& aR = theResult;
        if (aR->IsURational() || aR->IsVRational()) {
            theResult = new Geom_BSplineSurface (aR->Poles(), *aR->Weights(), aUKnots, aVKnots, aUMults, aVMults,
                                                 aR->UDegree(), aR->VDegree(), aR->IsUPeriodic(), aR->IsVPeriodic());
        } else {
            theResult = new Geom_BSplineSurface (aR->Poles(), aUKnots, aVKnots, aUMults, aVMults, aR->UDegree(),
                                                 aR->VDegree(), aR->IsUPeriodic(), aR->IsVPeriodic());
        }
    }
    return true;
}

} // namespace

// Curve counterpart of the surface routine, for 2D (N = 2) and 3D (N = 3). It returns false only
// for a null curve; a curve that needs no change comes back as the same handle.
template <int N>
bool DoUpgradeToG1 (const typename ModelData_CurveTraits<N>::HBSplineType& theCurve, double theTolerance,
                    double theAngularTolerance, double theKnotShift,
                    typename ModelData_CurveTraits<N>::HBSplineType& theResult)
{
    typedef typename ModelData_CurveTraits<N>::HBSplineType HCurve;
    typedef typename std::conditional<N == 3, gp_Pnt, gp_Pnt2d>::type Pnt;
    typedef typename std::conditional<N == 3, gp_Vec, gp_Vec2d>::type Vec;
    // The local handle allows theCurve and theResult to be the same variable, since theResult is
    // assigned on the next line.
    const HCurve aCurve = theCurve;
    theResult = aCurve;
    if (aCurve.IsNull()) {
        return false;
    }
    if (aCurve->Continuity() > GeomAbs_C0) {
        return true;
    }
    const int    aDegree  = aCurve->Degree();
    const int    aNbKnots = aCurve->NbKnots();
    const double aShift   = std::max (theKnotShift, ALGO_CONTINUITY_MIN_SHIFT);
    const opencascade::handle<NCollection_IncAllocator> aPool = AlgoContinuity_Pool();
    AlgoContinuity_KnotList aList (aPool);
    aList.Append (std::make_pair (aCurve->Knot (1), aCurve->Multiplicity (1)));
    // Two knots mean a single span with no interior joint to repair.
    if (aNbKnots < 3) {
        return true;
    }
    bool aSplit = false;
    for (int i = 2; i < aNbKnots; ++i) {
        const double k = aCurve->Knot (i);
        const int    m = aCurve->Multiplicity (i);
        if (m < aDegree || AlgoContinuity_KnotIsTangent<Pnt, Vec> (aCurve, i, theAngularTolerance)) {
            aList.Append (std::make_pair (k, m));
            continue;
        }
        if (theResult == aCurve) {
            theResult = HCurve::DownCast (aCurve->Copy());
        }
        // A polyline corner goes through the same raise and restart as a surface; the second run
        // has degree 2, so it does not recurse again.
        if (aDegree == 1) {
            theResult->IncreaseDegree (2);
            const HCurve aRaised = theResult;
            return DoUpgradeToG1<N> (aRaised, theTolerance, theAngularTolerance, theKnotShift, theResult);
        }
        // On success the listed multiplicity must match what RemoveKnot left behind, or a later
        // rebuild would not fit the reduced poles.
        if (AlgoContinuity_TryRemove ([&] { return theResult->RemoveKnot (i, aDegree - 1, theTolerance); })) {
            aList.Append (std::make_pair (k, aDegree - 1));
        } else {
            aSplit = true;
            AlgoContinuity_Split (k, m, aCurve->Knot (i - 1), aCurve->Knot (i + 1), aShift, aList);
        }
    }
    if (aSplit) {
        aList.Append (std::make_pair (aCurve->Knot (aNbKnots), aCurve->Multiplicity (aNbKnots)));
        TColStd_Array1OfReal    aKnots (1, 1);
        TColStd_Array1OfInteger aMults (1, 1);
        AlgoContinuity_ToArrays (aList, aKnots, aMults);
        // Poles come from theResult, not from aCurve, because earlier removals may have reduced
        // their number.
        theResult = AlgoContinuity_Rebuild (theResult, aKnots, aMults);
    }
    return true;
}

// The template body lives in this source file, so these instantiations are what other translation
// units link to.
template VELTO_EXPORT bool DoUpgradeToG1<2> (const opencascade::handle<Geom2d_BSplineCurve>&, double, double, double,
                                             opencascade::handle<Geom2d_BSplineCurve>&);
template VELTO_EXPORT bool DoUpgradeToG1<3> (const opencascade::handle<Geom_BSplineCurve>&, double, double, double,
                                             opencascade::handle<Geom_BSplineCurve>&);

bool AlgoContinuity_GeomUpgrader::UpgradeToG1 (const opencascade::handle<Geom2d_BSplineCurve>& theCurve, double theTolerance,
                                               double theAngularTolerance, double theKnotShift,
                                               opencascade::handle<Geom2d_BSplineCurve>& theResult)
{
    return DoUpgradeToG1<2> (theCurve, theTolerance, theAngularTolerance, theKnotShift, theResult);
}

bool AlgoContinuity_GeomUpgrader::UpgradeToG1 (const opencascade::handle<Geom_BSplineCurve>& theCurve, double theTolerance,
                                               double theAngularTolerance, double theKnotShift,
                                               opencascade::handle<Geom_BSplineCurve>& theResult)
{
    return DoUpgradeToG1<3> (theCurve, theTolerance, theAngularTolerance, theKnotShift, theResult);
}

bool AlgoContinuity_GeomUpgrader::UpgradeToG1 (const opencascade::handle<Geom_Surface>& theSurface, double theTolerance,
                                               double theAngularTolerance, double theKnotShift,
                                               opencascade::handle<Geom_Surface>& theResult)
{
    // Held separately so that the caller may pass one handle as both input and result.
    const opencascade::handle<Geom_Surface> aSurface = theSurface;
    theResult = aSurface;
    if (aSurface.IsNull()) {
        return false;
    }
    if (aSurface->Continuity() > GeomAbs_C0) {
        return true;
    }
    const opencascade::handle<Geom_BSplineSurface> aBSpline = opencascade::handle<Geom_BSplineSurface>::DownCast (aSurface);
    // A C0 surface that is not itself a B-spline, such as a trimmed one, is refused: false is
    // returned and theResult stays the input surface.
    if (aBSpline.IsNull()) {
        return false;
    }
    opencascade::handle<Geom_BSplineSurface> aResult;
    const bool aDone = AlgoContinuity_DoUpgradeSurfaceToG1 (aBSpline, theTolerance, theAngularTolerance, theKnotShift, aResult);
    theResult = aResult;
    return aDone;
}

} // namespace internal
} // namespace velto
