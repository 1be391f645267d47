/*
 * Samples a curve at a list of parameters and picks the segments from which a search for the
 * curve's closest or other extremal points to a given point can start. The grid is built once both
 * a curve and a provider are set, in either order. Points and tangents are kept in a cache
 * parallel to the parameters, which has to be rebuilt whenever these change. Const queries may
 * still fill cache entries, so they are not read-only for threads sharing a grid.
 */
#include <AlgoGeom_CurveGrid.hxx>

#include <ModelData_Box.hxx>

#include <limits>

namespace velto {
namespace internal {

namespace {

// Opposite signs or a near-zero value: a stationary point in or at the segment.
bool AlgoGeom_CurveGrid_Crossing (double theA, double theB)
{
    // The limit is absolute: 0.5 and -0.2 cross, 0.5 and 0.3 do not, and 0.00005 counts as a
    // crossing beside any value.
    const double t = 1e-4;
    return (theA >= t && theB <= -t) || (theA <= -t && theB >= t) || std::abs (theA) <= t || std::abs (theB) <= t;
}

} // namespace

AlgoGeom_CurveGrid::AlgoGeom_CurveGrid() {}

AlgoGeom_CurveGrid::~AlgoGeom_CurveGrid() {}

void AlgoGeom_CurveGrid::Init (const boost::intrusive_ptr<Geom_Curve>& theCurve, double)
{
    myCurve = theCurve;
    if (myProvider && myCurve) {
        BuildGrid();
    }
}

void AlgoGeom_CurveGrid::SetGridProvider (const std::shared_ptr<AlgoGeom_CurveGridProvider>& theProvider)
{
    myProvider = theProvider;
    if (myProvider && myCurve) {
        BuildGrid();
    }
}

void AlgoGeom_CurveGrid::BuildGrid()
{
    if (!myParameters.empty()) {
        return;
    }
    myProvider->BuildGrid (myCurve, myParameters);
    UpdateDataCache();
}

void AlgoGeom_CurveGrid::UpdateDataCache()
{
    const int n = int (myParameters.size());
    if (n == 0) {
        myCache.reset();
        return;
    }
    myCache.reset (new NCollection_Array1<CacheData> (0, n - 1));
    // Interior points are evaluated ahead, with tangents; for five parameters these are 1, 2 and
    // 3. The two ends wait for their first request.
    for (int i = 1; i + 1 < n; ++i) {
        data (i, 2);
    }
}

void AlgoGeom_CurveGrid::IncreaseGridDensity (AlgoGeom_CurveSplitHelper::ParameterList& theParameters)
{
    const size_t n = theParameters.size();
    // Without a segment there is no midpoint to add, and for an empty list 2 * n - 1 would wrap
    // round.
    if (n < 2) {
        return;
    }
    theParameters.resize (2 * n - 1);
    // Runs from the back so that no old value is overwritten before it is read: {0, 1, 4} becomes
    // {0, 0.5, 1, 2.5, 4}. At k = 1 the midpoint lands in slot 1 itself, hence the copies taken
    // first.
    for (size_t k = n - 1; k >= 1; --k) {
        const double anOld = theParameters[k];
        const double aPrevious = theParameters[k - 1];
        theParameters[2 * k] = anOld;
        theParameters[2 * k - 1] = (aPrevious + anOld) * 0.5;
    }
}

void AlgoGeom_CurveGrid::IncreaseGridDensity()
{
    IncreaseGridDensity (myParameters);
    // Old point i now sits at 2i, so cached entries, and indices the caller got earlier, no longer
    // match.
    UpdateDataCache();
}

const AlgoGeom_CurveGrid::CacheData& AlgoGeom_CurveGrid::data (unsigned int theIndex, uint16_t theFlags) const
{
    // Flag 1 marks a valid point and 2 a valid tangent. D1 yields both, so it sets 3 and later
    // point requests are served from the cache. The reference holds only until the cache is
    // rebuilt.
    CacheData& anEntry = myCache->ChangeValue (int (theIndex));
    if ((anEntry.myFlags & theFlags) == theFlags) {
        return anEntry;
    }
    if (theFlags & 2) {
        myCurve->D1 (myParameters[theIndex], anEntry.myPoint, anEntry.myD1);
        anEntry.myFlags = 3;
    } else {
        myCurve->D0 (myParameters[theIndex], anEntry.myPoint);
        anEntry.myFlags |= 1;
    }
    return anEntry;
}

void AlgoGeom_CurveGrid::D0 (unsigned int theIndex, gp_Pnt& thePoint) const
{
    thePoint = data (theIndex, 1).myPoint;
}

void AlgoGeom_CurveGrid::D1 (unsigned int theIndex, gp_Pnt& thePoint, gp_Vec& theD1) const
{
    const CacheData& anEntry = data (theIndex, 2);
    thePoint = anEntry.myPoint;
    theD1 = anEntry.myD1;
}

bool AlgoGeom_CurveGrid::Intersects (unsigned int theIndex, const gp_Pnt& thePoint, double, const ModelData_Box&) const
{
    // The last point starts no segment; answering true keeps it from being ruled out.
    if (size_t (theIndex) + 1 >= myParameters.size()) {
        return true;
    }
    double f[2];
    for (unsigned int k = 0; k < 2; ++k) {
        gp_Pnt aC;
        gp_Vec aD;
        D1 (theIndex + k, aC, aD);
        // This is half the derivative of the squared distance along the curve, so a sign change
        // brackets an extremum. For a line along X with unit tangent, ends at x = 0 and 2 and the
        // point (1, 1, 0), the values are -1 and 1. Two extrema inside one segment can leave the
        // signs equal, so the grid must be dense enough.
        f[k] = gp_Vec (thePoint, aC).Dot (aD);
    }
    return AlgoGeom_CurveGrid_Crossing (f[0], f[1]);
}

AlgoGeom_CurveGrid::IndexList AlgoGeom_CurveGrid::FindStartPoints (const gp_Pnt& thePoint) const
{
    IndexList aResult;
    const unsigned int n = (unsigned int) myParameters.size();
    if (n < 2) {
        return aResult;
    }
    const double aMax = std::numeric_limits<double>::max();
    const ModelData_Box anEverywhere (ModelData_Point (-aMax, -aMax, -aMax), ModelData_Point (aMax, aMax, aMax));
    for (unsigned int i = 0; i + 1 < n; ++i) {
        if (Intersects (i, thePoint, -1., anEverywhere)) {
            aResult.push_back (i);
        }
    }
    // No crossing is found when, for instance, the closest point is an end of the curve; the
    // nearest sample then serves instead.
    if (!aResult.empty()) {
        return aResult;
    }
    double aBest = 1e10;
    unsigned int aNearest = 0;
    for (unsigned int i = 0; i < n; ++i) {
        gp_Pnt aP;
        D0 (i, aP);
        const double aDistance = aP.Distance (thePoint);
        if (aDistance < aBest) {
            aBest = aDistance;
            aNearest = i;
        }
    }
    // The result holds segment indices, and the last point starts none: with five points, nearest
    // point 4 gives segment 3.
    aResult.push_back (aNearest == n - 1 ? n - 2 : aNearest);
    return aResult;
}

} // namespace internal
} // namespace velto
