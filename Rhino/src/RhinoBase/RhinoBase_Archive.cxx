/*
 * Reads 3dm chunks from a buffer in memory, with a position and a limit as the state shared by the
 * reads. BeginChunk pushes a chunk on a stack and narrows the limit to its data; EndChunk checks
 * the CRC, restores the outer limit and moves to the chunk's end, however much was read. The value
 * readers go through Take, which stops them at the limit. Fail throws and leaves the stack as it
 * is, so a caller that recovers uses Unwind; CRC mismatches do not throw but are counted and then
 * logged or held.
 */
#include <RhinoBase_Archive.hxx>

#include <BaseError_UnsupportedVersion.hxx>
#include <Base_Logger.hxx>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace velto {
namespace internal {

namespace {

const uint32_t RhinoBase_Archive_AnonCode = 0x40008000u;

//! Whether the code can be that of a data chunk nested in another's data:
//! an anonymous chunk or a class record, or with theIsAnyFamily any chunk
//! that is not a value chunk and of one of the code families (bits 16 to 30).
bool RhinoBase_Archive_IsDataCode (uint32_t theCode, bool theIsAnyFamily)
{
    // In the wide test 0x00020000 passes, while 0x00008000 (no family bit) and 0x80020000 (a value
    // chunk) do not.
    if (!theIsAnyFamily) {
        return theCode == RhinoBase_Archive_AnonCode || theCode == 0x00027FFAu || theCode == 0x40008002u;
    }
    return (theCode & 0x80000000u) == 0 && (theCode & 0x7FFF0000u) != 0;
}

//! The code and length of the chunk header at theBytes (theSize bytes: 8 or 12).
void RhinoBase_Archive_Header (const uint8_t* theBytes, size_t theSize, uint32_t& theCode, uint64_t& theLength)
{
    // Both fields are little-endian and put together byte by byte, so the host's byte order and
    // alignment do not matter. Length bytes 10 01 00 00 give 0x110, that is 272.
    theCode = static_cast<uint32_t> (theBytes[0]) | (static_cast<uint32_t> (theBytes[1]) << 8)
              | (static_cast<uint32_t> (theBytes[2]) << 16) | (static_cast<uint32_t> (theBytes[3]) << 24);
    theLength = 0;
    for (size_t i = 0; i + 4 < theSize; ++i) {
        theLength |= static_cast<uint64_t> (theBytes[4 + i]) << (8 * i);
    }
}

} // namespace

// Reading starts behind the 32-byte header, or at the end of a shorter buffer; this keeps myPos <=
// myLimit, which the subtraction in Take relies on. The bytes are not copied, so the buffer has to
// outlive the archive.
RhinoBase_Archive::RhinoBase_Archive (const uint8_t* theData, size_t theSize, int theVersion)
    : myData (theData), myPos (std::min<size_t> (32, theSize)), myLimit (theSize), myVersion (theVersion),
      myDumpLevel (0), myIsStructural (false), myBudget (theSize)
{}

int RhinoBase_Archive::ReadHeader (const uint8_t* theData, size_t theSize)
{
    static const char THE_MAGIC[] = "3D Geometry File Format ";
    if (theSize == 0) {
        throw RhinoBase_Error ("3dm: the file is empty");
    }
    if (theSize < 32 || std::memcmp (theData, THE_MAGIC, 24) != 0) {
        throw RhinoBase_Error ("not a 3dm file: the header \"3D Geometry File Format \" is missing from its first 32 bytes");
    }
    // The version is right-aligned in 8 characters, blanks before it.
    int  aVersion = 0;
    bool isDigits = false;
    // Blanks count only before the first digit: six blanks and "60" give 60, a blank after a digit
    // is refused. Eight digits reach 99999999 at most, which fits an int.
    for (size_t i = 24; i < 32; ++i) {
        const char c = static_cast<char> (theData[i]);
        if (c == ' ' && !isDigits) {
            continue;
        }
        if (c < '0' || c > '9') {
            throw RhinoBase_Error ("3dm header: the version (bytes 24 to 31) is not a number");
        }
        isDigits = true;
        aVersion = aVersion * 10 + (c - '0');
    }
    // The number is returned as stored, not divided by ten: a file of version 7 gives 70.
    switch (aVersion) {
        case 1: case 2: case 3: case 4: case 5: case 50: case 60: case 70: case 80:
            return aVersion;
        default:
            break;
    }
    // From version 5 on the header holds ten times the version (50, 60, ...):
    // a user knows a file of Rhino 9 as version 9, not 90.
    const int aSaid = aVersion >= 50 && aVersion % 10 == 0 ? aVersion / 10 : aVersion;
    throw BaseError_UnsupportedVersion (Base_UTF16String (std::to_string (aSaid).c_str()), Base_UTF16String ("1"),
                                        Base_UTF16String ("8"));
}

void RhinoBase_Archive::Fail (const char* theWhat) const
{
    std::ostringstream aText;
    aText << "3dm file: " << theWhat << " at byte " << myPos;
    // BeginChunk sets the mark just before it calls Fail. It is cleared here so that it belongs to
    // this one error and not to a later one, raised after a caller has recovered.
    const bool isStructural = myIsStructural;
    myIsStructural = false;
    throw RhinoBase_Error (aText.str(), isStructural);
}

const uint8_t* RhinoBase_Archive::Take (size_t theCount)
{
    // Comparing with the bytes left, instead of adding to myPos, cannot overflow for a huge count.
    // On failure the position stays where it was; on success the pointer leads into the buffer
    // itself.
    if (theCount > myLimit - myPos) {
        Fail ("a value runs past the end of its chunk");
    }
    const uint8_t* aBytes = myData + myPos;
    myPos += theCount;
    return aBytes;
}

uint8_t RhinoBase_Archive::U8()
{
    return *Take (1);
}

uint16_t RhinoBase_Archive::U16()
{
    const uint8_t* b = Take (2);
    return static_cast<uint16_t> (b[0] | (b[1] << 8));
}

int16_t RhinoBase_Archive::I16()
{
    return static_cast<int16_t> (U16());
}

uint32_t RhinoBase_Archive::U32()
{
    const uint8_t* b = Take (4);
    return static_cast<uint32_t> (b[0]) | (static_cast<uint32_t> (b[1]) << 8) | (static_cast<uint32_t> (b[2]) << 16)
           | (static_cast<uint32_t> (b[3]) << 24);
}

int32_t RhinoBase_Archive::I32()
{
    return static_cast<int32_t> (U32());
}

int64_t RhinoBase_Archive::I64()
{
    // The low word comes first in the file. Two statements fix the order of the reads, which the
    // operands of a single expression would not.
    const uint64_t aLow  = U32();
    const uint64_t aHigh = U32();
    return static_cast<int64_t> (aLow | (aHigh << 32));
}

float RhinoBase_Archive::F32()
{
    const uint32_t aBits = U32();
    float          aValue;
    // The bits are copied, since reading them through a cast pointer would break the aliasing
    // rules.
    std::memcpy (&aValue, &aBits, 4);
    return aValue;
}

double RhinoBase_Archive::F64()
{
    const uint64_t aBits = static_cast<uint64_t> (I64());
    double         aValue;
    std::memcpy (&aValue, &aBits, 8);
    return aValue;
}

RhinoBase_Point RhinoBase_Archive::Point()
{
    RhinoBase_Point p;
    p.X = F64();
    p.Y = F64();
    p.Z = F64();
    return p;
}

RhinoBase_Interval RhinoBase_Archive::Interval()
{
    RhinoBase_Interval i;
    i.T0 = F64();
    i.T1 = F64();
    return i;
}

RhinoBase_Plane RhinoBase_Archive::Plane()
{
    RhinoBase_Plane p;
    p.Origin = Point();
    p.XAxis  = Point();
    p.YAxis  = Point();
    p.ZAxis  = Point();
    for (double& e : p.Equation) {
        e = F64();
    }
    return p;
}

RhinoBase_Xform RhinoBase_Archive::Xform()
{
    RhinoBase_Xform x;
    for (auto& aRow : x.M) {
        for (double& e : aRow) {
            e = F64();
        }
    }
    return x;
}

RhinoBase_Color RhinoBase_Archive::Color()
{
    const uint8_t* b = Take (4);
    RhinoBase_Color c;
    c.R = b[0];
    c.G = b[1];
    c.B = b[2];
    c.A = b[3];
    return c;
}

RhinoBase_Uuid RhinoBase_Archive::Uuid()
{
    RhinoBase_Uuid u;
    u.Data1 = U32();
    u.Data2 = U16();
    u.Data3 = U16();
    // Only the first three fields are numbers with a byte order; the last eight bytes are copied
    // as they stand.
    const uint8_t* b = Take (8);
    std::copy (b, b + 8, u.Data4.begin());
    return u;
}

std::u16string RhinoBase_Archive::WString()
{
    const uint32_t aCount = U32();
    // The count is in 16-bit units and is checked before memory is reserved, so a damaged count
    // cannot ask for gigabytes. With 10 bytes left, 5 units pass and 6 fail.
    if (aCount > Remaining() / 2) {
        Fail ("a string is longer than its chunk");
    }
    std::u16string aText;
    aText.reserve (aCount);
    for (uint32_t i = 0; i < aCount; ++i) {
        aText.push_back (static_cast<char16_t> (U16()));
    }
    // Terminating zeros included in the count are taken off. A zero inside the text stays here,
    // but ToUtf8 ends at it.
    while (!aText.empty() && aText.back() == 0) {
        aText.pop_back();
    }
    return aText;
}

std::string RhinoBase_Archive::ToUtf8 (const std::u16string& theText)
{
    std::string anOut;
    anOut.reserve (theText.size());
    for (size_t i = 0; i < theText.size(); ++i) {
        uint32_t c = theText[i];
        // A high and a low surrogate make one code point: D83D DE00 gives 0x10000 + (0x3D << 10) +
        // 0x200 = 0x1F600, written as F0 9F 98 80. A surrogate without its partner becomes U+FFFD,
        // as UTF-8 has no form for it.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < theText.size() && theText[i + 1] >= 0xDC00 && theText[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (theText[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;
        }
        if (c == 0) {
            break;
        }
        if (c < 0x80) {
            anOut.push_back (static_cast<char> (c));
        } else if (c < 0x800) {
            anOut.push_back (static_cast<char> (0xC0 | (c >> 6)));
            anOut.push_back (static_cast<char> (0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            anOut.push_back (static_cast<char> (0xE0 | (c >> 12)));
            anOut.push_back (static_cast<char> (0x80 | ((c >> 6) & 0x3F)));
            anOut.push_back (static_cast<char> (0x80 | (c & 0x3F)));
        } else {
            anOut.push_back (static_cast<char> (0xF0 | (c >> 18)));
            anOut.push_back (static_cast<char> (0x80 | ((c >> 12) & 0x3F)));
            anOut.push_back (static_cast<char> (0x80 | ((c >> 6) & 0x3F)));
            anOut.push_back (static_cast<char> (0x80 | (c & 0x3F)));
        }
    }
    return anOut;
}

std::string RhinoBase_Archive::WStringUtf8()
{
    return ToUtf8 (WString());
}

size_t RhinoBase_Archive::Count (size_t theItemSize)
{
    const int32_t aCount = I32();
    if (aCount < 0) {
        Fail ("a negative count");
    }
    // Dividing avoids the overflow a product could have. With 100 bytes left and items of 24
    // bytes, 4 pass and 5 fail. An item size of 0 leaves only the test of the sign.
    if (theItemSize > 0 && static_cast<size_t> (aCount) > Remaining() / theItemSize) {
        Fail ("a count is larger than its chunk can hold");
    }
    return static_cast<size_t> (aCount);
}

void RhinoBase_Archive::Skip (size_t theCount)
{
    Take (theCount);
}

void RhinoBase_Archive::SkipToLimit()
{
    // Only the first stop is kept, because from there on nested chunks are no longer recorded and
    // EndChunk has to search for them. With no chunk open, only the position moves.
    if (!myStack.empty() && myPos < myLimit && !myStack.back().Skipped) {
        myStack.back().Skipped = true;
        myStack.back().Stopped = myPos;
    }
    myPos = myLimit;
}

uint32_t RhinoBase_Archive::OwnCrc (const Chunk& theChunk, const std::vector<std::pair<size_t, size_t>>& theNested) const
{
    uLong  aCrc  = crc32 (0L, Z_NULL, 0);
    // The nested ranges must come in file order, as aFrom only moves forward. For a chunk from 100
    // to 200 with a nested one from 120 to 150, the CRC covers bytes 100 to 119 and 150 to 195;
    // the last 4 hold the stored CRC.
    size_t aFrom = theChunk.Begin;
    for (const std::pair<size_t, size_t>& aNested : theNested) {
        if (aNested.first > aFrom) {
            aCrc = crc32 (aCrc, myData + aFrom, static_cast<uInt> (aNested.first - aFrom));
        }
        aFrom = std::max (aFrom, aNested.second);
    }
    if (theChunk.End - 4 > aFrom) {
        aCrc = crc32 (aCrc, myData + aFrom, static_cast<uInt> (theChunk.End - 4 - aFrom));
    }
    return static_cast<uint32_t> (aCrc);
}

void RhinoBase_Archive::ChunksWithin (size_t theFrom, size_t theTo, bool theIsAnyFamily,
                                      std::vector<std::pair<size_t, size_t>>& theChunks) const
{
    const size_t aHeader = HasLongLengths() ? 12 : 8;
    size_t       aPos    = theFrom;
    // Each hit is a guess: bytes that look like a header with a fitting length are jumped over as
    // a chunk, otherwise the search moves on by one byte. The CRC comparison in EndChunk decides
    // whether the guess holds. The loop condition also keeps theTo - aPos - aHeader from wrapping
    // below zero.
    while (aPos + aHeader <= theTo) {
        uint32_t aCode   = 0;
        uint64_t aLength = 0;
        RhinoBase_Archive_Header (myData + aPos, aHeader, aCode, aLength);
        if (RhinoBase_Archive_IsDataCode (aCode, theIsAnyFamily) && aLength <= theTo - aPos - aHeader) {
            theChunks.emplace_back (aPos, aPos + aHeader + static_cast<size_t> (aLength));
            aPos += aHeader + static_cast<size_t> (aLength);
        } else {
            ++aPos;
        }
    }
}

// Stricter than ChunksWithin: the range must consist of chunks from end to end, and an empty range
// passes. After false, theChunks may hold a part of the run and is not to be used.
bool RhinoBase_Archive::ChunkSequence (size_t theFrom, size_t theTo, std::vector<std::pair<size_t, size_t>>& theChunks) const
{
    const size_t aHeader = HasLongLengths() ? 12 : 8;
    size_t       aPos    = theFrom;
    while (aPos < theTo) {
        if (theTo - aPos < aHeader) {
            return false;
        }
        uint32_t aCode   = 0;
        uint64_t aLength = 0;
        RhinoBase_Archive_Header (myData + aPos, aHeader, aCode, aLength);
        // A value chunk keeps its value in the length field and has no data, so only its header is
        // stepped over.
        if (aCode & 0x80000000u) {
            aLength = 0;
        } else if (aLength > theTo - aPos - aHeader) {
            return false;
        }
        theChunks.emplace_back (aPos, aPos + aHeader + static_cast<size_t> (aLength));
        aPos += aHeader + static_cast<size_t> (aLength);
    }
    return true;
}

void RhinoBase_Archive::DumpChunk (const Chunk& theChunk) const
{
    // BeginChunk calls this before it pushes the chunk, so the stack size is the number of chunks
    // around it: level 1 logs the outermost chunks only, without indent.
    if (myDumpLevel <= 0 || myStack.size() >= static_cast<size_t> (myDumpLevel)) {
        return;
    }
    char aCode[16];
    std::snprintf (aCode, sizeof (aCode), "%08X", theChunk.Code);
    if (theChunk.IsValue) {
        VELTO_LOG_DEBUG ("3dm chunk " << std::string (2 * myStack.size(), ' ') << aCode << " value " << theChunk.Value);
    } else {
        VELTO_LOG_DEBUG ("3dm chunk " << std::string (2 * myStack.size(), ' ') << aCode << " length " << theChunk.Length()
                                      << " at " << theChunk.Begin);
    }
}

RhinoBase_Archive::Chunk RhinoBase_Archive::BeginChunk()
{
    const size_t aStart = myPos;
    Chunk        aChunk;
    aChunk.Code = U32();
    const bool isLong = HasLongLengths();
    int64_t    aLength = isLong ? I64() : static_cast<int64_t> (U32());
    // Rhino 1 also wrote value chunks of code 0.
    if ((aChunk.Code & 0x80000000u) || (aChunk.Code == 0 && myVersion == 1)) {
        // A value chunk ends with its header and is not pushed. EndChunk must not be called for
        // it, as that would close the chunk around it.
        aChunk.IsValue = true;
        aChunk.Value   = aLength;
        aChunk.Begin = aChunk.End = myPos;
        if (!myStack.empty()) {
            myStack.back().Nested.emplace_back (aStart, myPos);
        }
        DumpChunk (aChunk);
        return aChunk;
    }
    // Only a 64-bit length can be negative; it is caught before the cast makes it huge. The mark
    // travels with the exception and sets a broken chunk border apart from a bad value inside a
    // chunk.
    if (aLength < 0 || static_cast<uint64_t> (aLength) > myLimit - myPos) {
        myIsStructural = true;
        Fail ("a chunk runs past its parent or the end of the file");
    }
    // Rhino 1's chunks carry no CRC of 32 bits: its legacy geometry ends its
    // data with one of 16, which the readers of that data leave unread.
    aChunk.HasCrc = (aChunk.Code & 0x8000u) != 0 && myVersion != 1;
    aChunk.Begin  = myPos;
    aChunk.End    = myPos + static_cast<size_t> (aLength);
    // With less than 4 bytes the limit would fall below the position, and the subtraction in Take
    // would wrap.
    if (aChunk.HasCrc && aLength < 4) {
        Fail ("a chunk is too short for its CRC");
    }
    if (myStack.size() >= THE_MAX_DEPTH) {
        Fail ("chunks nest too deeply");
    }
    if (!myStack.empty()) {
        // The range starts at the header, since the parent's CRC leaves out the whole nested
        // chunk, header included.
        myStack.back().Nested.emplace_back (aStart, aChunk.End);
    }
    DumpChunk (aChunk);
    Open anOpen;
    anOpen.Header      = aChunk;
    anOpen.OuterLimit  = myLimit;
    anOpen.HeaderBegin = aStart;
    myStack.push_back (std::move (anOpen));
    // The CRC lies outside the limit, so no read can take it for data: a chunk of 100 bytes
    // beginning at 40 ends at 140 and has the limit 136. The outer limit has to be saved before
    // this line.
    myLimit = aChunk.HasCrc ? aChunk.End - 4 : aChunk.End;
    return aChunk;
}

RhinoBase_Archive::Chunk RhinoBase_Archive::BeginChunk (uint32_t theCode)
{
    // The chunk is opened before its code is compared. After a mismatch a chunk with data
    // therefore stays on the stack until Unwind removes it.
    const Chunk aChunk = BeginChunk();
    if (aChunk.Code != theCode) {
        char aText[96];
        std::snprintf (aText, sizeof (aText), "chunk %08X where %08X is expected", aChunk.Code, theCode);
        Fail (aText);
    }
    return aChunk;
}

void RhinoBase_Archive::EndChunk()
{
    if (myStack.empty()) {
        Fail ("a chunk is closed that was not opened");
    }
    Open anOpen = std::move (myStack.back());
    myStack.pop_back();
    const Chunk& aChunk = anOpen.Header;
    if (aChunk.HasCrc) {
        // The CRC covers the chunk's own bytes, nested chunks left out. Of
        // a chunk not read to its end, the nested chunks of the rest are not
        // known: the rest is taken as data, or as a run of chunks where it
        // is one. A damaged byte that ends the reading early (a record's
        // code turned into an end mark) is found so too.
        const uint8_t* b = myData + aChunk.End - 4;
        const uint32_t aStored = static_cast<uint32_t> (b[0]) | (static_cast<uint32_t> (b[1]) << 8)
                                 | (static_cast<uint32_t> (b[2]) << 16) | (static_cast<uint32_t> (b[3]) << 24);
        bool isMatch = aStored == OwnCrc (aChunk, anOpen.Nested);
        if (!isMatch && anOpen.Skipped) {
            // The unknown rest starts at the stop or behind the last nested chunk, whichever is
            // later, so that no chunk is listed twice.
            size_t aFrom = anOpen.Stopped;
            for (const std::pair<size_t, size_t>& aNested : anOpen.Nested) {
                aFrom = std::max (aFrom, aNested.second);
            }
            std::vector<std::pair<size_t, size_t>> aNested = anOpen.Nested;
            // Three readings of the rest are tried in turn: a strict run of chunks, a search for
            // the three known codes, a search for any family. Each starts again from the chunks
            // really read, so a failed guess leaves nothing behind, and one match is enough.
            isMatch = ChunkSequence (aFrom, aChunk.End - 4, aNested) && aStored == OwnCrc (aChunk, aNested);
            for (const bool isAnyFamily : {false, true}) {
                if (!isMatch) {
                    aNested = anOpen.Nested;
                    ChunksWithin (aFrom, aChunk.End - 4, isAnyFamily, aNested);
                    isMatch = aStored == OwnCrc (aChunk, aNested);
                }
            }
        }
        if (!isMatch) {
            char aCode[16];
            std::snprintf (aCode, sizeof (aCode), "%08X", aChunk.Code);
            CrcMismatch (std::string ("chunk ") + aCode + " at byte " + std::to_string (aChunk.Begin));
        }
    }
    if (myVersion == 1 && (aChunk.Code & 0x00010000u) != 0) {
        // Rhino 1's legacy geometry ends its own bytes (nested chunks left
        // out) with a CRC of 16 bits; a chunk of no own bytes holds none.
        size_t aFrom = anOpen.Skipped ? anOpen.Stopped : aChunk.End;
        for (const std::pair<size_t, size_t>& aNested : anOpen.Nested) {
            aFrom = std::max (aFrom, aNested.second);
        }
        std::vector<std::pair<size_t, size_t>> aNested = anOpen.Nested;
        bool isMatch = OwnCrc16 (aChunk, aNested) == 0;
        if (!isMatch && anOpen.Skipped && aFrom + 2 < aChunk.End) {
            // The rest not read may be chunks of its own.
            isMatch = ChunkSequence (aFrom, aChunk.End - 2, aNested) && OwnCrc16 (aChunk, aNested) == 0;
        }
        if (!isMatch) {
            char aCode[16];
            std::snprintf (aCode, sizeof (aCode), "%08X", aChunk.Code);
            CrcMismatch (std::string ("chunk ") + aCode + " at byte " + std::to_string (aChunk.Begin));
        }
    }
    // Done after a CRC mismatch too. The position skips the CRC and whatever was left unread, so a
    // reader may stop before the last fields of a chunk.
    myLimit = anOpen.OuterLimit;
    myPos   = aChunk.End;
}

uint16_t RhinoBase_Archive::OwnCrc16 (const Chunk& theChunk, const std::vector<std::pair<size_t, size_t>>& theNested) const
{
    // CRC-16/CCITT from 1 over the bytes and the CRC stored after them: 0
    // when they match; 0 too when there are no own bytes.
    size_t   aNbOwn = 0;
    uint16_t aCrc   = 1;
    auto     anAdd  = [&] (size_t theFrom, size_t theTo) {
        // Each byte shifted in below the remainder, its top byte divided out.
        for (size_t i = theFrom; i < theTo; ++i) {
            // The byte about to leave the remainder is divided by the polynomial in eight steps,
            // and the result is XORed in. From the start value 1 the top byte is 0, so a first
            // byte 0x41 gives 0x0141.
            uint16_t aTop = static_cast<uint16_t> (aCrc & 0xFF00u);
            for (int k = 0; k < 8; ++k) {
                aTop = static_cast<uint16_t> ((aTop & 0x8000u) ? (aTop << 1) ^ 0x1021u : aTop << 1);
            }
            aCrc = static_cast<uint16_t> ((aCrc << 8) ^ myData[i] ^ aTop);
        }
        aNbOwn += theTo - theFrom;
    };
    size_t aFrom = theChunk.Begin;
    for (const std::pair<size_t, size_t>& aNested : theNested) {
        if (aNested.first > aFrom) {
            anAdd (aFrom, aNested.first);
        }
        aFrom = std::max (aFrom, aNested.second);
    }
    if (theChunk.End > aFrom) {
        anAdd (aFrom, theChunk.End);
    }
    return aNbOwn == 0 ? 0 : aCrc;
}

void RhinoBase_Archive::CrcMismatch (const std::string& thePlace)
{
    // The count and the first place are kept in both modes; holding only puts off the warning.
    if (myNbCrcMismatches++ == 0) {
        myFirstCrcMismatch = thePlace;
    }
    if (myIsHoldingCrcMismatches) {
        myHeldCrcMismatches.push_back (thePlace);
    } else {
        WarnCrcMismatch (thePlace);
    }
}

void RhinoBase_Archive::WarnCrcMismatch (const std::string& thePlace)
{
    VELTO_LOG_WARNING ("3dm file: the CRC of " << thePlace << " does not match its data; reading goes on");
}

void RhinoBase_Archive::HoldCrcMismatches()
{
    myIsHoldingCrcMismatches = true;
}

std::vector<std::string> RhinoBase_Archive::ReleaseCrcMismatches()
{
    // Later mismatches are logged at once again. Those handed back have not been logged, so the
    // caller has to pass them to WarnCrcMismatch if they are to be seen.
    myIsHoldingCrcMismatches = false;
    std::vector<std::string> aHeld;
    aHeld.swap (myHeldCrcMismatches);
    return aHeld;
}

uint32_t RhinoBase_Archive::PeekCode() const
{
    // The position does not move, so a BeginChunk that follows reads the same header.
    if (myLimit - myPos < 4) {
        Fail ("a chunk header runs past the end of its parent");
    }
    const uint8_t* b = myData + myPos;
    return static_cast<uint32_t> (b[0]) | (static_cast<uint32_t> (b[1]) << 8) | (static_cast<uint32_t> (b[2]) << 16)
           | (static_cast<uint32_t> (b[3]) << 24);
}

void RhinoBase_Archive::Unwind (size_t theDepth)
{
    // Goes from the innermost chunk outwards without a CRC check, as the chunks given up were not
    // read in full. From depth 3 to depth 1 it ends behind the second chunk, with the limit of the
    // first.
    while (myStack.size() > theDepth) {
        myLimit = myStack.back().OuterLimit;
        myPos   = myStack.back().Header.End;
        myStack.pop_back();
    }
}

int RhinoBase_Archive::BeginVersionChunk (int* theMinor)
{
    // The chunk stays open for the fields behind the two numbers; the caller closes it with
    // EndChunk.
    BeginChunk (RhinoBase_Archive_AnonCode);
    const int aMajor = I32();
    const int aMinor = I32();
    if (theMinor) {
        *theMinor = aMinor;
    }
    return aMajor;
}

std::vector<uint8_t> RhinoBase_Archive::CompressedBuffer (size_t theItemSize)
{
    std::vector<uint8_t> aBytes;
    const size_t         aBegin = myPos;
    const uint32_t       aSize  = U32();
    // An empty buffer is its size field alone: neither a CRC nor a mode is read after it.
    if (aSize == 0) {
        return aBytes;
    }
    if (theItemSize > 1 && aSize % theItemSize != 0) {
        Fail ("a compressed buffer's size is not a whole number of items");
    }
    const uint32_t aCrc  = U32();
    const uint8_t  aMode = U8();
    if (aMode == 0) {
        const uint8_t* aRaw = Take (aSize);
        aBytes.assign (aRaw, aRaw + aSize);
    } else if (aMode == 1) {
        BeginChunk (RhinoBase_Archive_AnonCode);
        const size_t aLength = Remaining();
        // Deflate cannot expand more than about 1032 times: a larger size is
        // a lie, and the buffer grows only as the stream really inflates.
        if (aSize / 1100 > aLength + 64) {
            // A declared size of 1100000 is refused here for a stream shorter than 936 bytes.
            Fail ("a compressed buffer claims more bytes than its stream can hold");
        }
        // the size is declared: taken from the file's budget before a byte is inflated
        if (!myBudget.Take (aSize)) {
            Fail (myBudget.Refusal ("the compressed buffer", aSize).c_str());
        }
        z_stream aStream;
        std::memset (&aStream, 0, sizeof (aStream));
        if (inflateInit (&aStream) != Z_OK) {
            Fail ("zlib failed to start");
        }
        aStream.next_in  = const_cast<Bytef*> (myData + myPos);
        aStream.avail_in = static_cast<uInt> (aLength);
        // A stream of 500 bytes declared to give 10000 starts with 4096 bytes of room, then gets
        // 8192 and at last 10000.
        aBytes.resize (std::min<size_t> (aSize, std::max<size_t> (aLength * 4, 4096)));
        int aResult = Z_OK;
        while (true) {
            aStream.next_out  = aBytes.data() + aStream.total_out;
            aStream.avail_out = static_cast<uInt> (aBytes.size() - aStream.total_out);
            aResult           = inflate (&aStream, Z_NO_FLUSH);
            if (aResult == Z_STREAM_END || (aResult != Z_OK && aResult != Z_BUF_ERROR)) {
                break;
            }
            if (aStream.total_out == aBytes.size()) {
                // The buffer never grows beyond the declared size. A stream that has more to give
                // stops here without Z_STREAM_END and is refused below.
                if (aBytes.size() >= aSize) {
                    break;
                }
                aBytes.resize (std::min<size_t> (aSize, aBytes.size() * 2));
            } else if (aStream.avail_in == 0) {
                // Input used up with room left means a truncated stream; without this exit the
                // loop would not end.
                break;
            }
        }
        const size_t aProduced = aStream.total_out;
        // Released before the test, because Fail throws and zlib's state would leak.
        inflateEnd (&aStream);
        if (aResult != Z_STREAM_END || aProduced != aSize) {
            Fail ("a compressed buffer does not inflate to its size");
        }
        // Set directly and not through SkipToLimit: the stream is all the chunk's own data, so
        // EndChunk need not search it for nested chunks.
        myPos = myLimit;
        EndChunk();
    } else {
        Fail ("a compressed buffer of unknown mode");
    }
    // This CRC covers the inflated bytes, apart from the one EndChunk checks over the stream. The
    // bytes are returned even when it does not match.
    if (crc32 (crc32 (0L, Z_NULL, 0), aBytes.data(), static_cast<uInt> (aBytes.size())) != aCrc) {
        CrcMismatch ("a compressed buffer at byte " + std::to_string (aBegin));
    }
    return aBytes;
}

} // namespace internal
} // namespace velto
