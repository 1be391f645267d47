/*
 * Tests a face mesh for consistency, finds the half-edges that no opposite half-edge cancels,
 * chains them into loops and closes each loop with a new face. A half-edge is a (face, slot) pair,
 * and its position in the list being processed is its rank, which settles the order of matching
 * and chaining. Closing runs the boundary search first, which hands the surviving half-edges to
 * the chainer, and then adds one face per loop; sorting a given set of open half-edges enters at
 * the chainer directly. Loops run against the direction of their half-edges, so a face built from
 * a loop supplies the missing opposites. Only closing changes the mesh.
 */
#include <X3DGeometry3D_VFMeshHelper.hxx>

#include <algorithm>
#include <limits>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! Open half-edges chained into loops. Equivalent to repeated passes over
//! the open half-edges in (face, slot) order, each pass extending the loop
//! at its back (a half-edge ending there) or at its front (one starting
//! there), but the next half-edge of a pass is found through per-vertex
//! lists instead of by scanning, so long boundaries stay linear.
class X3DGeometry3D_VFMeshBoundaryChainer
{
public:
    // Resolves the half-edges to vertex pairs once, so the mesh is not needed after construction.
    // The position of a half-edge in theOpen becomes its rank, which makes the order of that list
    // decide where loops start and how they grow.
    X3DGeometry3D_VFMeshBoundaryChainer (const X3DGeometry3D_VFMesh& theMesh,
                                         const std::vector<X3DGeometry3D_VFMeshHelper::HalfEdge>& theOpen)
    : myNb (static_cast<int> (theOpen.size()))
    {
        // Corners added by closing may name any vertex: size by the largest.
        int aMaxVertex = static_cast<int> (theMesh.Vertices.size()) - 1;
        myEdges.reserve (theOpen.size());
        for (const X3DGeometry3D_VFMeshHelper::HalfEdge& aHalfEdge : theOpen) {
            myEdges.push_back (X3DGeometry3D_VFMeshHelper::Segment (theMesh, aHalfEdge));
            aMaxVertex = std::max (aMaxVertex, std::max (myEdges.back().first, myEdges.back().second));
        }
        // The marks must exist before any chaining, because both lookups skip the ranks marked
        // here.
        myErased.assign (theOpen.size(), 0);
        BuildIndex (aMaxVertex + 1, true,  myStartOffsets, myStartRanks, myStartCursor);
        BuildIndex (aMaxVertex + 1, false, myEndOffsets,   myEndRanks,   myEndCursor);
    }

    // Appends to theLoops without clearing it. Triangle 0,1,2 alone gives (0,1), (1,2), (2,0): the
    // loop starts as [1,0], takes 2 at the front, then 2 again at the back, and ends as [2,1,0,2].
    // A closed loop thus repeats its first vertex at the end, which is how callers tell it from an
    // open one.
    void Chain (X3DGeometry3D_VFMeshHelper::Loops& theLoops)
    {
        // Larger than any rank, so the minimum below picks whichever end has a candidate, and the
        // value itself comes out only when neither has one.
        const int anInf = std::numeric_limits<int>::max();
        int aFirstRemaining = 0;
        for (;;) {
            // Marks are not taken back, so this index only moves forward, and each loop starts
            // from the lowest rank still unused.
            while (aFirstRemaining < myNb && myErased[aFirstRemaining]) {
                ++aFirstRemaining;
            }
            if (aFirstRemaining == myNb) {
                return;
            }
            theLoops.emplace_back();
            X3DGeometry3D_VFMeshHelper::Loop& aLoop = theLoops.back();
            // The front holds the end of the half-edge and the back its start. Growing the back
            // therefore needs a half-edge ending there, and growing the front one starting there.
            int aFront = myEdges[aFirstRemaining].second;
            int aBack  = myEdges[aFirstRemaining].first;
            aLoop.push_back (aFront);
            aLoop.push_back (aBack);
            myErased[aFirstRemaining] = 1;

            int  aCur = -1;
            bool isExtended = false;
            for (;;) {
                // Only ranks above aCur qualify, which imitates one scan through the list. Both
                // ends are asked and the lower rank wins, as a scan would meet it first.
                const int aByBack  = NextRank (aBack,  aCur, myEndOffsets,   myEndRanks,   myEndCursor);
                const int aByFront = NextRank (aFront, aCur, myStartOffsets, myStartRanks, myStartCursor);
                const int aRank = std::min (aByBack, aByFront);
                if (aRank == anInf) {
                    if (!isExtended) {
                        break; // the loop stays open
                    }
                    // A half-edge of lower rank may fit only after the loop has grown. With (0,1),
                    // (2,3), (3,0), (1,2) the first pass takes ranks 0, 2 and 3, and rank 1 closes
                    // the loop in the second. A pass that adds nothing ends the loop, so the
                    // restarts are finite.
                    aCur = -1; // pass again from the beginning
                    isExtended = false;
                    continue;
                }
                const std::pair<int, int>& anEdge = myEdges[aRank];
                // A half-edge that fits both ends is taken at the back; its start then equals the
                // front and the loop closes.
                if (anEdge.second == aBack) {
                    aLoop.push_back (anEdge.first);
                    aBack = anEdge.first;
                } else {
                    aLoop.push_front (anEdge.second);
                    aFront = anEdge.second;
                }
                myErased[aRank] = 1;
                aCur = aRank;
                isExtended = true;
                if (aFront == aBack) {
                    break; // closed
                }
            }
        }
    }

private:
    // Groups ranks by start or end vertex with a counting sort: the ranks of vertex v fill
    // theRanks from theOffsets[v] up to, but not including, theOffsets[v + 1]. Half-edges with a
    // negative vertex are left out, so no lookup returns them. For (0,1), (1,2), (2,0) by start,
    // the offsets are 0, 1, 2, 3.
    void BuildIndex (int theNbVertices, bool theByStart, std::vector<int>& theOffsets,
                     std::vector<int>& theRanks, std::vector<int>& theCursor) const
    {
        theOffsets.assign (static_cast<size_t> (theNbVertices) + 1, 0);
        for (const std::pair<int, int>& anEdge : myEdges) {
            const int aVertex = theByStart ? anEdge.first : anEdge.second;
            if (aVertex >= 0) {
                ++theOffsets[aVertex + 1];
            }
        }
        for (int v = 0; v < theNbVertices; ++v) {
            theOffsets[v + 1] += theOffsets[v];
        }
        theRanks.resize (myEdges.size());
        theCursor.assign (theOffsets.begin(), theOffsets.end() - 1);
        // A separate write position per vertex, because theCursor must still point at the start of
        // each group when the lookups begin.
        std::vector<int> aFill (theOffsets.begin(), theOffsets.end() - 1);
        for (int r = 0; r < myNb; ++r) {
            const int aVertex = theByStart ? myEdges[r].first : myEdges[r].second;
            if (aVertex >= 0) {
                theRanks[aFill[aVertex]++] = r; // ascending: ranks are visited in order
            }
        }
    }

    //! Smallest open rank above theAfter among the vertex's half-edges.
    int NextRank (int theVertex, int theAfter, const std::vector<int>& theOffsets,
                  const std::vector<int>& theRanks, std::vector<int>& theCursor) const
    {
        // Vertices outside the index have no half-edges, so they answer like an exhausted group.
        if (theVertex < 0 || theVertex + 1 >= static_cast<int> (theOffsets.size())) {
            return std::numeric_limits<int>::max();
        }
        int& aCursor = theCursor[theVertex];
        const int anEnd = theOffsets[theVertex + 1];
        // The cursor passes only used ranks, which stay used, so later calls need not visit them
        // again. Unused ranks at or below theAfter must stay reachable for the next pass, which is
        // why the loop below skips them without moving the cursor.
        while (aCursor < anEnd && myErased[theRanks[aCursor]]) {
            ++aCursor;
        }
        for (int i = aCursor; i < anEnd; ++i) {
            const int aRank = theRanks[i];
            if (aRank > theAfter && !myErased[aRank]) {
                return aRank;
            }
        }
        return std::numeric_limits<int>::max();
    }

private:
    int                              myNb;
    // Start and end vertex of each half-edge, indexed by rank.
    std::vector<std::pair<int, int>> myEdges;
    // Nonzero once the half-edge of that rank belongs to a loop.
    std::vector<char>                myErased;
    std::vector<int>                 myStartOffsets, myStartRanks, myStartCursor;
    std::vector<int>                 myEndOffsets, myEndRanks, myEndCursor;
};

} // namespace

// Returns the start and end vertex of a half-edge. The slot after the last wraps to 0, so slot 2
// of a triangle ends at slot 0. The face must already be filled, since its corner count is the
// divisor.
std::pair<int, int> X3DGeometry3D_VFMeshHelper::Segment (const X3DGeometry3D_VFMesh& theMesh,
                                                         const HalfEdge& theHalfEdge)
{
    const X3DGeometry3D_VFMesh::FaceType& aFace = theMesh.Faces[theHalfEdge.first];
    const int aNext = static_cast<int> ((static_cast<uint32_t> (theHalfEdge.second) + 1) % aFace.Count);
    return std::make_pair (static_cast<int> (theMesh.Indices[aFace.First + theHalfEdge.second]),
                           static_cast<int> (theMesh.Indices[aFace.First + aNext]));
}

// Checks that the entries, in list order, form one fan: the previous vertex of each entry must be
// the next vertex of the entry after it. Around vertex 0, faces (0,1,2) and (0,2,3) give next 1,
// previous 2, then next 2, previous 3, which passes. With theClosed the last previous vertex must
// also equal the first next one, and 3 against 1 fails. The result depends on list order, so the
// entries should be ordered into fans beforehand.
bool X3DGeometry3D_VFMeshHelper::CheckVertex (const X3DGeometry3D_VFMesh& theMesh, int theVertex, bool theClosed)
{
    const X3DGeometry3D_VFMesh::VFList& aList = theMesh.Vertices[theVertex].Faces;
    if (aList.empty()) {
        return true;
    }
    int aFirstNext = -1;
    int aPrevPrev  = -1;
    bool isFirst = true;
    for (const X3DGeometry3D_VFMesh::VF& anEntry : aList) {
        if (anEntry.Face < 0 || anEntry.NextSlot < 0 || anEntry.PrevSlot < 0) {
            return false;
        }
        const int aNext = theMesh.NextVertex (anEntry);
        const int aPrev = theMesh.PrevVertex (anEntry);
        // Equal neighbours mean the face goes out and back along one edge at this vertex.
        if (aNext < 0 || aPrev < 0 || aNext == aPrev) {
            return false;
        }
        if (aPrevPrev != -1 && aPrevPrev != aNext) {
            return false;
        }
        if (isFirst) {
            aFirstNext = aNext;
            isFirst = false;
        }
        aPrevPrev = aPrev;
    }
    return !theClosed || aFirstNext == aPrevPrev;
}

bool X3DGeometry3D_VFMeshHelper::CheckValidity (const X3DGeometry3D_VFMesh& theMesh, bool theClosed)
{
    const int aCount = static_cast<int> (theMesh.Vertices.size());
    for (int v = 0; v < aCount; ++v) {
        if (!CheckVertex (theMesh, v, theClosed)) {
            return false;
        }
    }
    return true;
}

// Returns false as soon as one face names the same vertex twice. Faces without corners pass.
bool X3DGeometry3D_VFMeshHelper::CheckFaces (const X3DGeometry3D_VFMesh& theMesh)
{
    const size_t THE_LOCAL = 256;
    int32_t aLocal[THE_LOCAL];
    opencascade::handle<NCollection_IncAllocator> anArena;
    for (const X3DGeometry3D_VFMesh::FaceType& aFace : theMesh.Faces) {
        const uint32_t aCount = aFace.Count;
        if (aCount <= THE_LOCAL) {
            for (uint32_t i = 0; i < aCount; ++i) {
                const int32_t aVertex = theMesh.Indices[aFace.First + i];
                for (uint32_t j = 0; j < i; ++j) {
                    if (aLocal[j] == aVertex) {
                        return false;
                    }
                }
                aLocal[i] = aVertex;
            }
            continue;
        }
        // Long faces (closed holes) are checked by sorting, not pairwise.
        if (anArena.IsNull()) {
            // Created only when the first long face turns up, then shared by the later ones.
            anArena = new NCollection_IncAllocator (1000);
        }
        std::vector<int32_t, X3DBase_ArenaAllocator<int32_t>> aCorners (aCount, 0, X3DBase_ArenaAllocator<int32_t> (anArena.get()));
        for (uint32_t i = 0; i < aCount; ++i) {
            aCorners[i] = theMesh.Indices[aFace.First + i];
        }
        std::sort (aCorners.begin(), aCorners.end());
        if (std::adjacent_find (aCorners.begin(), aCorners.end()) != aCorners.end()) {
            return false;
        }
    }
    return true;
}

// Returns true when open half-edges exist, even if some of the resulting loops do not close; false
// means an empty or closed mesh, with theLoops left empty.
bool X3DGeometry3D_VFMeshHelper::FindBoundary (const X3DGeometry3D_VFMesh& theMesh, Loops& theLoops, bool)
{
    theLoops.clear();

    // Half-edges are ranked in (face, slot) order, the order in which they
    // would meet in one pass over the corners. The ends of each one come
    // from a walk along the corner sequence, not from per-corner lookups.
    size_t aNbHalfEdges = 0;
    for (const X3DGeometry3D_VFMesh::FaceType& aFace : theMesh.Faces) {
        aNbHalfEdges += aFace.Count;
    }
    if (aNbHalfEdges == 0) {
        return false;
    }
    std::vector<int32_t> aFrom (aNbHalfEdges), aTo (aNbHalfEdges);
    int32_t aMin = std::numeric_limits<int32_t>::max();
    int32_t aMax = std::numeric_limits<int32_t>::min();
    {
        size_t r = 0;
        for (const X3DGeometry3D_VFMesh::FaceType& aFace : theMesh.Faces) {
            if (aFace.Count == 0) {
                continue;
            }
            X3DGeometry3D_VFMesh::IndexSequence::const_iterator aCorner = theMesh.Indices.begin() + aFace.First;
            const int32_t aFirst = *aCorner;
            for (uint32_t s = 0; s < aFace.Count; ++s, ++r) {
                const int32_t aVertex = *aCorner;
                aFrom[r] = aVertex;
                // The last corner wraps to the first one of its face. Every end vertex is thus
                // also a start vertex, so the range taken from the starts covers both.
                aTo[r]   = (s + 1 < aFace.Count) ? *++aCorner : aFirst;
                aMin = std::min (aMin, aVertex);
                aMax = std::max (aMax, aVertex);
            }
        }
    }

    // The outgoing half-edges of every vertex, ordered by end vertex, then
    // rank: a directed edge's half-edges form one run, found by search.
    const size_t aNbVertices = static_cast<size_t> (static_cast<int64_t> (aMax) - aMin) + 1;
    // Vertices are indexed relative to the smallest one in use: corners 5 to 9 take places 0 to 4.
    std::vector<uint32_t> anOffsets (aNbVertices + 1, 0);
    for (size_t r = 0; r < aNbHalfEdges; ++r) {
        ++anOffsets[static_cast<size_t> (aFrom[r] - aMin) + 1];
    }
    for (size_t v = 0; v < aNbVertices; ++v) {
        anOffsets[v + 1] += anOffsets[v];
    }
    std::vector<std::pair<int32_t, int32_t>> anOut (aNbHalfEdges); // (end, rank)
    {
        std::vector<uint32_t> aFill (anOffsets.begin(), anOffsets.end() - 1);
        for (size_t r = 0; r < aNbHalfEdges; ++r) {
            anOut[aFill[static_cast<size_t> (aFrom[r] - aMin)]++] = std::make_pair (aTo[r], static_cast<int32_t> (r));
        }
    }
    // The pairs now hold all that the matching needs, so these arrays are released before more
    // memory is requested.
    aFrom.clear();
    aFrom.shrink_to_fit();
    aTo.clear();
    aTo.shrink_to_fit();
    for (size_t v = 0; v < aNbVertices; ++v) {
        const auto aBegin = anOut.begin() + anOffsets[v];
        const auto anEnd  = anOut.begin() + anOffsets[v + 1];
        if (anEnd - aBegin > 16) {
            std::sort (aBegin, anEnd);
            continue;
        }
        // Short groups use insertion sort. A vertex without outgoing half-edges has an empty
        // range, and starting at its begin keeps the iterator from stepping past the end.
        for (auto anIt = aBegin + (aBegin == anEnd ? 0 : 1); anIt < anEnd; ++anIt) {
            const std::pair<int32_t, int32_t> aValue = *anIt;
            auto aHole = anIt;
            for (; aHole != aBegin && aValue < *(aHole - 1); --aHole) {
                *aHole = *(aHole - 1);
            }
            *aHole = aValue;
        }
    }

    // A half-edge cancels the oldest still unmatched half-edge of the
    // opposite edge; one that finds none waits for a later one. Only the
    // half-edges of an edge and of its opposite take part in that, so each
    // such pair of runs is settled on its own, by the same rule in rank order.
    std::vector<char> isOpen (aNbHalfEdges, 0);
    size_t aNbOpen = 0;
    std::vector<int32_t> aQueue;
    const std::pair<int32_t, int32_t>* const anOutData = anOut.data();
    for (size_t v = 0; v < aNbVertices; ++v) {
        const int32_t aVertex = static_cast<int32_t> (v) + aMin;
        const std::pair<int32_t, int32_t>* const anOutEnd = anOutData + anOffsets[v + 1];
        for (const std::pair<int32_t, int32_t>* aRun = anOutData + anOffsets[v]; aRun != anOutEnd;) {
            const int32_t aTarget = aRun->first;
            const std::pair<int32_t, int32_t>* aRunEnd = aRun + 1;
            while (aRunEnd != anOutEnd && aRunEnd->first == aTarget) {
                ++aRunEnd;
            }
            const std::pair<int32_t, int32_t>* const aForth    = aRun;
            const std::pair<int32_t, int32_t>* const aForthEnd = aRunEnd;
            aRun = aRunEnd;
            if (aTarget == aVertex) {
                // an edge from a vertex to itself is its own opposite: its
                // half-edges cancel in pairs, an odd last one stays open
                if ((aForthEnd - aForth) % 2 != 0) {
                    // Ranks ascend within a run, so the last entry is the odd one: of ranks 4, 9
                    // and 12, the first two cancel and 12 stays open.
                    isOpen[static_cast<size_t> ((aForthEnd - 1)->second)] = 1;
                    ++aNbOpen;
                }
                continue;
            }
            const std::pair<int32_t, int32_t>* aBack    = nullptr;
            const std::pair<int32_t, int32_t>* aBackEnd = nullptr;
            if (aTarget >= aMin && aTarget <= aMax) {
                const size_t aTargetIndex = static_cast<size_t> (aTarget - aMin);
                const std::pair<int32_t, int32_t>* const aTargetEnd = anOutData + anOffsets[aTargetIndex + 1];
                // Pairing the vertex with the smallest possible rank makes the search land on the
                // first half-edge of the opposite run.
                aBack = std::lower_bound (anOutData + anOffsets[aTargetIndex], aTargetEnd,
                                          std::make_pair (aVertex, std::numeric_limits<int32_t>::min()));
                aBackEnd = aBack;
                while (aBackEnd != aTargetEnd && aBackEnd->first == aVertex) {
                    ++aBackEnd;
                }
            }
            // This test must precede the one that skips the larger end: without an opposite run,
            // no visit from the other end would mark these half-edges.
            if (aBack == aBackEnd) {
                for (const std::pair<int32_t, int32_t>* anIt = aForth; anIt != aForthEnd; ++anIt) {
                    isOpen[static_cast<size_t> (anIt->second)] = 1;
                    ++aNbOpen;
                }
                continue;
            }
            if (aTarget < aVertex) {
                continue; // settled from the other end
            }
            if (aForthEnd - aForth == 1 && aBackEnd - aBack == 1) {
                continue; // the manifold case: the two cancel
            }
            aQueue.clear();
            size_t aHead    = 0;
            bool   isQueueForth = true;
            const std::pair<int32_t, int32_t>* aNextForth = aForth;
            const std::pair<int32_t, int32_t>* aNextBack  = aBack;
            // Merges both runs by rank. The waiting entries from aHead on share one direction,
            // since a half-edge of the other direction cancels one instead of joining them. With
            // forward ranks 2 and 9 and backward rank 5, 2 waits, 5 cancels it, and 9 is left
            // open.
            while (aNextForth != aForthEnd || aNextBack != aBackEnd) {
                const bool isForth = aNextBack == aBackEnd
                                  || (aNextForth != aForthEnd && aNextForth->second < aNextBack->second);
                const int32_t aRank = isForth ? (aNextForth++)->second : (aNextBack++)->second;
                if (aHead < aQueue.size() && isQueueForth != isForth) {
                    ++aHead;
                } else {
                    aQueue.push_back (aRank);
                    isQueueForth = isForth;
                }
            }
            for (; aHead < aQueue.size(); ++aHead) {
                isOpen[static_cast<size_t> (aQueue[aHead])] = 1;
                ++aNbOpen;
            }
        }
    }
    anOut.clear();
    anOut.shrink_to_fit();
    if (aNbOpen == 0) {
        return false; // closed: every half-edge has cancelled
    }

    std::vector<HalfEdge> anOpen;
    {
        // Repeats the face and slot order of the first walk, so r again names the same half-edge;
        // faces without corners advance it in neither walk.
        size_t r = 0;
        const int aNbFaces = static_cast<int> (theMesh.Faces.size());
        for (int f = 0; f < aNbFaces; ++f) {
            const int aCount = static_cast<int> (theMesh.Faces[f].Count);
            for (int s = 0; s < aCount; ++s, ++r) {
                if (isOpen[r]) {
                    anOpen.emplace_back (f, s);
                }
            }
        }
    }
    if (anOpen.empty()) {
        return false;
    }
    X3DGeometry3D_VFMeshBoundaryChainer aChainer (theMesh, anOpen);
    aChainer.Chain (theLoops);
    return true;
}

// Chains an already known set of open half-edges, ranked by the iteration order of theOpen. The
// set is emptied, and the loops are added to whatever theLoops already holds.
void X3DGeometry3D_VFMeshHelper::SortBoundary (const X3DGeometry3D_VFMesh& theMesh, const HalfEdgeMap&,
                                               HalfEdgeSet& theOpen, Loops& theLoops)
{
    std::vector<HalfEdge> anOpen (theOpen.begin(), theOpen.end());
    theOpen.clear();
    X3DGeometry3D_VFMeshBoundaryChainer aChainer (theMesh, anOpen);
    aChainer.Chain (theLoops);
}

// Collects the faces that touch any loop vertex, including those that share only a corner with the
// boundary. Each is added once per call, and the final sort also covers entries that theFaces held
// before.
void X3DGeometry3D_VFMeshHelper::FindFaces (const X3DGeometry3D_VFMesh& theMesh, const Loops& theLoops,
                                            FaceList& theFaces)
{
    std::vector<char> aSeen (theMesh.Faces.size(), 0);
    for (const Loop& aLoop : theLoops) {
        for (const int aVertex : aLoop) {
            if (aVertex < 0 || aVertex >= static_cast<int> (theMesh.Vertices.size())) {
                continue;
            }
            for (const X3DGeometry3D_VFMesh::VF& anEntry : theMesh.Vertices[aVertex].Faces) {
                if (!aSeen[anEntry.Face]) {
                    aSeen[anEntry.Face] = 1;
                    theFaces.push_back (anEntry.Face);
                }
            }
        }
    }
    theFaces.sort();
}

// Returns whether a boundary was found, not whether closing succeeded; theOk reports that and
// turns false if any loop stays open. A mesh without a boundary returns false with theOk true.
bool X3DGeometry3D_VFMeshHelper::Close (X3DGeometry3D_VFMesh& theMesh, bool& theOk)
{
    theOk = true;
    Loops aLoops;
    const bool hasBoundary = FindBoundary (theMesh, aLoops);
    if (!hasBoundary) {
        return false;
    }
    for (Loop& aLoop : aLoops) {
        const bool isClosed = !aLoop.empty() && aLoop.front() == aLoop.back();
        if (isClosed) {
            // The repeated end vertex would otherwise become a second corner of the new face:
            // [2,1,0,2] is added as 2,1,0, whose edges oppose those of triangle 0,1,2.
            aLoop.pop_back();
        } else {
            theOk = false;
        }
        // Open loops get a face too, with an edge joining their two ends. All loops were gathered
        // beforehand as vertex indices, so adding faces does not disturb the iteration.
        theMesh.AddFace (-1, aLoop);
    }
    return true;
}

} // namespace internal
} // namespace velto
