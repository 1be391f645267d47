#include <JTCodec_MeshDecoder.hxx>

#include <JTCodec_DualVFMesh.hxx>
#include <JTCodec_MeshCoderDriver.hxx>

#include <algorithm>

namespace velto {
namespace internal {
namespace jtspec {

void MeshDecoder::reserve()
{
    // hints come from the file: never reserve past what the symbols can fill
    const uint64_t aSlots    = myDriver->numDegreeSymbols();
    const uint64_t aVertices = std::min<uint64_t> (myDriver->SizeHints[0], myDriver->ValenceSymbols.size());
    const uint64_t aFaces    = std::min<uint64_t> (myDriver->SizeHints[1], aSlots);
    const uint64_t anAttrs   = std::min<uint64_t> (myDriver->SizeHints[2], aSlots);
    myDst->applySizeHints (static_cast<size_t> (aVertices), static_cast<size_t> (aFaces), static_cast<size_t> (anAttrs));
    // the slots are the sums of the valences and of the degrees: reserved
    // exactly, a mesh whose rings are not all triangles (one outer ring is
    // enough) does not make the slot vectors grow to twice their size
    const size_t aMax       = computeMaxSlots();
    size_t       aVtxFaces  = 0;
    size_t       aFaceVtxs  = 0;
    for (const int32_t aValence : myDriver->ValenceSymbols) {
        if (aValence < 0) {
            break;
        }
        aVtxFaces += static_cast<size_t> (aValence);
    }
    for (const std::vector<int32_t>& aStream : myDriver->DegreeSymbols) {
        for (const int32_t aDegree : aStream) {
            aFaceVtxs += aDegree > 0 ? static_cast<size_t> (aDegree) : 0;
        }
    }
    myDst->reserveSlots (std::min (aVtxFaces, aMax), std::min (aFaceVtxs, aMax));
}

size_t MeshDecoder::computeMaxSlots() const
{
    // a surface has about two incidences per vertex and face (Euler); the
    // slack covers genus and odd meshes, and keeps hostile valences and
    // degrees from allocating far beyond their streams
    return 16 * (myDriver->ValenceSymbols.size() + myDriver->numDegreeSymbols()) + 4096;
}

int32_t MeshDecoder::ioVtx (int32_t, int32_t)
{
    const int32_t aValence = myDriver->_nextValSymbol();
    if (aValence < 0) {
        return -1;
    }
    if (aValence > 0xFFFF || myDst->numVtxFaceSlots() + static_cast<size_t> (aValence) > maxSlots()) {
        fail ("a valence of " + std::to_string (aValence) + " past what the symbols can describe");
        return -1;
    }
    const int32_t aVertex = myDst->numVts();
    myDst->newVtx (aVertex, aValence, 0);
    myDst->setVtxGrp (aVertex, myDriver->_nextFGrpSymbol());
    myDst->setVtxFlags (aVertex, myDriver->_nextVtxFlagSymbol());
    return aVertex;
}

int32_t MeshDecoder::ioFace (int32_t theVertex, int32_t)
{
    const int     aContext = MeshCoderDriver::_faceCntxt (theVertex, *myDst);
    const int32_t aDegree  = myDriver->_nextDegSymbol (aContext);
    if (aDegree == 0) {
        return -1;
    }
    if (aDegree < 0 || aDegree > 0xFFFF || myDst->numFaceVtxSlots() + static_cast<size_t> (aDegree) > maxSlots()) {
        fail (aDegree < 0 ? std::string ("the degree symbols end before the mesh")
                          : "a face of degree " + std::to_string (aDegree) + " past what the symbols can describe");
        return -2;
    }
    const int32_t aFace  = myDst->numFaces();
    int32_t       aCount = 0;
    if (aDegree > 64) {
        BitVec aMask;
        if (!myDriver->_nextAttrMaskSymbol (aMask, aDegree)) {
            fail ("the wide attribute masks end before the mesh");
            return -2;
        }
        for (int32_t k = 0; k < aDegree; ++k) {
            aCount += aMask.test (k) ? 1 : 0;
        }
        myDst->newFace (aFace, aDegree, aCount, aMask, 0);
    } else {
        const uint64_t aMask = myDriver->_nextAttrMaskSymbol (MeshCoderDriver::_maskCntxt (aDegree));
        aCount               = PopCount64 (aMask);
        myDst->newFace (aFace, aDegree, aCount, aMask, 0);
    }
    if (aCount > aDegree) {
        return -2;
    }
    for (int32_t j = 0; j < aCount; ++j) {
        myDst->setFaceAttr (aFace, j, myAttrCounter++);
    }
    return aFace;
}

int32_t MeshDecoder::ioSplitFace (int32_t, int32_t)
{
    const int32_t anOffset = myDriver->_nextSplitFaceSymbol();
    if (anOffset < 0) {
        return -1;
    }
    if (anOffset < 1 || static_cast<size_t> (anOffset) > myActiveFaces.size()) {
        fail ("a split face " + std::to_string (anOffset) + " deeper than the active faces");
        return -1;
    }
    return myActiveFaces[myActiveFaces.size() - static_cast<size_t> (anOffset)];
}

int32_t MeshDecoder::ioSplitPos (int32_t, int32_t)
{
    const int32_t aPosition = myDriver->_nextSplitPosSymbol();
    return aPosition < 0 ? -1 : aPosition;
}

} // namespace jtspec
} // namespace internal
} // namespace velto
