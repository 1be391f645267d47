#ifndef _JTCodec_DualVFMesh_HeaderFile
#define _JTCodec_DualVFMesh_HeaderFile

#include <JTCodec_BitVec.hxx>

#include <Base_Macro.hxx>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace velto {
namespace internal {
namespace jtspec {

//! A vertex-face incidence mesh: per vertex a ring of incident faces, per
//! face a ring of vertices and of attribute indices. Rings are cyclic, and
//! -1 marks a slot not yet known. Accessors are bounded: an index out of
//! range reads as -1 (or 0) and is never written.
class VELTO_EXPORT DualVFMesh
{
public:
    struct VtxEnt
    {
        uint16_t Valence = 0; //!< 0: unused entry
        uint16_t Flags   = 0;
        int32_t  Group   = -1;
        int32_t  First   = -1; //!< first vertex-face slot
    };

    struct FaceEnt
    {
        uint16_t Degree      = 0; //!< 0: unused entry
        uint16_t EmptyDegree = 0; //!< vertex slots not yet filled
        uint16_t AttrCount   = 0;
        uint16_t Flags       = 0;
        //! Bit k: vertex slot k starts a new attribute (degree up to 64).
        uint64_t Mask      = 0;
        int32_t  First     = -1; //!< first face-vertex slot
        int32_t  FirstAttr = -1; //!< first face attribute slot
        //! The mask of a face of degree above 64.
        std::shared_ptr<BitVec> WideMask;
    };

public:
    int32_t numVts() const { return static_cast<int32_t> (myVertices.size()); }
    int32_t numFaces() const { return static_cast<int32_t> (myFaces.size()); }
    int32_t numAttrs() const { return static_cast<int32_t> (myFaceAttrs.size()); }

    //! Appends a record; gives it the valence and flags when they differ.
    bool newVtx (int32_t theVertex, int32_t theValence, uint16_t theFlags);
    bool newFace (int32_t theFace, int32_t theDegree, int32_t theAttrCount, uint64_t theMask, uint16_t theFlags);
    bool newFace (int32_t theFace, int32_t theDegree, int32_t theAttrCount, const BitVec& theMask, uint16_t theFlags);
    bool setFaceAttrs (int32_t theFace, int32_t theAttrCount, uint64_t theMask);
    bool setFaceAttrs (int32_t theFace, int32_t theAttrCount, const BitVec& theMask);

    int32_t valence (int32_t theVertex) const { return isVtx (theVertex) ? myVertices[theVertex].Valence : 0; }
    int32_t degree (int32_t theFace) const { return isFace (theFace) ? myFaces[theFace].Degree : 0; }
    int32_t emptyFaceDegree (int32_t theFace) const { return isFace (theFace) ? myFaces[theFace].EmptyDegree : 0; }
    int32_t numAttrs (int32_t theFace) const { return isFace (theFace) ? myFaces[theFace].AttrCount : 0; }
    uint64_t attrMask (int32_t theFace) const { return isFace (theFace) ? myFaces[theFace].Mask : 0; }
    //! The wide mask of a face of degree above 64, or null.
    const BitVec* attrMaskWide (int32_t theFace) const { return isFace (theFace) ? myFaces[theFace].WideMask.get() : nullptr; }

    int32_t  vtxGrp (int32_t theVertex) const { return isVtx (theVertex) ? myVertices[theVertex].Group : -1; }
    uint16_t vtxFlags (int32_t theVertex) const { return isVtx (theVertex) ? myVertices[theVertex].Flags : 0; }
    uint16_t faceFlags (int32_t theFace) const { return isFace (theFace) ? myFaces[theFace].Flags : 0; }
    void     setVtxGrp (int32_t theVertex, int32_t theGroup);
    void     setVtxFlags (int32_t theVertex, uint16_t theFlags);
    void     setFaceFlags (int32_t theFace, uint16_t theFlags);

    // The slot accessors are inline: the mesh coder's traversal calls them
    // several times per corner.

    //! The face at a vertex slot (taken cyclically), -1 when unknown.
    int32_t vtxFace (int32_t theVertex, int32_t theSlot) const
    {
        if (!isValidVtx (theVertex)) {
            return -1;
        }
        const VtxEnt& aVertex = myVertices[static_cast<size_t> (theVertex)];
        return myVtxFaces[static_cast<size_t> (aVertex.First + cyclic (theSlot, aVertex.Valence))];
    }

    //! The vertex at a face slot (taken cyclically), -1 when unknown.
    int32_t faceVtx (int32_t theFace, int32_t theSlot) const
    {
        if (!isValidFace (theFace)) {
            return -1;
        }
        const FaceEnt& aFace = myFaces[static_cast<size_t> (theFace)];
        return myFaceVtxs[static_cast<size_t> (aFace.First + cyclic (theSlot, aFace.Degree))];
    }

    bool setVtxFace (int32_t theVertex, int32_t theSlot, int32_t theFace)
    {
        if (!isValidVtx (theVertex)) {
            return false;
        }
        const VtxEnt& aVertex = myVertices[static_cast<size_t> (theVertex)];
        myVtxFaces[static_cast<size_t> (aVertex.First + cyclic (theSlot, aVertex.Valence))] = theFace;
        return true;
    }

    bool setFaceVtx (int32_t theFace, int32_t theSlot, int32_t theVertex)
    {
        if (!isValidFace (theFace)) {
            return false;
        }
        FaceEnt& aFace = myFaces[static_cast<size_t> (theFace)];
        int32_t& aSlot = myFaceVtxs[static_cast<size_t> (aFace.First + cyclic (theSlot, aFace.Degree))];
        if (aSlot != theVertex && aFace.EmptyDegree > 0) {
            --aFace.EmptyDegree;
        }
        aSlot = theVertex;
        return true;
    }

    int32_t faceAttr (int32_t theFace, int32_t theSlot) const
    {
        if (!isFace (theFace)) {
            return 0;
        }
        const FaceEnt& aFace = myFaces[static_cast<size_t> (theFace)];
        if (theSlot < 0 || theSlot >= aFace.Degree || theSlot >= aFace.AttrCount) {
            return 0;
        }
        return myFaceAttrs[static_cast<size_t> (aFace.FirstAttr + theSlot)];
    }

    bool setFaceAttr (int32_t theFace, int32_t theSlot, int32_t theAttr)
    {
        if (!isFace (theFace)) {
            return false;
        }
        const FaceEnt& aFace = myFaces[static_cast<size_t> (theFace)];
        if (theSlot < 0 || theSlot >= aFace.AttrCount) {
            return false;
        }
        myFaceAttrs[static_cast<size_t> (aFace.FirstAttr + theSlot)] = theAttr;
        return true;
    }

    int32_t findVtxSlot (int32_t theFace, int32_t theVertex) const
    {
        if (!isValidFace (theFace)) {
            return -1;
        }
        const FaceEnt& aFace = myFaces[static_cast<size_t> (theFace)];
        return slotOf (myFaceVtxs.data() + aFace.First, aFace.Degree, theVertex);
    }

    int32_t findFaceSlot (int32_t theVertex, int32_t theFace) const
    {
        if (!isValidVtx (theVertex)) {
            return -1;
        }
        const VtxEnt& aVertex = myVertices[static_cast<size_t> (theVertex)];
        return slotOf (myVtxFaces.data() + aVertex.First, aVertex.Valence, theFace);
    }

    bool isValidVtx (int32_t theVertex) const { return isVtx (theVertex) && myVertices[theVertex].Valence != 0; }
    bool isValidFace (int32_t theFace) const { return isFace (theFace) && myFaces[theFace].Degree != 0; }

    //! Incidence slots held on either side (for bounding a decode).
    size_t numVtxFaceSlots() const { return myVtxFaces.size(); }
    size_t numFaceVtxSlots() const { return myFaceVtxs.size(); }

    void applySizeHints (size_t theVertices, size_t theFaces, size_t theAttrs);
    //! Reserves the incidence slots of either side, when they are known
    //! better than three per vertex.
    void reserveSlots (size_t theVtxFaceSlots, size_t theFaceVtxSlots)
    {
        myVtxFaces.reserve (theVtxFaceSlots);
        myFaceVtxs.reserve (theFaceVtxSlots);
    }
    void applySizeHints (const DualVFMesh& theOther);
    void clear();

private:
    //! The first slot of a ring holding theValue, or -1.
    static int32_t slotOf (const int32_t* theRing, int32_t theCount, int32_t theValue)
    {
        if (theCount <= 0) {
            return -1;
        }
        const int32_t* anEnd  = theRing + theCount;
        const int32_t* aFound  = std::find (theRing, anEnd, theValue);
        return aFound == anEnd ? -1 : static_cast<int32_t> (aFound - theRing);
    }

    //! theSlot taken modulo theCount (0 to theCount - 1); the traversal
    //! steps one slot past either end, which needs no division.
    static int32_t cyclic (int32_t theSlot, int32_t theCount)
    {
        if (theSlot >= 0 && theSlot < theCount) {
            return theSlot;
        }
        if (theSlot == -1) {
            return theCount - 1;
        }
        if (theSlot == theCount) {
            return 0;
        }
        const int32_t aSlot = theSlot % theCount;
        return aSlot < 0 ? aSlot + theCount : aSlot;
    }

    bool isVtx (int32_t theVertex) const { return theVertex >= 0 && theVertex < numVts(); }
    bool isFace (int32_t theFace) const { return theFace >= 0 && theFace < numFaces(); }
    bool newFaceRecord (int32_t theFace, int32_t theDegree, int32_t theAttrCount, uint64_t theMask, const BitVec* theWide, uint16_t theFlags);
    bool setAttrs (int32_t theFace, int32_t theAttrCount, uint64_t theMask, const BitVec* theWide);

private:
    std::vector<VtxEnt>  myVertices;
    std::vector<FaceEnt> myFaces;
    std::vector<int32_t> myVtxFaces;
    std::vector<int32_t> myFaceVtxs;
    std::vector<int32_t> myFaceAttrs;
};

} // namespace jtspec
} // namespace internal
} // namespace velto

#endif
