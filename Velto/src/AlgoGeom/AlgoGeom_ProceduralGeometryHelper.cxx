/*
 * Projects blend point records onto two supports and interpolates curves through them, in space
 * and in each support's parameter plane. PopulatePointVecByProjection fills the support
 * parameters, ComputeTangentsForCOS differentiates them, and ComputeSupportCOS threads 2D curves
 * through both, so they must run in that order unless the records already hold this data.
 * ComputeCurve3d works from the positions alone and shares Interpolate with the 2D path.
 * ComputeSafeRange cuts the parameter range of finished 2D curves back to the basis domains. The
 * functions keep no state of their own; results travel in the records and in the flag bits of
 * their vector.
 */
#include <AlgoGeom_ProceduralGeometryHelper.hxx>

#include <AlgoBlend_CurveSupport.hxx>
#include <AlgoBlend_SurfaceSupport.hxx>
#include <AlgoGeom_IntersectionCurveHelper.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <Base_Debugger.hxx>
#include <Base_Logger.hxx>

#include <Adaptor3d_InterFunc.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAPI.hxx>
#include <gp_Pln.hxx>
#include <math_FunctionRoots.hxx>

#include <GeomAPI_Interpolate.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfBoolean.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfVec.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <exception>
#include <vector>

namespace velto {
namespace internal {

namespace {

// The kernel writes an infinite bound as 2e100 and this code also uses DBL_MAX, so both fail the
// 1e100 limit. One unbounded end is enough to make the interval unbounded.
bool ProceduralHelper_IsBounded (double theA, double theB)
{
    return std::abs (theA) < 1e100 && std::abs (theB) < 1e100;
}

} // namespace

bool AlgoGeom_ProceduralGeometryHelper::IsInLowerBand (double theX, double theA, double theB)
{
    // A half-infinite interval such as [0, 2e100] would otherwise get a band reaching up to 2e96,
    // and an ordinary parameter such as 5 would count as lying on the lower border.
    if (!ProceduralHelper_IsBounded (theA, theB)) {
        return false;
    }
    const double aD = theB - theA;
    // For [0, 10] the band runs from -0.1 to 0.001: wide outside, to catch a projection that
    // overshot, and narrow inside, to leave real interior points alone.
    return theA - 0.01 * aD <= theX && theX <= theA + 1e-4 * aD;
}

bool AlgoGeom_ProceduralGeometryHelper::IsInUpperBand (double theX, double theA, double theB)
{
    if (!ProceduralHelper_IsBounded (theA, theB)) {
        return false;
    }
    const double aD = theB - theA;
    // Mirror image of the lower band: for [0, 10] it runs from 9.999 to 10.1.
    return theB - 1e-4 * aD <= theX && theX <= theB + 0.01 * aD;
}

bool AlgoGeom_ProceduralGeometryHelper::IsAtBoundary (const gp_Pnt2d& thePoint, const DomainType& theDomain)
{
    const double aX[2] = {thePoint.X(), thePoint.Y()};
    for (int i = 0; i < 2; ++i) {
        // One coordinate in a band is enough: a point at mid-u on a v border counts. Row i of the
        // domain belongs to coordinate i of the point.
        if (IsInLowerBand (aX[i], theDomain[i][0], theDomain[i][1])
            || IsInUpperBand (aX[i], theDomain[i][0], theDomain[i][1])) {
            return true;
        }
    }
    return false;
}

boost::intrusive_ptr<Geom_BSplineCurve> AlgoGeom_ProceduralGeometryHelper::Interpolate (const PointFunction&   thePoint,
                                                                                        const TangentFunction& theTangent,
                                                                                        PointIterator          theFirst,
                                                                                        PointIterator          theLast)
{
    const size_t aN = static_cast<size_t> (theLast - theFirst);
    std::vector<gp_Pnt> aPositions;
    std::vector<double> aParams;
    std::vector<gp_Vec> aTangents;
    std::vector<bool>   aFlags;
    aPositions.reserve (aN);
    aParams.reserve (aN);
    aTangents.reserve (aN);
    aFlags.reserve (aN);
    size_t k = 0;
    for (PointIterator anIt = theFirst; anIt != theLast; ++anIt, ++k) {
        const gp_Pnt aP = thePoint (*anIt);
        const bool anIsLast = k + 1 == aN;
        // Distance is measured to the last kept record, not to the previous input record, so slow
        // drift still adds up. With points at 0, 6e-7 and 1.2e-6 the second is dropped and the
        // third is kept. The exception for the last record makes a range of coincident points
        // yield two points instead of one.
        if (!aPositions.empty() && aP.SquareDistance (aPositions.back()) < MinSqDist()
            && !(anIsLast && aPositions.size() == 1)) {
            continue;
        }
        aPositions.push_back (aP);
        aParams.push_back (anIt->Parameter);
        gp_Vec aV = theTangent (*anIt);
        // With more than two records the first one has already been kept and the last was just
        // added, so the index size - 2 used below exists.
        if (aV.SquareMagnitude() < 1e-12 && aN > 2 && anIsLast) {
            // The end condition of a natural spline: the chord slope doubled
            // less the previous tangent.
            const gp_Pnt& aPrev  = aPositions[aPositions.size() - 2];
            const double  aTPrev = aParams[aParams.size() - 2];
            // Both the vector and the parameter difference point backwards, so their signs cancel.
            // From 3 at parameter 1 with tangent 1 to 5 at parameter 2 this gives (3 - 5) * (2 /
            // (1 - 2)) - 1 = 3. The tangent subtracted is that of the previous input record, even
            // if that record was skipped.
            aV = gp_Vec (aP, aPrev) * (2. / (aTPrev - anIt->Parameter)) - theTangent (*(anIt - 1));
        }
        aTangents.push_back (aV);
        // Evaluated after the end condition above, so a replaced tangent can be imposed too. A
        // tangent shorter than 1e-6 is still stored, to keep the four arrays in step, but the
        // interpolation may choose its own direction there.
        aFlags.push_back (aV.SquareMagnitude() >= 1e-12);
    }
    // Only a two-point curve can be this short here. Coincident points end up about 2.8e-9 apart,
    // above the 1e-9 tolerance handed to the interpolation below, which rejects points closer than
    // that. Z is left alone, so points lifted from a parameter plane stay in the plane z = 0.
    if (aPositions.size() == 2 && aPositions[0].SquareDistance (aPositions[1]) < 1e-9) {
        aPositions[0].ChangeCoord() -= gp_XYZ (1e-9, 1e-9, 0.);
        aPositions[1].ChangeCoord() += gp_XYZ (1e-9, 1e-9, 0.);
    }
    // The kernel raises, for instance, when the parameters do not increase strictly. Callers
    // therefore meet two kinds of failure: an exception from here, or a null curve when Perform
    // ends without a result.
    try {
        const int aCount = static_cast<int> (aPositions.size());
        opencascade::handle<TColgp_HArray1OfPnt>   aPoints = new TColgp_HArray1OfPnt (1, aCount);
        opencascade::handle<TColStd_HArray1OfReal> aTimes  = new TColStd_HArray1OfReal (1, aCount);
        for (int i = 0; i < aCount; ++i) {
            // Kernel arrays count from 1, the vectors from 0.
            aPoints->SetValue (i + 1, aPositions[i]);
            aTimes->SetValue (i + 1, aParams[i]);
        }
        GeomAPI_Interpolate anInterpolation (aPoints, aTimes, false, 1e-9);
        // No tangent imposed: the kernel's plain interpolation, without the
        // cost of its tangent path.
        const bool anAnyImposed = std::find (aFlags.begin(), aFlags.end(), true) != aFlags.end();
        if (aCount > 2 && anAnyImposed) {
            TColgp_Array1OfVec aVectors (1, aCount);
            opencascade::handle<TColStd_HArray1OfBoolean> anImposed = new TColStd_HArray1OfBoolean (1, aCount);
            for (int i = 0; i < aCount; ++i) {
                aVectors (i + 1) = aTangents[i];
                anImposed->SetValue (i + 1, aFlags[i]);
            }
            // The last argument turns off the kernel's rescaling of tangents: they are true
            // derivatives with respect to the record parameter, so their length matters as well as
            // their direction.
            anInterpolation.Load (aVectors, anImposed, false);
        }
        anInterpolation.Perform();
        if (!anInterpolation.IsDone()) {
            return nullptr;
        }
        opencascade::handle<Geom_BSplineCurve> aCurve = anInterpolation.Curve();
        if (aCurve->IsClosed() && !aCurve->IsPeriodic() && aCurve->Degree() > 1) {
            aCurve->SetPeriodic();
        }
        // The returned pointer takes its own reference before the local handle lets go of the
        // curve, so the curve outlives this scope.
        return aCurve.get();
    } catch (const Standard_Failure&) {
        throw std::exception();
    }
}

boost::intrusive_ptr<Geom_BSplineCurve> AlgoGeom_ProceduralGeometryHelper::ComputeCurve3d (AlgoBlend_PointDataVec& thePoints)
{
    const size_t aN = thePoints.size();
    if (aN < 2) {
        return nullptr;
    }
    // Chord slope between two records. It divides by the parameter difference, so the two records
    // must have different parameters.
    const auto aQuotient = [&thePoints] (size_t theA, size_t theB) {
        const AlgoBlend_PointData& aA = thePoints[theA];
        const AlgoBlend_PointData& aB = thePoints[theB];
        return gp_Vec (aA.Position, aB.Position) / (aB.Parameter - aA.Parameter);
    };
    // An exactly zero vector stands for a missing derivative, so a derivative that really is zero
    // is replaced as well.
    const auto aHasDerivative = [&thePoints] (size_t theK) {
        return thePoints[theK].Derivatives[0].SquareMagnitude() > 0.;
    };
    boost::container::small_vector<gp_Vec, 32> aTangents (aN);
    for (size_t k = 1; k + 1 < aN; ++k) {
        // The mean of the slopes on both sides. Positions 0, 1, 4 at parameters 0, 1, 2 have
        // slopes 1 and 3, so the middle tangent is 2.
        aTangents[k] = aHasDerivative (k) ? thePoints[k].Derivatives[0]
                                          : 0.5 * (aQuotient (k - 1, k) + aQuotient (k, k + 1));
    }
    aTangents[0] = thePoints[0].Derivatives[0];
    // Needs the interior tangents, hence the order. Twice the end slope less the neighbour's
    // tangent: for positions 0, 1, 4 above the first tangent is 2 * 1 - 2 = 0 and the last 2 * 3 -
    // 2 = 4, exact for a parabola. With only two records a missing tangent stays zero.
    if (!aHasDerivative (0) && aN > 2) {
        aTangents[0] = 2. * aQuotient (0, 1) - aTangents[1];
    }
    aTangents[aN - 1] = thePoints[aN - 1].Derivatives[0];
    if (!aHasDerivative (aN - 1) && aN > 2) {
        aTangents[aN - 1] = 2. * aQuotient (aN - 2, aN - 1) - aTangents[aN - 2];
    }
    // The caller's records are changed: the estimates stay in them after the call, while
    // derivatives that were given are kept as they are.
    for (size_t k = 0; k < aN; ++k) {
        if (!aHasDerivative (k)) {
            thePoints[k].Derivatives[0] = aTangents[k];
        }
    }
    boost::intrusive_ptr<Geom_BSplineCurve> aCurve = Interpolate (
        [] (const AlgoBlend_PointData& theP) { return theP.Position; },
        [] (const AlgoBlend_PointData& theP) { return theP.Derivatives[0]; },
        thePoints.cbegin(), thePoints.cend());
    Base_Debugger& aDebugger = Base_Debugger::GlobalInstance();
    if (aDebugger.DebugLevel() != 0 && aDebugger.IsSaving()) {
        aDebugger.Save (opencascade::handle<Standard_Transient> (aCurve.get()), "interpolation");
    }
    return aCurve;
}


namespace {

// The basis domain of a support: a surface support's basis bounds, a curve
// support's basis range and its fixed second parameter; periodic
// directions unbounded.
class ProceduralHelper_BasisDomainVisitor : public AlgoBlend_SupportV2::Visitor
{
public:
    // Keeps these values when a support has no basis geometry. No finite curve coordinate crosses
    // a bound of DBL_MAX, so ComputeSafeRange then trims nothing for that support.
    AlgoGeom_ProceduralGeometryHelper::DomainType Domain = {{{DBL_MAX, DBL_MAX}, {DBL_MAX, DBL_MAX}}};

    void operator() (const AlgoBlend_SurfaceSupport& theSupport) override
    {
        const boost::intrusive_ptr<Geom_Surface>& aSurface = theSupport.BasisGeometry();
        if (!aSurface) {
            return;
        }
        double aU1, aU2, aV1, aV2;
        aSurface->Bounds (aU1, aU2, aV1, aV2);
        // No ordinary parameter reaches 2e100, so a curve may run across the seam of a periodic
        // direction without being cut there.
        Domain[0] = aSurface->IsUPeriodic() ? std::array<double, 2> {-2e100, 2e100} : std::array<double, 2> {aU1, aU2};
        Domain[1] = aSurface->IsVPeriodic() ? std::array<double, 2> {-2e100, 2e100} : std::array<double, 2> {aV1, aV2};
    }

    void operator() (const AlgoBlend_CurveSupport& theSupport) override
    {
        const boost::intrusive_ptr<Geom_Curve>& aCurve = theSupport.BasisGeometry();
        if (!aCurve) {
            return;
        }
        Domain[0] = aCurve->IsPeriodic() ? std::array<double, 2> {-2e100, 2e100}
                                         : std::array<double, 2> {aCurve->FirstParameter(), aCurve->LastParameter()};
        // An interval of zero width: the second coordinate of a curve on this support is inside
        // only where it equals the fixed parameter, up to the caller's tolerance.
        Domain[1] = {theSupport.FixedParameter(), theSupport.FixedParameter()};
    }
};

// Looks at one support only and trims invalid records at the two ends. Invalid records between
// valid ones remain in the range, so a caller can't take every record in it as valid. The result
// is never empty: without a valid record it throws.
AlgoGeom_ProceduralGeometryHelper::RangeType ProceduralHelper_SupportRange (
    const AlgoGeom_ProceduralGeometryHelper::PointVector& thePoints, int theS)
{
    auto aFirst = thePoints.cbegin();
    while (aFirst != thePoints.cend() && !aFirst->Supports[theS].IsValid) {
        ++aFirst;
    }
    if (aFirst == thePoints.cend()) {
        throw std::exception();
    }
    auto aLast = thePoints.cend();
    // Needs no test against the beginning, because the search above has already found a valid
    // record at which this one must stop.
    while (!(aLast - 1)->Supports[theS].IsValid) {
        --aLast;
    }
    return {aFirst, aLast};
}

// All roots of coordinate theCoord (1 = u, 2 = v) of the curve equal to
// theValue on [theA, theB].
std::vector<double> ProceduralHelper_Roots (const boost::intrusive_ptr<Geom2d_Curve>& theCurve, double theValue,
                                            int theCoord, double theA, double theB)
{
    std::vector<double> aRoots;
    const opencascade::handle<Adaptor2d_Curve2d> anAdaptor =
        new Geom2dAdaptor_Curve (opencascade::handle<Geom2d_Curve> (theCurve.get()), theA, theB);
    // The function whose zeros are sought is the chosen coordinate of the curve minus theValue.
    Adaptor3d_InterFunc aFunction (anAdaptor, theValue, theCoord);
    math_FunctionRoots aFinder (aFunction, theA, theB, 20, 1e-9, 1e-9, 1e-9, 0.);
    // IsAllNull means the coordinate equals theValue along the whole range, so there is no single
    // crossing to report. That case and a failed search both give an empty list, on which
    // ComputeSafeRange leaves its bounds unchanged.
    if (aFinder.IsDone() && !aFinder.IsAllNull()) {
        for (int i = 1; i <= aFinder.NbSolutions(); ++i) {
            aRoots.push_back (aFinder.Value (i));
        }
    }
    return aRoots;
}

// The cast to a surface support fails for a curve support, which is then simply not on a blend.
// The rolling ball test is made on the basis surface, so a surface derived from one is recognised
// too.
bool ProceduralHelper_IsOnBlend (const AlgoBlend_SupportV2& theSupport)
{
    const AlgoBlend_SurfaceSupport* aSurface = dynamic_cast<const AlgoBlend_SurfaceSupport*> (&theSupport);
    return aSurface
        && dynamic_cast<const AlgoGeom_RollingBallSurface*> (
               AlgoGeom_IntersectionCurveHelper::GetBasisSurface (aSurface->Surface()).get());
}

// Snaps block theS of theRecord to the basis domain where a parameter lies
// in a border band; true when one moved.
bool ProceduralHelper_Snap (AlgoBlend_PointData&                                 theRecord,
                            int                                                  theS,
                            const AlgoGeom_ProceduralGeometryHelper::DomainType& theDomain,
                            int                                                  theNbVariables)
{
    bool aChanged = false;
    gp_Pnt2d& aUV = theRecord.Supports[theS].Parameters;
    for (int i = 0; i < theNbVariables && i < 2; ++i) {
        const double x = aUV.Coord (i + 1);
        const double a = theDomain[i][0];
        const double b = theDomain[i][1];
        // With a domain of [0, 10], 10.05 becomes 10 and 0.0005 becomes 0. A parameter already
        // equal to a bound lies in its band and also reports a change, which lets the caller's run
        // along a border go on. Unbounded directions have no band and are never snapped.
        if (AlgoGeom_ProceduralGeometryHelper::IsInLowerBand (x, a, b)) {
            aUV.SetCoord (i + 1, a);
            aChanged = true;
        } else if (AlgoGeom_ProceduralGeometryHelper::IsInUpperBand (x, a, b)) {
            aUV.SetCoord (i + 1, b);
            aChanged = true;
        }
    }
    return aChanged;
}

} // namespace

AlgoGeom_ProceduralGeometryHelper::RangeType AlgoGeom_ProceduralGeometryHelper::SafeRange (const PointVector& thePoints)
{
    // Stricter than SafeRanges: a record counts only when both of its blocks are valid, so the
    // result can be shorter than either support's own range.
    const auto anIsValid = [] (const AlgoBlend_PointData& theP) {
        return theP.Supports[0].IsValid && theP.Supports[1].IsValid;
    };
    auto aFirst = thePoints.cbegin();
    while (aFirst != thePoints.cend() && !anIsValid (*aFirst)) {
        ++aFirst;
    }
    if (aFirst == thePoints.cend()) {
        return {thePoints.cend(), thePoints.cend()};
    }
    auto aLast = thePoints.cend();
    // Stops at aFirst at the latest, since that record is valid on both supports.
    while (!anIsValid (*(aLast - 1))) {
        --aLast;
    }
    return {aFirst, aLast};
}

std::array<AlgoGeom_ProceduralGeometryHelper::RangeType, 2> AlgoGeom_ProceduralGeometryHelper::SafeRanges (
    const PointVector&             thePoints,
    const AlgoBlend_SupportV2Pair& theSupports)
{
    std::array<RangeType, 2> aRanges;
    for (int s = 0; s < 2; ++s) {
        // Test the support before using its range: the iterators of an absent support must not be
        // compared with those of the vector.
        if (theSupports[s]) {
            aRanges[s] = ProceduralHelper_SupportRange (thePoints, s);
        }
    }
    return aRanges;
}

std::array<double, 2> AlgoGeom_ProceduralGeometryHelper::ComputeSafeRange (const Curve2dPair&             theCurves,
                                                                         const AlgoBlend_SupportV2Pair& theSupports)
{
    double a = -DBL_MAX;
    double b = DBL_MAX;
    const double anEps = 1e-9;
    for (int s = 0; s < 2; ++s) {
        const boost::intrusive_ptr<Geom2d_Curve>& aCurve = theCurves[s];
        if (!aCurve || !theSupports[s]) {
            continue;
        }
        // Both curves narrow the same [a, b], so the second starts from what the first has left.
        a = std::max (a, aCurve->FirstParameter());
        b = std::min (b, aCurve->LastParameter());
        ProceduralHelper_BasisDomainVisitor aVisitor;
        theSupports[s]->Accept (aVisitor);
        const DomainType& D = aVisitor.Domain;
        gp_Pnt2d aPa, aPb;
        bool aReA = true, aReB = true;
        // Pass 0 treats u and pass 1 treats v. An end moved in the first pass is evaluated again
        // before the second, so v is judged at the new ends; the two flags avoid evaluating ends
        // that have not moved.
        for (int aPass = 0; aPass < 2; ++aPass) {
            if (aReA) {
                aPa = aCurve->Value (a);
            }
            if (aReB) {
                aPb = aCurve->Value (b);
            }
            aReA = aReB = false;
            const auto anInside = [&D, anEps] (const gp_Pnt2d& theP) {
                return theP.X() >= D[0][0] - anEps && theP.X() <= D[0][1] + anEps && theP.Y() >= D[1][0] - anEps
                    && theP.Y() <= D[1][1] + anEps;
            };
            if (anInside (aPa) && anInside (aPb)) {
                break;
            }
            const int    aCoord = aPass + 1;
            const double lo     = D[aPass][0];
            const double hi     = D[aPass][1];
            const double c0     = aPa.Coord (aCoord);
            const double c1     = aPb.Coord (aCoord);
            // The curve enters through one bound and leaves through the other. If u runs from -1
            // to 11 over [0, 10], the range goes from the last root at 0 to the first root at 10.
            if ((c0 < lo - anEps && c1 > hi + anEps) || (c0 > hi + anEps && c1 < lo - anEps)) {
                const std::vector<double> aLo = ProceduralHelper_Roots (aCurve, lo, aCoord, a, b);
                const std::vector<double> aHi = ProceduralHelper_Roots (aCurve, hi, aCoord, a, b);
                if (!aLo.empty() && !aHi.empty()) {
                    a = *std::max_element (aLo.begin(), aLo.end());
                    b = *std::min_element (aHi.begin(), aHi.end());
                    // A falling coordinate meets hi first. With u = 11 - 12t on [0, 1], the root
                    // for 10 is t = 0.083 and the root for 0 is t = 0.917, so the first choice
                    // gives a > b and the roles of the two root lists are exchanged.
                    if (a > b) {
                        a = *std::max_element (aHi.begin(), aHi.end());
                        b = *std::min_element (aLo.begin(), aLo.end());
                    }
                    aReA = aReB = true;
                }
            } else {
                // Here at most one bound lies between the two end values. If both ends lie beyond
                // the same bound there is no crossing, and the range stays as it is.
                for (const double aBound : {lo, hi}) {
                    const bool aCrosses = (c0 < aBound - anEps && c1 > aBound + anEps)
                                       || (c0 > aBound + anEps && c1 < aBound - anEps);
                    if (!aCrosses) {
                        continue;
                    }
                    const std::vector<double> aRoots = ProceduralHelper_Roots (aCurve, aBound, aCoord, a, b);
                    if (!aRoots.empty()) {
                        // If the start is inside, the range ends at the first crossing: u from 4
                        // to 12 over [0, 10] on a linear curve with t in [0, 1] sets b = 0.75. If
                        // the start is outside, the range begins at the last crossing, after which
                        // the curve does not meet that bound again.
                        if (c0 >= lo - anEps && c0 <= hi + anEps) {
                            b    = *std::min_element (aRoots.begin(), aRoots.end());
                            aReB = true;
                        } else {
                            a    = *std::max_element (aRoots.begin(), aRoots.end());
                            aReA = true;
                        }
                    }
                    break;
                }
            }
        }
    }
    return {a, b};
}

void AlgoGeom_ProceduralGeometryHelper::PopulatePointVecByProjection (AlgoBlend_PointDataVec&        thePoints,
                                                                     const AlgoBlend_SupportV2Pair& theSupports,
                                                                     const std::array<double, 2>&   theOffsets,
                                                                     const LimitPair&,
                                                                     double&                        theTolerance)
{
    const int n = static_cast<int> (thePoints.size());
    if (n == 0) {
        return;
    }
    // The middle record is projected without a neighbour to guide it; its parameters decide which
    // period the other records follow.
    const int m = n / 2;
    // DBL_MAX marks a direction without a period; the test against 1e100 below relies on it.
    double aPeriods[2][2] = {{DBL_MAX, DBL_MAX}, {DBL_MAX, DBL_MAX}};
    for (int s = 0; s < 2; ++s) {
        AlgoBlend_SupportV2* aSupport = theSupports[s].get();
        if (!aSupport) {
            continue;
        }
        for (int i = 0; i < 2; ++i) {
            if (aSupport->IsPeriodic0 (i)) {
                aPeriods[s][i] = aSupport->Period0 (i);
            }
        }
        if (Base_Logger::GlobalInstance().CanAccept (Base_Logger::TRACE)) {
            const DomainType aB = aSupport->BasisDomain();
            const DomainType aE = aSupport->Domain();
            VELTO_LOG_TRACE ("Basis Domain   : [" << aB[0][0] << ", " << aB[0][1] << "] x [" << aB[1][0] << ", "
                                                  << aB[1][1] << "]");
            VELTO_LOG_TRACE ("Extended Domain: [" << aE[0][0] << ", " << aE[0][1] << "] x [" << aE[1][0] << ", "
                                                  << aE[1][1] << "]");
        }
        const double r   = theOffsets[s];
        // A copy, so every record on this support is held to the same tolerance although
        // theTolerance may grow on the way. The second support starts with the value raised by the
        // first.
        const double tol = theTolerance;
        const bool   anIsSurface = aSupport->Type() == AlgoBlend_SupportV2::SurfaceType;
        // Projects record k, using record aRef as its guide. The neighbour must have been handled
        // before, which the order of the two loops below ensures.
        const auto aProject = [&] (int k, int aRef) {
            AlgoBlend_PointData&             aPoint = thePoints[k];
            AlgoBlend_PointData::SupportData& aBlock = aPoint.Supports[s];
            const gp_Pnt&                     P      = aPoint.Position;
            gp_Pnt2d&                         uv     = aBlock.Parameters;
            gp_Pnt&                           S      = aBlock.Position;
            bool aFromScratch = false;
            bool aMarkInvalid = false;
            // The middle record comes first, so its neighbour holds no result of this run yet. A
            // neighbour marked invalid is no guide either, and the search starts afresh. A failed
            // projection throws and leaves the records handled so far modified.
            if (k == m || !thePoints[aRef].Supports[s].IsValid) {
                aFromScratch = true;
                if (!aSupport->Project (P, r, uv, S, tol)) {
                    throw std::exception();
                }
            } else {
                const gp_Pnt2d aRefUV = thePoints[aRef].Supports[s].Parameters;
                // With no offset the point should lie on the surface itself, so a direct parameter
                // search near the neighbour is tried first. Its result counts only if the surface
                // point there is within tol of P.
                if (std::abs (r) < 1e-7 && anIsSurface) {
                    const AlgoBlend_SurfaceSupport& aSurfSupport = static_cast<const AlgoBlend_SurfaceSupport&> (*aSupport);
                    gp_Pnt2d aResult;
                    bool     aDone = false;
                    if (AlgoGeom_IntersectionCurveHelper::GetSurfaceParametersAtPoint (aSurfSupport.Surface(), P, aRefUV,
                                                                                       aResult, r, true, tol)) {
                        uv = aResult;
                        S  = aSurfSupport.Surface()->Value (uv.X(), uv.Y());
                        aDone = P.Distance (S) < tol;
                    }
                    if (!aDone) {
                        // Discards the rejected search result, which may already be in uv, so the
                        // projection begins again at the neighbour's parameters.
                        uv = aRefUV;
                        if (!aSupport->Project (P, r, uv, S, tol)) {
                            throw std::exception();
                        }
                    }
                } else if (anIsSurface && ProceduralHelper_IsOnBlend (*aSupport)) {
                    // A blend on a blend: searched through the support blend's
                    // spine.
                    const AlgoBlend_SurfaceSupport& aSurfSupport = static_cast<const AlgoBlend_SurfaceSupport&> (*aSupport);
                    const boost::intrusive_ptr<Geom_Surface> aBasis =
                        AlgoGeom_IntersectionCurveHelper::GetBasisSurface (aSurfSupport.Surface());
                    gp_Pnt2d aResult;
                    bool     aDone = false;
                    if (AlgoGeom_IntersectionCurveHelper::GetSurfaceParametersAtPoint (aBasis, P, aRefUV, aResult, r, true,
                                                                                       tol)) {
                        uv    = aResult;
                        S     = aSurfSupport.Surface()->Value (uv.X(), uv.Y());
                        // P lies at the offset distance from the surface, not on it, so the
                        // distance is compared with the size of r; its sign plays no part. With r
                        // = -2 and a distance of 2.00001 the deviation is 1e-5.
                        aDone = std::abs (P.Distance (S) - std::abs (r)) < tol;
                    }
                    if (!aDone) {
                        uv = aRefUV;
                        if (!aSupport->Project (P, r, uv, S, tol)) {
                            throw std::exception();
                        }
                    }
                } else {
                    uv = aRefUV;
                    const int aStatus = aSupport->ProjectWithApproximation (P, r, uv, S, tol);
                    // Only a curve support can mark a record invalid. Its parameters are still
                    // stored, but the next record in the march sees the mark and projects from
                    // scratch.
                    if (!anIsSurface && (aStatus == 1 || aStatus == 2)) {
                        aMarkInvalid = true;
                    }
                }
            }
            const double aDev = std::abs (P.Distance (S) - std::abs (r));
            // Raised for records marked invalid as well, so the final value covers the deviation
            // of every record.
            theTolerance      = std::max (theTolerance, aDev);
            aBlock.IsValid    = aMarkInvalid ? 0 : 1;
            if (!aFromScratch) {
                const gp_Pnt2d& aRefUV = thePoints[aRef].Supports[s].Parameters;
                for (int i = 0; i < 2; ++i) {
                    const double T = aPeriods[s][i];
                    const double xRef = aRefUV.Coord (i + 1);
                    double       x    = uv.Coord (i + 1);
                    // Moves the value by whole periods until it is within half a period of its
                    // neighbour. With a period of 6.28, a neighbour at 6.2 and a value of 0.1, the
                    // result is 6.38. Without this, slopes and curves through the parameters would
                    // jump back at the seam.
                    if (T < 1e100 && std::abs (x - xRef) > T / 2.) {
                        while (x > xRef + T / 2.) {
                            x -= T;
                        }
                        while (x < xRef - T / 2.) {
                            x += T;
                        }
                        uv.SetCoord (i + 1, x);
                    }
                }
            }
        };
        // For five records the order is 2, 1, 0, then 3, 4. The upper limit on the neighbour's
        // index matters for one or two records, where m is the last index and k + 1 would lie past
        // the end.
        for (int k = m; k >= 0; --k) {
            aProject (k, std::min (k + 1, n - 1));
        }
        for (int k = m + 1; k < n; ++k) {
            aProject (k, k - 1);
        }
    }
    for (int s = 0; s < 2; ++s) {
        if (!theSupports[s]) {
            continue;
        }
        const DomainType aBasis = theSupports[s]->BasisDomain();
        const int        aNbVar = theSupports[s]->NbVariables();
        // The work is done in the loop condition. Snapping starts at each end of the vector and
        // stops at the first record that is off the border, so a curve that merely touches the
        // border in its interior is left alone there, while one that runs along it is snapped
        // throughout.
        for (int k = 0; k < n && ProceduralHelper_Snap (thePoints[k], s, aBasis, aNbVar); ++k) {
        }
        for (int k = n - 1; k >= 0 && ProceduralHelper_Snap (thePoints[k], s, aBasis, aNbVar); --k) {
        }
    }
    const std::array<RangeType, 2> aRanges = SafeRanges (thePoints, theSupports);
    for (int s = 0; s < 2; ++s) {
        if (!theSupports[s]) {
            continue;
        }
        // Bit 2 + s records that support s is valid from the first record to the last. Bit s is
        // only read here, and if set it keeps the other bit clear.
        const uint8_t aBit   = static_cast<uint8_t> (1u << (2 + s));
        // Looks at the ends of the range only: an invalid record in the interior does not clear
        // the bit.
        const bool    aWhole = aRanges[s].first == thePoints.cbegin() && aRanges[s].second == thePoints.cend()
                         && !(thePoints.myFlags & (1u << s));
        thePoints.myFlags = static_cast<uint8_t> (aWhole ? (thePoints.myFlags | aBit) : (thePoints.myFlags & ~aBit));
    }
    thePoints.DebugDump();
}

void AlgoGeom_ProceduralGeometryHelper::ComputeTangentsForCOS (AlgoBlend_PointDataVec& thePoints)
{
    for (int s = 0; s < 2; ++s) {
        // Throws if either support has no valid record, so both must have been filled before this
        // call.
        const RangeType aRange = ProceduralHelper_SupportRange (thePoints, s);
        const size_t    a      = static_cast<size_t> (aRange.first - thePoints.cbegin());
        // Index of the last valid record itself, unlike the range end, which is one past it.
        const size_t    c      = static_cast<size_t> (aRange.second - thePoints.cbegin()) - 1;
        const auto aSlope = [&thePoints, s] (size_t theI, size_t theJ) {
            const AlgoBlend_PointData& aI = thePoints[theI];
            const AlgoBlend_PointData& aJ = thePoints[theJ];
            // Plain differences of parameters, with no regard to periods: neighbouring records
            // must already be continuous across a seam, as PopulatePointVecByProjection leaves
            // them.
            return gp_Vec2d (aI.Supports[s].Parameters, aJ.Supports[s].Parameters) / (aJ.Parameter - aI.Parameter);
        };
        const auto aSet = [&thePoints, s] (size_t theK, const gp_Vec2d& theD) {
            thePoints[theK].Supports[s].CrvDerivatives[0] = theD;
            thePoints[theK].UpdateTangent (s, 1);
        };
        if (c == a) {
            // One point: no slope to take.
            aSet (a, gp_Vec2d (0., 0.));
            continue;
        }
        // Two points have no interior tangent from which an end could be derived, so both take the
        // slope of the chord.
        if (c == a + 1) {
            const gp_Vec2d aChord = aSlope (a, c);
            aSet (a, aChord);
            aSet (c, aChord);
            continue;
        }
        // Interior records come first because the end formulas read their stored results. For u =
        // 0, 1, 3 at parameters 0, 1, 2 the middle slope is 1.5, the first 2 * 1 - 1.5 = 0.5 and
        // the last 2 * 2 - 1.5 = 2.5.
        for (size_t k = a + 1; k < c; ++k) {
            aSet (k, 0.5 * (aSlope (k, k + 1) + aSlope (k - 1, k)));
        }
        aSet (a, 2. * aSlope (a, a + 1) - thePoints[a + 1].Supports[s].CrvDerivatives[0]);
        aSet (c, 2. * aSlope (c - 1, c) - thePoints[c - 1].Supports[s].CrvDerivatives[0]);
    }
}

AlgoGeom_ProceduralGeometryHelper::Curve2dPair AlgoGeom_ProceduralGeometryHelper::ComputeSupportCOS (
    const AlgoBlend_PointDataVec& thePoints,
    const std::array<bool, 2>&    theWhich)
{
    Curve2dPair aResult;
    for (int s = 0; s < 2; ++s) {
        // A set bit s suppresses the curve of support s; its entry stays null, just as for a
        // support not asked for or an interpolation without a result.
        if (!theWhich[s] || (thePoints.myFlags & (1u << s))) {
            continue;
        }
        const RangeType aRange = ProceduralHelper_SupportRange (thePoints, s);
        const boost::intrusive_ptr<Geom_BSplineCurve> aCurve = Interpolate (
            [s] (const AlgoBlend_PointData& theP) {
                // The parameters are lifted into the plane z = 0 so that the 3D interpolation can
                // be used for them; the conversion below drops z again.
                return gp_Pnt (theP.Supports[s].Parameters.X(), theP.Supports[s].Parameters.Y(), 0.);
            },
            [s] (const AlgoBlend_PointData& theP) {
                // Read as stored, so ComputeTangentsForCOS or an equivalent must have filled them.
                // A zero tangent is not imposed.
                return gp_Vec (theP.Supports[s].CrvDerivatives[0].X(), theP.Supports[s].CrvDerivatives[0].Y(), 0.);
            },
            aRange.first, aRange.second);
        if (aCurve) {
            const opencascade::handle<Geom2d_Curve> a2d =
                GeomAPI::To2d (opencascade::handle<Geom_Curve> (aCurve.get()), gp_Pln (gp::XOY()));
            aResult[s] = a2d.get();
        }
    }
    return aResult;
}

void AlgoGeom_ProceduralGeometryHelper::ComputeSupportCOS (const SurfacePair&            theSurfaces,
                                                          const AlgoBlend_PointDataVec& thePoints,
                                                          CurveOnSurfacePair&           theResult)
{
    // Only supports with a surface are asked for, so each curve that comes back has a surface to
    // be paired with.
    const Curve2dPair aCurves = ComputeSupportCOS (thePoints, {static_cast<bool> (theSurfaces[0]),
                                                               static_cast<bool> (theSurfaces[1])});
    for (int s = 0; s < 2; ++s) {
        if (aCurves[s]) {
            theResult[s] = new AlgoGeom_CurveOnSurface (aCurves[s], theSurfaces[s]);
        }
    }
}

} // namespace internal
} // namespace velto
