#include <X3DGeometry3D_VFMeshHelper.hxx>

#include <algorithm>
#include <limits>
#include <vector>

namespace velto {
namespace internal {

namespace {

const size_t THE_VFMESHHELPER_BLOCK_SIZE = 32000;

//! Open half-edges chained into loops. Equivalent to repeated passes over
//! the open half-edges in (face, slot) order, each pass extending the loop
//! at its back (a half-edge ending there) or at its front (one starting
//! there), but the next half-edge of a pass is found through per-vertex
//! lists instead of by scanning, so long boundaries stay linear.
class X3DGeometry3D_VFMeshBoundaryChainer
{
public:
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
        myErased.assign (theOpen.size(), 0);
        BuildIndex (aMaxVertex + 1, true,  myStartOffsets, myStartRanks, myStartCursor);
        BuildIndex (aMaxVertex + 1, false, myEndOffsets,   myEndRanks,   myEndCursor);
    }

    void Chain (X3DGeometry3D_VFMeshHelper::Loops& theLoops)
    {
        const int anInf = std::numeric_limits<int>::max();
        int aFirstRemaining = 0;
        for (;;) {
            while (aFirstRemaining < myNb && myErased[aFirstRemaining]) {
                ++aFirstRemaining;
            }
            if (aFirstRemaining == myNb) {
                return;
            }
            theLoops.emplace_back();
            X3DGeometry3D_VFMeshHelper::Loop& aLoop = theLoops.back();
            int aFront = myEdges[aFirstRemaining].second;
            int aBack  = myEdges[aFirstRemaining].first;
            aLoop.push_back (aFront);
            aLoop.push_back (aBack);
            myErased[aFirstRemaining] = 1;

            int  aCur = -1;
            bool isExtended = false;
            for (;;) {
                const int aByBack  = NextRank (aBack,  aCur, myEndOffsets,   myEndRanks,   myEndCursor);
                const int aByFront = NextRank (aFront, aCur, myStartOffsets, myStartRanks, myStartCursor);
                const int aRank = std::min (aByBack, aByFront);
                if (aRank == anInf) {
                    if (!isExtended) {
                        break; // the loop stays open
                    }
                    aCur = -1; // pass again from the beginning
                    isExtended = false;
                    continue;
                }
                const std::pair<int, int>& anEdge = myEdges[aRank];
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
        if (theVertex < 0 || theVertex + 1 >= static_cast<int> (theOffsets.size())) {
            return std::numeric_limits<int>::max();
        }
        int& aCursor = theCursor[theVertex];
        const int anEnd = theOffsets[theVertex + 1];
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
    std::vector<std::pair<int, int>> myEdges;
    std::vector<char>                myErased;
    std::vector<int>                 myStartOffsets, myStartRanks, myStartCursor;
    std::vector<int>                 myEndOffsets, myEndRanks, myEndCursor;
};

} // namespace

std::pair<int, int> X3DGeometry3D_VFMeshHelper::Segment (const X3DGeometry3D_VFMesh& theMesh,
                                                         const HalfEdge& theHalfEdge)
{
    const X3DGeometry3D_VFMesh::FaceType& aFace = theMesh.Faces[theHalfEdge.first];
    const int aNext = static_cast<int> ((static_cast<uint32_t> (theHalfEdge.second) + 1) % aFace.Count);
    return std::make_pair (static_cast<int> (theMesh.Indices[aFace.First + theHalfEdge.second]),
                           static_cast<int> (theMesh.Indices[aFace.First + aNext]));
}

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

bool X3DGeometry3D_VFMeshHelper::FindBoundary (const X3DGeometry3D_VFMesh& theMesh, Loops& theLoops, bool)
{
    theLoops.clear();
    opencascade::handle<NCollection_IncAllocator> anArena = new NCollection_IncAllocator (THE_VFMESHHELPER_BLOCK_SIZE);

    // Unmatched half-edges per directed edge, oldest first: singly linked
    // through a pool, so that matching allocates nothing per half-edge.
    struct Node
    {
        int32_t Face;
        int32_t Slot;
        int32_t Next;
        bool    IsOpen;
    };
    struct Queue
    {
        int32_t Head;
        int32_t Tail;
    };
    typedef std::pair<const uint64_t, Queue> MapValue;
    std::vector<Node, X3DBase_ArenaAllocator<Node>> aPool ((X3DBase_ArenaAllocator<Node> (anArena.get())));
    std::unordered_map<uint64_t, Queue, std::hash<uint64_t>, std::equal_to<uint64_t>,
                       X3DBase_ArenaAllocator<MapValue>> aMap (theMesh.Faces.size(), std::hash<uint64_t>(),
                                                               std::equal_to<uint64_t>(),
                                                               X3DBase_ArenaAllocator<MapValue> (anArena.get()));
    const auto aKey = [] (int theA, int theB) {
        return (static_cast<uint64_t> (static_cast<uint32_t> (theA)) << 32) | static_cast<uint32_t> (theB);
    };

    const int aNbFaces = static_cast<int> (theMesh.Faces.size());
    for (int f = 0; f < aNbFaces; ++f) {
        const int aCount = static_cast<int> (theMesh.Faces[f].Count);
        for (int s = 0; s < aCount; ++s) {
            const std::pair<int, int> anEdge = Segment (theMesh, HalfEdge (f, s));
            const auto anOpposite = aMap.find (aKey (anEdge.second, anEdge.first));
            if (anOpposite != aMap.end()) {
                Node& aMatched = aPool[anOpposite->second.Head];
                aMatched.IsOpen = false;
                if (aMatched.Next < 0) {
                    aMap.erase (anOpposite);
                } else {
                    anOpposite->second.Head = aMatched.Next;
                }
                continue;
            }
            const int32_t anIndex = static_cast<int32_t> (aPool.size());
            aPool.push_back (Node { f, s, -1, true });
            const auto anIns = aMap.emplace (aKey (anEdge.first, anEdge.second), Queue { anIndex, anIndex });
            if (!anIns.second) {
                aPool[anIns.first->second.Tail].Next = anIndex;
                anIns.first->second.Tail = anIndex;
            }
        }
    }

    // The pool was filled in (face, slot) order, so the open half-edges come
    // out ordered by face, then slot.
    std::vector<HalfEdge> anOpen;
    for (const Node& aNode : aPool) {
        if (aNode.IsOpen) {
            anOpen.emplace_back (aNode.Face, aNode.Slot);
        }
    }
    if (anOpen.empty()) {
        return false;
    }
    X3DGeometry3D_VFMeshBoundaryChainer aChainer (theMesh, anOpen);
    aChainer.Chain (theLoops);
    return true;
}

void X3DGeometry3D_VFMeshHelper::SortBoundary (const X3DGeometry3D_VFMesh& theMesh, const HalfEdgeMap&,
                                               HalfEdgeSet& theOpen, Loops& theLoops)
{
    std::vector<HalfEdge> anOpen (theOpen.begin(), theOpen.end());
    theOpen.clear();
    X3DGeometry3D_VFMeshBoundaryChainer aChainer (theMesh, anOpen);
    aChainer.Chain (theLoops);
}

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
            aLoop.pop_back();
        } else {
            theOk = false;
        }
        theMesh.AddFace (-1, aLoop);
    }
    return true;
}

} // namespace internal
} // namespace velto
