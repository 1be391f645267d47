/*
 * Turns one compressed packet into a vector of integers. The codec byte is read first and decides
 * which fields follow: probability tables and out-of-band values, lengths and counts, then the
 * code text words. These are handed together to the codec driver, which yields the values. Sizes
 * taken from the data are checked before they are used for decoding or allocation, and the code
 * counts on Fail not to return, as nothing after it stops the method.
 */
#include <JTCodec_Int32CDP.hxx>

#include <JTBase_BitParser.hxx>
#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_StreamFeeder.hxx>
#include <JTCodec_PacketIO.hxx>

#include <map>

namespace velto {
namespace internal {

// Out-of-band values are a packet of their own, so this method calls itself for them; the guard
// works on the member myDepth, which the nested calls share. The reads must keep their order,
// since each one moves the buffer on.
void JTCodec_Int32CDP::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Values& theValues)
{
    JTCodec_PacketIO::DepthGuard aGuard (myDepth);
    const char* const            aStart = theBuffer.Position();
    unsigned char      aCodec = 0;
    theParser.Parse (theBuffer, aCodec);
    if (aCodec > JTCodec_CodecDriver::Arithmetic) {
        JTCodec_PacketIO::Fail ("unknown codec " + std::to_string (aCodec));
    }
    Tables aTables;
    Values anOOB;
    if (aCodec == JTCodec_CodecDriver::Huffman || aCodec == JTCodec_CodecDriver::Arithmetic) {
        Parse (theBuffer, theParser, aTables);
        int anOOBCount = 0;
        theParser.Parse (theBuffer, anOOBCount);
        if (anOOBCount >= 1) {
            Parse (theBuffer, theParser, anOOB);
        }
    }
    int aLength = 0, aValueCount = 0, aSymbolCount = 0;
    if (aCodec != JTCodec_CodecDriver::Null) {
        theParser.Parse (theBuffer, aLength);
        theParser.Parse (theBuffer, aValueCount);
        // Without a second table there is one symbol for each value, and no separate symbol count
        // is stored. With two or more tables the two numbers can differ, so the count is read.
        aSymbolCount = aValueCount;
        if (aTables.size() >= 2) {
            theParser.Parse (theBuffer, aSymbolCount);
        }
    }
    int aWordCount = 0;
    theParser.Parse (theBuffer, aWordCount);
    std::vector<uint32_t> aWords;
    JTCodec_PacketIO::ReadWords (theBuffer, theParser.DataParser(), aWordCount, aWords);

    // The null codec stores the values as plain words. No length or value count was read for it,
    // so it has to leave before those are checked.
    if (aCodec == JTCodec_CodecDriver::Null) {
        theValues.assign (aWords.begin(), aWords.end());
        return;
    }
    // With no code text, the out-of-band values are the whole result, which is empty if there were
    // none.
    if (aLength < 1) {
        theValues = anOOB;
        return;
    }
    // The length counts bits: three words hold 96, so a length of 97 is refused. The product is
    // formed in 64 bits because a large word count times 32 would overflow an int.
    if (static_cast<int64_t> (aLength) > 32 * static_cast<int64_t> (aWordCount)) {
        JTCodec_PacketIO::Fail ("code text longer than its words");
    }
    if (aValueCount < 0 || aValueCount > JTCodec_CodecDriver::MaxValues) {
        JTCodec_PacketIO::Fail ("value count out of range");
    }
    // The byte count runs from the codec byte to the end of the code text, tables and nested
    // packet included.
    JTCodec_PacketIO::CheckValueCount (aValueCount, static_cast<size_t> (theBuffer.Position() - aStart));
    if (!JTCodec_CodecDriver::Decode<int32_t> (aCodec, aWords, aLength, aValueCount, aTables, anOOB, aSymbolCount, theValues,
                                               theParser.Version())) {
        JTCodec_PacketIO::Fail ("code text does not decode (codec " + std::to_string (aCodec) + ")");
    }
}

// One bit reader serves all tables, so a table begins at the very bit where the one before it
// ended. Table 0 alone stores values; later tables take theirs from it by symbol.
void JTCodec_Int32CDP::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Tables& theTables)
{
    unsigned char aCount = 0;
    theParser.Parse (theBuffer, aCount);
    theTables.clear();
    if (aCount == 0) {
        return;
    }
    theTables.resize (aCount);
    JTBase_StreamFeeder     aFeeder (theBuffer, theParser);
    JTBase_BitParser<int>   aBits (aFeeder);
    std::map<int32_t, int32_t> aFirstValues;
    for (size_t t = 0; t < theTables.size(); ++t) {
        jtspec::ProbContext2<int32_t>& aTable       = theTables[t];
        const uint32_t                 anEntryCount = static_cast<uint32_t> (aBits.Get (32));
        const int                      aSymbolBits  = aBits.Get (6);
        const int                      aCountBits   = aBits.Get (6);
        int                            aValueBits   = 0;
        int32_t                        aMinimum     = 0;
        // The value width comes before the context width and the minimum after it, both for table
        // 0 only. Reading them in another order would shift every later field.
        if (t == 0) {
            aValueBits = aBits.Get (6);
        }
        const int aContextBits = aBits.Get (6);
        if (t == 0) {
            aMinimum = aBits.Get (32);
        }
        // A 6-bit width can be as large as 63, but a field has to fit into 32 bits.
        if (aSymbolBits > 32 || aCountBits > 32 || aValueBits > 32 || aContextBits > 32) {
            JTCodec_PacketIO::Fail ("probability table field wider than 32 bits");
        }
        const uint64_t anEntryBits = static_cast<uint64_t> (aSymbolBits + aCountBits + aValueBits + aContextBits);
        // Bounds the entry count before memory is reserved for it. With 100 bytes remaining the
        // limit is 808 bits, so 40 entries of 20 bits pass and 41 do not. Entries of zero width
        // count as one bit, or their number would have no limit.
        if (static_cast<uint64_t> (anEntryCount) * (anEntryBits > 0 ? anEntryBits : 1) > 8 * static_cast<uint64_t> (theBuffer.Remaining()) + 8) {
            JTCodec_PacketIO::Fail ("probability table larger than its bytes");
        }
        aTable.Entries.resize (anEntryCount);
        uint64_t aTotal = 0;
        for (jtspec::CntxEntry2<int32_t>& anEntry : aTable.Entries) {
            // Symbols are stored raised by 2, so a stored 0 means -2 and a stored 2 means 0. The
            // arithmetic is unsigned so that it wraps instead of overflowing.
            anEntry.Symbol = static_cast<int32_t> (static_cast<uint32_t> (aBits.Get (aSymbolBits)) - 2u);
            anEntry.Count  = aBits.Get (aCountBits);
            if (t == 0) {
                anEntry.Value = static_cast<int32_t> (static_cast<uint32_t> (aBits.Get (aValueBits)) + static_cast<uint32_t> (aMinimum));
                // When a symbol occurs twice in table 0, emplace keeps the value of its first
                // entry for the later tables.
                aFirstValues.emplace (anEntry.Symbol, anEntry.Value);
            } else {
                const auto anIt = aFirstValues.find (anEntry.Symbol);
                // A symbol that table 0 lacks gets the value 0.
                anEntry.Value   = anIt != aFirstValues.end() ? anIt->second : 0;
            }
            anEntry.NextContext = aBits.Get (aContextBits);
            // A count 32 bits wide can come out negative, and the cast below would turn it into a
            // huge addend.
            if (anEntry.Count < 0) {
                JTCodec_PacketIO::Fail ("negative occurrence count");
            }
            aTotal += static_cast<uint64_t> (anEntry.Count);
        }
        if (aTotal > UINT32_MAX) {
            JTCodec_PacketIO::Fail ("probability table total out of range");
        }
        aTable.Accumulate();
    }
}

bool JTCodec_Int32CDP::Format (const Values&, JTCodec_CodecDriver::CodecType, const JTBase_Formatter&, std::ostream&)
{
    throw JTBase_WriteError ("first-generation compressed data packets are not written");
}

} // namespace internal
} // namespace velto
