/*
 * Lays a file out in a fixed order of header, FAT sectors, directory sectors and stream data, so
 * that each sector number follows from counts alone. Build works out those counts first, allocates
 * the zeroed image once, then patches fields into it with the Put functions. The FAT is gathered
 * in a separate vector while streams are placed and copied in at the end. Tests use the same Put
 * functions to damage finished images.
 */
#ifndef _Base_CfbBuilder_HeaderFile
#define _Base_CfbBuilder_HeaderFile

// Writes small compound files in memory for tests, fuzz seeds and
// benchmarks: a root and top-level streams stored in regular sectors
// (streams below the mini-stream cutoff are not supported here; real files
// with mini streams come from "gsf createole").

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace Base_CfbBuilder {

struct Stream
{
    // Each byte becomes one UTF-16 unit, and only the first 31 are stored.
    std::string myName;
    std::string myBytes; //!< empty, or at least 4096 bytes
};

// These overwrite bytes in place and never grow the string: the whole value must fit at theOffset.
// The host's byte order is used.
inline void PutU16 (std::string& theFile, size_t theOffset, uint16_t theValue) { std::memcpy (&theFile[theOffset], &theValue, 2); }
inline void PutU32 (std::string& theFile, size_t theOffset, uint32_t theValue) { std::memcpy (&theFile[theOffset], &theValue, 4); }
inline void PutU64 (std::string& theFile, size_t theOffset, uint64_t theValue) { std::memcpy (&theFile[theOffset], &theValue, 8); }

//! A version 3 (512-byte sectors) or 4 (4096-byte sectors) file.
inline std::string Build (const std::vector<Stream>& theStreams, int theVersion = 3)
{
    // FREE and NONE share a value but not a meaning: an unused FAT slot, and a directory link that
    // leads nowhere.
    const uint32_t FREE = 0xFFFFFFFF, END = 0xFFFFFFFE, FATSECT = 0xFFFFFFFD, NONE = 0xFFFFFFFF;
    const size_t   ss   = theVersion == 3 ? 512 : 4096;
    const size_t   epf  = ss / 4;
    const size_t   aNbEntries = theStreams.size() + 1;
    // Rounds up to whole sectors: with 512 bytes, three streams and the root fill one sector, a
    // fourth stream needs a second.
    const size_t   D          = (aNbEntries * 128 + ss - 1) / ss;
    size_t         aData      = 0;
    for (const Stream& aStream : theStreams) {
        if (!aStream.myBytes.empty() && aStream.myBytes.size() < 4096) {
            throw std::invalid_argument ("streams below the cutoff are not supported");
        }
        aData += (aStream.myBytes.size() + ss - 1) / ss;
    }
    // FAT sectors need FAT entries too, so F is raised until it covers itself. With 128 entries
    // per sector, D = 1 and 126 data sectors fit F = 1 exactly; 127 make 129 entries and need F =
    // 2.
    size_t F = 1;
    while ((F + D + aData + epf - 1) / epf > F) {
        ++F;
    }
    if (F > 109) {
        throw std::invalid_argument ("too large for a header-only DIFAT");
    }
    const size_t T = F + D + aData;
    // The header occupies a full sector in front of sector 0, hence 1 + T. Fields not written
    // below stay zero.
    std::string  aFile ((1 + T) * ss, '\0');

    const unsigned char aSignature[8] = { 0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1 };
    std::memcpy (&aFile[0], aSignature, 8);
    PutU16 (aFile, 24, 0x3E);
    PutU16 (aFile, 26, static_cast<uint16_t> (theVersion));
    PutU16 (aFile, 28, 0xFFFE);
    // Sector sizes are stored as powers of two: 9 for 512, 12 for 4096, and 6 for mini sectors of
    // 64 bytes.
    PutU16 (aFile, 30, theVersion == 3 ? 9 : 12);
    PutU16 (aFile, 32, 6);
    PutU32 (aFile, 40, theVersion == 3 ? 0 : static_cast<uint32_t> (D));
    PutU32 (aFile, 44, static_cast<uint32_t> (F));
    // FAT sectors are numbered 0 to F - 1, so the directory starts at sector F, the same number as
    // the count above.
    PutU32 (aFile, 48, static_cast<uint32_t> (F));
    PutU32 (aFile, 56, 4096);
    PutU32 (aFile, 60, END);
    PutU32 (aFile, 68, END);
    for (size_t k = 0; k < 109; ++k) {
        PutU32 (aFile, 76 + 4 * k, k < F ? static_cast<uint32_t> (k) : FREE);
    }

    std::vector<uint32_t> aFat (F * epf, FREE);
    for (size_t k = 0; k < F; ++k) {
        aFat[k] = FATSECT;
    }
    for (size_t d = 0; d < D; ++d) {
        aFat[F + d] = d + 1 < D ? static_cast<uint32_t> (F + d + 1) : END;
    }
    auto aSectorOffset = [ss] (size_t theSector) { return (theSector + 1) * ss; };
    // With 512-byte sectors and F = 1, entry 5 lies in sector 2 at 128 bytes, which is byte 1664.
    auto anEntryOffset = [&] (size_t theId) { return aSectorOffset (F + theId * 128 / ss) + theId * 128 % ss; };
    auto aWriteEntry   = [&] (size_t theId, const std::string& theName, uint8_t theType, uint32_t theRight, uint32_t theChild,
                            uint32_t theStart, uint64_t theSize) {
        const size_t o = anEntryOffset (theId);
        // Stopping at 31 leaves the last unit zero as terminator; the length below counts it, so
        // "Empty" gives 12.
        for (size_t i = 0; i < theName.size() && i < 31; ++i) {
            PutU16 (aFile, o + 2 * i, static_cast<uint8_t> (theName[i]));
        }
        PutU16 (aFile, o + 64, static_cast<uint16_t> (2 * (std::min<size_t> (theName.size(), 31) + 1)));
        aFile[o + 66] = static_cast<char> (theType);
        aFile[o + 67] = 1;
        PutU32 (aFile, o + 68, NONE);
        PutU32 (aFile, o + 72, theRight);
        PutU32 (aFile, o + 76, theChild);
        PutU32 (aFile, o + 116, theStart);
        PutU64 (aFile, o + 120, theSize);
    };
    // The root is entry 0 and stream i is entry i + 1. The streams hang from the root as a list
    // through their right links, in the order given.
    aWriteEntry (0, "Root Entry", 5, NONE, theStreams.empty() ? NONE : 1, END, 0);
    size_t aNext = F + D;
    for (size_t i = 0; i < theStreams.size(); ++i) {
        const std::string& aBytes  = theStreams[i].myBytes;
        const size_t       aCount  = (aBytes.size() + ss - 1) / ss;
        // An empty stream owns no sector and starts at the end mark.
        const uint32_t     aStart  = aCount ? static_cast<uint32_t> (aNext) : END;
        for (size_t s = 0; s < aCount; ++s) {
            aFat[aNext + s] = s + 1 < aCount ? static_cast<uint32_t> (aNext + s + 1) : END;
            // The last sector may be partly filled; its rest stays zero.
            const size_t aLen = std::min (ss, aBytes.size() - s * ss);
            std::memcpy (&aFile[aSectorOffset (aNext + s)], aBytes.data() + s * ss, aLen);
        }
        aWriteEntry (i + 1, theStreams[i].myName, 2, i + 1 < theStreams.size() ? static_cast<uint32_t> (i + 2) : NONE, NONE,
                     aStart, aBytes.size());
        aNext += aCount;
    }
    // Has to follow the stream loop, which is still adding chains to aFat.
    for (size_t k = 0; k < F; ++k) {
        std::memcpy (&aFile[aSectorOffset (k)], &aFat[k * epf], ss);
    }
    return aFile;
}

} // namespace Base_CfbBuilder

#endif
