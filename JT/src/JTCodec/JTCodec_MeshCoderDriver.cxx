/*
 * Holds the symbol streams of a coded mesh and runs the decoder or encoder over them. For
 * decoding, the streams are set, decode() rewinds them, and the traversal draws symbols through
 * the _next methods, each stream advancing on its own. For encoding, a mesh is set instead, which
 * empties the streams to receive new symbols. Degree and mask symbols are split into eight streams
 * by context, and _faceCntxt computes such a context from the mesh built so far.
 */
#include <JTCodec_MeshCoderDriver.hxx>

#include <JTCodec_DualVFMesh.hxx>
#include <JTCodec_MeshDecoder.hxx>
#include <JTCodec_MeshEncoder.hxx>

#include <Base_Logger.hxx>

#include <algorithm>

namespace velto {
namespace internal {
namespace jtspec {

namespace {
// Index of each stream's read position in myPositions. Degrees and masks take eight places each,
// one per context (0 to 7 and 11 to 18), and the last index, 21, fits the array of 22.
enum MeshCoderDriver_Stream
{
    MeshCoderDriver_Degrees    = 0,
    MeshCoderDriver_Valences   = 8,
    MeshCoderDriver_Groups     = 9,
    MeshCoderDriver_Flags      = 10,
    MeshCoderDriver_Masks      = 11,
    MeshCoderDriver_WideMasks  = 19,
    MeshCoderDriver_SplitFaces = 20,
    MeshCoderDriver_SplitPos   = 21
};
} // namespace

MeshCoderDriver::MeshCoderDriver()
{
    // A position of -1 makes each read report an exhausted stream until decode() sets the
    // positions to 0.
    std::fill (myPositions, myPositions + 22, -1);
    std::fill (SizeHints, SizeHints + 3, 0);
}

MeshCoderDriver::~MeshCoderDriver() {}

void MeshCoderDriver::setInputData (const std::vector<int32_t>   theDegrees[8],
                                    const std::vector<int32_t>&  theValences,
                                    const std::vector<int32_t>&  theGroups,
                                    const std::vector<uint16_t>& theFlags,
                                    const std::vector<uint64_t>  theMasks[8],
                                    const std::vector<uint32_t>& theWideMasks,
                                    const std::vector<int32_t>&  theSplitFaces,
                                    const std::vector<int32_t>&  theSplitPositions,
                                    uint64_t                     theFaceHint,
                                    uint64_t                     theAttrHint)
{
    for (int i = 0; i < 8; ++i) {
        DegreeSymbols[i] = theDegrees[i];
        MaskSymbols[i]   = theMasks[i];
    }
    ValenceSymbols   = theValences;
    GroupSymbols     = theGroups;
    FlagSymbols      = theFlags;
    WideMaskWords    = theWideMasks;
    SplitFaceSymbols = theSplitFaces;
    SplitPosSymbols  = theSplitPositions;
    // The hints go to reserve() in this order; the first is the number of valence symbols, the
    // other two come from the caller.
    SizeHints[0]     = ValenceSymbols.size();
    SizeHints[1]     = theFaceHint;
    SizeHints[2]     = theAttrHint;
}

// Must come before each encode(), which does not empty the streams itself: wide mask words are
// appended, so old ones would stay in front of the new.
void MeshCoderDriver::setInputData (const std::shared_ptr<DualVFMesh>& theMesh)
{
    myMesh = theMesh;
    for (int i = 0; i < 8; ++i) {
        DegreeSymbols[i].clear();
        MaskSymbols[i].clear();
    }
    ValenceSymbols.clear();
    GroupSymbols.clear();
    FlagSymbols.clear();
    WideMaskWords.clear();
    SplitFaceSymbols.clear();
    SplitPosSymbols.clear();
}

bool MeshCoderDriver::decode()
{
    if (!myDecoder) {
        myDecoder = std::make_shared<MeshDecoder>();
    }
    myCodec = myDecoder;
    // The decoder gets a plain pointer back to this driver, while the driver shares ownership of
    // the decoder, so the two do not keep each other alive.
    myDecoder->setDriver (this);
    std::fill (myPositions, myPositions + 22, 0);
    const bool isDecoded = myDecoder->run();
    // The mesh is taken over even after a failure and may then be incomplete, so the result has to
    // be checked. The decoder is kept, and its next run clears and refills the same mesh object,
    // which also changes it for holders of an earlier result.
    myMesh               = myDecoder->destination();
    if (!isDecoded) {
        VELTO_LOG_WARNING ("Failed to decode a compressed mesh: " << myDecoder->Error());
    }
    return isDecoded;
}

bool MeshCoderDriver::encode()
{
    if (!myEncoder) {
        myEncoder = std::make_shared<MeshEncoder>();
    }
    // The encoder needs its source before run(), whose traversal is answered from it.
    myEncoder->init (myMesh);
    myCodec = myEncoder;
    myEncoder->setDriver (this);
    const bool isEncoded = myEncoder->run();
    if (!isEncoded) {
        VELTO_LOG_WARNING ("Failed to encode a mesh: " << myEncoder->Error());
    }
    return isEncoded;
}

namespace {
// Takes one symbol and moves on. At the end of the stream both the position and theValue stay
// unchanged, and the callers return their own substitute: -1 for degrees, valences, groups and
// splits, 0 for flags and masks.
template <typename T>
bool MeshCoderDriver_Next (const std::vector<T>& theStream, int32_t& thePosition, T& theValue)
{
    if (thePosition < 0 || static_cast<size_t> (thePosition) >= theStream.size()) {
        return false;
    }
    theValue = theStream[static_cast<size_t> (thePosition++)];
    return true;
}
} // namespace

int32_t MeshCoderDriver::_nextDegSymbol (int theContext)
{
    int32_t aValue = -1;
    if (theContext < 0 || theContext > 7) {
        return -1;
    }
    return MeshCoderDriver_Next (DegreeSymbols[theContext], myPositions[MeshCoderDriver_Degrees + theContext], aValue) ? aValue : -1;
}

int32_t MeshCoderDriver::_nextValSymbol()
{
    int32_t aValue = -1;
    return MeshCoderDriver_Next (ValenceSymbols, myPositions[MeshCoderDriver_Valences], aValue) ? aValue : -1;
}

int32_t MeshCoderDriver::_nextFGrpSymbol()
{
    int32_t aValue = -1;
    return MeshCoderDriver_Next (GroupSymbols, myPositions[MeshCoderDriver_Groups], aValue) ? aValue : -1;
}

uint16_t MeshCoderDriver::_nextVtxFlagSymbol()
{
    uint16_t aValue = 0;
    return MeshCoderDriver_Next (FlagSymbols, myPositions[MeshCoderDriver_Flags], aValue) ? aValue : 0;
}

uint64_t MeshCoderDriver::_nextAttrMaskSymbol (int theContext)
{
    uint64_t aValue = 0;
    if (theContext < 0 || theContext > 7) {
        return 0;
    }
    return MeshCoderDriver_Next (MaskSymbols[theContext], myPositions[MeshCoderDriver_Masks + theContext], aValue) ? aValue : 0;
}

// Reads a mask that spans several words. If no words are left, the mask becomes empty and the call
// succeeds; if some are left but too few, say 2 where 3 are needed, it fails and the position
// stays.
bool MeshCoderDriver::_nextAttrMaskSymbol (BitVec& theMask, int32_t theBits)
{
    int32_t&      aPosition = myPositions[MeshCoderDriver_WideMasks];
    const int64_t aLeft     = static_cast<int64_t> (WideMaskWords.size()) - aPosition;
    if (aPosition < 0 || aLeft <= 0) {
        theMask.ReSize (0);
        return true;
    }
    const int32_t aWords = BitVec::NWords (theBits);
    if (aLeft < aWords) {
        return false;
    }
    theMask.ReSize (theBits);
    std::vector<uint32_t>& aTarget = theMask.ChangeWords();
    // std::copy does not enlarge its target, so the vector must have room for all the words first.
    aTarget.resize (std::max<size_t> (aTarget.size(), static_cast<size_t> (aWords)), 0u);
    std::copy (WideMaskWords.begin() + aPosition, WideMaskWords.begin() + aPosition + aWords, aTarget.begin());
    aPosition += aWords;
    return true;
}

int32_t MeshCoderDriver::_nextSplitFaceSymbol()
{
    int32_t aValue = -1;
    return MeshCoderDriver_Next (SplitFaceSymbols, myPositions[MeshCoderDriver_SplitFaces], aValue) ? aValue : -1;
}

int32_t MeshCoderDriver::_nextSplitPosSymbol()
{
    int32_t aValue = -1;
    return MeshCoderDriver_Next (SplitPosSymbols, myPositions[MeshCoderDriver_SplitPos], aValue) ? aValue : -1;
}

// Appends the words without a length. The reader advances by the word count of the bits it asks
// for, so the mask must hold exactly that many words.
void MeshCoderDriver::_setNextAttrMaskSymbol (const BitVec& theMask)
{
    WideMaskWords.insert (WideMaskWords.end(), theMask.Words().begin(), theMask.Words().end());
}

// Chooses a context from the valence and, for valences 3 and 4, from the mean degree of the faces
// known so far. Decoder and encoder must ask at the same point of the traversal, or they would
// pick different streams.
int MeshCoderDriver::_faceCntxt (int32_t theVertex, const DualVFMesh& theMesh)
{
    const int32_t aValence = theMesh.valence (theVertex);
    if (aValence == 0) {
        return 7;
    }
    int64_t aKnown = 0, aSum = 0;
    for (int32_t s = 0; s < aValence; ++s) {
        const int32_t aFace = theMesh.vtxFace (theVertex, s);
        if (theMesh.isValidFace (aFace)) {
            ++aKnown;
            aSum += theMesh.degree (aFace);
        }
    }
    switch (aValence) {
        case 3:
            // Compares the mean degree with 6 without dividing. Known degrees 5 and 6 give 11 < 12
            // and context 0, while 6 and 6 give context 1. With no face known both sides are 0,
            // which also gives 1, or 4 in the case below.
            return aSum < 6 * aKnown ? 0 : (aSum == 6 * aKnown ? 1 : 2);
        case 4:
            return aSum < 4 * aKnown ? 3 : (aSum == 4 * aKnown ? 4 : 5);
        case 5:
            return 6;
        default:
            return 7;
    }
}

// Counts the symbols of all eight contexts, whether already read or not.
size_t MeshCoderDriver::numDegreeSymbols() const
{
    size_t aCount = 0;
    for (const std::vector<int32_t>& aStream : DegreeSymbols) {
        aCount += aStream.size();
    }
    return aCount;
}

} // namespace jtspec
} // namespace internal
} // namespace velto
