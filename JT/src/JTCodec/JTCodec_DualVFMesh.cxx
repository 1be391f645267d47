#include <JTCodec_DualVFMesh.hxx>

namespace velto {
namespace internal {
namespace jtspec {

bool DualVFMesh::newVtx (int32_t theVertex, int32_t theValence, uint16_t theFlags)
{
    myVertices.emplace_back();
    if (!isVtx (theVertex) || theValence < 0 || theValence > 0xFFFF) {
        return false;
    }
    VtxEnt& aVertex = myVertices[static_cast<size_t> (theVertex)];
    if (aVertex.Valence != theValence) {
        aVertex.Valence = static_cast<uint16_t> (theValence);
        aVertex.Flags   = theFlags;
        aVertex.First   = static_cast<int32_t> (myVtxFaces.size());
        myVtxFaces.insert (myVtxFaces.end(), static_cast<size_t> (theValence), -1);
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
    if (aFace.Degree != theDegree) {
        aFace.Degree      = static_cast<uint16_t> (theDegree);
        aFace.EmptyDegree = static_cast<uint16_t> (theDegree);
        aFace.Flags       = theFlags;
        aFace.First       = static_cast<int32_t> (myFaceVtxs.size());
        myFaceVtxs.insert (myFaceVtxs.end(), static_cast<size_t> (theDegree), -1);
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
    aFace.WideMask.reset();
    if (theWide) {
        aFace.WideMask = std::make_shared<BitVec> (*theWide);
    }
    aFace.FirstAttr = static_cast<int32_t> (myFaceAttrs.size());
    myFaceAttrs.insert (myFaceAttrs.end(), static_cast<size_t> (theAttrCount), -1);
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

static int32_t DualVFMesh_Cyclic (int32_t theSlot, int32_t theCount)
{
    const int32_t aSlot = theSlot % theCount;
    return aSlot < 0 ? aSlot + theCount : aSlot;
}

int32_t DualVFMesh::vtxFace (int32_t theVertex, int32_t theSlot) const
{
    if (!isValidVtx (theVertex)) {
        return -1;
    }
    const VtxEnt& aVertex = myVertices[static_cast<size_t> (theVertex)];
    return myVtxFaces[static_cast<size_t> (aVertex.First + DualVFMesh_Cyclic (theSlot, aVertex.Valence))];
}

int32_t DualVFMesh::faceVtx (int32_t theFace, int32_t theSlot) const
{
    if (!isValidFace (theFace)) {
        return -1;
    }
    const FaceEnt& aFace = myFaces[static_cast<size_t> (theFace)];
    return myFaceVtxs[static_cast<size_t> (aFace.First + DualVFMesh_Cyclic (theSlot, aFace.Degree))];
}

bool DualVFMesh::setVtxFace (int32_t theVertex, int32_t theSlot, int32_t theFace)
{
    if (!isValidVtx (theVertex)) {
        return false;
    }
    const VtxEnt& aVertex = myVertices[static_cast<size_t> (theVertex)];
    myVtxFaces[static_cast<size_t> (aVertex.First + DualVFMesh_Cyclic (theSlot, aVertex.Valence))] = theFace;
    return true;
}

bool DualVFMesh::setFaceVtx (int32_t theFace, int32_t theSlot, int32_t theVertex)
{
    if (!isValidFace (theFace)) {
        return false;
    }
    FaceEnt& aFace = myFaces[static_cast<size_t> (theFace)];
    int32_t& aSlot = myFaceVtxs[static_cast<size_t> (aFace.First + DualVFMesh_Cyclic (theSlot, aFace.Degree))];
    if (aSlot != theVertex && aFace.EmptyDegree > 0) {
        --aFace.EmptyDegree;
    }
    aSlot = theVertex;
    return true;
}

int32_t DualVFMesh::faceAttr (int32_t theFace, int32_t theSlot) const
{
    if (!isFace (theFace) || theSlot < 0 || theSlot >= myFaces[static_cast<size_t> (theFace)].Degree
        || theSlot >= myFaces[static_cast<size_t> (theFace)].AttrCount) {
        return 0;
    }
    return myFaceAttrs[static_cast<size_t> (myFaces[static_cast<size_t> (theFace)].FirstAttr + theSlot)];
}

bool DualVFMesh::setFaceAttr (int32_t theFace, int32_t theSlot, int32_t theAttr)
{
    if (!isFace (theFace) || theSlot < 0 || theSlot >= myFaces[static_cast<size_t> (theFace)].AttrCount) {
        return false;
    }
    myFaceAttrs[static_cast<size_t> (myFaces[static_cast<size_t> (theFace)].FirstAttr + theSlot)] = theAttr;
    return true;
}

int32_t DualVFMesh::findVtxSlot (int32_t theFace, int32_t theVertex) const
{
    if (!isValidFace (theFace)) {
        return -1;
    }
    const FaceEnt& aFace = myFaces[static_cast<size_t> (theFace)];
    for (int32_t i = 0; i < aFace.Degree; ++i) {
        if (myFaceVtxs[static_cast<size_t> (aFace.First + i)] == theVertex) {
            return i;
        }
    }
    return -1;
}

int32_t DualVFMesh::findFaceSlot (int32_t theVertex, int32_t theFace) const
{
    if (!isValidVtx (theVertex)) {
        return -1;
    }
    const VtxEnt& aVertex = myVertices[static_cast<size_t> (theVertex)];
    for (int32_t i = 0; i < aVertex.Valence; ++i) {
        if (myVtxFaces[static_cast<size_t> (aVertex.First + i)] == theFace) {
            return i;
        }
    }
    return -1;
}

void DualVFMesh::applySizeHints (size_t theVertices, size_t theFaces, size_t theAttrs)
{
    myVertices.reserve (theVertices);
    myFaces.reserve (theFaces);
    myVtxFaces.reserve (3 * theVertices);
    myFaceVtxs.reserve (3 * theVertices);
    myFaceAttrs.reserve (theAttrs);
}

void DualVFMesh::applySizeHints (const DualVFMesh& theOther)
{
    myVertices.reserve (theOther.myVertices.capacity());
    myFaces.reserve (theOther.myFaces.capacity());
    myVtxFaces.reserve (theOther.myVtxFaces.capacity());
    myFaceVtxs.reserve (theOther.myFaceVtxs.capacity());
    myFaceAttrs.reserve (theOther.myFaceAttrs.capacity());
}

void DualVFMesh::clear()
{
    myVertices.clear();
    myFaces.clear();
    myVtxFaces.clear();
    myFaceVtxs.clear();
    myFaceAttrs.clear();
}

} // namespace jtspec
} // namespace internal
} // namespace velto
