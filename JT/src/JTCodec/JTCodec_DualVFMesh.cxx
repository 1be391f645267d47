/*
 * Builds the records of a vertex-face mesh whose rings lie end to end in shared flat arrays, each
 * record keeping the start and length of its own ring. Creating a record reserves its slots as -1,
 * and the inline setters fill them later. Rings are only ever added at the end, so the start
 * positions already handed out stay valid until clear.
 */
#include <JTCodec_DualVFMesh.hxx>

namespace velto {
namespace internal {
namespace jtspec {

namespace {

//! Appends n unknown slots; rings are mostly three to six slots long, for
//! which single appends cost less than a counted fill.
void DualVFMesh_Append (std::vector<int32_t>& theSlots, int32_t theCount)
{
    for (int32_t i = 0; i < theCount; ++i) {
        theSlots.push_back (-1);
    }
}

} // namespace

bool DualVFMesh::newVtx (int32_t theVertex, int32_t theValence, uint16_t theFlags)
{
    // Appended before the checks, so that an index equal to the old vertex count becomes valid. A
    // refused call still leaves one more unused entry.
    myVertices.emplace_back();
    if (!isVtx (theVertex) || theValence < 0 || theValence > 0xFFFF) {
        return false;
    }
    VtxEnt& aVertex = myVertices[static_cast<size_t> (theVertex)];
    // A fresh entry has valence 0, so any other valence gives it a ring. An equal valence leaves
    // flags and ring as they were, and a different one on a used entry starts a new ring at the
    // end, with the old slots left behind.
    if (aVertex.Valence != theValence) {
        aVertex.Valence = static_cast<uint16_t> (theValence);
        aVertex.Flags   = theFlags;
        aVertex.First   = static_cast<int32_t> (myVtxFaces.size());
        DualVFMesh_Append (myVtxFaces, theValence);
    }
    return true;
}

bool DualVFMesh::newFaceRecord (int32_t theFace, int32_t theDegree, int32_t theAttrCount, uint64_t theMask, const BitVec* theWide, uint16_t theFlags)
{
    myFaces.emplace_back();
    if (!isFace (theFace) || theDegree < 0 || theDegree > 0xFFFF || theAttrCount < 0 || theAttrCount > 0xFFFF) {
        return false;
    }
    FaceEnt& aFace = myFaces[static_cast<size_t> (theFace)];
    // With an equal degree the whole setup is skipped, attributes and mask included.
    if (aFace.Degree != theDegree) {
        aFace.Degree      = static_cast<uint16_t> (theDegree);
        // Starts at the full degree; setFaceVtx counts it down as slots receive vertices.
        aFace.EmptyDegree = static_cast<uint16_t> (theDegree);
        aFace.Flags       = theFlags;
        aFace.First       = static_cast<int32_t> (myFaceVtxs.size());
        DualVFMesh_Append (myFaceVtxs, theDegree);
        return setAttrs (theFace, theAttrCount, theMask, theWide);
    }
    return true;
}

bool DualVFMesh::newFace (int32_t theFace, int32_t theDegree, int32_t theAttrCount, uint64_t theMask, uint16_t theFlags)
{
    return newFaceRecord (theFace, theDegree, theAttrCount, theMask, nullptr, theFlags);
}

bool DualVFMesh::newFace (int32_t theFace, int32_t theDegree, int32_t theAttrCount, const BitVec& theMask, uint16_t theFlags)
{
    return newFaceRecord (theFace, theDegree, theAttrCount, 0, &theMask, theFlags);
}

bool DualVFMesh::setAttrs (int32_t theFace, int32_t theAttrCount, uint64_t theMask, const BitVec* theWide)
{
    if (!isFace (theFace) || theAttrCount < 0 || theAttrCount > 0xFFFF) {
        return false;
    }
    FaceEnt& aFace  = myFaces[static_cast<size_t> (theFace)];
    aFace.AttrCount = static_cast<uint16_t> (theAttrCount);
    aFace.Mask      = theMask;
    // Dropped first, so that a face given a 64-bit mask does not keep an earlier wide one.
    aFace.WideMask.reset();
    if (theWide) {
        // A private copy, so the caller may change its mask afterwards. Replacing the pointer, not
        // the contents, also leaves copies of this mesh with the mask they share.
        aFace.WideMask = std::make_shared<BitVec> (*theWide);
    }
    // Attribute slots start at the current end, so calling this again for a face gives it fresh -1
    // slots and not its earlier attributes.
    aFace.FirstAttr = static_cast<int32_t> (myFaceAttrs.size());
    DualVFMesh_Append (myFaceAttrs, theAttrCount);
    return true;
}

bool DualVFMesh::setFaceAttrs (int32_t theFace, int32_t theAttrCount, uint64_t theMask)
{
    return setAttrs (theFace, theAttrCount, theMask, nullptr);
}

bool DualVFMesh::setFaceAttrs (int32_t theFace, int32_t theAttrCount, const BitVec& theMask)
{
    return setAttrs (theFace, theAttrCount, 0, &theMask);
}

void DualVFMesh::setVtxGrp (int32_t theVertex, int32_t theGroup)
{
    if (isVtx (theVertex)) {
        myVertices[static_cast<size_t> (theVertex)].Group = theGroup;
    }
}

void DualVFMesh::setVtxFlags (int32_t theVertex, uint16_t theFlags)
{
    if (isVtx (theVertex)) {
        myVertices[static_cast<size_t> (theVertex)].Flags = theFlags;
    }
}

void DualVFMesh::setFaceFlags (int32_t theFace, uint16_t theFlags)
{
    if (isFace (theFace)) {
        myFaces[static_cast<size_t> (theFace)].Flags = theFlags;
    }
}

void DualVFMesh::applySizeHints (size_t theVertices, size_t theFaces, size_t theAttrs)
{
    myVertices.reserve (theVertices);
    myFaces.reserve (theFaces);
    // An estimate of three slots per vertex, 3000 for 1000 vertices. Both sides get the same
    // figure because each corner takes one slot in a vertex ring and one in a face ring.
    myVtxFaces.reserve (3 * theVertices);
    myFaceVtxs.reserve (3 * theVertices);
    myFaceAttrs.reserve (theAttrs);
}

void DualVFMesh::applySizeHints (const DualVFMesh& theOther)
{
    // Capacities, not sizes, are copied, so a mesh already cleared still passes on the room it had
    // grown to.
    myVertices.reserve (theOther.myVertices.capacity());
    myFaces.reserve (theOther.myFaces.capacity());
    myVtxFaces.reserve (theOther.myVtxFaces.capacity());
    myFaceVtxs.reserve (theOther.myFaceVtxs.capacity());
    myFaceAttrs.reserve (theOther.myFaceAttrs.capacity());
}

void DualVFMesh::clear()
{
    // The vectors keep their capacity, so a mesh that is filled again can reuse the memory.
    myVertices.clear();
    myFaces.clear();
    myVtxFaces.clear();
    myFaceVtxs.clear();
    myFaceAttrs.clear();
}

} // namespace jtspec
} // namespace internal
} // namespace velto
