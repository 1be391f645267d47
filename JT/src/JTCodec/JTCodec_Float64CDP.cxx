/*
 * Reads packets of double arrays, choosing the layout by file version. Before 10.0 a packet holds
 * a codec byte, probability tables, out-of-band values and code words, which are gathered first
 * and then handed to the codec driver; the predictor is undone last. From 10.0 the doubles arrive
 * as 64-bit integers and only their bits are copied. Counts are checked against the buffer before
 * arrays are sized from them, and damaged data ends in an error.
 */
#include <JTCodec_Float64CDP.hxx>

#include <JTBase_DataParser.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTCodec_CodecDriver.hxx>
#include <JTCodec_PacketIO.hxx>

#include <cstring>

namespace velto {
namespace internal {

void JTCodec_Float64CDP::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Tables& theTables) const
{
    int aCount = 0;
    theParser.Parse (theBuffer, aCount);
    theTables.clear();
    if (aCount <= 0) {
        return;
    }
    // A table takes at least the 4 bytes of its entry count, so this bounds the allocation that
    // follows.
    JTBase_DataParser::CheckCount (theBuffer, aCount, 4);
    theTables.resize (static_cast<size_t> (aCount));
    for (jtspec::ProbContext2<double>& aTable : theTables) {
        unsigned int anEntries = 0;
        theParser.Parse (theBuffer, anEntries);
        // An entry takes 20 bytes: symbol, count, an 8-byte value and a last field.
        JTBase_DataParser::CheckCount (theBuffer, static_cast<long long> (anEntries), 20);
        aTable.Entries.resize (anEntries);
        uint64_t aTotal = 0;
        for (jtspec::CntxEntry2<double>& anEntry : aTable.Entries) {
            int anIgnored = 0;
            theParser.Parse (theBuffer, anEntry.Symbol);
            theParser.Parse (theBuffer, anEntry.Count);
            theParser.Parse (theBuffer, anEntry.Value);
            // Read only to move past it; the next context is set to 0 for every entry.
            theParser.Parse (theBuffer, anIgnored);
            anEntry.NextContext = 0;
            // Must come before the sum, where a negative count would turn into a huge unsigned
            // number.
            if (anEntry.Count < 0) {
                JTCodec_PacketIO::Fail ("negative occurrence count");
            }
            aTotal += static_cast<uint64_t> (anEntry.Count);
        }
        // The sum is kept in 64 bits, so it cannot wrap before this test, even with the largest
        // counts.
        if (aTotal > UINT32_MAX) {
            JTCodec_PacketIO::Fail ("probability table total out of range");
        }
        aTable.Accumulate();
    }
}

void JTCodec_Float64CDP::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, std::vector<double>& theValues) const
{
    const int     aVersion = theParser.Version();
    const bool    isJT9    = aVersion >= 900 && aVersion < 1000;
    unsigned char aCodec   = 0;
    theParser.Parse (theBuffer, aCodec);
    int aCodecType = aCodec;
    // In 9.x files the arithmetic code number stands for the second arithmetic codec. aCodec keeps
    // the number from the file for the tests and messages below.
    if (isJT9 && aCodec == JTCodec_CodecDriver::Arithmetic) {
        aCodecType = JTCodec_CodecDriver::Arithmetic2;
    }
    Tables              aTables;
    std::vector<double> anOOB;
    int                 aLength = 0, aValueCount = 0, aSymbolCount = 0;
    // A 9.x packet with the null codec goes straight from the codec byte to the word count. Its
    // length then stays 0, and the result is an empty array.
    if (!(isJT9 && aCodec == JTCodec_CodecDriver::Null)) {
        Parse (theBuffer, theParser, aTables);
        double anIgnoredF = 0.0;
        int    anIgnoredI = 0;
        // Two doubles and an integer are skipped to reach the out-of-band count.
        theParser.Parse (theBuffer, anIgnoredF);
        theParser.Parse (theBuffer, anIgnoredF);
        theParser.Parse (theBuffer, anIgnoredI);
        int anOOBCount = 0;
        theParser.Parse (theBuffer, anOOBCount);
        if (anOOBCount > 0) {
            JTBase_DataParser::CheckCount (theBuffer, anOOBCount, 8);
            anOOB.resize (static_cast<size_t> (anOOBCount));
            for (double& aValue : anOOB) {
                theParser.Parse (theBuffer, aValue);
            }
        }
        theParser.Parse (theBuffer, aLength);
        theParser.Parse (theBuffer, aValueCount);
        // A separate symbol count is stored only with two or more tables; otherwise it equals the
        // value count.
        aSymbolCount = aValueCount;
        if (aTables.size() >= 2) {
            theParser.Parse (theBuffer, aSymbolCount);
        }
    }
    int aWordCount = 0;
    theParser.Parse (theBuffer, aWordCount);
    std::vector<uint32_t> aWords;
    // Read even when there is no code text, so that the buffer ends up behind the packet.
    if (aWordCount > 0) {
        JTCodec_PacketIO::ReadWords (theBuffer, theParser.DataParser(), aWordCount, aWords);
    }
    // Without code text the out-of-band values are the whole array, and no codec is needed.
    if (aLength < 1) {
        theValues = anOOB;
        return;
    }
    if (aCodecType != JTCodec_CodecDriver::Huffman && aCodecType != JTCodec_CodecDriver::Arithmetic
        && aCodecType != JTCodec_CodecDriver::Arithmetic2) {
        JTCodec_PacketIO::Fail ("no double codec " + std::to_string (aCodec));
    }
    // Each word holds 32 bits, so 3 words allow a length of up to 96. The product is taken in 64
    // bits to keep it from overflowing.
    if (static_cast<int64_t> (aLength) > 32 * static_cast<int64_t> (aWords.size())) {
        JTCodec_PacketIO::Fail ("code text longer than its words");
    }
    if (!JTCodec_CodecDriver::Decode<double> (aCodecType, aWords, aLength, aValueCount, aTables, anOOB, aSymbolCount, theValues, aVersion)) {
        JTCodec_PacketIO::Fail ("code text does not decode (double codec " + std::to_string (aCodec) + ")");
    }
}

void JTCodec_Float64CDP::Parse (binary_memory_ibuffer&     theBuffer,
                                const JTBase_EntityParser& theParser,
                                int                        thePredictor,
                                std::vector<double>&       theValues) const
{
    Parse (theBuffer, theParser, theValues);
    // The decoded values are residuals until this step, which rebuilds the array in place.
    JTCodec_CodecDriver::UnpackResiduals (theValues, thePredictor);
}

void JTCodec_Float64CDP::ParseVecF64 (binary_memory_ibuffer&     theBuffer,
                                      const JTBase_EntityParser& theParser,
                                      int                        thePredictor,
                                      std::vector<double>&       theValues)
{
    if (theParser.Version() < 1000) {
        JTCodec_Float64CDP().Parse (theBuffer, theParser, thePredictor, theValues);
        return;
    }
    std::vector<int64_t> aBits;
    JTCodec_CDP2Int64    aPacket;
    aPacket.Parse (theBuffer, theParser, thePredictor, aBits);
    if (aBits.empty()) {
        return;
    }
    theValues.resize (aBits.size());
    // The bits are copied, not converted: the integer 0x3FF0000000000000 must become 1.0, where a
    // numeric conversion would give about 4.6e18.
    std::memcpy (theValues.data(), aBits.data(), aBits.size() * sizeof (double));
}

void JTCodec_Float64CDP::ParseUncompressedVecF64 (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, std::vector<double>& theValues)
{
    if (theParser.Version() < 1000) {
        return;
    }
    int aCount = 0;
    theParser.Parse (theBuffer, aCount);
    // An empty array leaves theValues untouched, as does an older file, for which nothing is read
    // at all.
    if (aCount <= 0) {
        return;
    }
    JTBase_DataParser::CheckCount (theBuffer, aCount, 8);
    theValues.resize (static_cast<size_t> (aCount));
    for (double& aValue : theValues) {
        theParser.Parse (theBuffer, aValue);
    }
}

} // namespace internal
} // namespace velto
