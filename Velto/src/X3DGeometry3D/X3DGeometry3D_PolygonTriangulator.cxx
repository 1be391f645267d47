/*
 * Splits one polygon at a time into triangles given as corner positions. The polygon is projected
 * onto a coordinate plane and turned counter-clockwise, then tested for right turns. Without any
 * it becomes a fan; otherwise its size and flatness decide between a fan and ear clipping.
 * Clipping works on the projected corners left in myFlat, so the projection has to be filled
 * first. The work arrays are members that are refilled for each polygon, so one object must not
 * serve two threads at once.
 */
#include <X3DGeometry3D_PolygonTriangulator.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

// Twice the signed area of the triangle a, b, c: positive for a left turn at b, zero on a line.
// For (0,0), (1,0), (0,1) it is 1.
double X3DGeometry3D_PolygonTriangulator_Cross (const std::array<double, 2>& a, const std::array<double, 2>& b,
                                                const std::array<double, 2>& c)
{
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

//! Whether the polygon turns left at b, or goes straight on: a turn the
//! other way by less than 1e-12 of a radian is rounding of a straight
//! corner, which would otherwise cost a convex polygon its fan.
bool X3DGeometry3D_PolygonTriangulator_IsLeft (const std::array<double, 2>& a, const std::array<double, 2>& b,
                                               const std::array<double, 2>& c)
{
    const double aCross = X3DGeometry3D_PolygonTriangulator_Cross (a, b, c);
    if (aCross >= 0.) {
        return true;
    }
    const double anIn  = (b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]);
    const double anOut = (c[0] - b[0]) * (c[0] - b[0]) + (c[1] - b[1]) * (c[1] - b[1]);
    // The cross product over the two edge lengths is the sine of the turn. Comparing squares, with
    // the lengths multiplied across, avoids both roots and a division by a tiny edge.
    return aCross * aCross <= 1e-24 * anIn * anOut;
}

} // namespace

X3DGeometry3D_PolygonTriangulator::Split X3DGeometry3D_PolygonTriangulator::Triangulate (
    const ModelData_Point* thePoints, const int* theCorners, int theCount, std::vector<std::array<int, 3>>& theTriangles)
{
    const int n = theCount;
    if (n < 3) {
        return Fan;
    }
    Split aSplit = Fan;
    // A triangle has just one split, so it skips the projection and goes straight to the fan.
    if (n > 3) {
        // Newell's normal gives the plane to project on, whatever the winding.
        double aNormal[3] = { 0., 0., 0. };
        for (int i = 0; i < n; ++i) {
            const ModelData_Point& p = thePoints[theCorners[i]];
            const ModelData_Point& q = thePoints[theCorners[(i + 1) % n]];
            aNormal[0] += (p.Y() - q.Y()) * (p.Z() + q.Z());
            aNormal[1] += (p.Z() - q.Z()) * (p.X() + q.X());
            aNormal[2] += (p.X() - q.X()) * (p.Y() + q.Y());
        }
        // Dropping the axis with the largest normal component keeps the projected area as large as
        // possible. The unit square in XY has the normal (0, 0, 2), so Z is dropped and X and Y
        // remain.
        int aDrop = 0;
        for (int k = 1; k < 3; ++k) {
            aDrop = std::abs (aNormal[k]) > std::abs (aNormal[aDrop]) ? k : aDrop;
        }
        // Taking the two remaining axes in cyclic order keeps the winding when the dropped
        // component is positive; aSign mirrors the second axis when it is negative. The tests
        // below rely on the result being counter-clockwise.
        const int    aU = (aDrop + 1) % 3, aV = (aDrop + 2) % 3;
        const double aSign = aNormal[aDrop] < 0. ? -1. : 1.;
        myFlat.resize (static_cast<size_t> (n));
        for (int i = 0; i < n; ++i) {
            const ModelData_Point& p = thePoints[theCorners[i]];
            myFlat[i]                = { p.Coord (aU), aSign * p.Coord (aV) };
        }
        bool isConvex = true;
        for (int i = 0; i < n && isConvex; ++i) {
            isConvex = X3DGeometry3D_PolygonTriangulator_IsLeft (myFlat[i], myFlat[(i + 1) % n], myFlat[(i + 2) % n]);
        }
        // The size is tested before the warp, so a huge concave polygon is reported as
        // FannedConcave even if it is warped as well.
        if (!isConvex && n > THE_MAX_CLIPPED_CORNERS) {
            aSplit = FannedConcave;
        } else if (!isConvex && !IsWarped (thePoints, theCorners, n, aNormal)) {
            // myFlat has one entry per corner in the same order, so the positions Clip writes are
            // already the ones the caller expects.
            Clip (theTriangles);
            return Clipped;
        }
    }
    // Five corners give (0,1,2), (0,2,3) and (0,3,4), that is n - 2 triangles.
    for (int k = 1; k + 1 < n; ++k) {
        theTriangles.push_back ({ 0, k, k + 1 });
    }
    return aSplit;
}

bool X3DGeometry3D_PolygonTriangulator::IsWarped (const ModelData_Point* thePoints, const int* theCorners, int theCount,
                                                  const double theNormal[3])
{
    const double aLength = std::sqrt (theNormal[0] * theNormal[0] + theNormal[1] * theNormal[1] + theNormal[2] * theNormal[2]);
    // Written as a negation so that a length that is not a number also ends here. Without a usable
    // normal there is no plane to measure from.
    if (!(aLength > 0.)) {
        return false;
    }
    const ModelData_Point& anOrigin = thePoints[theCorners[0]];
    double aBelow = 0., anAbove = 0., aMin[3], aMax[3];
    for (int k = 0; k < 3; ++k) {
        aMin[k] = aMax[k] = anOrigin.Coord (k);
    }
    // Heights are measured from corner 0, whose own height is 0, so the loop can start at 1 and
    // both extremes can start at 0.
    for (int i = 1; i < theCount; ++i) {
        const ModelData_Point& p = thePoints[theCorners[i]];
        double aHeight = 0.;
        for (int k = 0; k < 3; ++k) {
            aHeight += (p.Coord (k) - anOrigin.Coord (k)) * theNormal[k];
            aMin[k] = std::min (aMin[k], p.Coord (k));
            aMax[k] = std::max (aMax[k], p.Coord (k));
        }
        aBelow  = std::min (aBelow, aHeight / aLength);
        anAbove = std::max (anAbove, aHeight / aLength);
    }
    const double aSize = std::sqrt ((aMax[0] - aMin[0]) * (aMax[0] - aMin[0]) + (aMax[1] - aMin[1]) * (aMax[1] - aMin[1])
                                    + (aMax[2] - aMin[2]) * (aMax[2] - aMin[2]));
    // The full spread from lowest to highest corner is compared with the diagonal of the bounding
    // box: at a diagonal of 10, a spread above 0.1 counts as warped.
    return anAbove - aBelow > THE_WARP * aSize;
}

//! Ear clipping over myFlat. The search resumes after the last cut instead
//! of starting over, and an ear is tested only against the corners that are
//! not convex (a corner inside a candidate ear implies a non-convex one
//! inside it), found through a grid over the polygon: near n log n for the
//! polygons files hold. A polygon that has no ear left (degenerate or
//! self-crossing) ends as a fan of what is left.
void X3DGeometry3D_PolygonTriangulator::Clip (std::vector<std::array<int, 3>>& theTriangles)
{
    const std::vector<std::array<double, 2>>& aFlat = myFlat;
    const int                                 n     = static_cast<int> (aFlat.size());
    myPrev.resize (static_cast<size_t> (n));
    myNext.resize (static_cast<size_t> (n));
    for (int i = 0; i < n; ++i) {
        // The links form a ring of the corners still left, so cutting one off is two assignments
        // and the positions in aFlat do not move.
        myPrev[i] = (i + n - 1) % n;
        myNext[i] = (i + 1) % n;
    }
    myIsReflex.assign (static_cast<size_t> (n), 0);
    myIsInGrid.assign (static_cast<size_t> (n), 0);
    myIsGone.assign (static_cast<size_t> (n), 0);
    // A straight corner counts as reflex too, so it is not cut as an ear of no area. The answer
    // follows the current links and must be renewed when they change.
    auto aReflex = [&] (int i) { return X3DGeometry3D_PolygonTriangulator_Cross (aFlat[myPrev[i]], aFlat[i], aFlat[myNext[i]]) <= 0.; };
    double aMin[2] = { aFlat[0][0], aFlat[0][1] }, aMax[2] = { aMin[0], aMin[1] };
    int    aReflexCount = 0;
    for (int i = 0; i < n; ++i) {
        myIsReflex[i] = aReflex (i) ? 1 : 0;
        aReflexCount += myIsReflex[i];
        for (int k = 0; k < 2; ++k) {
            aMin[k] = std::min (aMin[k], aFlat[i][k]);
            aMax[k] = std::max (aMax[k], aFlat[i][k]);
        }
    }
    // About one reflex corner per cell on average: 100 of them give a grid of 10 by 10. The limits
    // keep at least one cell and bound the memory.
    const int aSide = std::max (1, std::min (1024, static_cast<int> (std::sqrt (static_cast<double> (aReflexCount)))));
    double    aStep[2];
    for (int k = 0; k < 2; ++k) {
        // A polygon without extent along an axis gets step 1, which avoids a division by zero.
        aStep[k] = aMax[k] > aMin[k] ? (aMax[k] - aMin[k]) / aSide : 1.;
    }
    auto aCell = [&] (double theValue, int k) {
        const double aPos = (theValue - aMin[k]) / aStep[k];
        // The largest coordinate would land one past the end and is pulled into the last cell:
        // with 4 cells over 0 to 8, the value 8 gives 4 and becomes 3.
        return aPos >= aSide ? aSide - 1 : (aPos > 0. ? static_cast<int> (aPos) : 0);
    };
    myGrid.resize (static_cast<size_t> (aSide) * aSide);
    for (std::vector<int>& aCellList : myGrid) {
        // Cells left from an earlier polygon hold that polygon's corners; clearing them keeps
        // their storage for reuse.
        aCellList.clear();
    }
    auto aToGrid = [&] (int i) {
        // The flag keeps a corner from being entered twice. Corners are not taken out again; isEar
        // skips those that are gone or no longer reflex.
        if (!myIsInGrid[i]) {
            myIsInGrid[i] = 1;
            myGrid[static_cast<size_t> (aCell (aFlat[i][1], 1)) * aSide + aCell (aFlat[i][0], 0)].push_back (i);
        }
    };
    for (int i = 0; i < n; ++i) {
        if (myIsReflex[i]) {
            aToGrid (i);
        }
    }
    auto isEar = [&] (int b) {
        const int a = myPrev[b], c = myNext[b];
        if (myIsReflex[b]) {
            return false;
        }
        const std::array<double, 2>&A = aFlat[a], &B = aFlat[b], &C = aFlat[c];
        // Only cells touched by the bounding box of the candidate triangle can hold a corner
        // inside it.
        const int aX0 = aCell (std::min ({ A[0], B[0], C[0] }), 0), aX1 = aCell (std::max ({ A[0], B[0], C[0] }), 0);
        const int aY0 = aCell (std::min ({ A[1], B[1], C[1] }), 1), aY1 = aCell (std::max ({ A[1], B[1], C[1] }), 1);
        for (int y = aY0; y <= aY1; ++y) {
            for (int x = aX0; x <= aX1; ++x) {
                for (const int p : myGrid[static_cast<size_t> (y) * aSide + x]) {
                    if (myIsGone[p] || !myIsReflex[p] || p == a || p == b || p == c) {
                        continue;
                    }
                    // The triangle turns counter-clockwise, so a point on the left of all three
                    // edges is inside. Zero counts as inside, so a corner on the border blocks the
                    // ear as well.
                    if (X3DGeometry3D_PolygonTriangulator_Cross (A, B, aFlat[p]) >= 0.
                        && X3DGeometry3D_PolygonTriangulator_Cross (B, C, aFlat[p]) >= 0.
                        && X3DGeometry3D_PolygonTriangulator_Cross (C, A, aFlat[p]) >= 0.) {
                        return false;
                    }
                }
            }
        }
        return true;
    };
    int aLeft = n, aCurrent = 0, aMisses = 0;
    while (aLeft > 3) {
        if (!isEar (aCurrent)) {
            aCurrent = myNext[aCurrent];
            // The count restarts at each cut, so reaching aLeft means that every remaining corner
            // was tried on the present outline.
            if (++aMisses < aLeft) {
                continue;
            }
            // No ear in a whole round: what is left becomes a fan.
            for (int b = myNext[aCurrent]; myNext[b] != aCurrent; b = myNext[b]) {
                // If 4, 7, 9 and 12 are left and aCurrent is 4, this adds (4,7,9) and (4,9,12).
                theTriangles.push_back ({ aCurrent, b, myNext[b] });
            }
            return;
        }
        const int a = myPrev[aCurrent], c = myNext[aCurrent];
        // Previous, current, next is ring order, so the triangle turns the way the projected
        // polygon does.
        theTriangles.push_back ({ a, aCurrent, c });
        myIsGone[aCurrent] = 1;
        myNext[a]          = c;
        myPrev[c]          = a;
        --aLeft;
        // Only the two neighbours have a new turn. They are tested after the relinking, and one
        // that has become reflex must enter the grid or later ear tests would miss it.
        for (const int i : { a, c }) {
            myIsReflex[i] = aReflex (i) ? 1 : 0;
            if (myIsReflex[i]) {
                aToGrid (i);
            }
        }
        aCurrent = c;
        aMisses  = 0;
    }
    // The last three corners need no test. With one triangle from each of the n - 3 cuts this
    // makes n - 2 in all.
    theTriangles.push_back ({ myPrev[aCurrent], aCurrent, myNext[aCurrent] });
}

} // namespace internal
} // namespace velto
