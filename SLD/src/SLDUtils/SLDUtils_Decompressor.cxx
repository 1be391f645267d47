#include <SLDUtils_Decompressor.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <Base_BoostHelper.hxx>

#include <boost/iostreams/device/mapped_file.hpp>
#include <boost/iostreams/filter/zlib.hpp>

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <stdexcept>

namespace velto {
namespace internal {

namespace {

//! Ends the inflation whatever leaves the loop.
class SLDUtils_DecompressorStream
{
public:
    SLDUtils_DecompressorStream() { std::memset (&myStream, 0, sizeof (myStream)); }
    ~SLDUtils_DecompressorStream()
    {
        if (myIsOpen) {
            inflateEnd (&myStream);
        }
    }
    SLDUtils_DecompressorStream (const SLDUtils_DecompressorStream&)            = delete;
    SLDUtils_DecompressorStream& operator= (const SLDUtils_DecompressorStream&) = delete;

    void Open (bool theIsWrapped)
    {
        const int aResult = inflateInit2 (&myStream, theIsWrapped ? MAX_WBITS : -MAX_WBITS);
        if (aResult != Z_OK) {
            Fail (aResult);
        }
        myIsOpen = true;
    }

    //! The zlib error as the zlib filter of Boost raises it.
    [[noreturn]] static void Fail (int theResult)
    {
        if (theResult == Z_MEM_ERROR) {
            throw std::bad_alloc();
        }
        throw boost::iostreams::zlib_error (theResult);
    }

    z_stream myStream;
    bool     myIsOpen = false;
};

//! The smallest piece of output asked for at a time when the caller
//! reserved nothing.
const size_t SLDUtils_DecompressorStep = 16384;

//! The most output asked for in one call.
const size_t SLDUtils_DecompressorPiece = size_t (1) << 20;

} // namespace

void SLDUtils_Decompressor::Decompress (const Base_ByteView& theInput, SLDUtils_Bytes& theOutput)
{
    Decompress (theInput, theOutput, MaxOutputSize);
}

void SLDUtils_Decompressor::Decompress (const Base_ByteView& theInput, SLDUtils_Bytes& theOutput, size_t theLimit)
{
    if (theInput.empty()) {
        return;
    }
    SLDUtils_DecompressorStream aZlib;
    aZlib.Open (*theInput.begin() == 'x');
    z_stream&            aStream = aZlib.myStream;
    const unsigned char* aNext   = theInput.begin();
    for (;;) {
        if (aStream.avail_in == 0 && aNext != theInput.end()) {
            const size_t aPart = std::min (static_cast<size_t> (theInput.end() - aNext), static_cast<size_t> (UINT_MAX));
            aStream.next_in    = const_cast<Bytef*> (aNext);
            aStream.avail_in   = static_cast<uInt> (aPart);
            aNext += aPart;
        }
        const size_t aSize = theOutput.size();
        if (aSize >= theLimit) {
            throw BaseError_UnexpectedFormat ("SolidWorks");
        }
        // What the caller reserved first, then growing by doubling; a piece
        // at a time, since the room is zeroed before zlib fills it.
        size_t aRoom = theOutput.capacity() - aSize;
        if (aRoom < SLDUtils_DecompressorStep) {
            aRoom = std::max (SLDUtils_DecompressorStep, aSize);
        }
        aRoom = std::min ({ aRoom, SLDUtils_DecompressorPiece, theLimit - aSize });
        theOutput.resize (aSize + aRoom);
        aStream.next_out  = theOutput.data() + aSize;
        aStream.avail_out = static_cast<uInt> (aRoom);
        const int aResult = inflate (&aStream, Z_NO_FLUSH);
        theOutput.resize (aSize + (aRoom - aStream.avail_out));
        if (aResult == Z_STREAM_END) {
            return;
        }
        if (aResult == Z_NEED_DICT) {
            SLDUtils_DecompressorStream::Fail (Z_DATA_ERROR);
        }
        if (aResult != Z_OK && aResult != Z_BUF_ERROR) {
            SLDUtils_DecompressorStream::Fail (aResult);
        }
        // Room left over and every byte taken: the stream stops before its
        // end mark.
        if (aStream.avail_out != 0 && aStream.avail_in == 0 && aNext == theInput.end()) {
            SLDUtils_DecompressorStream::Fail (Z_DATA_ERROR);
        }
    }
}

void SLDUtils_Decompressor::Decompress (const Base_ByteView&      theInput,
                                        SLDUtils_Bytes&           theOutput,
                                        Base_DecompressionBudget& theBudget,
                                        const std::string&        theStream)
{
    const size_t   aStart = theOutput.size();
    const uint64_t aLeft  = theBudget.Left();
    const size_t   aRoom  = static_cast<size_t> (std::min<uint64_t> (MaxOutputSize, aLeft));
    try {
        Decompress (theInput, theOutput, aStart + aRoom);
    } catch (const BaseError_UnexpectedFormat&) {
        if (aRoom == aLeft && theOutput.size() - aStart >= aRoom) {
            theOutput.resize (aStart);
            throw std::length_error (theBudget.Refusal (theStream, aRoom));
        }
        throw;
    }
    if (!theBudget.Take (theOutput.size() - aStart)) {
        const size_t aSize = theOutput.size() - aStart;
        theOutput.resize (aStart);
        throw std::length_error (theBudget.Refusal (theStream, aSize));
    }
}

void SLDUtils_Decompressor::Decompress (const Base_UTF16String& thePath, SLDUtils_Bytes& theOutput)
{
    const boost::iostreams::mapped_file_source aMapping (Base_BoostHelper::ToBoostPath (thePath).string());
    const unsigned char* aBegin = reinterpret_cast<const unsigned char*> (aMapping.data());
    const size_t         aSize  = aMapping.size();
    const size_t         aSkip  = std::min (aSize, static_cast<size_t> (24));
    Decompress (Base_ByteView (aBegin + aSkip, aBegin + aSize), theOutput);
}

} // namespace internal
} // namespace velto
