#include <RhinoWM_Archive.hxx>

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace velto {
namespace internal {

namespace {

const uint32_t RhinoWM_Archive_AnonCode = 0x40008000u;

} // namespace

RhinoWM_Archive::RhinoWM_Archive (int theVersion)
    : myVersion (theVersion)
{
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
    U32 (theId.Data1);
    U16 (theId.Data2);
    U16 (theId.Data3);
    Bytes (theId.Data4.data(), 8);
}

void RhinoWM_Archive::WString (const std::string& theText)
{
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
            ++i;
            aUnits.push_back (0xFFFD);
            continue;
        }
        if (i + aLength > theText.size()) {
            aUnits.push_back (0xFFFD);
            break;
        }
        for (size_t k = 1; k < aLength; ++k) {
            aCode = (aCode << 6) | (static_cast<uint8_t> (theText[i + k]) & 0x3F);
        }
        i += aLength;
        if (aCode >= 0x10000) {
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
    const Open anOpen = std::move (myStack.back());
    myStack.pop_back();
    if (anOpen.Code & 0x8000u) {
        // The CRC covers the chunk's own bytes; nested chunks carry theirs.
        uLong  aCrc  = crc32 (0L, Z_NULL, 0);
        size_t aFrom = anOpen.Begin;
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
    U32 (static_cast<uint32_t> (crc32 (crc32 (0L, Z_NULL, 0), theData, static_cast<uInt> (theSize))));
    if (theSize <= 128) {
        U8 (0);
        Bytes (theData, theSize);
        return;
    }
    U8 (1);
    uLongf               aLength = compressBound (static_cast<uLong> (theSize));
    std::vector<uint8_t> aDeflated (aLength);
    if (compress2 (aDeflated.data(), &aLength, theData, static_cast<uLong> (theSize), Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::runtime_error ("3dm writer: zlib failed to deflate a buffer");
    }
    BeginChunk (RhinoWM_Archive_AnonCode);
    Bytes (aDeflated.data(), aLength);
    EndChunk();
}

} // namespace internal
} // namespace velto
