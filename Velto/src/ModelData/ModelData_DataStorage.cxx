/*
 * Wraps the output of a driver in a self-describing blob and unwraps it again. A blob is a mode
 * letter, a level digit and the payload, which is raw, deflated by zlib, or deflated and then
 * written as Base64. Store runs the driver into a buffer and then encodes; Retrieve reads the two
 * leading bytes, makes the matching driver through CreateDriver, undoes the encoding in reverse
 * order and hands the driver a memory stream. Calls to drivers that are not reentrant share one
 * mutex, while compression and Base64 run outside it.
 */
#include <ModelData_DataStorage.hxx>

#include <ModelData_MemoryInputStream.hxx>

#include <Base_Logger.hxx>

#include <algorithm>
#include <climits>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include <zlib.h>

namespace velto {
namespace internal {

namespace ModelData_DataStorageTools {

// Serialises the drivers that are not reentrant. Constructed when the library
// is loaded (a constant initialiser), so it exists before any storage runs.
std::mutex THE_PAYLOAD_MUTEX;

const char THE_BASE64_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const size_t THE_BASE64_LINE = 72;

// These letters are part of the stored format and must match the switch in Retrieve, which refuses
// '?' like any other unknown letter.
inline char ModeLetter (ModelData_DataStorage::Mode theMode)
{
    switch (theMode) {
    case ModelData_DataStorage::Text:   return 'T';
    case ModelData_DataStorage::Binary: return 'B';
    case ModelData_DataStorage::Codec:  return 'C';
    }
    return '?';
}

//! Runs a driver call, under the payload mutex unless the driver is reentrant.
template <typename TheCall>
bool CallDriver (ModelData_DataStorage::Driver& theDriver, TheCall theCall)
{
    if (theDriver.IsReentrant()) {
        return theCall();
    }
    // The mutex is not recursive: a driver that is not reentrant must not store or retrieve
    // another such payload from inside its own call, or the thread would lock it twice.
    std::lock_guard<std::mutex> aLock (THE_PAYLOAD_MUTEX);
    return theCall();
}

//! Bytes of a string stream without a second copy of the buffer.
class PayloadBuffer : public std::stringbuf
{
public:
    PayloadBuffer() : std::stringbuf (std::ios::in | std::ios::out | std::ios::binary) {}
    const char* Data() const { return pbase(); }
    // The put area starts at pbase and pptr is the next write position, so the difference is the
    // number of bytes written. The pointer from Data holds only until the buffer is written to
    // again or destroyed.
    size_t Size() const { return static_cast<size_t> (pptr() - pbase()); }
};

} // namespace ModelData_DataStorageTools

ModelData_DataStorage::Driver::~Driver()
{
}

// Without a driver Store returns false; Retrieve creates one from the mode letter.
ModelData_DataStorage::ModelData_DataStorage()
: myLevel (Raw),
  myIsEmpty (true)
{
}

ModelData_DataStorage::ModelData_DataStorage (const boost::shared_ptr<Driver>& theDriver, ProcessingLevel theLevel)
: myDriver (theDriver),
  myLevel (theLevel),
  myIsEmpty (true)
{
}

ModelData_DataStorage::~ModelData_DataStorage()
{
}

bool ModelData_DataStorage::Store (Base_String& theOut)
{
    std::string aBlob;
    if (!Store (aBlob)) {
        return false;
    }
    // The length is passed explicitly because a compressed or binary blob can contain zero bytes.
    theOut.String().assign (aBlob.data(), aBlob.size());
    return true;
}

bool ModelData_DataStorage::Store (std::string& theOut)
{
    using namespace ModelData_DataStorageTools;
    if (!myDriver) {
        return false;
    }
    PayloadBuffer aBuffer;
    bool isStored = false;
    {
        std::ostream aStream (&aBuffer);
        isStored = CallDriver (*myDriver, [&]() { return myDriver->Store (aStream); });
    }
    if (!isStored) {
        // A driver that has nothing valid to store (no object, an object of a
        // kind it does not know) must not leave an empty blob that reads back
        // as an empty object.
        return false;
    }
    std::string aBlob;
    aBlob += ModeLetter (myDriver->GetMode());
    // The level becomes one digit character, which Retrieve turns back by subtracting '0'.
    aBlob += static_cast<char> ('0' + static_cast<int> (myLevel));
    if (myLevel <= Raw) {
        aBlob.append (aBuffer.Data(), aBuffer.Size());
    } else {
        std::string aCompressed;
        Compress (aBuffer.Data(), aBuffer.Size(), aCompressed);
        if (myLevel == Compressed) {
            aBlob += aCompressed;
        } else {
            // Base64 is applied to the deflated bytes, never to the plain payload. EncodeBase64
            // appends, so the two leading bytes stay in place and readable.
            EncodeBase64 (aCompressed.data(), aCompressed.size(), aBlob);
        }
    }
    // The result is handed over only here, so theOut keeps its old content when the driver reports
    // failure.
    theOut.swap (aBlob);
    return true;
}

bool ModelData_DataStorage::Retrieve (const char* theData, size_t theLength, int theVersion)
{
    // Set before any check, so each early return leaves the storage marked empty, even if an
    // earlier call had succeeded.
    myIsEmpty = true;
    if (theData == nullptr || theLength < 2) {
        return false;
    }
    Mode aMode;
    switch (theData[0]) {
    case 'T': aMode = Text; break;
    case 'B': aMode = Binary; break;
    case 'C': aMode = Codec; break;
    default:
        VELTO_LOG_ERROR ("Payload with an unknown mode letter (byte " << static_cast<int> (static_cast<unsigned char> (theData[0])) << ")");
        return false;
    }
    const int aLevel = theData[1] - '0';
    // A byte below '0' gives a negative number, which the lower bound catches. The range must be
    // checked before the cast to the enumeration.
    if (aLevel < Raw || aLevel > Base64) {
        VELTO_LOG_ERROR ("Payload with an unknown processing level (byte " << static_cast<int> (static_cast<unsigned char> (theData[1])) << ")");
        return false;
    }
    // Level and driver now follow the blob, so a later Store on this object writes the same mode
    // and level.
    myLevel = static_cast<ProcessingLevel> (aLevel);
    myDriver = CreateDriver (aMode);
    if (!myDriver) {
        return false;
    }
    const char* aPayload = theData + 2;
    const size_t aPayloadSize = theLength - 2;
    if (myLevel == Raw) {
        ModelData_MemoryInputStream aStream (aPayload, aPayloadSize);
        return runRetrieve (aStream, theVersion);
    }
    std::string aCompressed;
    if (myLevel == Base64) {
        if (!DecodeBase64 (aPayload, aPayloadSize, aCompressed)) {
            VELTO_LOG_ERROR ("Payload is not valid Base64 text: attempt to decode a value not in base64 char set");
            return false;
        }
    } else {
        aCompressed.assign (aPayload, aPayloadSize);
    }
    std::string aBytes, anError;
    if (!Decompress (aCompressed.data(), aCompressed.size(), aBytes, anError)) {
        VELTO_LOG_ERROR ("Payload cannot be inflated: " << anError.c_str());
        return false;
    }
    // The driver reads from aBytes, so the string has to stay alive until runRetrieve returns.
    ModelData_MemoryInputStream aStream (aBytes.data(), aBytes.size());
    return runRetrieve (aStream, theVersion);
}

// Needs a driver in place, as Retrieve ensures. The storage counts as non-empty only when the
// driver reports success.
bool ModelData_DataStorage::runRetrieve (std::istream& theStream, int theVersion)
{
    const bool aResult = ModelData_DataStorageTools::CallDriver (*myDriver, [&]() {
        return myDriver->Retrieve (theStream, theVersion);
    });
    myIsEmpty = !aResult;
    return aResult;
}

// --- zlib ------------------------------------------------------------------

namespace ModelData_DataStorageTools {

//! One deflate state per thread, reset for every payload: setting a state up
//! allocates and clears some 270 KiB, which for the many small payloads of a
//! model cost more than compressing them.
struct Deflater
{
    Deflater()
    {
        // Default compression, 15-bit window, memory level 8, default
        // strategy, zlib header and Adler-32 trailer: the header bytes are 78 9C.
        myIsReady = deflateInit2 (&myStream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~Deflater()
    {
        // deflateEnd may run only on a state that was set up, so a failed deflateInit2 is
        // remembered in myIsReady.
        if (myIsReady) {
            deflateEnd (&myStream);
        }
    }
    Deflater (const Deflater&) = delete;
    Deflater& operator= (const Deflater&) = delete;

    z_stream myStream {};
    bool     myIsReady = false;
};

} // namespace ModelData_DataStorageTools

// Appends to theOut without clearing it and reports failure by throwing, unlike Decompress, which
// clears its output and returns false.
void ModelData_DataStorage::Compress (const char* theData, size_t theSize, std::string& theOut)
{
    thread_local ModelData_DataStorageTools::Deflater THE_DEFLATER;
    // The reset also drops whatever a previous call on this thread left behind, including one that
    // ended in an exception.
    if (!THE_DEFLATER.myIsReady || deflateReset (&THE_DEFLATER.myStream) != Z_OK) {
        throw std::bad_alloc();
    }
    z_stream& aZ = THE_DEFLATER.myStream;
    size_t aLeft = theSize;
    // The cast is needed because zlib declares the input pointer non-const by default; deflate
    // does not write to the input.
    aZ.next_in = reinterpret_cast<Bytef*> (const_cast<char*> (theData));
    int aResult = Z_OK;
    do {
        // zlib counts available bytes in a uInt, so input larger than UINT_MAX / 2 is fed in
        // several chunks.
        const uInt aChunk = static_cast<uInt> (std::min<size_t> (aLeft, UINT_MAX / 2));
        aZ.avail_in = aChunk;
        aLeft -= aChunk;
        // Z_FINISH may come only with the last chunk, as it ends the stream. An empty payload
        // finishes at once and still gives a valid zlib stream.
        const int aFlush = aLeft == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A full output area means that more bytes may be waiting, so the loop goes round again;
        // on the last chunk it also runs until zlib reports the end of the stream.
        do {
            const size_t aBefore = theOut.size();
            // Small payloads in one step; large ones in quarters of their bound.
            const size_t aBound = deflateBound (&aZ, aZ.avail_in);
            // For 8 MiB of input the bound is slightly above 8 MiB, so the output first grows by
            // about 2 MiB. The bound is taken again on each pass from the input still left, and
            // the floor of 64 bytes guarantees some room.
            const size_t aRoom = aBound <= (1u << 20) ? std::max<size_t> (aBound, 64) : std::max<size_t> (1u << 20, aBound / 4);
            theOut.resize (aBefore + aRoom);
            aZ.next_out = reinterpret_cast<Bytef*> (&theOut[aBefore]);
            aZ.avail_out = static_cast<uInt> (aRoom);
            aResult = deflate (&aZ, aFlush);
            // Cuts the string back to the bytes really written, so the next pass appends directly
            // after them.
            theOut.resize (aBefore + (aRoom - aZ.avail_out));
            if (aResult == Z_STREAM_ERROR) {
                throw std::runtime_error ("zlib error");
            }
        } while (aZ.avail_out == 0 || (aFlush == Z_FINISH && aResult != Z_STREAM_END));
    } while (aLeft > 0);
}

bool ModelData_DataStorage::Decompress (const char* theData, size_t theSize, std::string& theOut, std::string& theError,
                                        uint64_t theMaxSize)
{
    z_stream aZ {};
    if (inflateInit2 (&aZ, 15) != Z_OK) {
        theError = "zlib error";
        return false;
    }
    theOut.clear();
    theError.clear();
    size_t aLeft = theSize;
    aZ.next_in = reinterpret_cast<Bytef*> (const_cast<char*> (theData));
    for (;;) {
        // Reached only while the stream has not ended, so running out of input means truncation.
        // Empty input ends here on the first pass.
        if (aZ.avail_in == 0) {
            if (aLeft == 0) {
                theError = "the zlib stream is cut short";
                break;
            }
            aZ.avail_in = static_cast<uInt> (std::min<size_t> (aLeft, UINT_MAX / 2));
            aLeft -= aZ.avail_in;
        }
        // Grow geometrically, but never beyond one byte past the limit: that
        // byte is enough to tell that the payload is too large.
        const size_t aBefore = theOut.size();
        // With a limit of 100 the first pass gets 101 bytes of room; filling the last one makes
        // the size test below fail the payload. Room never drops to zero, because output above the
        // limit has already ended the loop.
        const size_t aRoom = static_cast<size_t> (std::min<uint64_t> (std::max<size_t> (64 * 1024, aBefore / 2),
                                                                      theMaxSize + 1 - aBefore));
        theOut.resize (aBefore + aRoom);
        aZ.next_out = reinterpret_cast<Bytef*> (&theOut[aBefore]);
        aZ.avail_out = static_cast<uInt> (aRoom);
        const int aResult = inflate (&aZ, Z_NO_FLUSH);
        theOut.resize (aBefore + (aRoom - aZ.avail_out));
        if (theOut.size() > theMaxSize) {
            theError = "the payload inflates beyond the largest size accepted";
            break;
        }
        if (aResult == Z_STREAM_END) {
            break;
        }
        // Z_BUF_ERROR only says that no progress was possible with the current buffers; the next
        // pass supplies new room and, if needed, new input.
        if (aResult != Z_OK && aResult != Z_BUF_ERROR) {
            theError = aZ.msg != nullptr ? std::string ("zlib error: ") + aZ.msg : std::string ("zlib error");
            break;
        }
    }
    // Every exit from the loop comes through here, so the inflate state is released on success and
    // on error, and a partial result is dropped.
    inflateEnd (&aZ);
    if (!theError.empty()) {
        theOut.clear();
        return false;
    }
    return true;
}

// --- Base64 ----------------------------------------------------------------

void ModelData_DataStorage::EncodeBase64 (const char* theData, size_t theSize, std::string& theOut)
{
    using namespace ModelData_DataStorageTools;
    const unsigned char* aBytes = reinterpret_cast<const unsigned char*> (theData);
    // The number of characters without padding, the bits rounded up to groups of six: 1 byte gives
    // 2, 2 bytes give 3, 3 bytes give 4.
    const size_t aNbChars = (4 * theSize + 2) / 3;
    theOut.reserve (theOut.size() + aNbChars + aNbChars / THE_BASE64_LINE + 2);
    size_t aWritten = 0;
    auto aPut = [&] (unsigned theValue) {
        if (aWritten == aNbChars) {
            return; // the zero-filled rest of the last group
        }
        // The break goes in before the next character, so text of exactly 72 characters has none
        // and the output never ends in a newline. Bytes already in theOut are not counted in the
        // line length.
        if (aWritten > 0 && aWritten % THE_BASE64_LINE == 0) {
            theOut += '\n';
        }
        theOut += THE_BASE64_ALPHABET[theValue & 63];
        ++aWritten;
    };
    for (size_t i = 0; i < theSize; i += 3) {
        const unsigned aB0 = aBytes[i];
        const unsigned aB1 = i + 1 < theSize ? aBytes[i + 1] : 0;
        const unsigned aB2 = i + 2 < theSize ? aBytes[i + 2] : 0;
        // The byte 'M' (77) gives 19, which is 'T', then 77 << 4 = 1232, whose low six bits are
        // 16, which is 'Q'; the padding completes "TQ==". The mask in aPut discards the higher
        // bits.
        aPut (aB0 >> 2);
        aPut ((aB0 << 4) | (aB1 >> 4));
        aPut ((aB1 << 2) | (aB2 >> 6));
        aPut (aB2);
    }
    theOut.append ((3 - theSize % 3) % 3, '=');
}

bool ModelData_DataStorage::DecodeBase64 (const char* theData, size_t theSize, std::string& theOut)
{
    // Only the last two characters are looked at, and the count is used after decoding to remove
    // the bytes that padding produced.
    size_t aPads = 0;
    if (theSize >= 1 && theData[theSize - 1] == '=') {
        ++aPads;
    }
    if (theSize >= 2 && theData[theSize - 2] == '=') {
        ++aPads;
    }
    theOut.clear();
    theOut.reserve (theSize / 4 * 3 + 3);
    unsigned aBits = 0;
    int aNbBits = 0;
    for (size_t i = 0; i < theSize; ++i) {
        const unsigned char aChar = static_cast<unsigned char> (theData[i]);
        unsigned aValue;
        if (aChar >= 'A' && aChar <= 'Z') {
            aValue = aChar - 'A';
        } else if (aChar >= 'a' && aChar <= 'z') {
            aValue = aChar - 'a' + 26;
        } else if (aChar >= '0' && aChar <= '9') {
            aValue = aChar - '0' + 52;
        } else if (aChar == '+') {
            aValue = 62;
        } else if (aChar == '/') {
            aValue = 63;
        } else if (aChar == '=') {
            aValue = 0; // the padding of the last group, or a zero anywhere else
        } else if (aChar == ' ' || aChar == '\t' || aChar == '\n' || aChar == '\v' || aChar == '\f' || aChar == '\r') {
            // White space adds no bits, so the line breaks of EncodeBase64 can stand anywhere in a
            // group.
            continue;
        } else {
            return false;
        }
        // At most 6 bits are left over from the previous character, so no more than 12 are pending
        // here; the mask just keeps spent bits from piling up.
        aBits = ((aBits << 6) | aValue) & 0xFFFFFu;
        aNbBits += 6;
        if (aNbBits >= 8) {
            aNbBits -= 8;
            theOut += static_cast<char> ((aBits >> aNbBits) & 0xFF);
        }
    }
    // "TQ==" decodes to three bytes, 77, 0 and 0, and its two pads remove the zeros. The minimum
    // keeps the size from going below zero for input such as a lone '='.
    theOut.resize (theOut.size() - std::min (aPads, theOut.size()));
    return true;
}

} // namespace internal
} // namespace velto
