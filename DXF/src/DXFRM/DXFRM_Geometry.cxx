/*
 * Gathers triangles and polylines into one set per layer and colour. A caller gets a set from At,
 * appends corners with AddPoints, then passes indices counted from its result to AddPolygon;
 * AddPolyline stands alone, with its own point array. At may grow the vectors that hold the sets,
 * so a reference it returned earlier may dangle after a later call.
 */
#include <DXFRM_Geometry.hxx>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>

namespace velto {
namespace internal {

DXFRM_Geometry::Set& DXFRM_Geometry::At (std::string_view theLayer, uint32_t theColour)
{
    std::string aKey (theLayer);
    std::transform (aKey.begin(), aKey.end(), aKey.begin(), [] (unsigned char c) { return static_cast<char> (std::toupper (c)); });
    auto aFound = myIndices.find (aKey);
    if (aFound == myIndices.end()) {
        // The size is taken before the layer is appended, so it is the new layer's index.
        aFound = myIndices.emplace (aKey, myLayers.size()).first;
        myLayers.emplace_back();
        myLayers.back().Name = std::string (theLayer);
    }
    std::vector<Set>& aSets = myLayers[aFound->second].Sets;
    const auto        aSet  = std::find_if (aSets.begin(), aSets.end(), [theColour] (const Set& theSet) { return theSet.Colour == theColour; });
    if (aSet != aSets.end()) {
        return *aSet;
    }
    aSets.emplace_back();
    aSets.back().Colour = theColour;
    return aSets.back();
}

int DXFRM_Geometry::AddPoints (Set& theSet, const double* thePoints, size_t theCount)
{
    const size_t aFirst = theSet.Points.size() / 3;
    // Indices are stored as int, so the set is left untouched when its point total would pass
    // INT_MAX.
    if (aFirst + theCount > static_cast<size_t> (INT_MAX)) {
        return -1;
    }
    theSet.Points.insert (theSet.Points.end(), thePoints, thePoints + 3 * theCount);
    return static_cast<int> (aFirst);
}

void DXFRM_Geometry::AddPolygon (Set& theSet, const int* theCorners, size_t theCount)
{
    // Corners the same to 1e-9 of their size (or 1e-12) are one corner.
    const auto isSame = [&theSet] (int theA, int theB) {
        for (int k = 0; k < 3; ++k) {
            const double a = theSet.Points[3 * static_cast<size_t> (theA) + k], b = theSet.Points[3 * static_cast<size_t> (theB) + k];
            if (std::abs (a - b) > std::max (1e-9 * std::max (std::abs (a), std::abs (b)), 1e-12)) {
                return false;
            }
        }
        return true;
    };
    std::vector<int> aKept;
    aKept.reserve (theCount);
    for (size_t i = 0; i < theCount; ++i) {
        // The modulo compares corner 0 with the last: A B C A loses its first A and leaves B C A,
        // one triangle.
        if (!isSame (theCorners[i], theCorners[(i + theCount - 1) % theCount])) {
            aKept.push_back (theCorners[i]);
        }
    }
    for (size_t i = 2; i < aKept.size(); ++i) {
        theSet.Triangles.insert (theSet.Triangles.end(), { aKept[0], aKept[i - 1], aKept[i] });
    }
}

void DXFRM_Geometry::AddPolyline (Set& theSet, const double* thePoints, size_t theCount)
{
    if (theCount < 2) {
        return;
    }
    theSet.LinePoints.insert (theSet.LinePoints.end(), thePoints, thePoints + 3 * theCount);
    // Ends are running totals: polylines of 2 and then 3 points give 2 and 5.
    theSet.LineEnds.push_back (theSet.LinePoints.size() / 3);
}

bool DXFRM_Geometry::IsEmpty() const
{
    return std::all_of (myLayers.begin(), myLayers.end(), [] (const Layer& theLayer) {
        // Corners that no triangle uses do not count, nor do sets that At made and nobody filled.
        return std::all_of (theLayer.Sets.begin(), theLayer.Sets.end(),
                            [] (const Set& theSet) { return theSet.Triangles.empty() && theSet.LineEnds.empty(); });
    });
}

} // namespace internal
} // namespace velto
