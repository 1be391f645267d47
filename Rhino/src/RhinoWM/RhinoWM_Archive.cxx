/*
 * Builds a 3dm file as one growing byte buffer: values are appended low byte first, with chunks
 * opened and closed around them. An opened chunk gets a length of zero and a place on a stack;
 * closing it adds the CRC where the code asks for one, then goes back and fills in the length. A
 * closed chunk also leaves its byte range with its parent, whose CRC skips it, so chunks must
 * close in the reverse order of opening. Large buffers are checked and deflated in blocks that can
 * run at the same time.
 */
#include <RhinoWM_Archive.hxx>

#include <tbb/parallel_for.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace velto {
namespace internal {

namespace {

const uint32_t RhinoWM_Archive_AnonCode = 0x40008000u;

//! Buffers above this are deflated block by block.
const size_t RhinoWM_Archive_Block = size_t (1) << 20;

//! Runs theJob (i) for i below theCount, at once when theIsParallel.
template <class Job>
void RhinoWM_Archive_ForEach (size_t theCount, bool theIsParallel, const Job& theJob)
{
    // A single job runs on the calling thread. In parallel the order of the jobs is open, so a job
    // may write only to its own slot i.
    if (theIsParallel && theCount > 1) {
        tbb::parallel_for (size_t (0), theCount, theJob);
    } else {
        for (size_t i = 0; i < theCount; ++i) {
            theJob (i);
        }
    }
}

//! The crc32 of the bytes, in blocks joined together.
uint32_t RhinoWM_Archive_Crc (const uint8_t* theData, size_t theSize, bool theIsParallel)
{
    // Rounded up, so a short last block counts: 2.5 MiB gives 3 blocks, and no bytes give none.
    const size_t          aCount = (theSize + RhinoWM_Archive_Block - 1) / RhinoWM_Archive_Block;
    std::vector<uLong>    aCrcs (aCount);
    RhinoWM_Archive_ForEach (aCount, theIsParallel, [&] (size_t i) {
        const size_t aBegin = i * RhinoWM_Archive_Block;
        aCrcs[i] = crc32 (crc32 (0L, Z_NULL, 0), theData + aBegin, static_cast<uInt> (std::min (RhinoWM_Archive_Block, theSize - aBegin)));
    });
    uLong aCrc = crc32 (0L, Z_NULL, 0);
    for (size_t i = 0; i < aCount; ++i) {
        // crc32_combine needs the length of the piece being joined on, which can be short for the
        // last block. Joined in order, the parts give the same number as one pass over the whole.
        aCrc = crc32_combine (aCrc, aCrcs[i], static_cast<z_off_t> (std::min (RhinoWM_Archive_Block, theSize - i * RhinoWM_Archive_Block)));
    }
    return static_cast<uint32_t> (aCrc);
}

//! One zlib stream of the bytes at the default level. A large buffer is
//! deflated in blocks of a megabyte, each primed with the 32 kB before it
//! (as a single pass would see them, so the size stays within a hair of a
//! single pass) and ended on a byte boundary, so that the blocks can be
//! deflated at once and joined: the same bytes however many threads run.
std::vector<uint8_t> RhinoWM_Archive_Deflate (const uint8_t* theData, size_t theSize, bool theIsParallel)
{
    // One block or less needs no joining: compress2 writes the header and checksum itself.
    // compressBound is the worst case, so the vector is cut to the real length afterwards.
    if (theSize <= RhinoWM_Archive_Block) {
        uLongf               aLength = compressBound (static_cast<uLong> (theSize));
        std::vector<uint8_t> aDeflated (aLength);
        if (compress2 (aDeflated.data(), &aLength, theData, static_cast<uLong> (theSize), Z_DEFAULT_COMPRESSION) != Z_OK) {
            throw std::runtime_error ("3dm writer: zlib failed to deflate a buffer");
        }
        aDeflated.resize (aLength);
        return aDeflated;
    }
    const size_t                      aCount = (theSize + RhinoWM_Archive_Block - 1) / RhinoWM_Archive_Block;
    std::vector<std::vector<uint8_t>> aBlocks (aCount);
    std::vector<uLong>                anAdlers (aCount);
    // Jobs on several threads may clear this, hence the atomic. A failed job only sets the flag;
    // the throw waits until the jobs have finished.
    std::atomic<bool>                 isDone (true);
    RhinoWM_Archive_ForEach (aCount, theIsParallel, [&] (size_t i) {
        const size_t aBegin  = i * RhinoWM_Archive_Block;
        const size_t aLength = std::min (RhinoWM_Archive_Block, theSize - aBegin);
        const bool   isLast  = i + 1 == aCount;
        anAdlers[i]          = adler32 (adler32 (0L, Z_NULL, 0), theData + aBegin, static_cast<uInt> (aLength));
        z_stream aStream;
        std::memset (&aStream, 0, sizeof (aStream));
        // Negative window bits ask for raw deflate data. The blocks must carry no header or
        // checksum of their own, since the joined stream has one of each, added below.
        if (deflateInit2 (&aStream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            isDone = false;
            return;
        }
        // Block 0 has nothing before it and goes unprimed; block 1 starts at 1048576 and is primed
        // from 1015808.
        const size_t aPrimed = std::min<size_t> (aBegin, 32768);
        bool         isOk    = aPrimed == 0
                    || deflateSetDictionary (&aStream, theData + aBegin - aPrimed, static_cast<uInt> (aPrimed)) == Z_OK;
        std::vector<uint8_t>& anOut = aBlocks[i];
        anOut.resize (deflateBound (&aStream, static_cast<uLong> (aLength)) + 64);
        aStream.next_in   = const_cast<Bytef*> (theData + aBegin);
        aStream.avail_in  = static_cast<uInt> (aLength);
        aStream.next_out  = anOut.data();
        aStream.avail_out = static_cast<uInt> (anOut.size());
        if (isOk) {
            // A sync flush ends on a byte boundary without marking the stream's end, so another
            // block can follow; only the last one may finish it. Output space that is used up
            // could mean bytes still held back, so it counts as a failure.
            const int aResult = deflate (&aStream, isLast ? Z_FINISH : Z_SYNC_FLUSH);
            isOk = (isLast ? aResult == Z_STREAM_END : aResult == Z_OK) && aStream.avail_in == 0 && aStream.avail_out > 0;
        }
        anOut.resize (aStream.total_out);
        deflateEnd (&aStream);
        if (!isOk) {
            isDone = false;
        }
    });
    if (!isDone) {
        throw std::runtime_error ("3dm writer: zlib failed to deflate a buffer");
    }
    // The zlib header of the default level, the blocks, the Adler-32 of the
    // whole, most significant byte first.
    std::vector<uint8_t> aDeflated {0x78, 0x9C};
    uLong                anAdler = anAdlers.front();
    for (size_t i = 0; i < aCount; ++i) {
        aDeflated.insert (aDeflated.end(), aBlocks[i].begin(), aBlocks[i].end());
        if (i > 0) {
            anAdler = adler32_combine (anAdler, anAdlers[i],
                                       static_cast<z_off_t> (std::min (RhinoWM_Archive_Block, theSize - i * RhinoWM_Archive_Block)));
        }
    }
    for (int k = 3; k >= 0; --k) {
        aDeflated.push_back (static_cast<uint8_t> ((anAdler >> (8 * k)) & 0xFF));
    }
    return aDeflated;
}

} // namespace

RhinoWM_Archive::RhinoWM_Archive (int theVersion)
    : myVersion (theVersion)
{
    // The text is 24 characters and the number is padded to 8, which makes the 32 of the header;
    // version 50 ends in six spaces and 50. The terminating 0 is left out.
    char aHeader[40];
    std::snprintf (aHeader, sizeof (aHeader), "3D Geometry File Format %8d", theVersion);
    myBytes.assign (aHeader, aHeader + 32);
}

void RhinoWM_Archive::U16 (uint16_t theValue)
{
    myBytes.push_back (static_cast<uint8_t> (theValue));
    myBytes.push_back (static_cast<uint8_t> (theValue >> 8));
}

void RhinoWM_Archive::U32 (uint32_t theValue)
{
    for (int i = 0; i < 4; ++i) {
        myBytes.push_back (static_cast<uint8_t> (theValue >> (8 * i)));
    }
}

void RhinoWM_Archive::I64 (int64_t theValue)
{
    const uint64_t aValue = static_cast<uint64_t> (theValue);
    U32 (static_cast<uint32_t> (aValue));
    U32 (static_cast<uint32_t> (aValue >> 32));
}

void RhinoWM_Archive::F32 (float theValue)
{
    uint32_t aBits;
    std::memcpy (&aBits, &theValue, 4);
    U32 (aBits);
}

void RhinoWM_Archive::F64 (double theValue)
{
    uint64_t aBits;
    std::memcpy (&aBits, &theValue, 8);
    I64 (static_cast<int64_t> (aBits));
}

void RhinoWM_Archive::Bytes (const uint8_t* theData, size_t theSize)
{
    myBytes.insert (myBytes.end(), theData, theData + theSize);
}

void RhinoWM_Archive::Point (const RhinoBase_Point& thePoint)
{
    F64 (thePoint.X);
    F64 (thePoint.Y);
    F64 (thePoint.Z);
}

void RhinoWM_Archive::Xform (const RhinoBase_Xform& theXform)
{
    for (const auto& aRow : theXform.M) {
        for (double e : aRow) {
            F64 (e);
        }
    }
}

void RhinoWM_Archive::Color (const RhinoBase_Color& theColor)
{
    U8 (theColor.R);
    U8 (theColor.G);
    U8 (theColor.B);
    U8 (theColor.A);
}

void RhinoWM_Archive::Uuid (const RhinoBase_Uuid& theId)
{
    // The first three fields are numbers and go low byte first, the last eight bytes as they
    // stand: a Data1 of 0x4ED7D4E4 becomes E4 D4 D7 4E.
    U32 (theId.Data1);
    U16 (theId.Data2);
    U16 (theId.Data3);
    Bytes (theId.Data4.data(), 8);
}

void RhinoWM_Archive::WString (const std::string& theText)
{
    // Decoded to UTF-16 first, because the count stands before the text and is in units, not
    // bytes.
    std::u16string aUnits;
    for (size_t i = 0; i < theText.size();) {
        const uint8_t c = static_cast<uint8_t> (theText[i]);
        uint32_t      aCode = 0xFFFD;
        size_t        aLength = 1;
        if (c < 0x80) {
            aCode = c;
        } else if ((c >> 5) == 0x6) {
            aLength = 2;
            aCode   = c & 0x1F;
        } else if ((c >> 4) == 0xE) {
            aLength = 3;
            aCode   = c & 0x0F;
        } else if ((c >> 3) == 0x1E) {
            aLength = 4;
            aCode   = c & 0x07;
        } else {
            // A byte that cannot start a sequence becomes U+FFFD, and decoding goes on with the
            // next.
            ++i;
            aUnits.push_back (0xFFFD);
            continue;
        }
        if (i + aLength > theText.size()) {
            aUnits.push_back (0xFFFD);
            break;
        }
        for (size_t k = 1; k < aLength; ++k) {
            // Six bits from each following byte: E2 82 AC gives 2, then 0x82, then 0x20AC.
            aCode = (aCode << 6) | (static_cast<uint8_t> (theText[i + k]) & 0x3F);
        }
        i += aLength;
        if (aCode >= 0x10000) {
            // A surrogate pair: 0x1F600 leaves 0xF600, which splits into 0xD83D and 0xDE00.
            aCode -= 0x10000;
            aUnits.push_back (static_cast<char16_t> (0xD800 + (aCode >> 10)));
            aUnits.push_back (static_cast<char16_t> (0xDC00 + (aCode & 0x3FF)));
        } else {
            aUnits.push_back (static_cast<char16_t> (aCode));
        }
    }
    if (aUnits.empty()) {
        U32 (0);
        return;
    }
    // The final 0 is counted: a text of two letters gives 3.
    U32 (static_cast<uint32_t> (aUnits.size() + 1));
    for (char16_t u : aUnits) {
        U16 (static_cast<uint16_t> (u));
    }
    U16 (0);
}

void RhinoWM_Archive::ValueChunk (uint32_t theCode, int64_t theValue)
{
    const size_t aStart = myBytes.size();
    U32 (theCode);
    if (HasLongLengths()) {
        I64 (theValue);
    } else {
        I32 (static_cast<int32_t> (theValue));
    }
    // A value chunk has no body, yet it is a chunk of its own and is left out of the parent's CRC.
    if (!myStack.empty()) {
        myStack.back().Nested.emplace_back (aStart, myBytes.size());
    }
}

void RhinoWM_Archive::BeginChunk (uint32_t theCode)
{
    Open anOpen;
    anOpen.Code   = theCode;
    anOpen.Header = myBytes.size();
    U32 (theCode);
    // Placeholder for the length; its width must match the one EndChunk fills in.
    if (HasLongLengths()) {
        I64 (0);
    } else {
        U32 (0);
    }
    anOpen.Begin = myBytes.size();
    myStack.push_back (std::move (anOpen));
}

void RhinoWM_Archive::EndChunk()
{
    if (myStack.empty()) {
        throw std::logic_error ("3dm writer: a chunk is closed that was not opened");
    }
    // Taken off the stack first, so that the top is the parent when this range is handed on.
    const Open anOpen = std::move (myStack.back());
    myStack.pop_back();
    if (anOpen.Code & 0x8000u) {
        // The CRC covers the chunk's own bytes; nested chunks carry theirs.
        uLong  aCrc  = crc32 (0L, Z_NULL, 0);
        size_t aFrom = anOpen.Begin;
        // Nested ranges were added as they closed, so they run upwards without overlap. With a
        // body from 100 to 200 and a nested chunk from 120 to 150, the CRC covers 100 to 120 and
        // 150 to 200.
        for (const std::pair<size_t, size_t>& aNested : anOpen.Nested) {
            if (aNested.first > aFrom) {
                aCrc = crc32 (aCrc, myBytes.data() + aFrom, static_cast<uInt> (aNested.first - aFrom));
            }
            aFrom = aNested.second;
        }
        if (myBytes.size() > aFrom) {
            aCrc = crc32 (aCrc, myBytes.data() + aFrom, static_cast<uInt> (myBytes.size() - aFrom));
        }
        U32 (static_cast<uint32_t> (aCrc));
    }
    // Measured after the CRC is written, so it counts those 4 bytes, but not the code and the
    // length field.
    const uint64_t aLength = myBytes.size() - anOpen.Begin;
    const size_t   aWidth  = HasLongLengths() ? 8 : 4;
    if (aWidth == 4 && aLength > 0x7FFFFFFFu) {
        throw std::length_error ("3dm writer: a chunk is too long for the file version");
    }
    for (size_t i = 0; i < aWidth; ++i) {
        myBytes[anOpen.Header + 4 + i] = static_cast<uint8_t> (aLength >> (8 * i));
    }
    if (!myStack.empty()) {
        myStack.back().Nested.emplace_back (anOpen.Header, myBytes.size());
    }
}

void RhinoWM_Archive::BeginVersionChunk (int theMajor, int theMinor)
{
    BeginChunk (RhinoWM_Archive_AnonCode);
    I32 (theMajor);
    I32 (theMinor);
}

void RhinoWM_Archive::CompressedBuffer (const uint8_t* theData, size_t theSize)
{
    if (theSize > 0xFFFFFFFFu) {
        throw std::length_error ("3dm writer: a buffer is too large");
    }
    U32 (static_cast<uint32_t> (theSize));
    if (theSize == 0) {
        return;
    }
    // Taken over the plain bytes, before any deflating.
    U32 (RhinoWM_Archive_Crc (theData, theSize, myIsParallel));
    if (theSize <= 128) {
        U8 (0);
        Bytes (theData, theSize);
        return;
    }
    U8 (1);
    const std::vector<uint8_t> aDeflated = RhinoWM_Archive_Deflate (theData, theSize, myIsParallel);
    BeginChunk (RhinoWM_Archive_AnonCode);
    Bytes (aDeflated.data(), aDeflated.size());
    EndChunk();
}

} // namespace internal
} // namespace velto
