#include <AlgoMesh_BoxOverlaps.hxx>

#include <algorithm>
#include <limits>
#include <utility>

namespace velto {
namespace internal {

namespace {

//! The bounds of a closed box along theAxis, widened beyond its gap by
//! twice the gap again: the candidates are a superset of the boxes that
//! Bnd_Box2d::IsOut accepts, which alone decides.
void AlgoMesh_BoxOverlaps_Bounds (const Bnd_Box2d& theBox, int theAxis, double& theLow, double& theHigh)
{
    double aXMin = 0., aYMin = 0., aXMax = 0., aYMax = 0.;
    theBox.Get (aXMin, aYMin, aXMax, aYMax);
    const double aMargin = 2. * theBox.GetGap();
    theLow  = (theAxis == 0 ? aXMin : aYMin) - aMargin;
    theHigh = (theAxis == 0 ? aXMax : aYMax) + aMargin;
}

bool AlgoMesh_BoxOverlaps_IsClosed (const Bnd_Box2d& theBox)
{
    return !theBox.IsVoid() && !theBox.IsOpenXmin() && !theBox.IsOpenXmax() && !theBox.IsOpenYmin() && !theBox.IsOpenYmax();
}

//! The pairs of closed boxes whose bounds along theAxis overlap: each pair
//! is counted from the one first in the order by lower bound.
double AlgoMesh_BoxOverlaps_Pairs (const std::vector<Bnd_Box2d>& theBoxes, const std::vector<size_t>& theClosed, int theAxis)
{
    std::vector<std::pair<double, double>> aBounds (theClosed.size());
    for (size_t k = 0; k < theClosed.size(); ++k) {
        AlgoMesh_BoxOverlaps_Bounds (theBoxes[theClosed[k]], theAxis, aBounds[k].first, aBounds[k].second);
    }
    std::sort (aBounds.begin(), aBounds.end());
    double aPairs = 0.;
    for (size_t k = 0; k < aBounds.size(); ++k) {
        const auto anEnd = std::upper_bound (aBounds.begin() + static_cast<std::ptrdiff_t> (k) + 1, aBounds.end(),
                                             std::make_pair (aBounds[k].second, std::numeric_limits<double>::max()));
        aPairs += static_cast<double> (anEnd - aBounds.begin()) - static_cast<double> (k) - 1.;
    }
    return aPairs;
}

} // namespace

AlgoMesh_BoxOverlaps::AlgoMesh_BoxOverlaps (const std::vector<Bnd_Box2d>& theBoxes)
    : myBoxes (theBoxes)
{
    std::vector<size_t> aClosed;
    aClosed.reserve (myBoxes.size());
    for (size_t i = 0; i < myBoxes.size(); ++i) {
        if (AlgoMesh_BoxOverlaps_IsClosed (myBoxes[i])) {
            aClosed.push_back (i);
        } else {
            myOthers.push_back (i);
        }
    }
    // Along the axis where fewer bounds overlap: a row of boxes one above the
    // other all overlap along X.
    myAxis = AlgoMesh_BoxOverlaps_Pairs (myBoxes, aClosed, 1) < AlgoMesh_BoxOverlaps_Pairs (myBoxes, aClosed, 0) ? 1 : 0;

    std::vector<std::pair<double, double>> aBounds (myBoxes.size());
    for (const size_t i : aClosed) {
        AlgoMesh_BoxOverlaps_Bounds (myBoxes[i], myAxis, aBounds[i].first, aBounds[i].second);
    }
    myOrder = aClosed;
    std::stable_sort (myOrder.begin(), myOrder.end(), [&aBounds] (size_t theA, size_t theB) { return aBounds[theA].first < aBounds[theB].first; });
    myLow.reserve (myOrder.size());
    myHigh.reserve (myOrder.size());
    for (const size_t i : myOrder) {
        myLow.push_back (aBounds[i].first);
        myHigh.push_back (aBounds[i].second);
    }
    if (myOrder.empty()) {
        return;
    }
    myTree.assign (4 * myOrder.size(), -std::numeric_limits<double>::max());
    // Built bottom-up by a walk over the same nodes as the queries take.
    struct Builder
    {
        const std::vector<double>& myHigh;
        std::vector<double>&       myTree;
        double Build (size_t theNode, size_t theLow, size_t theHigh)
        {
            if (theHigh - theLow == 1) {
                return myTree[theNode] = myHigh[theLow];
            }
            const size_t aMiddle = theLow + (theHigh - theLow) / 2;
            return myTree[theNode] = std::max (Build (2 * theNode, theLow, aMiddle), Build (2 * theNode + 1, aMiddle, theHigh));
        }
    };
    Builder { myHigh, myTree }.Build (1, 0, myOrder.size());
}

void AlgoMesh_BoxOverlaps::Collect (size_t theNode, size_t theLow, size_t theHigh, size_t theEnd, double theMin,
                                    std::vector<size_t>& theResult) const
{
    if (theLow >= theEnd || myTree[theNode] < theMin) {
        return;
    }
    if (theHigh - theLow == 1) {
        theResult.push_back (theLow);
        return;
    }
    const size_t aMiddle = theLow + (theHigh - theLow) / 2;
    Collect (2 * theNode, theLow, aMiddle, theEnd, theMin, theResult);
    Collect (2 * theNode + 1, aMiddle, theHigh, theEnd, theMin, theResult);
}

void AlgoMesh_BoxOverlaps::Meeting (const Bnd_Box2d& theBox, size_t theFirst, std::vector<size_t>& theResult) const
{
    theResult.clear();
    const auto aMeets = [&] (size_t theIndex) { return theIndex >= theFirst && !theBox.IsOut (myBoxes[theIndex]); };
    if (!AlgoMesh_BoxOverlaps_IsClosed (theBox)) {
        // A void box meets nothing, an open one may meet any box.
        for (size_t j = theFirst; j < myBoxes.size(); ++j) {
            if (aMeets (j)) {
                theResult.push_back (j);
            }
        }
        return;
    }
    if (!myOrder.empty()) {
        double aLow = 0., aHigh = 0.;
        AlgoMesh_BoxOverlaps_Bounds (theBox, myAxis, aLow, aHigh);
        const size_t anEnd = static_cast<size_t> (std::upper_bound (myLow.begin(), myLow.end(), aHigh) - myLow.begin());
        Collect (1, 0, myOrder.size(), anEnd, aLow, theResult);
        size_t aKept = 0;
        for (const size_t aPosition : theResult) {
            const size_t j = myOrder[aPosition];
            if (aMeets (j)) {
                theResult[aKept++] = j;
            }
        }
        theResult.resize (aKept);
    }
    for (const size_t j : myOthers) {
        if (aMeets (j)) {
            theResult.push_back (j);
        }
    }
    std::sort (theResult.begin(), theResult.end());
}

} // namespace internal
} // namespace velto
