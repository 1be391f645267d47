/*
 * Reads and writes second-generation compressed data packets, in a layout that depends on whether
 * the version is below 1000. Reading takes a value count and a codec number, then either rebuilds
 * the values from nested packets or gathers code text, probability table and out-of-band values
 * for JTCodec_CodecDriver to decode. The readers share one buffer whose position moves forward, so
 * the order of their calls is the packet layout itself. Writing emits its fields in that same
 * order, so a layout change on one side needs its counterpart on the other. Broken input ends in
 * JTCodec_PacketIO::Fail, unwritable values in JTBase_WriteError.
 */
#include <JTCodec_CDP2.hxx>

#include <JTBase_BitFormatter.hxx>
#include <JTBase_BitParser.hxx>
#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTBase_StreamFeeder.hxx>
#include <JTBase_VecU32Consumer.hxx>
#include <JTCodec_ArithmeticCodec.hxx>
#include <JTCodec_BitlengthCodec2.hxx>
#include <JTCodec_PacketIO.hxx>

#include <algorithm>

namespace velto {
namespace internal {

// Dispatches on the codec number: Chopper and MoveToFront are rebuilt from nested packets and
// return inside the switch, while Null, Bitlength and Arithmetic break out to the common code-text
// part after it.
template <typename T, typename U>
void JTCodec_CDP2<T, U>::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Values& theValues)
{
    // The method calls itself for nested packets; the depth is a member, so all nesting levels
    // work on the same counter.
    JTCodec_PacketIO::DepthGuard aGuard (myDepth);
    const char* const            aStart = theBuffer.Position();
    int                          aCount = 0;
    theParser.Parse (theBuffer, aCount);
    // An empty packet ends right after its count, without a codec byte. theValues is not cleared
    // here, so it keeps what the caller passed in.
    if (aCount < 1) {
        return;
    }
    if (aCount > JTCodec_CodecDriver::MaxValues) {
        JTCodec_PacketIO::Fail ("value count out of range");
    }
    unsigned char aCodec = 0;
    theParser.Parse (theBuffer, aCodec);
    const size_t aSize = static_cast<size_t> (aCount);
    switch (aCodec) {
        case JTCodec_CodecDriver::Chopper: {
            unsigned char aChopBits = 0;
            theParser.Parse (theBuffer, aChopBits);
            // With zero chop bits nothing was split off: no bias or span follows, and the single
            // nested packet holds the finished values.
            if (aChopBits == 0) {
                Parse (theBuffer, theParser, theValues);
                return;
            }
            T             aBias     = 0;
            unsigned char aSpanBits = 0;
            // The bias is stored in the width of T, so the read must follow that width or every
            // later field would be taken from the wrong position.
            if (sizeof (T) == 8) {
                long aValue = 0;
                theParser.Parse (theBuffer, aValue);
                aBias = static_cast<T> (aValue);
            } else {
                int aValue = 0;
                theParser.Parse (theBuffer, aValue);
                aBias = static_cast<T> (aValue);
            }
            theParser.Parse (theBuffer, aSpanBits);
            Values aHigh, aLow;
            Parse (theBuffer, theParser, aHigh);
            Parse (theBuffer, theParser, aLow);
            // Both parts are indexed up to aSize below, so a shorter one has to be refused first;
            // surplus values are ignored.
            if (aHigh.size() < aSize || aLow.size() < aSize) {
                JTCodec_PacketIO::Fail ("chopped parts shorter than the value count");
            }
            typedef typename std::make_unsigned<T>::type UT;
            const int aWidth = 8 * static_cast<int> (sizeof (T));
            // The high part moves up by span minus chop bits, brought into 0 to aWidth - 1 because
            // shifting by a negative amount or by the full width is undefined. Span 20 and chop 8
            // give 12; span 4 and chop 8 give -4, which becomes 28 for a 32-bit T.
            const int aShift = ((static_cast<int> (aSpanBits) - static_cast<int> (aChopBits)) % aWidth + aWidth) % aWidth;
            theValues.resize (aSize);
            for (size_t i = 0; i < aSize; ++i) {
                // Join and bias are computed unsigned so that overflow wraps instead of being
                // undefined. With shift 12, high 3, low 5 and bias 100: 3 << 12 is 12288, joined
                // with 5 is 12293, plus the bias is 12393.
                const UT aJoined = (static_cast<UT> (aHigh[i]) << aShift) | static_cast<UT> (aLow[i]);
                theValues[i]     = static_cast<T> (aJoined + static_cast<UT> (aBias));
            }
            return;
        }
        // One packet holds the new values, the other an index per output value. Index -1 takes the
        // next new value, any other index picks from the list of values seen so far; either way
        // the value ends up at the front. New values {7, 9} with indices {-1, -1, 1, 0} give 7, 9,
        // 7, 7.
        case JTCodec_CodecDriver::MoveToFront: {
            Values aNew, anIndices;
            Parse (theBuffer, theParser, aNew);
            Parse (theBuffer, theParser, anIndices);
            // Each use moves at most the whole list; a bound on the moves
            // keeps a hostile index stream from taking quadratic time.
            const uint64_t aMaxMoves = uint64_t (1) << 28;
            uint64_t       aMoves    = 0;
            Values         aList;
            size_t         aNext = 0;
            Values         anOut;
            anOut.reserve (anIndices.size());
            for (const T& anIndex : anIndices) {
                if (anIndex == T (-1)) {
                    if (aNext >= aNew.size()) {
                        JTCodec_PacketIO::Fail ("move-to-front list ran out of new values");
                    }
                    aList.insert (aList.begin(), aNew[aNext]);
                    aMoves += aList.size();
                    anOut.push_back (aNew[aNext++]);
                    continue;
                }
                // The test for negative values must come first, since the cast to unsigned would
                // turn them into huge numbers. An index equal to the list size is already out of
                // range.
                if (anIndex < 0 || static_cast<uint64_t> (anIndex) >= aList.size()) {
                    JTCodec_PacketIO::Fail ("move-to-front index past the list");
                }
                const size_t k = static_cast<size_t> (anIndex);
                // The value is copied out before the erase, which would invalidate a reference
                // into the list.
                const T      v = aList[k];
                if (k > 0) {
                    aList.erase (aList.begin() + static_cast<std::ptrdiff_t> (k));
                    aList.insert (aList.begin(), v);
                    aMoves += k;
                }
                if (aMoves > aMaxMoves) {
                    JTCodec_PacketIO::Fail ("move-to-front list too long");
                }
                anOut.push_back (v);
            }
            theValues.swap (anOut);
            return;
        }
        case JTCodec_CodecDriver::Null:
        case JTCodec_CodecDriver::Bitlength:
        case JTCodec_CodecDriver::Arithmetic:
            break;
        default:
            JTCodec_PacketIO::Fail ("unknown codec " + std::to_string (aCodec));
    }
    // aLength counts bits, not words. Rounding up makes 33 bits take two words, and the 64-bit sum
    // keeps the added 31 from overflowing for lengths near the int limit.
    int aLength = 0;
    theParser.Parse (theBuffer, aLength);
    std::vector<uint32_t> aWords;
    if (aLength >= 1) {
        JTCodec_PacketIO::ReadWords (theBuffer, theParser.DataParser(), (static_cast<int64_t> (aLength) + 31) / 32, aWords);
    }
    Tables aTables;
    Values anOOB;
    // The table follows the code text and the out-of-band values follow the table. Before version
    // 1000 a nested packet is always there; from 1000 on something follows only when the table has
    // an escape entry, so reading it unasked would consume bytes of the next item. front() is
    // valid because the table reader creates exactly one table.
    if (aCodec == JTCodec_CodecDriver::Arithmetic) {
        Parse (theBuffer, theParser, aTables);
        if (theParser.Version() < 1000) {
            Parse (theBuffer, theParser, anOOB);
        } else if (aTables.front().HasEscape) {
            if (myRawOOB) {
                ParseOOBData (theBuffer, theParser, anOOB);
            } else {
                Parse (theBuffer, theParser, anOOB);
            }
        }
    }
    // Each word is one value, so the result size comes from the code text. The word 0xFFFFFFFF
    // becomes -1 in a 32-bit packet but 4294967295 in a 64-bit one.
    if (aCodec == JTCodec_CodecDriver::Null) {
        theValues.resize (aWords.size());
        for (size_t i = 0; i < aWords.size(); ++i) {
            theValues[i] = sizeof (T) == 8 ? static_cast<T> (aWords[i]) : static_cast<T> (static_cast<int32_t> (aWords[i]));
        }
        return;
    }
    // Without code text the out-of-band values are the whole result; for Bitlength, which reads
    // none, that is an empty vector.
    if (aLength < 1) {
        theValues = anOOB;
        return;
    }
    // The count is checked against the bytes this packet has taken since aStart, before the
    // decoder is given that count to work with.
    JTCodec_PacketIO::CheckValueCount (aCount, static_cast<size_t> (theBuffer.Position() - aStart));
    // The packet's codec numbers for bit length and arithmetic stand for the second-generation
    // codecs here, which have their own slots in the driver's table. Passing aCodec on unchanged
    // would select the first-generation ones or, for int64, an empty slot.
    const int aDriverCodec = aCodec == JTCodec_CodecDriver::Bitlength ? JTCodec_CodecDriver::Bitlength2 : JTCodec_CodecDriver::Arithmetic2;
    if (!JTCodec_CodecDriver::Decode<T> (aDriverCodec, aWords, aLength, aCount, aTables, anOOB, aCount, theValues, theParser.Version())) {
        JTCodec_PacketIO::Fail ("code text does not decode (codec " + std::to_string (aCodec) + ")");
    }
}

// Reads the raw form: a count and then that many plain values in the width of T. A count below 1
// leaves theValues untouched.
template <typename T, typename U>
void JTCodec_CDP2<T, U>::ParseOOBData (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Values& theValues)
{
    int aCount = 0;
    theParser.Parse (theBuffer, aCount);
    if (aCount < 1) {
        return;
    }
    // Checked with the item size before the resize, which would otherwise allocate whatever number
    // the data claims.
    JTBase_DataParser::CheckCount (theBuffer, aCount, sizeof (T));
    theValues.resize (static_cast<size_t> (aCount));
    for (T& aValue : theValues) {
        if (sizeof (T) == 8) {
            long aRead = 0;
            theParser.Parse (theBuffer, aRead);
            aValue = static_cast<T> (aRead);
        } else {
            int aRead = 0;
            theParser.Parse (theBuffer, aRead);
            aValue = static_cast<T> (aRead);
        }
    }
}

template <typename T, typename U>
void JTCodec_CDP2<T, U>::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, Tables& theTables)
{
    const bool isV10 = theParser.Version() >= 1000;
    const int  aMaxValueBits = 8 * static_cast<int> (sizeof (T));
    theTables.assign (1, jtspec::ProbContext2<T>());
    jtspec::ProbContext2<T>& aTable = theTables.front();
    JTBase_StreamFeeder      aFeeder (theBuffer, theParser);
    JTBase_BitParser<long>   aBits (aFeeder);
    const int                anEntryCount = static_cast<int> (aBits.Get (16));
    int                      aSymbolBits = 1, aCountBits = 0, aValueBits = 0;
    // The older layout stores a symbol width; from version 1000 the symbol is a single bit, hence
    // the initial 1. The value width grows from 6 to 7 bits there, as 6 bits end at 63 and cannot
    // express 64.
    if (!isV10) {
        aSymbolBits = static_cast<int> (aBits.Get (6));
        aCountBits  = static_cast<int> (aBits.Get (6));
        aValueBits  = static_cast<int> (aBits.Get (6));
    } else {
        aCountBits = static_cast<int> (aBits.Get (6));
        aValueBits = static_cast<int> (aBits.Get (7));
    }
    const T aMinimum = static_cast<T> (aBits.Get (aMaxValueBits));
    if (aSymbolBits > 32 || aCountBits > 32 || aValueBits > aMaxValueBits) {
        JTCodec_PacketIO::Fail ("probability table field wider than its value type");
    }
    // Bounds the entry count before the resize. An entry of no width counts as one bit, so that a
    // table of empty entries is bounded too. 1000 entries of 20 bits need 20000 bits, which passes
    // from 2499 remaining bytes on.
    const uint64_t anEntryBits = static_cast<uint64_t> (aSymbolBits + aCountBits + aValueBits);
    if (static_cast<uint64_t> (anEntryCount) * (anEntryBits > 0 ? anEntryBits : 1) > 8 * static_cast<uint64_t> (theBuffer.Remaining()) + 8) {
        JTCodec_PacketIO::Fail ("probability table larger than its bytes");
    }
    typedef typename std::make_unsigned<T>::type UT;
    aTable.Entries.resize (static_cast<size_t> (anEntryCount));
    uint64_t aTotal = 0;
    for (jtspec::CntxEntry2<T>& anEntry : aTable.Entries) {
        const uint32_t aSymbol = static_cast<uint32_t> (aBits.Get (aSymbolBits));
        // Both layouts end up with -2 for the escape and -1 for an ordinary entry: the older one
        // stores the symbol plus 2, the newer one a flag that is 1 for the escape.
        anEntry.Symbol         = isV10 ? (aSymbol == 1 ? -2 : -1) : static_cast<int32_t> (aSymbol - 2u);
        anEntry.Count          = static_cast<int32_t> (aBits.Get (aCountBits));
        UT aStored             = static_cast<UT> (aBits.Get (aValueBits));
        // Keeps just the bits that belong to the field. At full width there is nothing to mask,
        // and the shift by the whole width would be undefined.
        if (aValueBits < aMaxValueBits) {
            aStored &= (UT (1) << aValueBits) - 1u;
        }
        // Values are stored as offsets from the minimum: minimum -10 and stored 12 give 2. The
        // unsigned sum wraps if it leaves the range of T.
        anEntry.Value       = static_cast<T> (aStored + static_cast<UT> (aMinimum));
        anEntry.NextContext = 0;
        // A 32-bit count field with its top bit set turns negative in the cast.
        if (anEntry.Count < 0) {
            JTCodec_PacketIO::Fail ("negative occurrence count");
        }
        aTotal += static_cast<uint64_t> (anEntry.Count);
        aTable.HasEscape = aTable.HasEscape || anEntry.Symbol == -2;
    }
    if (aTotal > UINT32_MAX) {
        JTCodec_PacketIO::Fail ("probability table total out of range");
    }
    aTable.Accumulate();
}

template <typename T, typename U>
bool JTCodec_CDP2<T, U>::Format (const Values& theValues, JTCodec_CodecDriver::CodecType theCodec, const JTBase_Formatter& theFormatter, std::ostream& theStream)
{
    const JTBase_DataFormatter& aData = theFormatter.DataFormatter();
    const bool                  isV10 = theFormatter.Version() >= 1000;
    if (theValues.size() > static_cast<size_t> (JTCodec_CodecDriver::MaxValues)) {
        throw JTBase_WriteError ("too many values for one compressed data packet");
    }
    aData.Format (static_cast<int> (theValues.size()), theStream);
    if (theValues.empty()) {
        return true;
    }
    // 64-bit packets have no arithmetic reader of their own table width in
    // older files; bit length reads alike in every version.
    const int aCodec = sizeof (T) == 8 ? JTCodec_CodecDriver::Bitlength : theCodec;
    if (aCodec != JTCodec_CodecDriver::Bitlength && aCodec != JTCodec_CodecDriver::Arithmetic) {
        throw JTBase_WriteError ("compressed data packets are written with bit-length or arithmetic code only");
    }
    aData.Format (static_cast<unsigned char> (aCodec), theStream);

    int32_t               aLength = 0;
    std::vector<uint32_t> aWords;
    Tables                aTables;
    Values                anOOB;
    int32_t               aCount = 0;
    bool                  isDone = false;
    if (aCodec == JTCodec_CodecDriver::Bitlength) {
        // The driver's encoder serves 32-bit packets below version 1000; 64-bit packets go through
        // EncodeV10 in either version.
        isDone = (sizeof (T) == 4 && !isV10)
                   ? JTCodec_CodecDriver::Encode<T> (JTCodec_CodecDriver::Bitlength2, theValues, aLength, aTables, anOOB, aCount, aWords)
                   : JTCodec_BitlengthCodec2<T>::EncodeV10 (theValues, aLength, aWords);
    } else {
        isDone = JTCodec_CodecDriver::Encode<T> (JTCodec_CodecDriver::Arithmetic2, theValues, aLength, aTables, anOOB, aCount, aWords);
    }
    // A length below 1 would be read back as a packet without code text, so it must not be
    // written.
    if (!isDone || aLength < 1) {
        throw JTBase_WriteError ("values could not be encoded");
    }
    aData.Format (static_cast<int> (aLength), theStream);
    // the code text in one write: a stream call per word costs more than
    // coding it
    const size_t aNbWords = (static_cast<size_t> (aLength) + 31) / 32;
    if (aWords.size() < aNbWords) {
        throw JTBase_WriteError ("values could not be encoded");
    }
    aData.ArrayFormatter().FormatArray (aWords.data(), aNbWords, theStream);
    if (aCodec != JTCodec_CodecDriver::Arithmetic) {
        return true;
    }

    const jtspec::ProbContext2<T>& aTable = aTables.front();
    std::vector<uint32_t>          aTableWords;
    JTBase_VecU32Consumer          aConsumer (aTableWords);
    JTBase_BitFormatter            aBits (aConsumer);
    typedef typename std::make_unsigned<T>::type UT;
    // Number of significant bits: 5 gives 3, 8 gives 4. Zero is handled apart because
    // __builtin_clzll is undefined for it.
    auto aBitLength = [] (uint64_t theValue) { return theValue == 0 ? 0 : 64 - __builtin_clzll (theValue); };
    // the escape entry's value lies within the ordinary ones (the encoder
    // gives it the smallest), so the widths come from a scan of all entries
    int32_t aMaxCount = 0;
    T       aMinimum  = aTable.Entries.front().Value;
    T       aMaximum  = aMinimum;
    for (const jtspec::CntxEntry2<T>& anEntry : aTable.Entries) {
        aMaxCount = anEntry.Count > aMaxCount ? anEntry.Count : aMaxCount;
        aMinimum  = std::min (aMinimum, anEntry.Value);
        aMaximum  = std::max (aMaximum, anEntry.Value);
    }
    // Widths are at least 1 even if all counts or offsets are zero. A largest count of 300 takes 9
    // bits; values from -3 to 12 span 15 and take 4.
    const int aCountBits = std::max (1, aBitLength (static_cast<uint32_t> (aMaxCount)));
    const int aValueBits = std::max (1, aBitLength (static_cast<uint64_t> (static_cast<UT> (aMaximum) - static_cast<UT> (aMinimum))));
    aBits.Put (static_cast<int> (aTable.Entries.size()), 16);
    if (!isV10) {
        aBits.Put (2, 6);
        aBits.Put (aCountBits, 6);
        aBits.Put (aValueBits, 6);
    } else {
        aBits.Put (aCountBits, 6);
        aBits.Put (aValueBits, 7);
    }
    // Only 32-bit packets get this far, as 64-bit ones were switched to bit length, so 32 bits
    // match what the table reader takes for the minimum.
    aBits.Put (static_cast<int> (aMinimum), 32);
    for (const jtspec::CntxEntry2<T>& anEntry : aTable.Entries) {
        // ordinary entries have symbol -1, the escape -2: stored + 2 before
        // 10.0, one bit set for the escape from 10.0
        const bool isEscape = anEntry.Symbol == -2;
        aBits.Put (isV10 ? (isEscape ? 1 : 0) : anEntry.Symbol + 2, isV10 ? 1 : 2);
        aBits.Put (anEntry.Count, aCountBits);
        aBits.Put (static_cast<int> (static_cast<UT> (anEntry.Value) - static_cast<UT> (aMinimum)), aValueBits);
    }
    // The bit count is taken before the padding, so WriteBits gets the true length while the last
    // word is still filled up. 70 bits get 26 bits of padding; a multiple of 32 gets none.
    const unsigned long long aNbBits = aBits.NbBits();
    aBits.Put (0, static_cast<int> ((32 - aNbBits % 32) % 32));
    aBits.Flush();
    JTCodec_PacketIO::WriteBits (aTableWords, aNbBits, theStream);
    // the values coded as the escape: before 10.0 always a nested packet
    // (empty without escape); from 10.0 only with an escape entry, raw or
    // nested as this packet reads them
    if (!isV10 || aTable.HasEscape) {
        if (isV10 && myRawOOB) {
            aData.Format (static_cast<int> (anOOB.size()), theStream);
            for (const T& aValue : anOOB) {
                if (sizeof (T) == 8) {
                    aData.Format (static_cast<long> (aValue), theStream);
                } else {
                    aData.Format (static_cast<int> (aValue), theStream);
                }
            }
        } else {
            // The recursion ends here: a bit-length packet returns before the table part, and an
            // empty list writes just its zero count.
            Format (anOOB, JTCodec_CodecDriver::Bitlength, theFormatter, theStream);
        }
    }
    return true;
}

// The member definitions are in this source file, so a packet of another value type needs its own
// line here to link.
template class JTCodec_CDP2<int32_t, uint32_t>;
template class JTCodec_CDP2<int64_t, uint64_t>;

} // namespace internal
} // namespace velto
