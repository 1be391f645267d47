/*
 * Sorts boxes into a binary tree once, in the constructor, and then answers overlap queries
 * without changing it. Nodes cover ranges of a permuted index array, so the boxes keep their given
 * order and a visitor receives the caller's own indices. A query walks down from node 0, drops
 * subtrees whose box misses, and tests the single boxes in the leaves it reaches. The boxes are
 * copied, so the caller's vector may go away afterwards.
 */
#ifndef _ModelProjector_BoxTree_HeaderFile
#define _ModelProjector_BoxTree_HeaderFile

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace velto {
namespace internal {

//! A bounding-volume tree over axis-aligned boxes in N dimensions (median
//! splits along the longest axis). It answers which boxes overlap a query
//! box; callers sort the answers when the order of an all-pairs scan matters.
template <int N>
class ModelProjector_BoxTree
{
public:
    struct Box
    {
        std::array<double, N> myMin;
        std::array<double, N> myMax;

        // Intervals are closed: boxes that merely touch overlap. A box whose maximum lies below
        // its minimum, such as 1e300 to -1e300, overlaps no box of ordinary coordinates, which
        // lets callers mark an empty slot.
        bool Overlaps (const Box& theOther) const
        {
            for (int d = 0; d < N; ++d) {
                if (myMax[d] < theOther.myMin[d] || theOther.myMax[d] < myMin[d]) {
                    return false;
                }
            }
            return true;
        }
    };

    explicit ModelProjector_BoxTree (const std::vector<Box>& theBoxes) : myBoxes (theBoxes)
    {
        myOrder.resize (theBoxes.size());
        for (size_t i = 0; i < myOrder.size(); ++i) {
            myOrder[i] = static_cast<uint32_t> (i);
        }
        if (!myOrder.empty()) {
            // The reserve is a hint, not a bound: 100 boxes reserve 27 nodes, yet halving down to
            // leaves of 6 or 7 makes 31, so the vector may still grow during the build.
            myNodes.reserve (2 * myOrder.size() / theLeafSize + 2);
            Build (0, myOrder.size());
        }
    }

    //! Calls theVisit (index) for every box that overlaps theQuery.
    template <typename Visit>
    void Query (const Box& theQuery, Visit theVisit) const
    {
        if (myNodes.empty()) {
            return;
        }
        // A step pops one node and pushes at most two, so the stack grows by one per level;
        // halving 32-bit indices keeps the depth far below 64.
        uint32_t aStack[64];
        int      aTop   = 0;
        aStack[aTop++] = 0;
        while (aTop > 0) {
            const Node& aNode = myNodes[aStack[--aTop]];
            if (!aNode.myBox.Overlaps (theQuery)) {
                continue;
            }
            // Zero can mark a leaf because node 0 is the root and thus nobody's child.
            if (aNode.myLeft == 0) {
                for (size_t k = aNode.myBegin; k < aNode.myEnd; ++k) {
                    if (myBoxes[myOrder[k]].Overlaps (theQuery)) {
                        theVisit (static_cast<size_t> (myOrder[k]));
                    }
                }
                continue;
            }
            aStack[aTop++] = aNode.myLeft;
            aStack[aTop++] = aNode.myLeft + 1;
        }
    }

private:
    static constexpr size_t theLeafSize = 8;

    struct Node
    {
        Box      myBox;
        uint32_t myLeft  = 0; // first of two children; 0 for a leaf
        size_t   myBegin = 0;
        size_t   myEnd   = 0;
    };

    void Build (size_t theBegin, size_t theEnd)
    {
        // Iterative so that degenerate input cannot exhaust the stack; the
        // median split bounds the depth by log2 of the count.
        struct Task
        {
            uint32_t myNode;
            size_t   myBegin;
            size_t   myEnd;
        };
        std::vector<Task> aTasks;
        myNodes.emplace_back();
        aTasks.push_back ({0, theBegin, theEnd});
        while (!aTasks.empty()) {
            const Task aTask = aTasks.back();
            aTasks.pop_back();
            Box aBox;
            // Starting inside out lets the first box set both limits. The lower start is the
            // negated max() because min() of a double is the smallest positive value.
            aBox.myMin.fill (std::numeric_limits<double>::max());
            aBox.myMax.fill (-std::numeric_limits<double>::max());
            for (size_t k = aTask.myBegin; k < aTask.myEnd; ++k) {
                const Box& aB = myBoxes[myOrder[k]];
                for (int d = 0; d < N; ++d) {
                    aBox.myMin[d] = std::min (aBox.myMin[d], aB.myMin[d]);
                    aBox.myMax[d] = std::max (aBox.myMax[d], aB.myMax[d]);
                }
            }
            myNodes[aTask.myNode].myBox   = aBox;
            myNodes[aTask.myNode].myBegin = aTask.myBegin;
            myNodes[aTask.myNode].myEnd   = aTask.myEnd;
            if (aTask.myEnd - aTask.myBegin <= theLeafSize) {
                continue;
            }
            int aAxis = 0;
            for (int d = 1; d < N; ++d) {
                if (aBox.myMax[d] - aBox.myMin[d] > aBox.myMax[aAxis] - aBox.myMin[aAxis]) {
                    aAxis = d;
                }
            }
            // Ranges split here hold at least 9 boxes, so neither half is empty: 9 become 4 and 5.
            // The partial sort by centre (the sum is twice the centre) is enough, as order within
            // a half does not matter.
            const size_t aMid = (aTask.myBegin + aTask.myEnd) / 2;
            std::nth_element (myOrder.begin() + static_cast<std::ptrdiff_t> (aTask.myBegin),
                              myOrder.begin() + static_cast<std::ptrdiff_t> (aMid),
                              myOrder.begin() + static_cast<std::ptrdiff_t> (aTask.myEnd), [&] (uint32_t theA, uint32_t theB) {
                                  return myBoxes[theA].myMin[aAxis] + myBoxes[theA].myMax[aAxis]
                                       < myBoxes[theB].myMin[aAxis] + myBoxes[theB].myMax[aAxis];
                              });
            // The children sit side by side, so one index finds both. Growing the vector can move
            // the nodes, which is why the parent is reached by index again and not through a kept
            // reference.
            const uint32_t aLeft = static_cast<uint32_t> (myNodes.size());
            myNodes.emplace_back();
            myNodes.emplace_back();
            myNodes[aTask.myNode].myLeft = aLeft;
            aTasks.push_back ({aLeft, aTask.myBegin, aMid});
            aTasks.push_back ({aLeft + 1, aMid, aTask.myEnd});
        }
    }

private:
    std::vector<Box>      myBoxes;
    std::vector<uint32_t> myOrder;
    std::vector<Node>     myNodes;
};

} // namespace internal
} // namespace velto

#endif
