#include <FBXRM_ArrayDecoder.hxx>

#include <FBXBase_Error.hxx>

#include <Base_Logger.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace velto {
namespace internal {

namespace FBXRM_ArrayDecoderTools {

struct Item
{
    FBXBase_Value*        myValue;
    const FBXBase_Record* myRecord;
};

//! Decodes the items, the deflated ones within the file's budget; throws as
//! FBXRM_ArrayDecoder::Decode says.
void DecodeItems (std::vector<Item>& theItems, bool theParallel, Base_DecompressionBudget& theBudget, const char* theFileStart);

void Collect (FBXBase_Record& theRecord, std::vector<Item>& theItems)
{
    // Iterative: the record tree is shallow, but nothing here should rely on it.
    std::vector<FBXBase_Record*> aStack (1, &theRecord);
    while (!aStack.empty()) {
        FBXBase_Record* aRecord = aStack.back();
        aStack.pop_back();
        for (FBXBase_Value& aValue : aRecord->Values()) {
            if (aValue.IsPending()) {
                theItems.push_back (Item { &aValue, aRecord });
            }
        }
        for (FBXBase_Record& aChild : aRecord->Children()) {
            aStack.push_back (&aChild);
        }
    }
}

//! Real data rarely deflate by more than this; storage for a declared
//! length within it is allocated at once, for a larger one only as the
//! stream really yields data, so that a false length costs no memory.
const size_t THE_TRUSTED_RATIO = 64;

//! Inflates exactly theCount elements into theOut (more or fewer is an
//! error), growing it only as the stream yields; bytes after the stream's
//! end are counted in theTrailing.
template <typename T>
bool InflateArray (const FBXBase_Value::Pending& thePending, std::vector<T>& theOut, std::string& theError, size_t& theTrailing)
{
    z_stream aStream;
    std::memset (&aStream, 0, sizeof (aStream));
    if (inflateInit (&aStream) != Z_OK) {
        theError = "cannot start inflating";
        return false;
    }
    const size_t aBytes   = static_cast<size_t> (thePending.myCount) * sizeof (T);
    const size_t aTrusted = thePending.mySize * THE_TRUSTED_RATIO + (size_t (1) << 20);
    theOut.resize (std::min (aBytes, aTrusted) / sizeof (T));
    aStream.next_in  = reinterpret_cast<Bytef*> (const_cast<char*> (thePending.myData));
    aStream.avail_in = static_cast<uInt> (thePending.mySize);
    size_t aDone     = 0;
    bool   isOk      = true;
    for (;;) {
        unsigned char* anOut = reinterpret_cast<unsigned char*> (theOut.data());
        if (aDone == theOut.size() * sizeof (T) && aDone < aBytes) {
            theOut.resize (std::min (aBytes, 2 * aDone + 65536) / sizeof (T));
            anOut = reinterpret_cast<unsigned char*> (theOut.data());
        }
        unsigned char aProbe = 0;
        // Full: room for one more byte only to learn that the stream ends here.
        const bool isFull = aDone == aBytes;
        aStream.next_out  = isFull ? &aProbe : anOut + aDone;
        aStream.avail_out = isFull ? 1u : static_cast<uInt> (std::min<size_t> (theOut.size() * sizeof (T) - aDone, size_t (1) << 30));
        const uInt aRoom  = aStream.avail_out;
        const int  aResult = inflate (&aStream, Z_NO_FLUSH);
        if (isFull && aStream.avail_out == 0) {
            theError = "inflates to more than its declared length";
            isOk     = false;
            break;
        }
        if (!isFull) {
            aDone += aRoom - aStream.avail_out;
        }
        if (aResult == Z_STREAM_END) {
            theTrailing = aStream.avail_in;
            break;
        }
        if (aResult != Z_OK) {
            theError = aResult == Z_BUF_ERROR ? "deflated data end early" : "deflated data are corrupt";
            isOk     = false;
            break;
        }
    }
    inflateEnd (&aStream);
    if (isOk && aDone != aBytes) {
        theError = "inflates to fewer bytes than its declared length";
        isOk     = false;
    }
    return isOk;
}

template <typename T>
bool Decode (FBXBase_Value& theValue, const FBXBase_Value::Pending& thePending, std::string& theError, size_t& theTrailing)
{
    std::vector<T> anArray;
    if (thePending.myEncoding == 1) {
        if (!InflateArray (thePending, anArray, theError, theTrailing)) {
            return false;
        }
    } else {
        anArray.resize (thePending.myCount);
        if (!anArray.empty()) {
            std::memcpy (anArray.data(), thePending.myData, anArray.size() * sizeof (T));
        }
    }
    theValue.SetDecoded (std::move (anArray));
    return true;
}

bool DecodeBinary (FBXBase_Value& theValue, std::string& theError, size_t& theTrailing)
{
    const FBXBase_Value::Pending aPending = *theValue.PendingData();
    switch (theValue.GetType()) {
        case FBXBase_Value::FloatArray: return Decode<float> (theValue, aPending, theError, theTrailing);
        case FBXBase_Value::DoubleArray: return Decode<double> (theValue, aPending, theError, theTrailing);
        case FBXBase_Value::Int32Array: return Decode<int32_t> (theValue, aPending, theError, theTrailing);
        case FBXBase_Value::Int64Array: return Decode<int64_t> (theValue, aPending, theError, theTrailing);
        default: return Decode<uint8_t> (theValue, aPending, theError, theTrailing);
    }
}

//! The bytes a binary array declares.
uint64_t DeclaredBytes (const FBXBase_Value& theValue)
{
    const uint64_t aCount = theValue.PendingData()->myCount;
    switch (theValue.GetType()) {
        case FBXBase_Value::DoubleArray:
        case FBXBase_Value::Int64Array: return aCount * 8;
        case FBXBase_Value::FloatArray:
        case FBXBase_Value::Int32Array: return aCount * 4;
        default: return aCount;
    }
}

bool IsSpace (char theChar)
{
    return theChar == ' ' || theChar == '\t' || theChar == '\r' || theChar == '\n';
}

} // namespace FBXRM_ArrayDecoderTools

bool FBXRM_ArrayDecoder::ParseReal (const char* theFirst, const char* theLast, double& theValue)
{
    const std::from_chars_result aResult = std::from_chars (theFirst, theLast, theValue);
    if (aResult.ec == std::errc() && aResult.ptr == theLast) {
        return true;
    }
    if (aResult.ec == std::errc::result_out_of_range && aResult.ptr == theLast) {
        // Too large becomes an infinity, too small zero, each with its sign.
        const char* anExponent = std::find_if (theFirst, theLast, [] (char theChar) { return theChar == 'e' || theChar == 'E'; });
        const bool  isSmall    = anExponent + 1 < theLast && anExponent[1] == '-';
        const bool  isNegative = *theFirst == '-';
        theValue = isSmall ? 0.0 : std::numeric_limits<double>::infinity();
        if (isNegative) {
            theValue = -theValue;
        }
        return true;
    }
    if (aResult.ec == std::errc() && aResult.ptr < theLast && *aResult.ptr == '#') {
        const std::string aTail (aResult.ptr, theLast);
        if (aTail == "#INF") {
            theValue = theValue < 0.0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
            return true;
        }
        if (aTail == "#IND" || aTail == "#QNAN" || aTail == "#SNAN") {
            theValue = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
    }
    return false;
}

namespace FBXRM_ArrayDecoderTools {

//! How a run of tokens parsed.
enum TokenStatus
{
    TokensOk         = 0,
    TokensOutOfRange = 1, //!< whole numbers, one too large for the target
    TokensNotWhole   = 2, //!< a token is not a whole number (it may still be real)
    TokensBroken     = 3  //!< a token is empty or separators are wrong
};

//! Splits a text array into number tokens and parses theCount of them
//! into theOut.
template <typename T>
TokenStatus ParseTokens (const char* theFirst, const char* theLast, T* theOut, size_t theCount)
{
    const char* aPos = theFirst;
    for (size_t i = 0; i < theCount; ++i) {
        while (aPos < theLast && IsSpace (*aPos)) {
            ++aPos;
        }
        const char* aStart = aPos;
        while (aPos < theLast && *aPos != ',' && !IsSpace (*aPos)) {
            ++aPos;
        }
        const char* anEnd = aPos;
        while (aPos < theLast && IsSpace (*aPos)) {
            ++aPos;
        }
        if (aPos < theLast) {
            if (*aPos != ',') {
                return TokensBroken;
            }
            ++aPos;
        }
        if (aStart == anEnd) {
            return TokensBroken;
        }
        if (*aStart == '+') {
            ++aStart;
        }
        if constexpr (std::is_same_v<T, double>) {
            if (!FBXRM_ArrayDecoder::ParseReal (aStart, anEnd, theOut[i])) {
                return TokensBroken;
            }
        } else {
            int64_t                      aValue  = 0;
            const std::from_chars_result aResult = std::from_chars (aStart, anEnd, aValue);
            if (aResult.ec == std::errc::result_out_of_range && aResult.ptr == anEnd) {
                return TokensNotWhole;
            }
            if (aResult.ec != std::errc() || aResult.ptr != anEnd) {
                return TokensNotWhole;
            }
            if (aValue < std::numeric_limits<T>::min() || aValue > std::numeric_limits<T>::max()) {
                return TokensOutOfRange;
            }
            theOut[i] = static_cast<T> (aValue);
        }
    }
    while (aPos < theLast && IsSpace (*aPos)) {
        ++aPos;
    }
    return aPos == theLast ? TokensOk : TokensBroken;
}

//! Chunks of a text array that start right after a comma, for parallel parsing.
struct Chunk
{
    const char* myFirst;
    const char* myLast;
    size_t      myCount;
    size_t      myOffset;
};

std::vector<Chunk> Split (const char* theFirst, const char* theLast, bool theParallel)
{
    const size_t       THE_CHUNK = theParallel ? (size_t (1) << 20) : std::numeric_limits<size_t>::max();
    std::vector<Chunk> aChunks;
    const char*        aStart = theFirst;
    while (aStart < theLast) {
        const char* aStop = theLast;
        if (static_cast<size_t> (theLast - aStart) > THE_CHUNK) {
            const char* aComma =
                static_cast<const char*> (std::memchr (aStart + THE_CHUNK, ',', static_cast<size_t> (theLast - aStart - THE_CHUNK)));
            aStop = aComma ? aComma + 1 : theLast;
        }
        aChunks.push_back (Chunk { aStart, aStop, 0, 0 });
        aStart = aStop;
    }
    return aChunks;
}

template <typename Function>
void ForEachChunk (size_t theCount, bool theParallel, const Function& theFunction)
{
    if (theParallel && theCount > 1) {
        tbb::parallel_for (size_t (0), theCount, theFunction);
    } else {
        for (size_t i = 0; i < theCount; ++i) {
            theFunction (i);
        }
    }
}

//! The worst status of the chunks.
template <typename T>
TokenStatus ParseChunks (const std::vector<Chunk>& theChunks, std::vector<T>& theOut, bool theParallel)
{
    std::atomic<int> aWorst (TokensOk);
    ForEachChunk (theChunks.size(), theParallel, [&] (size_t theIndex) {
        const Chunk& aChunk = theChunks[theIndex];
        // A chunk ends after its separating comma; the last one does not.
        const char*       aLast   = theIndex + 1 < theChunks.size() ? aChunk.myLast - 1 : aChunk.myLast;
        const TokenStatus aStatus = ParseTokens (aChunk.myFirst, aLast, theOut.data() + aChunk.myOffset, aChunk.myCount);
        int               aSeen   = aWorst.load();
        while (aStatus > aSeen && !aWorst.compare_exchange_weak (aSeen, aStatus)) {
        }
    });
    return static_cast<TokenStatus> (aWorst.load());
}

bool DecodeText (FBXBase_Value& theValue, bool theParallel, std::string& theError, std::string& theNote)
{
    const FBXBase_Value::Pending aPending = *theValue.PendingData();
    const char*                  aFirst   = aPending.myData;
    const char*                  aLast    = aPending.myData + aPending.mySize;
    while (aFirst < aLast && IsSpace (*aFirst)) {
        ++aFirst;
    }
    while (aLast > aFirst && IsSpace (aLast[-1])) {
        --aLast;
    }
    std::vector<Chunk> aChunks = Split (aFirst, aLast, theParallel);
    ForEachChunk (aChunks.size(), theParallel, [&] (size_t theIndex) {
        Chunk&       aChunk  = aChunks[theIndex];
        const size_t aCommas = static_cast<size_t> (std::count (aChunk.myFirst, aChunk.myLast, ','));
        // Every chunk but the last ends with its comma.
        aChunk.myCount = theIndex + 1 < aChunks.size() ? aCommas : aCommas + 1;
    });
    size_t aTotal = 0;
    for (Chunk& aChunk : aChunks) {
        aChunk.myOffset = aTotal;
        aTotal += aChunk.myCount;
    }
    // The writer counts the values it prints: a list holding another number
    // of them was cut, ran on into what followed it (a mesh's points taking
    // in its corners left the mesh without polygons, and no word), or its
    // count is damaged. Which cannot be known: what it holds is read, and
    // the caller tells the difference as a loss.
    if (aTotal != aPending.myCount) {
        theNote = "declares " + std::to_string (aPending.myCount) + " values but holds " + std::to_string (aTotal);
    }
    // Whole numbers that fit 32 bits are the common case (indices); a real
    // number in any chunk stops its chunk at once and the array is read again.
    {
        std::vector<int32_t> anInts (aTotal);
        const TokenStatus    aStatus = ParseChunks (aChunks, anInts, theParallel);
        if (aStatus == TokensOk) {
            theValue.SetDecoded (std::move (anInts));
            return true;
        }
        if (aStatus == TokensBroken) {
            theError = "holds a value that is not a number";
            return false;
        }
        if (aStatus == TokensOutOfRange) {
            std::vector<int64_t> aLongs (aTotal);
            if (ParseChunks (aChunks, aLongs, theParallel) == TokensOk) {
                theValue.SetDecoded (std::move (aLongs));
                return true;
            }
        }
    }
    std::vector<double> aReals (aTotal);
    if (ParseChunks (aChunks, aReals, theParallel) != TokensOk) {
        theError = "holds a value that is not a number";
        return false;
    }
    theValue.SetDecoded (std::move (aReals));
    return true;
}

} // namespace FBXRM_ArrayDecoderTools

bool FBXRM_ArrayDecoder::DecodeOne (FBXBase_Value& theValue, bool theParallel, std::string& theError, std::string* theNote)
{
    const FBXBase_Value::Pending* aPending = theValue.PendingData();
    if (!aPending) {
        return true;
    }
    if (aPending->myEncoding == 2) {
        std::string aNote;
        const bool  isDecoded = FBXRM_ArrayDecoderTools::DecodeText (theValue, theParallel, theError, aNote);
        if (theNote) {
            *theNote = aNote;
        }
        return isDecoded;
    }
    size_t aTrailing = 0;
    return FBXRM_ArrayDecoderTools::DecodeBinary (theValue, theError, aTrailing);
}

void FBXRM_ArrayDecoder::Decode (FBXBase_Record& theRoot, bool theParallel, Base_DecompressionBudget& theBudget, const char* theFileStart)
{
    std::vector<FBXRM_ArrayDecoderTools::Item> anItems;
    FBXRM_ArrayDecoderTools::Collect (theRoot, anItems);
    FBXRM_ArrayDecoderTools::DecodeItems (anItems, theParallel, theBudget, theFileStart);
}

void FBXRM_ArrayDecoder::Decode (const std::vector<FBXBase_Record*>& theRecords, bool theParallel, Base_DecompressionBudget& theBudget,
                                 const char* theFileStart)
{
    std::vector<FBXRM_ArrayDecoderTools::Item> anItems;
    for (FBXBase_Record* aRecord : theRecords) {
        for (FBXBase_Value& aValue : aRecord->Values()) {
            if (aValue.IsPending()) {
                anItems.push_back (FBXRM_ArrayDecoderTools::Item { &aValue, aRecord });
            }
        }
    }
    FBXRM_ArrayDecoderTools::DecodeItems (anItems, theParallel, theBudget, theFileStart);
}

namespace FBXRM_ArrayDecoderTools {

void DecodeItems (std::vector<Item>& anItems, bool theParallel, Base_DecompressionBudget& theBudget, const char* theFileStart)
{
    // The largest first, so that a long one does not start last.
    std::sort (anItems.begin(), anItems.end(),
               [] (const FBXRM_ArrayDecoderTools::Item& theA, const FBXRM_ArrayDecoderTools::Item& theB) {
                   return theA.myValue->PendingData()->mySize > theB.myValue->PendingData()->mySize;
               });
    // Threads pay off only when there is enough to decode.
    size_t aTotal = 0;
    for (const FBXRM_ArrayDecoderTools::Item& anItem : anItems) {
        aTotal += anItem.myValue->PendingData()->mySize;
    }
    theParallel = theParallel && aTotal >= (size_t (1) << 18);
    std::vector<std::string> anErrors (anItems.size()), aNotes (anItems.size());
    std::vector<size_t>      aTrailing (anItems.size(), 0);
    // The arrays of the file inflate within one budget; each declares its
    // size, which is taken before any byte is inflated.
    // (where each array lies, kept before decoding drops the pending data)
    std::vector<size_t> anOffsets (anItems.size(), 0);
    for (size_t i = 0; theFileStart && i < anItems.size(); ++i) {
        anOffsets[i] = static_cast<size_t> (anItems[i].myValue->PendingData()->myData - theFileStart);
    }
    const auto aStream = [&] (size_t theIndex) {
        const std::string anArray = "FBX: the array of \"" + anItems[theIndex].myRecord->Name() + "\"";
        return theFileStart ? anArray + " at byte " + std::to_string (anOffsets[theIndex]) : anArray;
    };
    const auto aDecode = [&] (size_t theIndex) {
        FBXBase_Value&                aValue   = *anItems[theIndex].myValue;
        const FBXBase_Value::Pending* aPending = aValue.PendingData();
        if (aPending->myEncoding == 2) {
            if (!FBXRM_ArrayDecoder::DecodeOne (aValue, theParallel, anErrors[theIndex], &aNotes[theIndex]) && anErrors[theIndex].empty()) {
                anErrors[theIndex] = "cannot be decoded";
            }
            return;
        }
        const uint64_t aBytes = aPending->myEncoding == 1 ? FBXRM_ArrayDecoderTools::DeclaredBytes (aValue) : 0;
        if (!theBudget.Take (aBytes)) {
            anErrors[theIndex] = "\x01" + theBudget.Refusal (aStream (theIndex), aBytes);
            return;
        }
        if (!FBXRM_ArrayDecoderTools::DecodeBinary (aValue, anErrors[theIndex], aTrailing[theIndex]) && anErrors[theIndex].empty()) {
            anErrors[theIndex] = "cannot be decoded";
        }
    };
    if (theParallel && anItems.size() > 1) {
        tbb::parallel_for (tbb::blocked_range<size_t> (0, anItems.size(), 1), [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                aDecode (i);
            }
        });
    } else {
        for (size_t i = 0; i < anItems.size(); ++i) {
            aDecode (i);
        }
    }
    for (size_t i = 0; i < anItems.size(); ++i) {
        if (!aNotes[i].empty() && anErrors[i].empty()) {
            VELTO_LOG_ERROR (aStream (i) << " " << aNotes[i] << "; the values it holds are read");
        }
    }
    for (size_t i = 0; i < anItems.size(); ++i) {
        if (aTrailing[i] != 0) {
            VELTO_LOG_WARNING (aStream (i) << " has " << aTrailing[i] << " bytes after the end of its deflated data; they are ignored");
        }
    }
    for (size_t i = 0; i < anItems.size(); ++i) {
        if (!anErrors[i].empty() && anErrors[i][0] == '\x01') {
            throw FBXBase_Error (anErrors[i].substr (1));
        }
        if (!anErrors[i].empty()) {
            throw FBXBase_Error ("FBX: the array of \"" + anItems[i].myRecord->Name() + "\" " + anErrors[i]);
        }
    }
}

} // namespace FBXRM_ArrayDecoderTools

void FBXRM_ArrayDecoder::Decode (FBXBase_Record& theRoot, bool theParallel)
{
    Base_DecompressionBudget aBudget (0);
    Decode (theRoot, theParallel, aBudget, nullptr);
}

} // namespace internal
} // namespace velto
