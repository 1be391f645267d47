/*
 * Answers each question of the traversal from the source mesh, pushes the answer as a symbol to
 * the driver and adds the same element to myDst. Contexts are computed from myDst, which grows
 * here as it does in the decoder, so both sides choose the same stream for each symbol. The origin
 * tables link written elements to source ones together with a rotation, because a written ring
 * starts at the slot it was entered through. init has to run first, as it sizes those tables.
 * ioFace leaves mySplitOffset behind for ioSplitFace and ioSplitPos, which are valid only after it
 * has found an active face.
 */
#include <JTCodec_MeshEncoder.hxx>

#include <JTCodec_DualVFMesh.hxx>
#include <JTCodec_MeshCoderDriver.hxx>

namespace velto {
namespace internal {
namespace jtspec {

// A null source gives empty tables, and ioVtxInit then ends the run at once.
void MeshEncoder::init (const std::shared_ptr<DualVFMesh>& theSource)
{
    mySrc         = theSource;
    mySplitOffset = -1;
    myUsedSrcVertices = BitVec();
    myUsedCount       = 0;
    myNextUnused      = 0;
    const size_t aVertices = theSource ? static_cast<size_t> (theSource->numVts()) : 0;
    const size_t aFaces    = theSource ? static_cast<size_t> (theSource->numFaces()) : 0;
    myIsActive.assign (aFaces, 0);
    myDstVtxOrigin.assign (aVertices, Int32Pair());
    // The default pair holds -1, which ioFace reads as a source face not written yet.
    mySrcFaceTarget.assign (aFaces, Int32Pair());
    myDstFaceOrigin.assign (aFaces, Int32Pair());
    myAttrOrigin.reserve (theSource ? static_cast<size_t> (theSource->numAttrs()) : 0);
}

// Mirrors the stack in a flag per face, so isFaceActive searches the stack only for faces that are
// on it.
void MeshEncoder::addActiveFace (int32_t theFace)
{
    MeshCodec::addActiveFace (theFace);
    if (static_cast<size_t> (theFace) >= myIsActive.size()) {
        myIsActive.resize (static_cast<size_t> (theFace) + 1, 0);
    }
    myIsActive[static_cast<size_t> (theFace)] = 1;
}

void MeshEncoder::removeActiveFace (int32_t theFace)
{
    MeshCodec::removeActiveFace (theFace);
    if (theFace >= 0 && static_cast<size_t> (theFace) < myIsActive.size()) {
        myIsActive[static_cast<size_t> (theFace)] = 0;
    }
}

int32_t MeshEncoder::findUnusedSrcFace()
{
    // used vertices only grow, so the scan resumes where it stopped; a
    // vertex without faces can start nothing
    for (; myNextUnused < mySrc->numVts(); ++myNextUnused) {
        if (!myUsedSrcVertices.test (myNextUnused) && mySrc->isValidVtx (myNextUnused)) {
            return mySrc->vtxFace (myNextUnused, 0);
        }
    }
    return -1;
}

// Opens the next component, or returns -1 once every source vertex has been used.
int32_t MeshEncoder::ioVtxInit()
{
    return mySrc && myUsedCount < mySrc->numVts() ? ioVtx (-1, 0) : -1;
}

// A negative theFace opens a component through the first face of an unused vertex; otherwise the
// vertex is looked up through the source face behind theFace.
int32_t MeshEncoder::ioVtx (int32_t theFace, int32_t theSlot)
{
    int32_t aSrcFace = -1, aRotation = 0;
    if (theFace < 0) {
        aSrcFace = findUnusedSrcFace();
    } else if (static_cast<size_t> (theFace) < myDstFaceOrigin.size()) {
        aSrcFace  = myDstFaceOrigin[static_cast<size_t> (theFace)].First;
        aRotation = myDstFaceOrigin[static_cast<size_t> (theFace)].Second;
    }
    const int32_t aDegree = mySrc->degree (aSrcFace);
    if (aDegree <= 0) {
        return -1;
    }
    // Turns a destination slot into a source slot. With degree 5 and rotation 2, slot 4 is source
    // slot (2 + 4) % 5 = 1.
    const int32_t aSrcVertex = mySrc->faceVtx (aSrcFace, (aRotation + theSlot) % aDegree);
    if (aSrcVertex == -1) {
        return -1;
    }
    if (myDst->numVts() >= mySrc->numVts()) {
        // every source vertex is written once: a traversal that asks for
        // more cannot end, as the rings do not describe one closed surface
        fail ("the traversal writes more vertices than the mesh has: the rings are not consistent");
        return -1;
    }
    if (theFace < 0 && myUsedSrcVertices.test (aSrcVertex)) {
        // a component opened at a written vertex would never end the run
        fail ("the faces of an unwritten vertex lead back to written ones: the rings are not consistent");
        return -1;
    }
    const int32_t  aValence = mySrc->valence (aSrcVertex);
    const uint16_t aFlags   = mySrc->vtxFlags (aSrcVertex);
    // The decoder takes one symbol from each of these three streams for every vertex it accepts,
    // so none may be skipped.
    myDriver->_setNextValSymbol (aValence);
    myDriver->_setNextFGrpSymbol (mySrc->vtxGrp (aSrcVertex));
    myDriver->_setNextVtxFlagSymbol (aFlags);
    const int32_t aVertex = myDst->numVts();
    myDst->newVtx (aVertex, aValence, aFlags);
    myDst->setVtxGrp (aVertex, mySrc->vtxGrp (aSrcVertex));
    if (static_cast<size_t> (aVertex) >= myDstVtxOrigin.size()) {
        myDstVtxOrigin.resize (static_cast<size_t> (aVertex) + 1);
    }
    // Keeps the ring slot of the entry face, which becomes slot 0 of the written vertex. ioFace
    // adds theSlot to it: with valence 4 and entry slot 3, slot 2 is source slot 1.
    myDstVtxOrigin[static_cast<size_t> (aVertex)] = {aSrcVertex, mySrc->findFaceSlot (aSrcVertex, aSrcFace)};
    // Counts distinct source vertices, since ioVtxInit compares the count with numVts to find the
    // end.
    if (!myUsedSrcVertices.test (aSrcVertex)) {
        myUsedSrcVertices.set (aSrcVertex);
        ++myUsedCount;
    }
    return aVertex;
}

// Returns the new face, -1 when the ring meets a face that is still active (a split), or -2 when
// the face cannot be written.
int32_t MeshEncoder::ioFace (int32_t theVertex, int32_t theSlot)
{
    const Int32Pair anOrigin = myDstVtxOrigin[static_cast<size_t> (theVertex)];
    const int32_t   aValence = mySrc->valence (anOrigin.First);
    const int32_t   aSrcFace = aValence > 0 ? mySrc->vtxFace (anOrigin.First, (anOrigin.Second + theSlot) % aValence) : -1;
    // Taken before the face is added to myDst, because the decoder also computes it before it
    // knows the degree.
    const int       aContext = MeshCoderDriver::_faceCntxt (theVertex, *myDst);
    if (aSrcFace < 0 || static_cast<size_t> (aSrcFace) >= mySrcFaceTarget.size()) {
        fail ("a source vertex with an unknown face");
        return -2;
    }
    const int32_t aTarget = mySrcFaceTarget[static_cast<size_t> (aSrcFace)].First;
    if (aTarget >= 0 && isFaceActive (aTarget)) {
        // Degree 0 marks the split; the decoder returns -1 on it as well.
        myDriver->_setNextDegSymbol (aContext, 0);
        return -1;
    }
    if (myDst->numFaces() >= mySrc->numFaces()) {
        // a face written again would open the traversal anew each time
        fail ("the traversal writes more faces than the mesh has: the rings are not consistent");
        return -2;
    }
    const int32_t aDegree = mySrc->degree (aSrcFace);
    myDriver->_setNextDegSymbol (aContext, aDegree);
    const uint16_t aFlags = mySrc->faceFlags (aSrcFace);
    const int32_t  aCount = mySrc->numAttrs (aSrcFace);
    if (aDegree < aCount) {
        return -2;
    }
    // destination slot 0 is source slot r: the mask turns with it
    const int32_t aRotation = mySrc->findVtxSlot (aSrcFace, anOrigin.First);
    const int32_t aFace     = myDst->numFaces();
    const int32_t aBase     = myDst->numAttrs();
    int32_t       aBelow    = 0;
    if (aDegree <= 64) {
        const uint64_t aMask  = mySrc->attrMask (aSrcFace);
        // Degree 64 is handled apart because shifting a 64-bit value by 64 is undefined.
        const uint64_t aWidth = aDegree == 64 ? ~uint64_t (0) : ((uint64_t (1) << aDegree) - 1);
        uint64_t       aRotated;
        if (aRotation <= 0) {
            aRotated = aMask & aWidth;
            // Counting all bits acts as an offset of zero below, where it is taken modulo aCount.
            aBelow   = __builtin_popcountll (aMask);
        } else {
            // Source slot aRotation moves to bit 0 and the slots before it wrap to the top. Degree
            // 4, mask 0110 and rotation 2 give 1001, with aBelow 1 for the one attribute that
            // wrapped.
            aRotated = ((aMask << (aDegree - aRotation)) | (aMask >> aRotation)) & aWidth;
            aBelow   = __builtin_popcountll (aMask & ((uint64_t (1) << aRotation) - 1));
        }
        myDriver->_setNextAttrMaskSymbol (MeshCoderDriver::_maskCntxt (aDegree), aRotated);
        myDst->newFace (aFace, aDegree, aCount, aRotated, aFlags);
    } else {
        const BitVec* aMask = mySrc->attrMaskWide (aSrcFace);
        BitVec        aRotated;
        aRotated.ReSize (aDegree);
        // Same turn as above, bit by bit: with degree 70 and r = 3, slot 5 goes to 2 and slot 1 to
        // 68.
        const int32_t r = aRotation < 0 ? 0 : aRotation;
        for (int32_t j = 0; aMask && j < aDegree; ++j) {
            if (aMask->test (j)) {
                aRotated.set (j >= r ? j - r : aDegree - r + j);
                aBelow += j < r ? 1 : 0;
            }
        }
        // exactly the words a reader takes for this degree
        aRotated.ChangeWords().resize (static_cast<size_t> (BitVec::NWords (aDegree)), 0u);
        myDriver->_setNextAttrMaskSymbol (aRotated);
        myDst->newFace (aFace, aDegree, aCount, aRotated, aFlags);
    }
    for (int32_t j = 0; j < aCount; ++j) {
        // Attributes follow the turned mask, so those before the rotation come last. With aCount 2
        // and aBelow 1 the source order 0, 1 becomes 1, 0.
        const int32_t anAttr = mySrc->faceAttr (aSrcFace, (aBelow + j) % aCount);
        myDst->setFaceAttr (aFace, j, aBase + j);
        // a number already mapped keeps its first origin
        const size_t aKey = static_cast<size_t> (aBase + j);
        if (aKey >= myAttrOrigin.size()) {
            myAttrOrigin.resize (aKey + 1);
        }
        if (myAttrOrigin[aKey].First == -1 && myAttrOrigin[aKey].Second == -1) {
            myAttrOrigin[aKey] = Int32Pair {anAttr, aSrcFace};
        }
    }
    // Lets ioFace recognise this source face when another vertex reaches it; the reverse entry
    // below gives ioVtx its rotation.
    mySrcFaceTarget[static_cast<size_t> (aSrcFace)] = {aFace, -aRotation};
    if (static_cast<size_t> (aFace) >= myDstFaceOrigin.size()) {
        myDstFaceOrigin.resize (static_cast<size_t> (aFace) + 1);
    }
    myDstFaceOrigin[static_cast<size_t> (aFace)] = {aSrcFace, aRotation};
    return aFace;
}

// Besides answering, stores the depth of the face in the stack, or -1, in mySplitOffset.
bool MeshEncoder::isFaceActive (int32_t theFace)
{
    mySplitOffset = -1;
    if (theFace >= 0 && static_cast<size_t> (theFace) < myIsActive.size() && myIsActive[static_cast<size_t> (theFace)] != 0) {
        mySplitOffset = activeFaceOffset (theFace);
    }
    return mySplitOffset >= 0;
}

int32_t MeshEncoder::ioSplitFace (int32_t, int32_t)
{
    myDriver->_setNextSplitFaceSymbol (mySplitOffset);
    // The offset counts from the top, where 1 is the last face: in a stack of 5, offset 2 is index
    // 3. The decoder resolves it the same way.
    return myActiveFaces[myActiveFaces.size() - static_cast<size_t> (mySplitOffset)];
}

int32_t MeshEncoder::ioSplitPos (int32_t theVertex, int32_t)
{
    const int32_t aFace = myActiveFaces[myActiveFaces.size() - static_cast<size_t> (mySplitOffset)];
    int32_t       aSlot = myDst->findVtxSlot (aFace, theVertex);
    // The vertex may not be entered in the written face yet; its slot is then derived from the
    // source ring.
    if (aSlot < 0) {
        const Int32Pair anOrigin = myDstFaceOrigin[static_cast<size_t> (aFace)];
        const int32_t   aDegree  = mySrc->degree (anOrigin.First);
        // Undoes the rotation applied in ioVtx: with degree 5 and rotation 2, q is 3 and source
        // slot 1 gives (1 + 3) % 5 = 4.
        const int32_t   q        = anOrigin.Second > 0 ? aDegree - anOrigin.Second : anOrigin.Second;
        const int32_t   aSource  = myDstVtxOrigin[static_cast<size_t> (theVertex)].First;
        aSlot                    = aDegree > 0 ? (mySrc->findVtxSlot (anOrigin.First, aSource) + q) % aDegree : -1;
    }
    myDriver->_setNextSplitPosSymbol (aSlot);
    return aSlot;
}

} // namespace jtspec
} // namespace internal
} // namespace velto
