/*
 * Builds, counts and checks polylines kept as two parallel lists, point indices and end marks.
 */
#include <FBXBase_Line.hxx>

#include <sstream>

namespace velto {
namespace internal {

int FBXBase_Line::GetEndPointCount() const
{
    int aCount = 0;
    for (const uint8_t anEnd : myEnds) {
        aCount += anEnd != 0 ? 1 : 0;
    }
    return aCount;
}

void FBXBase_Line::AddPointIndex (int theIndex, bool theIsEndPoint)
{
    // Both lists grow together, so that GetPointIndexAt and IsEndPoint speak of the same entry.
    myIndices.push_back (theIndex);
    myEnds.push_back (theIsEndPoint ? 1 : 0);
}

bool FBXBase_Line::Check (std::string& theError) const
{
    const int aPoints = GetControlPointsCount();
    // Stops at the first bad index; with 4 points, 0 to 3 pass. theError stays untouched on
    // success.
    for (const int anIndex : myIndices) {
        if (anIndex < 0 || anIndex >= aPoints) {
            std::ostringstream aMessage;
            aMessage << "line names control point " << anIndex << " of " << aPoints;
            theError = aMessage.str();
            return false;
        }
    }
    return true;
}

void FBXBase_Line::ClearIndices()
{
    myIndices.clear();
    myEnds.clear();
}

} // namespace internal
} // namespace velto
