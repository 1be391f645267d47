/*
 * Reads a binary solid in two stages: the 84 bytes of header and count at once, then the facet
 * records in chunks, each record decoded to nine doubles and passed to AddFacet. The declared
 * count sets where reading stops, while the bytes really delivered set how many records are
 * decoded. On failure myError holds the reason, and myIsCut tells a stream that ran short from a
 * cancelled reading.
 */
#include <STLBase_BinaryParser.hxx>

#include <Base_EndianConverter.hxx>
#include <Base_StreamProgressStatusHelper.hxx>

#include <algorithm>
#include <cstring>

namespace velto {
namespace internal {

namespace {

const size_t THE_STLBase_BinaryParser_RecordSize = 50;
//! Records read at once: the stream is asked once per chunk, not per facet.
const size_t THE_STLBase_BinaryParser_Chunk = 4096;

} // namespace

Base_UTF16String STLBase_BinaryParser::ParseName (const char* theHeader) const
{
    // The header need not hold a NUL, so the search stops at 80, before the count bytes that
    // follow in the same buffer.
    const size_t      aLength = strnlen (theHeader, 80);
    const std::string aText (theHeader, aLength);
    if (aText.find ("COLOR") != std::string::npos || aText.find ("MATERIAL") != std::string::npos) {
        return Base_UTF16String();
    }
    return ExtractName (aText.data(), aText.size());
}

bool STLBase_BinaryParser::ParseTriangles (std::istream& theStream,
                                           double theFactor,
                                           Base_StreamProgressStatusHelper& theProgress,
                                           Base_UTF16String& theName,
                                           PointList& thePoints)
{
    myError.clear();
    myIsCut = false;
    char aHead[84];
    if (!theStream.read (aHead, sizeof (aHead))) {
        myError = "the binary header is cut short";
        myIsCut = true;
        return false;
    }
    theName = ParseName (aHead);

    const Base_EndianConverter& aConverter = Base_EndianConverter::LittleEndianParser();
    unsigned int                aCount     = 0;
    std::memcpy (&aCount, aHead + 80, 4);
    aConverter.Convert (aCount);
    // Where the facets start, for a report of where they end.
    const std::streamoff aFacetsStart = theStream.tellg();

    // The declared count is only a claim: a few bytes may ask for gigabytes.
    const size_t aPossible = RemainingBytes (theStream) / THE_STLBase_BinaryParser_RecordSize;
    // With 100 bytes left and a count of a million, room is added for 2 facets, that is 6 points.
    thePoints.reserve (thePoints.size() + 3 * std::min<size_t> (aCount, aPossible));

    std::vector<char> aChunk (THE_STLBase_BinaryParser_Chunk * THE_STLBase_BinaryParser_RecordSize);
    double            aCoords[9];
    size_t            aDone = 0;
    while (aDone < aCount) {
        // A count of 10000 is read as 4096, 4096 and 1808 records; a count of 0 skips the loop and
        // succeeds with no facets.
        const size_t aNb = std::min<size_t> (THE_STLBase_BinaryParser_Chunk, aCount - aDone);
        theStream.read (aChunk.data(), static_cast<std::streamsize> (aNb * THE_STLBase_BinaryParser_RecordSize));
        // Rounds down to whole records, so a record cut in the middle is never decoded.
        const size_t aRead = static_cast<size_t> (theStream.gcount()) / THE_STLBase_BinaryParser_RecordSize;
        for (size_t i = 0; i < aRead; ++i) {
            if (!theProgress.CheckAndUpdate()) {
                // Facets already added stay in thePoints, and myIsCut stays false.
                myError = "reading was cancelled";
                return false;
            }
            // Starts past the 12 bytes of the stored normal, which is not read; the nine floats of
            // the corners follow.
            const char* aRecord = aChunk.data() + i * THE_STLBase_BinaryParser_RecordSize + 12;
            for (int k = 0; k < 9; ++k) {
                float aValue;
                std::memcpy (&aValue, aRecord + 4 * k, 4);
                aConverter.Convert (aValue);
                aCoords[k] = aValue;
            }
            AddFacet (aCoords, theFactor, thePoints);
        }
        aDone += aRead;
        // The whole facets before the cut have been added by now. With facets starting at byte 84,
        // a count of 5 and 120 bytes delivered, 2 facets are kept and 20 bytes are left over: the
        // end is reported at 84 + 100 + 20 = 204, against 334 asked for.
        if (aRead < aNb) {
            myError = "the file ends after " + std::to_string (aDone) + " of " + std::to_string (aCount) + " facets";
            myIsCut = true;
            // A stream that cannot tell its position gives -1, and the message then goes without
            // byte numbers.
            if (aFacetsStart >= 0) {
                const size_t aStart = static_cast<size_t> (aFacetsStart);
                myError += " (at byte "
                         + std::to_string (aStart + aDone * THE_STLBase_BinaryParser_RecordSize
                                           + static_cast<size_t> (theStream.gcount()) % THE_STLBase_BinaryParser_RecordSize)
                         + "; its facet count asks for " + std::to_string (aStart + size_t (aCount) * THE_STLBase_BinaryParser_RecordSize)
                         + ")";
            }
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
