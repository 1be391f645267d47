/*
 * Inflates and deflates zlib and .xz streams held in memory. Inflation runs through Inflate, which
 * picks the decoder; the decoder asks a sink for room, writes a chunk there and reports how much
 * it filled, until the stream ends or the caller's limit is reached. InflateExact adds a measuring
 * pass for large streams, and Decompress fits the result to a fixed target. Failures come back as
 * false with a text, except in Decompress, which throws, and Deflate, which gives no text.
 */
#include <JTBase_Compressor.hxx>

#include <JTBase_DataError.hxx>

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace velto {
namespace internal {

namespace {

// The most output room a decoder gets per step. Scratch has this size too, so a sink must not be
// asked for more at once.
const size_t JTBase_Compressor_Chunk = 4096;

//! zlib counts in unsigned int: feed at most this much at a time.
const size_t JTBase_Compressor_MaxIn = static_cast<size_t> (UINT_MAX);

//! Makes room for theNeeded bytes: by half again what is held, never past
//! theCap (where the limit stops the stream), so that the buffer does not
//! double past the data as a vector left to itself would.
void JTBase_Compressor_Grow (std::vector<char>& theOutput, size_t theNeeded, size_t theCap)
{
    if (theNeeded <= theOutput.capacity()) {
        return;
    }
    const size_t aHeld = theOutput.capacity();
    // With 4096 bytes held and 5000 needed, the wish is 6144; a cap of 5500 lowers it to 5500. The
    // outer max below keeps the reserve from falling under what is needed, even if the cap is
    // smaller.
    const size_t aWish = std::max (theNeeded, aHeld + aHeld / 2);
    theOutput.reserve (std::max (theNeeded, std::min (aWish, theCap)));
}

//! Where inflated bytes go: appended to a vector, or nowhere when a stream
//! is only measured.
struct JTBase_Compressor_Sink
{
    // Start remembers what the vector already held, so new bytes go after it and the limit counts
    // only the new ones.
    explicit JTBase_Compressor_Sink (std::vector<char>* theOutput)
        : Output (theOutput), Start (theOutput ? theOutput->size() : 0) {}

    //! Room for theRoom more bytes, never making the buffer pass theLimit.
    char* Room (size_t theRoom, size_t theLimit)
    {
        // When only measuring, each step overwrites the same scratch bytes; the count in Produced
        // is what matters.
        if (!Output) {
            return Scratch;
        }
        JTBase_Compressor_Grow (*Output, Start + Produced + theRoom, Start + theLimit);
        // The vector must really have this size before the decoder writes through the pointer. The
        // pointer holds until the vector is next reallocated, so it is fetched anew for each step.
        Output->resize (Start + Produced + theRoom);
        return Output->data() + Start + Produced;
    }

    // Must follow each Room call, as it cuts off the part the decoder did not use: after room for
    // 4096 and 1000 bytes written, the vector ends 1000 past its previous content.
    void Filled (size_t theCount)
    {
        Produced += theCount;
        if (Output) {
            Output->resize (Start + Produced);
        }
    }

    // Not owned; null means measure only.
    std::vector<char>* Output;
    size_t             Start;
    size_t             Produced = 0;
    char               Scratch[JTBase_Compressor_Chunk];
};

// Bytes inflated before a failure stay in the sink, and callers use their number to tell a reached
// limit from bad data.
bool JTBase_Compressor_InflateZlib (const char* theData, size_t theSize, size_t theLimit,
                                    JTBase_Compressor_Sink& theSink, std::string& theError)
{
    z_stream aStream;
    // Zeroed fields make zlib use its default allocators and start with no input.
    std::memset (&aStream, 0, sizeof (aStream));
    if (inflateInit2 (&aStream, 15) != Z_OK) {
        theError = "zlib: cannot start inflation";
        return false;
    }
    size_t aFed   = 0;
    int    aState = Z_OK;
    while (aState != Z_STREAM_END) {
        // Refills only once the previous part is used up, because avail_in is an unsigned int and
        // may be narrower than theSize.
        if (aStream.avail_in == 0 && aFed < theSize) {
            const size_t aPart = std::min (theSize - aFed, JTBase_Compressor_MaxIn);
            aStream.next_in    = reinterpret_cast<Bytef*> (const_cast<char*> (theData + aFed));
            aStream.avail_in   = static_cast<uInt> (aPart);
            aFed += aPart;
        }
        // Reached only while the stream has not reported its end, so output that fills the limit
        // exactly is also refused if the end has not been seen by then. It also keeps aRoom below
        // from being zero.
        if (theSink.Produced >= theLimit) {
            theError = "inflated data exceed " + std::to_string (theLimit) + " bytes";
            inflateEnd (&aStream);
            return false;
        }
        const size_t aRoom = std::min (JTBase_Compressor_Chunk, theLimit - theSink.Produced);
        aStream.next_out   = reinterpret_cast<Bytef*> (theSink.Room (aRoom, theLimit));
        aStream.avail_out  = static_cast<uInt> (aRoom);
        aState = inflate (&aStream, Z_NO_FLUSH);
        theSink.Filled (aRoom - aStream.avail_out);
        if (aState == Z_STREAM_END) {
            break;
        }
        // Z_BUF_ERROR means only that no progress was possible. It is final when all input has
        // been fed and used; otherwise the next round brings more input or room. Empty input ends
        // here too.
        if (aState == Z_BUF_ERROR && aStream.avail_in == 0 && aFed >= theSize) {
            theError = "zlib: the compressed data end before their stream";
            inflateEnd (&aStream);
            return false;
        }
        // A stream that asks for a preset dictionary also ends here, as none is supplied.
        if (aState != Z_OK && aState != Z_BUF_ERROR) {
            theError = std::string ("zlib: ") + (aStream.msg ? aStream.msg : "corrupt data");
            inflateEnd (&aStream);
            return false;
        }
    }
    // Input left after the end of the stream is ignored.
    inflateEnd (&aStream);
    return true;
}

bool JTBase_Compressor_InflateXZ (const char* theData, size_t theSize, size_t theLimit,
                                  JTBase_Compressor_Sink& theSink, std::string& theError)
{
    lzma_stream aStream = LZMA_STREAM_INIT;
    // The memory limit bounds what a stream's header can make the decoder allocate; exceeding it
    // gives LZMA_MEMLIMIT_ERROR below.
    if (lzma_stream_decoder (&aStream, JTBase_Compressor::LZMAMemoryLimit, 0) != LZMA_OK) {
        theError = "xz: cannot start decoding";
        return false;
    }
    aStream.next_in  = reinterpret_cast<const uint8_t*> (theData);
    // The count is a size_t here, so the whole input is handed over at once, without the parts
    // zlib needs.
    aStream.avail_in = theSize;
    for (;;) {
        if (theSink.Produced >= theLimit) {
            theError = "inflated data exceed " + std::to_string (theLimit) + " bytes";
            lzma_end (&aStream);
            return false;
        }
        const size_t aRoom  = std::min (JTBase_Compressor_Chunk, theLimit - theSink.Produced);
        aStream.next_out    = reinterpret_cast<uint8_t*> (theSink.Room (aRoom, theLimit));
        aStream.avail_out   = aRoom;
        // With the input used up, LZMA_FINISH tells the decoder that no more will come; a stream
        // cut short then ends in LZMA_BUF_ERROR instead of looping.
        const lzma_ret aRet = lzma_code (&aStream, aStream.avail_in == 0 ? LZMA_FINISH : LZMA_RUN);
        theSink.Filled (aRoom - aStream.avail_out);
        if (aRet == LZMA_STREAM_END) {
            break;
        }
        if (aRet != LZMA_OK) {
            switch (aRet) {
                case LZMA_MEMLIMIT_ERROR: theError = "xz: the data need more than the decoder's memory limit"; break;
                case LZMA_FORMAT_ERROR:   theError = "xz: not an .xz stream"; break;
                case LZMA_BUF_ERROR:      theError = "xz: the compressed data end before their stream"; break;
                default:                  theError = "xz: corrupt data"; break;
            }
            lzma_end (&aStream);
            return false;
        }
    }
    lzma_end (&aStream);
    return true;
}

//! Inflates into theSink with zlib or .xz.
bool JTBase_Compressor_Run (const char* theData, size_t theSize, JTBase_CompressionLibType theLibrary, size_t theLimit,
                            JTBase_Compressor_Sink& theSink, std::string& theError)
{
    // Anything but zlib is decoded as .xz, so callers must have ruled out stored data first.
    return theLibrary == JTBase_CompressionLibType_Zlib ? JTBase_Compressor_InflateZlib (theData, theSize, theLimit, theSink, theError)
                                                        : JTBase_Compressor_InflateXZ (theData, theSize, theLimit, theSink, theError);
}

} // namespace

// Replaces theOutput, where Inflate appends to it. The aim is to hold a large result without much
// spare capacity, at the price of decoding it more than once.
bool JTBase_Compressor::InflateExact (const char*               theData,
                                      size_t                    theSize,
                                      JTBase_CompressionLibType theLibrary,
                                      size_t                    theLimit,
                                      std::vector<char>&        theOutput,
                                      std::string&              theError,
                                      bool&                     theIsOverLimit)
{
    theIsOverLimit = false;
    theOutput.clear();
    const bool isCompressed = theLibrary == JTBase_CompressionLibType_Zlib || theLibrary == JTBase_CompressionLibType_LZMA;
    // Stored data have a known size, and a limit up to LargeStream already bounds the buffer, so
    // neither needs measuring.
    if (!isCompressed || theLimit <= LargeStream) {
        const bool isInflated = Inflate (theData, theSize, theLibrary, theLimit, theOutput, theError);
        // A failed decode that had filled the limit was stopped by it; one with fewer bytes failed
        // because of its data.
        theIsOverLimit        = !isInflated && theOutput.size() >= theLimit;
        return isInflated;
    }
    // small streams at once; a large one is measured before it is kept
    if (Inflate (theData, theSize, theLibrary, LargeStream, theOutput, theError)) {
        return true;
    }
    // Fewer bytes than LargeStream means the data themselves are bad, and theError already says
    // why. Otherwise only the trial limit was hit and the stream deserves the full one.
    if (theOutput.size() < LargeStream) {
        return false;
    }
    // Swapping with an empty vector gives the memory back, which clear would not do, before the
    // measuring pass starts.
    std::vector<char>().swap (theOutput);
    JTBase_Compressor_Sink aMeasure (nullptr);
    // Runs under the caller's real limit, so a stream that is too long is found before memory is
    // taken for it.
    if (!JTBase_Compressor_Run (theData, theSize, theLibrary, theLimit, aMeasure, theError)) {
        theIsOverLimit = aMeasure.Produced >= theLimit;
        return false;
    }
    theOutput.reserve (aMeasure.Produced);
    // Drops the message left by the trial run, which failed on LargeStream.
    theError.clear();
    // The extra byte is needed because the decoders refuse a stream that fills its limit before
    // reporting its end. A measured 5000 bytes is thus read with a limit of 5001.
    return Inflate (theData, theSize, theLibrary, aMeasure.Produced + 1, theOutput, theError);
}

// Appends to theOutput and, when a compressed stream fails, leaves there what was decoded so far.
// InflateExact and Decompress both judge the failure by that size.
bool JTBase_Compressor::Inflate (const char*               theData,
                                 size_t                    theSize,
                                 JTBase_CompressionLibType theLibrary,
                                 size_t                    theLimit,
                                 std::vector<char>&        theOutput,
                                 std::string&              theError)
{
    // A first guess from the compressed size: 1000 bytes of input reserve 4096, or 500 if that is
    // the limit.
    theOutput.reserve (theOutput.size() + std::min (std::max (theSize, JTBase_Compressor_Chunk), theLimit));
    if (theLibrary == JTBase_CompressionLibType_Zlib || theLibrary == JTBase_CompressionLibType_LZMA) {
        JTBase_Compressor_Sink aSink (&theOutput);
        return JTBase_Compressor_Run (theData, theSize, theLibrary, theLimit, aSink, theError);
    }
    // Stored data may be exactly theLimit long. Longer data are refused whole, with nothing
    // appended.
    if (theSize > theLimit) {
        theError = "data exceed " + std::to_string (theLimit) + " bytes";
        return false;
    }
    theOutput.insert (theOutput.end(), theData, theData + theSize);
    return true;
}

// Returns the number of bytes copied, which may be less than theTargetSize when the stream is
// shorter. The largest size_t is used as the limit unchanged, since adding one would wrap it to 0.
size_t JTBase_Compressor::Decompress (const char* theSource, size_t theSourceSize, char* theTarget, size_t theTargetSize, bool theZlib)
{
    std::vector<char> anOutput;
    std::string       anError;
    // one byte beyond the target tells a stream that holds more than asked for
    const size_t aLimit = theTargetSize == static_cast<size_t> (-1) ? theTargetSize : theTargetSize + 1;
    if (!Inflate (theSource, theSourceSize, theZlib ? JTBase_CompressionLibType_Zlib : JTBase_CompressionLibType_LZMA,
                  aLimit, anOutput, anError)) {
        // A full buffer means that the stream merely holds more than was asked for, which is
        // accepted. For a target of 100 the limit is 101: a 250-byte stream stops there, and its
        // first 100 bytes are copied. A failure with fewer bytes is an error in the data.
        if (anOutput.size() < aLimit) {
            throw JTBase_DataError (anError);
        }
    }
    const size_t aCount = std::min (anOutput.size(), theTargetSize);
    // With nothing to copy, theTarget is not touched.
    if (aCount > 0) {
        std::memcpy (theTarget, anOutput.data(), aCount);
    }
    return aCount;
}

// Replaces theOutput. LZMA selects .xz and every other value zlib. On false, theOutput may hold
// the start of a stream and must not be used.
bool JTBase_Compressor::Deflate (const std::string& theData, JTBase_CompressionLibType theLibrary, std::string& theOutput)
{
    theOutput.clear();
    if (theLibrary == JTBase_CompressionLibType_LZMA) {
        lzma_stream aStream = LZMA_STREAM_INIT;
        // Preset 1 favours speed over size; the CRC32 lets a decoder check the content.
        if (lzma_easy_encoder (&aStream, 1, LZMA_CHECK_CRC32) != LZMA_OK) {
            return false;
        }
        aStream.next_in  = reinterpret_cast<const uint8_t*> (theData.data());
        aStream.avail_in = theData.size();
        char aChunk[JTBase_Compressor_Chunk * 4];
        for (;;) {
            aStream.next_out  = reinterpret_cast<uint8_t*> (aChunk);
            aStream.avail_out = sizeof (aChunk);
            // All input is already in place, so LZMA_FINISH is right from the first call; the loop
            // only drains the output, chunk by chunk.
            const lzma_ret aRet = lzma_code (&aStream, LZMA_FINISH);
            theOutput.append (aChunk, sizeof (aChunk) - aStream.avail_out);
            if (aRet == LZMA_STREAM_END) {
                break;
            }
            if (aRet != LZMA_OK) {
                lzma_end (&aStream);
                return false;
            }
        }
        lzma_end (&aStream);
        return true;
    }
    z_stream aStream;
    std::memset (&aStream, 0, sizeof (aStream));
    // Level 1 favours speed, and the window of 15 bits matches the one the inflater above is
    // opened with.
    if (deflateInit2 (&aStream, 1, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return false;
    }
    size_t aFed = 0;
    char   aChunk[JTBase_Compressor_Chunk * 4];
    for (;;) {
        // Input goes in by parts that fit zlib's unsigned int, as when inflating.
        if (aStream.avail_in == 0 && aFed < theData.size()) {
            const size_t aPart = std::min (theData.size() - aFed, JTBase_Compressor_MaxIn);
            aStream.next_in    = reinterpret_cast<Bytef*> (const_cast<char*> (theData.data() + aFed));
            aStream.avail_in   = static_cast<uInt> (aPart);
            aFed += aPart;
        }
        aStream.next_out  = reinterpret_cast<Bytef*> (aChunk);
        aStream.avail_out = sizeof (aChunk);
        // Z_FINISH may be given only once the last part has been handed over, and must then be
        // kept until the stream ends; aFed never decreases, so it is. Empty data finish at once
        // and give a valid empty stream.
        const int aRet = deflate (&aStream, aFed >= theData.size() ? Z_FINISH : Z_NO_FLUSH);
        theOutput.append (aChunk, sizeof (aChunk) - aStream.avail_out);
        if (aRet == Z_STREAM_END) {
            break;
        }
        // Z_BUF_ERROR is not fatal: the next round offers a fresh output chunk.
        if (aRet != Z_OK && aRet != Z_BUF_ERROR) {
            deflateEnd (&aStream);
            return false;
        }
    }
    deflateEnd (&aStream);
    return true;
}

} // namespace internal
} // namespace velto
