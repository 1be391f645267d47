/*
 * Reads and writes the 64-bit tags in a record whose layout depends on the file version. The types
 * come first, and in layouts before 10.x they decide which value packets follow, so reader and
 * writer must draw the same conclusion from them. 8.x splits a wide tag into two 32-bit words, 9.x
 * into pieces of 30, 30 and 4 bits, and 10.x adds a packet of whole 64-bit values. A byte length
 * at the front lets the reader skip what it does not decode.
 */
#include <JTCodec_CompressedCADTagData.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_ElementRMDriver.hxx>
#include <JTBase_ElementWMDriver.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTCodec_Int32CDP.hxx>

#include <algorithm>

namespace velto {
namespace internal {

void JTCodec_CompressedCADTagData::SetData (const std::vector<int64_t>& theValues)
{
    Values = theValues;
    Types.resize (theValues.size());
    for (size_t i = 0; i < theValues.size(); ++i) {
        // The unsigned cast sends negative tags to type 2: 4294967295 gets type 1, while
        // 4294967296 and -1 get type 2.
        Types[i] = static_cast<uint64_t> (theValues[i]) < (uint64_t (1) << 32) ? 1 : 2;
    }
}

void JTCodec_CompressedCADTagData::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    const int aVersion = theParser.Version();
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser);
    // The start is taken before the length is read because the stored length counts its own four
    // bytes. The same four bytes explain the + 4 in the check below, where they have already been
    // consumed.
    const char* aStart  = theBuffer.Position();
    int         aLength = 0, anIgnored = 0;
    theParser.Parse (theBuffer, aLength);
    if (aLength < 0 || static_cast<size_t> (aLength) > theBuffer.Remaining() + 4) {
        throw JTBase_DataError ("CAD tag data longer than its bytes");
    }
    theParser.Parse (theBuffer, anIgnored);
    const int aPredictor = aVersion >= 1000 ? JTCodec_CodecDriver::PredNULL : JTCodec_CodecDriver::PredLag1;
    // Reads one packet of 32-bit values with the decoder of the file version. Each call moves the
    // buffer on, so the calls below must keep the order of the stream.
    auto      aPacket    = [&] (std::vector<int32_t>& theValues) {
        theValues.clear();
        if (aVersion < 900) {
            JTCodec_Int32CDP aReader;
            aReader.Parse (theBuffer, theParser, aPredictor, theValues);
        } else {
            JTCodec_CDP2Int32 aReader;
            aReader.Parse (theBuffer, theParser, aPredictor, theValues);
        }
    };
    if (aVersion >= 1000) {
        aPacket (Types);
    } else {
        int aCount = 0;
        theParser.Parse (theBuffer, aCount);
        Types.clear();
        // A count of zero has no packet after it; trying to read one would consume the bytes that
        // follow.
        if (aCount > 0) {
            aPacket (Types);
        }
        // the count is the number of tags even when the packet says otherwise
        Types.resize (aCount > 0 ? std::min (static_cast<size_t> (aCount), Types.size()) : 0);
    }
    // Keeps one value per type; a tag that no packet reaches stays -1.
    Values.assign (Types.size(), -1);
    const bool hasOne = std::find (Types.begin(), Types.end(), 1) != Types.end();
    const bool hasTwo = std::find (Types.begin(), Types.end(), 2) != Types.end();
    std::vector<int32_t> A, B, C;
    if (aVersion >= 1000) {
        aPacket (A);
        for (size_t i = 0; i < A.size() && i < Values.size(); ++i) {
            Values[i] = A[i];
        }
        std::vector<int64_t> aWide;
        JTCodec_CDP2Int64    aReader;
        aReader.Parse (theBuffer, theParser, JTCodec_CodecDriver::PredNULL, aWide);
        // The 64-bit packet replaces the 32-bit values when it holds anything. The resize then
        // restores one value per type, filling with -1 or cutting off the excess.
        if (!aWide.empty()) {
            Values = aWide;
            Values.resize (Types.size(), -1);
        }
    } else if (aVersion < 900) {
        if (hasOne) {
            aPacket (A);
            for (size_t i = 0; i < A.size() && i < Values.size(); ++i) {
                Values[i] = A[i];
            }
        }
        // The type 1 pass above writes to every index it has data for, so this pass must come
        // second and touch only the type 2 entries.
        if (hasTwo) {
            aPacket (A);
            aPacket (B);
            for (size_t i = 0; i < A.size() && i < B.size() && i < Values.size(); ++i) {
                if (Types[i] == 2) {
                    // The casts to uint32_t stop a negative low word from spreading its sign over
                    // the high half: A = -1 and B = 1 give 8589934591.
                    Values[i] = static_cast<int64_t> ((uint64_t (static_cast<uint32_t> (B[i])) << 32) | static_cast<uint32_t> (A[i]));
                }
            }
        }
    } else {
        if (hasOne) {
            aPacket (A);
            aPacket (B);
            for (size_t i = 0; i < B.size() && i < A.size() && i < Values.size(); ++i) {
                // The packets have an entry for each tag, not just those of type 1, so one index
                // serves types, packets and values.
                if (Types[i] == 1) {
                    Values[i] = static_cast<int64_t> ((static_cast<uint64_t> (static_cast<int64_t> (A[i])) << 30) | static_cast<uint64_t> (static_cast<int64_t> (B[i])));
                }
            }
        }
        // No type test is needed here: the writer puts the full 64 bits of every tag into these
        // three packets, so type 1 tags get the same value again.
        if (hasTwo) {
            aPacket (A);
            aPacket (B);
            aPacket (C);
            for (size_t i = 0; i < A.size() && i < B.size() && i < C.size() && i < Values.size(); ++i) {
                Values[i] = static_cast<int64_t> (uint64_t (static_cast<uint32_t> (A[i])) | (uint64_t (static_cast<uint32_t> (B[i])) << 30)
                                                  | (uint64_t (static_cast<uint32_t> (C[i])) << 60));
            }
        }
    }
    const size_t aConsumed = static_cast<size_t> (theBuffer.Position() - aStart);
    // Skips bytes of the record that were not decoded, so the next reader starts at the stored
    // end.
    if (aConsumed < static_cast<size_t> (aLength)) {
        theBuffer.SetPosition (aStart + aLength);
    }
}

bool JTCodec_CompressedCADTagData::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    const int aVersion = theFormatter.Version();
    if (aVersion < 900) {
        throw JTBase_WriteError ("CAD tag data are not written in the layout of 8.x files");
    }
    const JTBase_DataFormatter& aData = theFormatter.DataFormatter();
    JTBase_ElementWMDriver::FormatVersionNumber (theFormatter, theStream);
    const std::streampos aStart = theStream.tellp();
    // Holds the place of the byte length, which is known only after the packets are written.
    aData.Format (-1, theStream);
    aData.Format (1, theStream);
    JTCodec_CDP2Int32    aPacket;
    std::vector<int32_t> aTypes (Types.begin(), Types.end());
    // Tags without a type count as type 2, which carries all 64 bits; surplus types are dropped.
    aTypes.resize (Values.size(), 2);
    std::vector<int32_t> A (Values.size()), B (Values.size()), C (Values.size());
    if (aVersion >= 1000) {
        aPacket.Format (aTypes, JTCodec_CodecDriver::PredNULL, theFormatter, theStream);
        for (size_t i = 0; i < Values.size(); ++i) {
            // Only the low 32 bits fit this packet. The 64-bit packet after it holds the full
            // tags, and Parse prefers that one.
            A[i] = static_cast<int32_t> (static_cast<uint32_t> (Values[i]));
        }
        aPacket.Format (A, JTCodec_CodecDriver::PredNULL, theFormatter, theStream);
        JTCodec_CDP2Int64 aWide;
        aWide.Format (Values, JTCodec_CodecDriver::PredNULL, theFormatter, theStream);
    } else {
        aData.Format (static_cast<int> (aTypes.size()), theStream);
        if (!aTypes.empty()) {
            aPacket.Format (aTypes, JTCodec_CodecDriver::PredLag1, theFormatter, theStream);
        }
        // Both tests use the types just written, since Parse decides from those how many packets
        // to expect.
        const bool hasOne = std::find (aTypes.begin(), aTypes.end(), 1) != aTypes.end();
        const bool hasTwo = std::find (aTypes.begin(), aTypes.end(), 2) != aTypes.end();
        if (hasOne) {
            // the reader joins (A << 30) | B with B sign-extended: B keeps
            // bits 0 to 29 and A the rest of a value below 2^32
            for (size_t i = 0; i < Values.size(); ++i) {
                const uint64_t v = static_cast<uint64_t> (Values[i]);
                // For 3221225477 this gives A = 3 and B = 5. Type 2 tags lose their high bits
                // here, but Parse skips them in this pass and takes them from the next three
                // packets.
                A[i]             = static_cast<int32_t> ((v >> 30) & 0x3u);
                B[i]             = static_cast<int32_t> (v & 0x3FFFFFFFu);
            }
            aPacket.Format (A, JTCodec_CodecDriver::PredLag1, theFormatter, theStream);
            aPacket.Format (B, JTCodec_CodecDriver::PredLag1, theFormatter, theStream);
        }
        if (hasTwo) {
            for (size_t i = 0; i < Values.size(); ++i) {
                const uint64_t v = static_cast<uint64_t> (Values[i]);
                // Splits into bits 0 to 29, 30 to 59 and 60 to 63. The tag 4294967301 becomes A =
                // 5, B = 4, C = 0, and -1 becomes two full 30-bit pieces and C = 15.
                A[i]             = static_cast<int32_t> (v & 0x3FFFFFFFu);
                B[i]             = static_cast<int32_t> ((v >> 30) & 0x3FFFFFFFu);
                C[i]             = static_cast<int32_t> (v >> 60);
            }
            aPacket.Format (A, JTCodec_CodecDriver::PredLag1, theFormatter, theStream);
            aPacket.Format (B, JTCodec_CodecDriver::PredLag1, theFormatter, theStream);
            aPacket.Format (C, JTCodec_CodecDriver::PredLag1, theFormatter, theStream);
        }
    }
    const std::streampos anEnd = theStream.tellp();
    // tellp gives -1 on failure or when the stream has no position. By then the packets are
    // already written, so the exception leaves a partial record behind.
    if (aStart == std::streampos (-1) || anEnd == std::streampos (-1)) {
        throw JTBase_WriteError ("CAD tag data need a seekable stream");
    }
    theStream.seekp (aStart);
    aData.Format (static_cast<int> (anEnd - aStart), theStream);
    // Returns to the end so that later output does not overwrite the packets.
    theStream.seekp (anEnd);
    return static_cast<bool> (theStream);
}

} // namespace internal
} // namespace velto
