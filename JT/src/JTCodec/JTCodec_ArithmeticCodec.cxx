/*
 * Codes integer or floating-point values with a 16-bit arithmetic coder driven by cumulative
 * counts. Encode has BuildProbabilityTable count the values into one table, narrows the interval
 * aLow..aHigh by each value's share of the total and writes the settled top bits. Decode keeps the
 * same interval plus a 16-bit window of the code text, and must narrow and shift exactly as Encode
 * does, or later symbols go wrong. Values without an entry of their own travel in the out-of-band
 * list, in order, behind the escape symbol -2.
 */
#include <JTCodec_ArithmeticCodec.hxx>

#include <JTBase_BitFormatter.hxx>
#include <JTBase_VecU32Consumer.hxx>
#include <JTCodec_CodecDriver.hxx>

#include <algorithm>

namespace velto {
namespace internal {

// On false theValues may hold zeros after the values decoded so far. On true, places that
// theSymbolCount symbols did not reach stay 0. Variant 1 moves between tables by NextContext,
// Variant 2 stays with the first.
template <int Variant, typename T>
bool JTCodec_ArithmeticCodec<Variant, T>::Decode (const std::vector<uint32_t>& theCodeText,
                                                  int32_t                      theCodeTextLength,
                                                  int32_t                      theValueCount,
                                                  const Tables&                theTables,
                                                  const Values&                theOOBValues,
                                                  int32_t                      theSymbolCount,
                                                  Values&                      theValues,
                                                  int) const
{
    // The counts are checked before theValues is sized from them, and the code text must really
    // hold the bits its length claims.
    if (theValueCount < 0 || theValueCount > JTCodec_CodecDriver::MaxValues || theSymbolCount > JTCodec_CodecDriver::MaxValues
        || theCodeTextLength < 0 || static_cast<int64_t> (theCodeTextLength) > 32 * static_cast<int64_t> (theCodeText.size())) {
        return false;
    }
    theValues.assign (static_cast<size_t> (theValueCount), T (0));
    if (theSymbolCount < 1) {
        return true;
    }
    if (theTables.empty()) {
        return false;
    }
    for (const jtspec::ProbContext2<T>& aTable : theTables) {
        // a total that is 0 modulo 2^16 would divide by zero when narrowing
        if (aTable.Entries.empty() || aTable.Total == 0 || aTable.Total % 65536u == 0) {
            return false;
        }
    }
    // Past the code text the coder reads zero bits, as the encoder's flush
    // leaves them; what matters is that no word outside the text is read.
    jtspec::BitReader aReader (theCodeText, theCodeTextLength);
    auto              aNextBit = [&aReader]() -> uint32_t {
        uint32_t aBit = 0;
        return aReader.GetBit (aBit) ? aBit : 0u;
    };
    // The window starts with the first 16 bits, most significant first, to match the 16-bit
    // interval.
    uint32_t aCode = 0;
    for (int i = 0; i < 16; ++i) {
        aCode = (aCode << 1) | aNextBit();
    }
    uint32_t aLow = 0, aHigh = 0xFFFF;
    size_t   aContext = 0, anOut = 0, anOOB = 0;
    for (int32_t s = 0; s < theSymbolCount; ++s) {
        // an interval turned inside out (a zero count, say) has no range left
        if (aHigh < aLow) {
            return false;
        }
        const jtspec::ProbContext2<T>& aTable  = theTables[aContext];
        const uint32_t                 aTotal  = aTable.Total;
        const uint32_t                 aRange  = aHigh - aLow + 1;
        // Maps the code back to the table's count scale. With aLow 0, aRange 65536, aTotal 4 and
        // aCode 0x8000 it is (32769 * 4 - 1) / 65536 = 2, so the entry whose counts cover 2 is the
        // symbol.
        const uint32_t                 aScaled = (((aCode - aLow + 1) * aTotal - 1) / aRange) & 0xFFFFu;
        const auto&                    anEntries = aTable.Entries;
        size_t                         aFound    = anEntries.size();
        // Both searches rely on ascending Cumulative; the scan for short tables tests the upper
        // bound only.
        if (anEntries.size() > 4) {
            int64_t lo = 0, hi = static_cast<int64_t> (anEntries.size()) - 1;
            while (lo <= hi) {
                const int64_t mid = lo + (hi - lo) / 2;
                const auto&   e   = anEntries[static_cast<size_t> (mid)];
                if (static_cast<int64_t> (aScaled) < e.Cumulative) {
                    hi = mid - 1;
                } else if (static_cast<int64_t> (aScaled) >= static_cast<int64_t> (e.Cumulative) + e.Count) {
                    lo = mid + 1;
                } else {
                    aFound = static_cast<size_t> (mid);
                    break;
                }
            }
        } else {
            for (size_t k = 0; k < anEntries.size(); ++k) {
                if (static_cast<int64_t> (aScaled) < static_cast<int64_t> (anEntries[k].Cumulative) + anEntries[k].Count) {
                    aFound = k;
                    break;
                }
            }
        }
        if (aFound == anEntries.size()) {
            return false;
        }
        const jtspec::CntxEntry2<T>& anEntry = anEntries[aFound];
        // An escape takes the next out-of-band value. In Variant 1 it does so in context 0 only;
        // elsewhere it yields no value and just changes the context, so there may be more symbols
        // than values.
        if (anEntry.Symbol != -2) {
            if (anOut >= theValues.size()) {
                return false;
            }
            theValues[anOut++] = anEntry.Value;
        } else if (Variant == 2 || aContext == 0) {
            if (anOut >= theValues.size() || anOOB >= theOOBValues.size()) {
                return false;
            }
            theValues[anOut++] = theOOBValues[anOOB++];
        }
        const uint32_t c   = static_cast<uint32_t> (anEntry.Cumulative);
        const uint32_t k   = static_cast<uint32_t> (anEntry.Count);
        const uint32_t aT  = aTotal % 65536u;
        const uint32_t aLo = aLow;
        // Both ends belong to the interval, hence the - 1. From 0..0xFFFF with aT 4, c 1 and k 2
        // it becomes 0x4000..0xBFFF.
        aHigh              = (aLo + (aRange * ((c + k) % 65536u)) / aT - 1) & 0xFFFFu;
        aLow               = (aLo + (aRange * (c % 65536u)) / aT) & 0xFFFFu;
        for (;;) {
            if (((aLow ^ aHigh) & 0x8000u) == 0) {
            } else if ((aLow & 0x4000u) != 0 && (aHigh & 0x4000u) == 0) {
                // The ends straddle the middle as 01... and 10..., so no top bit is settled.
                // Removing the second bit from all three lets the interval grow: 0x4000..0xBFFF is
                // 0..0xFFFF after the shift.
                aCode ^= 0x4000u;
                aLow &= 0x3FFFu;
                aHigh |= 0x4000u;
            } else {
                break;
            }
            aLow  = (aLow << 1) & 0xFFFFu;
            aHigh = ((aHigh << 1) | 1u) & 0xFFFFu;
            aCode = ((aCode << 1) | aNextBit()) & 0xFFFFu;
        }
        if (Variant == 1) {
            if (anEntry.NextContext < 0 || static_cast<size_t> (anEntry.NextContext) >= theTables.size()) {
                return false;
            }
            aContext = static_cast<size_t> (anEntry.NextContext);
        }
    }
    return true;
}

// Counts the distinct values, scales the counts to a total of at most 16384 and sorts the entries
// by value. theIndex leads from a value to its entry; a value absent from it was put behind the
// escape.
template <int Variant, typename T>
bool JTCodec_ArithmeticCodec<Variant, T>::BuildProbabilityTable (const Values&                   theValues,
                                                                 jtspec::ProbContext2<T>&        theTable,
                                                                 std::unordered_map<T, int64_t>& theIndex)
{
    theTable.Entries.clear();
    theTable.HasEscape = false;
    theIndex.clear();
    for (const T& aValue : theValues) {
        auto anIt = theIndex.find (aValue);
        if (anIt == theIndex.end()) {
            jtspec::CntxEntry2<T> anEntry;
            anEntry.Count = 1;
            anEntry.Value = aValue;
            theIndex.emplace (aValue, static_cast<int64_t> (theTable.Entries.size()));
            theTable.Entries.push_back (anEntry);
        } else {
            ++theTable.Entries[static_cast<size_t> (anIt->second)].Count;
        }
    }
    // More distinct values than the coder's total can count: the values seen
    // at least a times keep an entry (count / a), every other value goes out
    // of band behind one escape entry. Then no kept count is below 1 and the
    // total is at most N / a + 1 <= 16384.
    if (theTable.Entries.size() > 16384) {
        // 40000 values give a = 3: a value seen 7 times keeps a count of 2, one seen twice is
        // escaped.
        const int64_t a = static_cast<int64_t> (theValues.size() / 16384) + 1;
        std::vector<jtspec::CntxEntry2<T>> aKept;
        int64_t                            anEscaped = 0;
        for (const jtspec::CntxEntry2<T>& anEntry : theTable.Entries) {
            if (anEntry.Count >= a) {
                aKept.push_back (anEntry);
                aKept.back().Count = static_cast<int32_t> (anEntry.Count / a);
            } else {
                anEscaped += anEntry.Count;
            }
        }
        std::stable_sort (aKept.begin(), aKept.end(),
                          [] (const jtspec::CntxEntry2<T>& theA, const jtspec::CntxEntry2<T>& theB) { return theA.Value < theB.Value; });
        theIndex.clear();
        for (size_t i = 0; i < aKept.size(); ++i) {
            theIndex[aKept[i].Value] = static_cast<int64_t> (i);
        }
        // the escape's own value is never decoded; the smallest value keeps
        // the table's value field as narrow as the kept entries need
        jtspec::CntxEntry2<T> anEscape;
        anEscape.Symbol = -2;
        anEscape.Count  = static_cast<int32_t> (std::max<int64_t> (1, anEscaped / a));
        anEscape.Value  = aKept.empty() ? theValues.front() : aKept.front().Value;
        // Added after the sort so that it stays last, where Encode looks for it.
        aKept.push_back (anEscape);
        theTable.Entries.swap (aKept);
        theTable.HasEscape = true;
        theTable.Accumulate();
        return theTable.Total <= 16384;
    }
    if (theValues.size() > 16383) {
        // Every rare value keeps a count of 1, so the first divisor can leave
        // a total above the limit; a larger one is tried until it fits.
        std::vector<int32_t> aCounts;
        // Each try divides these original counts, not the already reduced ones.
        aCounts.reserve (theTable.Entries.size());
        for (const jtspec::CntxEntry2<T>& anEntry : theTable.Entries) {
            aCounts.push_back (anEntry.Count);
        }
        int64_t a = static_cast<int64_t> (theValues.size() / 16384) + 1;
        for (;;) {
            int64_t aTotal = 0;
            for (size_t i = 0; i < aCounts.size(); ++i) {
                const int64_t aCount = aCounts[i] >= a ? aCounts[i] / a : 1;
                theTable.Entries[i].Count = static_cast<int32_t> (aCount);
                aTotal += aCount;
            }
            if (aTotal <= 16384) {
                break;
            }
            // The loop ends because at most 16384 entries get here, and with every count down to 1
            // they fit.
            a += std::max<int64_t> (1, a / 8);
        }
    }
    std::stable_sort (theTable.Entries.begin(), theTable.Entries.end(),
                      [] (const jtspec::CntxEntry2<T>& theA, const jtspec::CntxEntry2<T>& theB) { return theA.Value < theB.Value; });
    theTable.Accumulate();
    // The first pass numbered the entries by first appearance, which the sort has undone.
    for (size_t i = 0; i < theTable.Entries.size(); ++i) {
        theIndex[theTable.Entries[i].Value] = static_cast<int64_t> (i);
    }
    return theTable.Total <= 16384;
}

// Writes one symbol for each value. Empty input succeeds with no table and no code text.
template <int Variant, typename T>
bool JTCodec_ArithmeticCodec<Variant, T>::Encode (const Values&          theValues,
                                                  int32_t&               theCodeTextLength,
                                                  Tables&                theTables,
                                                  Values&                theOOBValues,
                                                  int32_t&               theValueCount,
                                                  std::vector<uint32_t>& theCodeText) const
{
    theCodeText.clear();
    theCodeTextLength = 0;
    theTables.clear();
    theOOBValues.clear();
    theValueCount = static_cast<int32_t> (theValues.size());
    if (theValues.empty()) {
        return true;
    }
    theTables.resize (1);
    std::unordered_map<T, int64_t> anIndex;
    if (!BuildProbabilityTable (theValues, theTables.front(), anIndex)) {
        return false;
    }
    const jtspec::ProbContext2<T>& aTable = theTables.front();
    const uint32_t                 aTotal = aTable.Total;
    JTBase_VecU32Consumer          aConsumer (theCodeText);
    JTBase_BitFormatter            aBits (aConsumer);
    uint32_t                       aLow = 0, aHigh = 0xFFFF;
    // Straddling steps whose bit is still open; each turns out as the opposite of the next settled
    // bit.
    int64_t                        aPending = 0;
    auto                           anEmitPending = [&aBits, &aPending] (uint32_t theBit) {
        while (aPending > 0) {
            const int aCount = aPending > 32 ? 32 : static_cast<int> (aPending);
            aBits.Put (theBit != 0 ? -1 : 0, aCount);
            aPending -= aCount;
        }
    };
    for (const T& aValue : theValues) {
        const auto                   aFound  = anIndex.find (aValue);
        // A value missing from the index is coded as the last entry, the escape.
        const jtspec::CntxEntry2<T>& anEntry = aTable.Entries[aFound != anIndex.end() ? static_cast<size_t> (aFound->second) : aTable.Entries.size() - 1];
        if (aFound == anIndex.end()) {
            theOOBValues.push_back (aValue);
        }
        const uint32_t               c       = static_cast<uint32_t> (anEntry.Cumulative);
        const uint32_t               k       = static_cast<uint32_t> (anEntry.Count);
        const uint32_t               aRange  = aHigh - aLow + 1;
        const uint32_t               aLo     = aLow;
        // The total of at most 16384 keeps the product within 2^30, so 32 bits are enough.
        aHigh                                = (aLo + ((c + k) * aRange) / aTotal - 1) & 0xFFFFu;
        aLow                                 = (aLo + (c * aRange) / aTotal) & 0xFFFFu;
        // On exit the interval spans at least 16386 codes, more than the largest total, so even a
        // count of 1 gets a non-empty part at the next value.
        for (;;) {
            if (((aLow ^ aHigh) & 0x8000u) == 0) {
                const uint32_t aBit = (aLow >> 15) & 1u;
                aBits.Put (static_cast<int> (aBit), 1);
                anEmitPending (aBit ^ 1u);
            } else if ((aLow & 0xC000u) == 0x4000u && (aHigh & 0xC000u) == 0x8000u) {
                ++aPending;
                aLow &= 0x3FFFu;
                aHigh |= 0x4000u;
            } else {
                break;
            }
            aLow  = (aLow << 1) & 0xFFFFu;
            aHigh = ((aHigh << 1) | 1u) & 0xFFFFu;
        }
    }
    // Two bits name a quarter lying wholly inside the last interval: 01 when aLow is below 0x4000,
    // else 10. The pending bits equal the second bit, so they can follow it.
    const uint32_t b = (aLow >> 14) & 1u;
    aBits.Put (static_cast<int> (b), 1);
    aBits.Put (static_cast<int> (b ^ 1u), 1);
    anEmitPending (b ^ 1u);
    // Sixteen zeros follow for the decoder's window, then zeros up to a whole word: 70 bits get 26
    // more to make 96.
    aBits.Put (0, 16);
    const int aPad = static_cast<int> ((32 - aBits.NbBits() % 32) % 32);
    aBits.Put (0, aPad);
    aBits.Flush();
    theCodeTextLength = static_cast<int32_t> (aBits.NbBits());
    return true;
}

// The template bodies are defined here and not in a header, so a combination used elsewhere needs
// its own line or it will not link.
template class JTCodec_ArithmeticCodec<1, int32_t>;
template class JTCodec_ArithmeticCodec<1, double>;
template class JTCodec_ArithmeticCodec<2, int32_t>;
template class JTCodec_ArithmeticCodec<2, int64_t>;
template class JTCodec_ArithmeticCodec<2, double>;

} // namespace internal
} // namespace velto
