/*
 * Rebuilds a mesh as a graph in which vertices list their faces and faces list their vertices,
 * growing it outward from one start vertex per component. The virtual io methods supply what
 * cannot be deduced: valences, faces and split positions. run() repeats components until no start
 * vertex is left; within one, the active face with few empty slots is taken and filled vertex by
 * vertex. Each new vertex is linked to the faces already known around it before further faces are
 * asked for. The order of these steps decides which question comes next, so changing it breaks the
 * match between symbols and mesh.
 */
#include <JTCodec_MeshCodec.hxx>

#include <JTCodec_DualVFMesh.hxx>
#include <JTCodec_MeshCoderDriver.hxx>

#include <algorithm>

namespace velto {
namespace internal {
namespace jtspec {

// The index list grows on demand with -1 for faces that are not in the stack. A negative face is
// stacked without an index and is found by the scan in activeFaceOffset.
void MeshCodec::addActiveFace (int32_t theFace)
{
    if (theFace >= 0) {
        if (static_cast<size_t> (theFace) >= myActiveIndex.size()) {
            myActiveIndex.resize (static_cast<size_t> (theFace) + 1, -1);
        }
        myActiveIndex[static_cast<size_t> (theFace)] = static_cast<int32_t> (myActiveFaces.size());
    }
    myActiveFaces.push_back (theFace);
}

// Marks the face only. It stays in the stack until nextActiveFace drops it, so the offsets of the
// other faces hold until then.
void MeshCodec::removeActiveFace (int32_t theFace)
{
    myRemovedFaces.set (theFace);
}

// The source mesh takes precedence over the driver's hints. run() calls this only when it creates
// the destination, not when it reuses one.
void MeshCodec::reserve()
{
    if (mySrc) {
        myDst->applySizeHints (*mySrc);
    } else if (myDriver) {
        myDst->applySizeHints (myDriver->SizeHints[0], myDriver->SizeHints[1], myDriver->SizeHints[2]);
    }
}

void MeshCodec::fail (const std::string& theReason)
{
    if (myError.empty()) {
        myError = theReason;
    }
}

// A removed bit left from an earlier run would make nextActiveFace discard the face of the same
// number in the new mesh.
void MeshCodec::clear()
{
    myActiveFaces.clear();
    myActiveIndex.clear();
    myRemovedFaces = BitVec();
    myAttrCounter  = 0;
    myError.clear();
}

bool MeshCodec::run()
{
    if (!myDst) {
        myDst = std::make_shared<DualVFMesh>();
        reserve();
    }
    myDst->clear();
    clear();
    while (!failed() && runComponent()) {
    }
    return !failed();
}

// False means that there is no further component. A failure on the way still gives true, and run()
// ends its loop on failed() instead.
bool MeshCodec::runComponent()
{
    if (!initNewComponent()) {
        return false;
    }
    while (!failed()) {
        const int32_t aFace = nextActiveFace();
        if (aFace == -1) {
            break;
        }
        completeF (aFace);
        removeActiveFace (aFace);
    }
    return true;
}

bool MeshCodec::initNewComponent()
{
    const int32_t aVertex = ioVtxInit();
    if (aVertex == -1) {
        return false;
    }
    const int32_t aValence = myDst->valence (aVertex);
    for (int32_t s = 0; s < aValence && !failed(); ++s) {
        activateF (aVertex, s);
    }
    return true;
}

// Fills one slot of a vertex with a face. An answer of 0 or more is a new face, which takes this
// vertex as its slot 0 and joins the active faces. An answer of -1 is a split: the boundary meets
// a face that is already active, so the face and the position in it are asked for, and the vertex
// is linked there.
int32_t MeshCodec::activateF (int32_t theVertex, int32_t theSlot)
{
    int32_t aFace = ioFace (theVertex, theSlot);
    if (aFace >= 0) {
        if (!myDst->setVtxFace (theVertex, theSlot, aFace) || !myDst->setFaceVtx (aFace, 0, theVertex)) {
            return -2;
        }
        addActiveFace (aFace);
        return aFace;
    }
    if (aFace == -1) {
        aFace                = ioSplitFace (theVertex, theSlot);
        const int32_t aSlot  = ioSplitPos (theVertex, theSlot);
        if (aFace < 0 || aSlot < 0 || aSlot >= myDst->degree (aFace)) {
            fail ("a split symbol names no active face or no slot of it");
            return -2;
        }
        myDst->setVtxFace (theVertex, theSlot, aFace);
        addVtxToFace (theVertex, theSlot, aFace, aSlot);
    }
    return aFace;
}

int32_t MeshCodec::activateV (int32_t theFace, int32_t theSlot)
{
    const int32_t aVertex = ioVtx (theFace, theSlot);
    if (aVertex < 0) {
        fail ("the valences end inside a face");
        return -1;
    }
    // The face through which a vertex is reached becomes its slot 0; completeV counts the other
    // faces from there.
    myDst->setVtxFace (aVertex, 0, theFace);
    addVtxToFace (aVertex, 0, theFace, theSlot);
    return aVertex;
}

void MeshCodec::completeF (int32_t theFace)
{
    // The empty slots are looked up afresh each time, as completing a vertex can change other
    // parts of the mesh, this face included.
    while (!failed() && myDst->emptyFaceDegree (theFace) > 0) {
        const int32_t aSlot = myDst->findVtxSlot (theFace, -1);
        if (aSlot < 0) {
            break;
        }
        const int32_t aVertex = activateV (theFace, aSlot);
        if (aVertex < 0) {
            return;
        }
        completeV (aVertex, aSlot);
    }
}

// Links a new vertex to the faces already known around it, walking both ways from slot 0, and
// activates the rest. With valence 5, if the forward walk settles slots 1 and 2 and the backward
// walk slot 4, only slot 3 is left for activateF.
void MeshCodec::completeV (int32_t theVertex, int32_t theSlot)
{
    DualVFMesh&   aMesh    = *myDst;
    const int32_t aValence = aMesh.valence (theVertex);
    // forward around the vertex from the face it was reached through
    int32_t i      = 1;
    int32_t aPrev  = aMesh.vtxFace (theVertex, 0);
    int32_t aSlot  = theSlot;
    while (i < aValence) {
        const int32_t aFace = aMesh.vtxFace (theVertex, i);
        if (aFace == -1) {
            break;
        }
        // The edge to the vertex one slot earlier is shared with the next face around this vertex.
        // That face runs through the edge the other way, so the vertex belongs just before the
        // neighbour there.
        const int32_t aNeighbour = aMesh.faceVtx (aPrev, aSlot - 1);
        if (aNeighbour == -1) {
            break;
        }
        const int32_t k = aMesh.findVtxSlot (aFace, aNeighbour);
        if (k < 0) {
            break;
        }
        // Adding the degree keeps the operand from going negative: with degree 4 and k = 0 the
        // slot is 3.
        const int32_t aNext = (k - 1 + aMesh.degree (aFace)) % aMesh.degree (aFace);
        addVtxToFace (theVertex, i, aFace, aNext);
        ++i;
        aPrev = aFace;
        aSlot = aNext;
    }
    if (i >= aValence) {
        return;
    }
    // then backward
    int32_t j = aValence - 1;
    aPrev     = aMesh.vtxFace (theVertex, 0);
    aSlot     = theSlot;
    while (j >= i) {
        const int32_t aFace = aMesh.vtxFace (theVertex, j);
        if (aFace == -1) {
            break;
        }
        // Mirror image of the forward walk: the shared edge leads to the vertex one slot later,
        // and the vertex goes just after it. With degree 4 and k = 3 the slot wraps to 0.
        const int32_t aNeighbour = aMesh.faceVtx (aPrev, aSlot + 1);
        if (aNeighbour == -1) {
            break;
        }
        const int32_t k = aMesh.findVtxSlot (aFace, aNeighbour);
        if (k < 0) {
            break;
        }
        const int32_t aNext = (k + 1) % aMesh.degree (aFace);
        addVtxToFace (theVertex, j, aFace, aNext);
        --j;
        aPrev = aFace;
        aSlot = aNext;
    }
    if (j < i) {
        return;
    }
    for (int32_t t = i; t <= j && !failed(); ++t) {
        activateF (theVertex, t);
    }
}

// Stores the vertex in the face, then passes on what the two neighbours in that face know. The
// face beyond a shared edge also touches this vertex, so it is entered in the adjoining slot if
// that is still -1. The walks in completeV depend on these entries to find their next face.
void MeshCodec::addVtxToFace (int32_t theVertex, int32_t theVertexSlot, int32_t theFace, int32_t theFaceSlot)
{
    DualVFMesh& aMesh = *myDst;
    aMesh.setFaceVtx (theFace, theFaceSlot, theVertex);
    const int32_t aBefore = aMesh.faceVtx (theFace, theFaceSlot - 1);
    if (aBefore != -1) {
        const int32_t t = aMesh.findFaceSlot (aBefore, theFace);
        if (t >= 0 && aMesh.vtxFace (theVertex, theVertexSlot + 1) == -1) {
            aMesh.setVtxFace (theVertex, theVertexSlot + 1, aMesh.vtxFace (aBefore, t - 1));
        }
    }
    const int32_t anAfter = aMesh.faceVtx (theFace, theFaceSlot + 1);
    if (anAfter != -1) {
        const int32_t t = aMesh.findFaceSlot (anAfter, theFace);
        if (t >= 0 && aMesh.vtxFace (theVertex, theVertexSlot - 1) == -1) {
            aMesh.setVtxFace (theVertex, theVertexSlot - 1, aMesh.vtxFace (anAfter, t + 1));
        }
    }
}

int32_t MeshCodec::nextActiveFace()
{
    if (myActiveFaces.empty()) {
        return -1;
    }
    while (!myActiveFaces.empty() && myRemovedFaces.test (myActiveFaces.back())) {
        myActiveFaces.pop_back();
    }
    // only the 16 topmost entries are looked at: the fewest empty slots
    // wins, the one nearer the top on a tie
    int32_t aBest       = -1;
    int32_t aBestDegree = 9999999;
    // The bound is worked out again after each erase, so a dropped face does not use up one of the
    // 16 places: 40 entries give indices 39 to 24, and after one erase the scan goes down to 23.
    for (int32_t i = static_cast<int32_t> (myActiveFaces.size()) - 1; i >= std::max<int32_t> (static_cast<int32_t> (myActiveFaces.size()) - 16, 0);
         --i) {
        const int32_t aFace = myActiveFaces[static_cast<size_t> (i)];
        if (myRemovedFaces.test (aFace)) {
            myActiveFaces.erase (myActiveFaces.begin() + i);
            // The entries above the erased one have moved down by one, so their stored indices
            // must follow.
            for (size_t k = static_cast<size_t> (i); k < myActiveFaces.size(); ++k) {
                const int32_t aMoved = myActiveFaces[k];
                if (aMoved >= 0 && static_cast<size_t> (aMoved) < myActiveIndex.size()) {
                    myActiveIndex[static_cast<size_t> (aMoved)] = static_cast<int32_t> (k);
                }
            }
            continue;
        }
        const int32_t anEmpty = myDst->emptyFaceDegree (aFace);
        if (anEmpty < aBestDegree) {
            aBest       = aFace;
            aBestDegree = anEmpty;
        }
    }
    return aBest;
}

// Counts from the top of the stack, which is 1: with 10 entries, the face at index 7 gives 3. A
// face that is not in the stack gives -1.
int32_t MeshCodec::activeFaceOffset (int32_t theFace) const
{
    const int32_t aSize = static_cast<int32_t> (myActiveFaces.size());
    // a face enters the stack once, so where it was put is where it is
    if (theFace >= 0 && static_cast<size_t> (theFace) < myActiveIndex.size()) {
        const int32_t anIndex = myActiveIndex[static_cast<size_t> (theFace)];
        // Faces popped from the top keep their old index, so it counts only if it is within the
        // stack and the entry there is still this face.
        if (anIndex >= 0 && anIndex < aSize && myActiveFaces[static_cast<size_t> (anIndex)] == theFace) {
            return aSize - anIndex;
        }
    }
    for (int32_t i = aSize - 1; i >= 0; --i) {
        if (myActiveFaces[static_cast<size_t> (i)] == theFace) {
            return aSize - i;
        }
    }
    return -1;
}

} // namespace jtspec
} // namespace internal
} // namespace velto
