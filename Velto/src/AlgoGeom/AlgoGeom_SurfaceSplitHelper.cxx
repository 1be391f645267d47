/*
 * Cuts a surface's parameter rectangle into cells and gathers the cell bounds in two sorted lists,
 * one per direction. A queue used as a stack holds the cells still to be judged. One split visitor
 * serves the whole run: for each cell it is given the bounds, then the directions already settled,
 * and is run through the applier before its flags are read. Those flags decide both which starts
 * are recorded and how the cell is divided.
 */
#include <AlgoGeom_SurfaceSplitHelper.hxx>

#include <AlgoGeom_SurfaceSplitVisitor.hxx>
#include <AlgoGeom_SurfaceVisitorApplier.hxx>

#include <boost/container/deque.hpp>

#include <algorithm>

namespace velto {
namespace internal {

namespace {

// Keeps the list sorted and free of exact duplicates.
void AlgoGeom_SurfaceSplitHelper_Insert (AlgoGeom_CurveSplitHelper::ParameterList& theList, double theValue)
{
    if (!std::binary_search (theList.begin(), theList.end(), theValue)) {
        theList.insert (std::upper_bound (theList.begin(), theList.end(), theValue), theValue);
    }
}

} // namespace

void AlgoGeom_SurfaceSplitHelper::SplitByDichotomy (const Geom_Surface& theSurface, const std::array<std::array<double, 2>, 2>& theDomain,
                                                    double theChordal, double theAngular, AlgoGeom_CurveSplitHelper::ParameterList& theU,
                                                    AlgoGeom_CurveSplitHelper::ParameterList& theV)
{
    typedef AlgoGeom_SurfaceSplitVisitor::Cell Cell;
    AlgoGeom_CurveSplitHelper::ParameterList* const aLists[2] = { &theU, &theV };
    AlgoGeom_SurfaceSplitVisitor aVisitor (theChordal, theAngular);
    boost::container::deque<Cell, Base_Allocator<Cell>> aQueue;
    aQueue.push_back (theDomain);
    while (!aQueue.empty()) {
        const Cell aCell = aQueue.front();
        aQueue.pop_front();
        std::array<bool, 2> aPrecomputed;
        for (int d = 0; d < 2; ++d) {
            // An earlier cell, in another strip of the domain, may already have recorded this
            // middle. The exact search can find it because the halving below applies the same
            // expression to the same bounds.
            aPrecomputed[d] = std::binary_search (aLists[d]->begin(), aLists[d]->end(), (aCell[d][0] + aCell[d][1]) * 0.5);
        }
        aVisitor.SetCurrentDomain (aCell);
        // Must follow SetCurrentDomain, which clears both flags.
        aVisitor.SetPrecomputedToSplit (aPrecomputed);
        AlgoGeom_SurfaceVisitorApplier::Apply (theSurface, aVisitor);
        const std::array<bool, 2> aSplit = aVisitor.ToSplit();
        for (int d = 0; d < 2; ++d) {
            // A cut direction is skipped here: its lower sub-cell has the same start and records
            // it once that direction needs no further cut.
            if (!aSplit[d]) {
                AlgoGeom_SurfaceSplitHelper_Insert (*aLists[d], aCell[d][0]);
            }
        }
        if (!aSplit[0] && !aSplit[1]) {
            continue;
        }
        // Sub-cells at the front, so that they come out U-major, low first.
        std::array<std::array<double, 2>, 2> aParts[2];
        int aNbParts[2];
        for (int d = 0; d < 2; ++d) {
            const double aMid = (aCell[d][0] + aCell[d][1]) * 0.5;
            aNbParts[d] = aSplit[d] ? 2 : 1;
            aParts[d][0] = aSplit[d] ? std::array<double, 2> { aCell[d][0], aMid } : aCell[d];
            aParts[d][1] = { aMid, aCell[d][1] };
        }
        // Pushed in reverse, since the last one pushed is the next one taken. Cell (0, 4) x (0, 2)
        // cut both ways yields (0, 2) x (0, 1), then (0, 2) x (1, 2), then the two cells with U
        // from 2 to 4.
        for (int i = aNbParts[0] - 1; i >= 0; --i) {
            for (int j = aNbParts[1] - 1; j >= 0; --j) {
                aQueue.push_front (Cell { { aParts[0][i], aParts[1][j] } });
            }
        }
    }
    // The upper bounds of the domain are not recorded by the loop, which inserts cell starts.
    AlgoGeom_SurfaceSplitHelper_Insert (theU, theDomain[0][1]);
    AlgoGeom_SurfaceSplitHelper_Insert (theV, theDomain[1][1]);
}

} // namespace internal
} // namespace velto
