#include <X3DGeometry3D_VFMesh.hxx>

#include <Standard_OutOfRange.hxx>

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <climits>
#include <deque>

#include <stdexcept>

namespace velto {
namespace internal {

namespace {

const size_t THE_VFMESH_BLOCK_SIZE = 32000;

} // namespace

X3DGeometry3D_VFMesh::X3DGeometry3D_VFMesh (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theFaceSet,
                                            bool theReorder, bool theSplit)
: Allocator (new NCollection_IncAllocator (THE_VFMESH_BLOCK_SIZE)),
  Vertices (X3DBase_ArenaAllocator<VertexType> (Allocator.get())),
  Faces (X3DBase_ArenaAllocator<FaceType> (Allocator.get())),
  Indices (X3DBase_ArenaAllocator<int32_t> (Allocator.get()))
{
    Owners.max_load_factor (1.0f);
    const X3DGeometry3D_IndexedFaceSet& aFaceSet = *theFaceSet;
    const int aNbVertices = aFaceSet.NumberOfVertices();
    const int aNbFaces    = aFaceSet.NumberOfFaces();

    // Every corner indexes the vertex records directly: a face set read from
    // a file must not make the mesh write outside them.
    if (aNbFaces > 0) {
        const int* anIndices = aFaceSet.CoordIndex()->data();
        for (size_t i = 0, n = 3 * static_cast<size_t> (aNbFaces); i < n; ++i) {
            if (static_cast<unsigned int> (anIndices[i]) >= static_cast<unsigned int> (aNbVertices)) {
                throw Standard_OutOfRange ("X3DGeometry3D_VFMesh: coordinate index out of range");
            }
        }
    }

    const X3DBase_ArenaAllocator<VF> aListAlloc (Allocator.get());
    for (int i = 0; i < aNbVertices; ++i) {
        Vertices.emplace_back (aListAlloc);
    }
    Faces.resize (static_cast<size_t> (aNbFaces));
    if (aNbFaces > 0) {
        const int* anIndices = aFaceSet.CoordIndex()->data();
        Indices.assign (anIndices, anIndices + 3 * static_cast<size_t> (aNbFaces));
    }

    // The winding (ccw) does not matter here: a consistently oriented
    // clockwise mesh has the same fans and boundaries as its mirror image, so
    // every face set is connected as its corners are stored.
    const opencascade::handle<X3DBase_MFInt32>& anAttributes = aFaceSet.Attributes();
    const bool hasAttributes = !anAttributes.IsNull() && !anAttributes->empty();
    const int* const aSource = aNbFaces > 0 ? aFaceSet.CoordIndex()->data() : nullptr;
    FaceSequence::iterator aFaceIt = Faces.begin();
    for (int f = 0; f < aNbFaces; ++f, ++aFaceIt) {
        FaceType& aFace = *aFaceIt;
        aFace.Count = 3;
        if (hasAttributes) {
            aFace.Attribute = anAttributes->Array().at (static_cast<size_t> (f));
        }
        aFace.First = 3 * f;
        // only a triangle that repeats a corner of the face set changes
        const int* const aTriangle = aSource + 3 * static_cast<size_t> (f);
        if (aTriangle[0] != aTriangle[1] && aTriangle[0] != aTriangle[2] && aTriangle[1] != aTriangle[2]) {
            continue;
        }
        static const int THE_PAIRS[3][2] = { { 0, 1 }, { 0, 2 }, { 1, 2 } };
        for (const auto& aPair : THE_PAIRS) {
            int32_t& aFirst  = Indices[aFace.First + aPair[0]];
            int32_t& aSecond = Indices[aFace.First + aPair[1]];
            if (aFirst == aSecond) {
                const int aNew = DuplicateVertex (aFirst);
                Vertices.emplace_back (aListAlloc);
                aSecond = aNew;
            }
        }
    }

    myNbTriangles = aNbFaces;

    // ConnectToFace of every triangle, walking the corners in order
    IndexSequence::const_iterator aCorner = Indices.begin();
    for (int32_t f = 0; f < aNbFaces; ++f) {
        static const int32_t THE_SLOTS[3][2] = { { 1, 2 }, { 2, 0 }, { 0, 1 } };
        for (const auto& aSlots : THE_SLOTS) {
            const VF anEntry = { f, aSlots[0], aSlots[1] };
            Vertices[*aCorner++].Faces.push_back (anEntry);
        }
    }

    if (theReorder) {
        const int aCount = static_cast<int> (Vertices.size());
        for (int v = 0; v < aCount; ++v) {
            ReorderFaces (v, theSplit);
        }
    }
}

X3DGeometry3D_VFMesh::~X3DGeometry3D_VFMesh()
{
    // Containers release into the arena (a no-op); the arena goes last.
    Owners.clear();
    Vertices.clear();
    Faces.clear();
    Indices.clear();
}

void X3DGeometry3D_VFMesh::ConnectToFace (int theFace)
{
    const FaceType& aFace = Faces[theFace];
    const int32_t aCount = static_cast<int32_t> (aFace.Count);
    for (int32_t s = 0; s < aCount; ++s) {
        const VF anEntry = { theFace, (s + 1) % aCount, (s + aCount - 1) % aCount };
        Vertices[Indices[aFace.First + s]].Faces.push_back (anEntry);
    }
}

int X3DGeometry3D_VFMesh::DuplicateVertex (int theVertex)
{
    const int aNew = static_cast<int> (Vertices.size());
    Owners[aNew] = OwnerVertexIndex (theVertex);
    return aNew;
}

int X3DGeometry3D_VFMesh::OwnerVertexIndex (int theVertex) const
{
    if (Owners.empty()) {
        return theVertex;
    }
    const auto anIt = Owners.find (theVertex);
    return anIt == Owners.end() ? theVertex : anIt->second;
}

int X3DGeometry3D_VFMesh::FindVertexSlot (int theFace, int theVertex) const
{
    const FaceType& aFace = Faces[theFace];
    for (uint32_t s = 0; s < aFace.Count; ++s) {
        if (Indices[aFace.First + s] == theVertex) {
            return static_cast<int> (s);
        }
    }
    return -1;
}

bool X3DGeometry3D_VFMesh::SplitFacesAtVertex (int theVertex, FanStarts& theFanStarts)
{
    if (theFanStarts.empty()) {
        return false;
    }
    VFList& aList = Vertices[theVertex].Faces;
    theFanStarts.push_back (aList.end());
    const X3DBase_ArenaAllocator<VF> aListAlloc (Allocator.get());
    for (size_t i = 0; i + 2 < theFanStarts.size(); ++i) {
        const VFList::iterator aBegin = theFanStarts[i];
        const VFList::iterator anEnd  = theFanStarts[i + 1];
        const int aNew = DuplicateVertex (theVertex);
        for (VFList::iterator anIt = aBegin; anIt != anEnd; ++anIt) {
            const FaceType& aFace = Faces[anIt->Face];
            for (uint32_t s = 0; s < aFace.Count; ++s) {
                int32_t& aCorner = Indices[aFace.First + s];
                if (aCorner == theVertex) {
                    aCorner = aNew;
                }
            }
        }
        Vertices.emplace_back (aListAlloc);
        VFList& aNewList = Vertices.back().Faces;
        aNewList.splice (aNewList.end(), aList, aBegin, anEnd);
    }
    return true;
}

namespace {

typedef boost::container::small_vector<X3DGeometry3D_VFMesh::VFList::iterator, 4> X3DGeometry3D_VFMeshStarts;

//! Orders the entries into fans of edge-connected faces by scanning the
//! list; records the start of every fan and the end of the list.
void X3DGeometry3D_VFMeshOrderFansSmall (const X3DGeometry3D_VFMesh& theMesh,
                                    X3DGeometry3D_VFMesh::VFList& theList,
                                    X3DGeometry3D_VFMeshStarts& theStarts)
{
    typedef X3DGeometry3D_VFMesh::VFList VFList;
    const X3DGeometry3D_VFMesh& aMesh = theMesh;
    VFList::iterator aFirst = theList.begin();
    for (;;) {
        VFList::iterator aLast = aFirst;
        VFList::iterator aCand = std::next (aLast);
        while (aCand != theList.end()) {
            if (aMesh.PrevVertex (*aLast) == aMesh.NextVertex (*aCand)) {
                // append: the candidate continues the fan after its last entry
                const VFList::iterator anAfter = std::next (aLast);
                if (aCand != anAfter) {
                    std::swap (*aCand, *anAfter);
                }
                aLast = anAfter;
                aCand = std::next (aLast);
            } else if (aMesh.NextVertex (*aFirst) == aMesh.PrevVertex (*aCand)) {
                // prepend: the candidate precedes the fan's first entry
                theList.splice (aFirst, theList, aCand);
                aFirst = aCand;
                aCand  = std::next (aLast);
            } else {
                ++aCand;
            }
        }
        theStarts.push_back (aFirst);
        aFirst = std::next (aLast);
        if (aFirst == theList.end()) {
            theStarts.push_back (theList.end());
            return;
        }
    }
}

//! Vertex -> ids, looked up by binary search: the index of the large-vertex
//! paths below, built once per use in O(n log n).
class X3DGeometry3D_VFMeshGroups
{
public:
    void Clear() { myPairs.clear(); }
    void Add (int theVertex, int theId) { myPairs.emplace_back (theVertex, theId); }
    void Sort() { std::sort (myPairs.begin(), myPairs.end()); }

    //! Ids stored for the vertex, ascending.
    std::pair<const std::pair<int, int>*, const std::pair<int, int>*> Find (int theVertex) const
    {
        const auto aLow = std::lower_bound (myPairs.begin(), myPairs.end(), std::make_pair (theVertex, INT_MIN));
        auto aHigh = aLow;
        while (aHigh != myPairs.end() && aHigh->first == theVertex) {
            ++aHigh;
        }
        return std::make_pair (myPairs.data() + (aLow - myPairs.begin()), myPairs.data() + (aHigh - myPairs.begin()));
    }

private:
    std::vector<std::pair<int, int>> myPairs;
};

//! The same ordering for vertices with many entries (the centre of a disc
//! meshed as one fan), in near-linear time. Nodes that are still to be
//! ordered never change their relative order: an append exchanges the
//! contents of the candidate and of the first such node, a prepend takes the
//! candidate's node away. So the first candidate of a scan is the one whose
//! node comes first, and the nodes' initial positions serve as its key.
void X3DGeometry3D_VFMeshOrderFansLarge (const X3DGeometry3D_VFMesh& theMesh,
                                         X3DGeometry3D_VFMesh::VFList& theList,
                                         X3DGeometry3D_VFMeshStarts& theStarts)
{
    typedef X3DGeometry3D_VFMesh::VFList VFList;
    typedef X3DGeometry3D_VFMesh::VF VF;
    const std::vector<VF> aContents (theList.begin(), theList.end());
    const int aNb = static_cast<int> (aContents.size());
    std::vector<int>  aNodeContent (aNb), aPos (aNb);
    std::vector<char> isNodeDone (aNb, 0), isContentDone (aNb, 0);
    X3DGeometry3D_VFMeshGroups aByNext, aByPrev;
    for (int i = 0; i < aNb; ++i) {
        aNodeContent[i] = aPos[i] = i;
        aByNext.Add (theMesh.NextVertex (aContents[i]), i);
        aByPrev.Add (theMesh.PrevVertex (aContents[i]), i);
    }
    aByNext.Sort();
    aByPrev.Sort();
    const auto aFirstCandidate = [&] (const X3DGeometry3D_VFMeshGroups& theGroups, int theVertex) {
        int aBest = -1;
        const auto aRange = theGroups.Find (theVertex);
        for (auto anIt = aRange.first; anIt != aRange.second; ++anIt) {
            const int anId = anIt->second;
            if (!isContentDone[anId] && (aBest < 0 || aPos[anId] < aPos[aBest])) {
                aBest = anId;
            }
        }
        return aBest;
    };

    std::vector<int> anOrder;
    anOrder.reserve (static_cast<size_t> (aNb));
    std::vector<int> aFanStarts;
    std::deque<int> aFan;
    int aHead = 0;
    for (;;) {
        while (aHead < aNb && isNodeDone[aHead]) {
            ++aHead;
        }
        if (aHead == aNb) {
            break;
        }
        int aFirst = aNodeContent[aHead];
        int aLast  = aFirst;
        isNodeDone[aHead] = 1;
        isContentDone[aFirst] = 1;
        aFan.assign (1, aFirst);
        for (;;) {
            const int anAppend  = aFirstCandidate (aByNext, theMesh.PrevVertex (aContents[aLast]));
            const int aPrepend = aFirstCandidate (aByPrev, theMesh.NextVertex (aContents[aFirst]));
            if (anAppend < 0 && aPrepend < 0) {
                break;
            }
            if (anAppend >= 0 && (aPrepend < 0 || aPos[anAppend] <= aPos[aPrepend])) {
                while (isNodeDone[aHead]) {
                    ++aHead;
                }
                const int aNode = aPos[anAppend];
                if (aNode != aHead) {
                    const int aMoved = aNodeContent[aHead];
                    aNodeContent[aNode] = aMoved;
                    aPos[aMoved] = aNode;
                }
                aNodeContent[aHead] = anAppend;
                aPos[anAppend] = aHead;
                isNodeDone[aHead] = 1;
                isContentDone[anAppend] = 1;
                aFan.push_back (anAppend);
                aLast = anAppend;
            } else {
                isNodeDone[aPos[aPrepend]] = 1;
                isContentDone[aPrepend] = 1;
                aFan.push_front (aPrepend);
                aFirst = aPrepend;
            }
        }
        aFanStarts.push_back (static_cast<int> (anOrder.size()));
        anOrder.insert (anOrder.end(), aFan.begin(), aFan.end());
    }

    // Lay the contents out in the final order; the nodes stay where they are.
    VFList::iterator anIt = theList.begin();
    size_t aNextStart = 0;
    for (int i = 0; i < aNb; ++i, ++anIt) {
        *anIt = aContents[anOrder[i]];
        if (aNextStart < aFanStarts.size() && aFanStarts[aNextStart] == i) {
            theStarts.push_back (anIt);
            ++aNextStart;
        }
    }
    theStarts.push_back (theList.end());
}

//! Above this many entries a vertex is ordered through an index rather than
//! by rescanning its list.
const size_t THE_VFMESH_LARGE_VERTEX = 24;

void X3DGeometry3D_VFMeshOrderFans (const X3DGeometry3D_VFMesh& theMesh,
                                    X3DGeometry3D_VFMesh::VFList& theList,
                                    X3DGeometry3D_VFMeshStarts& theStarts)
{
    if (theList.size() > THE_VFMESH_LARGE_VERTEX) {
        X3DGeometry3D_VFMeshOrderFansLarge (theMesh, theList, theStarts);
    } else {
        X3DGeometry3D_VFMeshOrderFansSmall (theMesh, theList, theStarts);
    }
}

//! The entries of one fan with their prev vertices indexed, so that the
//! cycle search of a large fan is a lookup instead of a rescan.
class X3DGeometry3D_VFMeshFanIndex
{
public:
    void Build (const X3DGeometry3D_VFMesh& theMesh, X3DGeometry3D_VFMesh::VFList::iterator theBegin,
                X3DGeometry3D_VFMesh::VFList::iterator theEnd)
    {
        myEntries.clear();
        myByPrev.Clear();
        for (auto anIt = theBegin; anIt != theEnd; ++anIt) {
            myByPrev.Add (theMesh.PrevVertex (*anIt), static_cast<int> (myEntries.size()));
            myEntries.push_back (anIt);
        }
        myByPrev.Sort();
    }

    int Size() const { return static_cast<int> (myEntries.size()); }
    X3DGeometry3D_VFMesh::VFList::iterator Entry (int theIndex) const { return myEntries[theIndex]; }

    //! First index in [theFrom, theTo] whose entry's prev vertex is theVertex, or -1.
    int Find (int theVertex, int theFrom, int theTo) const
    {
        const auto aRange = myByPrev.Find (theVertex);
        const auto anIt = std::lower_bound (aRange.first, aRange.second, std::make_pair (theVertex, theFrom));
        return (anIt != aRange.second && anIt->second <= theTo) ? anIt->second : -1;
    }

private:
    std::vector<X3DGeometry3D_VFMesh::VFList::iterator> myEntries;
    X3DGeometry3D_VFMeshGroups                          myByPrev;
};

//! Gives the closed cycles inside a fan fans of their own; records the
//! start of every resulting fan.
void X3DGeometry3D_VFMeshSeparateCycles (const X3DGeometry3D_VFMesh& theMesh,
                                         X3DGeometry3D_VFMesh::VFList& theList,
                                         X3DGeometry3D_VFMeshStarts& theFans,
                                         X3DGeometry3D_VFMeshStarts& theResult)
{
    typedef X3DGeometry3D_VFMesh::VFList VFList;
    const X3DGeometry3D_VFMesh& aMesh = theMesh;
    for (size_t k = 0; k + 1 < theFans.size(); ++k) {
        const VFList::iterator aNextOriginal = theFans[k + 1];
        VFList::iterator aStart  = theFans[k];
        VFList::iterator aCurEnd = aNextOriginal;
        size_t aRecorded = 0;
        if (static_cast<size_t> (std::distance (aStart, aCurEnd)) > THE_VFMESH_LARGE_VERTEX) {
            // Same steps over an index of the fan; a cycle moved out leaves
            // the entries before it in place, so the position goes on as is.
            X3DGeometry3D_VFMeshFanIndex anIndex;
            anIndex.Build (aMesh, aStart, aCurEnd);
            int r = 0;
            while (r < anIndex.Size()) {
                const int aLastIdx = anIndex.Size() - 1;
                const int aX = anIndex.Find (aMesh.NextVertex (*anIndex.Entry (r)), r, aLastIdx);
                if (aX < 0 || (aX == aLastIdx && r == 0)) {
                    ++r;
                    continue;
                }
                const VFList::iterator aRef = anIndex.Entry (r);
                if (aX == aLastIdx) {
                    theFans.insert (theFans.begin() + static_cast<std::ptrdiff_t> (k + 1), aRef);
                    break;
                }
                const VFList::iterator anAfterX = anIndex.Entry (aX + 1);
                theList.splice (aNextOriginal, theList, aRef, anAfterX);
                theFans.insert (theFans.begin() + static_cast<std::ptrdiff_t> (k + 1 + aRecorded), aRef);
                if (aRecorded == 0) {
                    aCurEnd = aRef;
                }
                ++aRecorded;
                if (r == 0) {
                    aStart = anAfterX;
                    theFans[k] = anAfterX;
                }
                anIndex.Build (aMesh, aStart, aCurEnd);
            }
            theResult.push_back (theFans[k]);
            continue;
        }
        VFList::iterator aRef = aStart;
        while (aRef != aCurEnd) {
            const VFList::iterator aLastEntry = std::prev (aCurEnd);
            const int32_t aRefNext = aMesh.NextVertex (*aRef);
            VFList::iterator aX = aRef;
            bool isFound = false;
            for (;;) {
                if (aRefNext == aMesh.PrevVertex (*aX)) {
                    isFound = true;
                    break;
                }
                if (aX == aLastEntry) {
                    break;
                }
                ++aX;
            }
            if (!isFound) {
                ++aRef;
                continue;
            }
            if (aX == aLastEntry) {
                if (aRef == aStart) {
                    ++aRef; // the whole fan is one closed cycle
                    continue;
                }
                // a closed cycle at the tail becomes a fan of its own
                theFans.insert (theFans.begin() + static_cast<std::ptrdiff_t> (k + 1), aRef);
                break;
            }
            // a closed cycle inside the fan moves behind it as a fan of its own
            const VFList::iterator anAfterX = std::next (aX);
            const bool wasStart = (aRef == aStart);
            theList.splice (aNextOriginal, theList, aRef, anAfterX);
            theFans.insert (theFans.begin() + static_cast<std::ptrdiff_t> (k + 1 + aRecorded), aRef);
            if (aRecorded == 0) {
                aCurEnd = aRef;
            }
            ++aRecorded;
            if (wasStart) {
                aStart = anAfterX;
                theFans[k] = anAfterX;
            }
            aRef = anAfterX;
        }
        theResult.push_back (theFans[k]);
    }
}

} // namespace

void X3DGeometry3D_VFMesh::ReorderFaces (int theVertex, bool theSplit)
{
    VFList& aList = Vertices[theVertex].Faces;
    if (aList.size() < 2) {
        return;
    }
    X3DGeometry3D_VFMeshStarts aFans;
    X3DGeometry3D_VFMeshOrderFans (*this, aList, aFans);
    if (!theSplit) {
        return;
    }
    X3DGeometry3D_VFMeshStarts aStarts;
    X3DGeometry3D_VFMeshSeparateCycles (*this, aList, aFans, aStarts);
    // A single fan keeps its vertex: splitting would change nothing.
    if (aStarts.size() > 1) {
        FanStarts aSplit (aStarts.begin(), aStarts.end());
        SplitFacesAtVertex (theVertex, aSplit);
    }
}

template <typename List>
void X3DGeometry3D_VFMesh::AddFaceImpl (int theAttribute, const List& theVertices)
{
    const int aFaceIndex = static_cast<int> (Faces.size());
    FaceType aFace;
    aFace.First     = static_cast<int32_t> (Indices.size());
    aFace.Attribute = theAttribute;
    aFace.Count     = static_cast<uint32_t> (theVertices.size());
    Faces.push_back (aFace);
    for (int aVertex : theVertices) {
        Indices.push_back (aVertex);
    }
    ConnectToFace (aFaceIndex);
    for (int aVertex : theVertices) {
        ReorderFaces (aVertex, false);
    }
}

void X3DGeometry3D_VFMesh::AddFace (int theAttribute, const std::list<int>& theVertices)
{
    AddFaceImpl (theAttribute, theVertices);
}

void X3DGeometry3D_VFMesh::AddFace (int theAttribute, const std::list<int, NCollection_StdAllocator<int>>& theVertices)
{
    AddFaceImpl (theAttribute, theVertices);
}

} // namespace internal
} // namespace velto
