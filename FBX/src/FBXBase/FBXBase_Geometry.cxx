/*
 * Sizes and fills the flat coordinate array of control points, where point i occupies entries 3i
 * to 3i+2.
 */
#include <FBXBase_Geometry.hxx>

#include <algorithm>

namespace velto {
namespace internal {

void FBXBase_Geometry::InitControlPoints (int theCount)
{
    myPoints.resize (3 * static_cast<size_t> (std::max (theCount, 0)), 0.0);
}

void FBXBase_Geometry::SetControlPointAt (const FBXBase_Vector3& thePoint, int theIndex)
{
    // A negative index is ignored, as the cast below would turn it into a huge offset.
    if (theIndex < 0) {
        return;
    }
    const size_t anOffset = 3 * static_cast<size_t> (theIndex);
    if (anOffset + 3 > myPoints.size()) {
        myPoints.resize (anOffset + 3, 0.0);
    }
    myPoints[anOffset]     = thePoint[0];
    myPoints[anOffset + 1] = thePoint[1];
    myPoints[anOffset + 2] = thePoint[2];
}

} // namespace internal
} // namespace velto
