/*
 * Converts integer lists to and from bit text, either as offsets from a minimum at one fixed width
 * or as runs of signed deviations from a mean whose width changes between runs. Decode checks the
 * sizes, fills the output to its full count and picks a layout by value type and version; both
 * layout readers then store by index. Encode and EncodeV10 write just the fixed-width mode, each
 * for its own layout, so their field order has to match the corresponding reader bit for bit.
 * Bounds and spans are handled in unsigned arithmetic, which wraps and so covers the full integer
 * range.
 */
#include <JTCodec_BitlengthCodec2.hxx>

#include <JTBase_BitFormatter.hxx>
#include <JTBase_VecU32Consumer.hxx>
#include <JTCodec_CodecDriver.hxx>

#include <type_traits>

namespace velto {
namespace internal {

namespace {

//! Packs the fields of a fixed-width code text as JTBase_BitFormatter does
//! (first bit the most significant of the first word), inline and into
//! words reserved beforehand: one call per value through the formatter
//! costs more than the coding.
class JTCodec_BitlengthCodec2_Packer
{
public:
    // Keeps a reference to the caller's vector, which must outlive the packer; words are appended
    // to what it already holds.
    JTCodec_BitlengthCodec2_Packer (std::vector<uint32_t>& theWords, uint64_t theNbBits) : myWords (theWords)
    {
        myWords.reserve (static_cast<size_t> ((theNbBits + 31) / 32));
    }

    //! The low theCount (0..32) bits of theValue.
    void Put (uint32_t theValue, int theCount)
    {
        if (theCount <= 0) {
            return;
        }
        // Drops the bits above the field, such as the sign bits of a negative bound, which would
        // otherwise overwrite earlier fields in the accumulator. A count of 32 needs no mask, and
        // shifting a 32-bit one by 32 would be undefined.
        if (theCount < 32) {
            theValue &= (1u << theCount) - 1u;
        }
        myAccumulator = (myAccumulator << theCount) | theValue;
        myPending += theCount;
        myNbBits += static_cast<uint64_t> (theCount);
        // Fewer than 32 bits are pending between calls, so adding up to 32 more fits the 64-bit
        // accumulator. With 30 pending, a 5-bit field makes 35: the oldest 32 go out as a word and
        // the last 3 stay.
        if (myPending >= 32) {
            myPending -= 32;
            myWords.push_back (static_cast<uint32_t> (myAccumulator >> myPending));
            myAccumulator &= (uint64_t (1) << myPending) - 1u;
        }
    }

    //! Pads with zero bits to a whole word.
    void Finish()
    {
        // Moves the pending bits to the top of the last word, as first bits are the most
        // significant. The bit count is left alone, so NbBits still excludes the padding.
        if (myPending > 0) {
            myWords.push_back (static_cast<uint32_t> (myAccumulator << (32 - myPending)));
            myAccumulator = 0;
            myPending     = 0;
        }
    }

    uint64_t NbBits() const { return myNbBits; }

private:
    std::vector<uint32_t>& myWords;
    uint64_t               myAccumulator = 0;
    int                    myPending     = 0;
    uint64_t               myNbBits      = 0;
};

//! Bit length of a value read as unsigned (0 for 0).
int JTCodec_BitLength32 (uint32_t theValue)
{
    // Zero is tested apart because the builtin is undefined for it.
    return theValue == 0 ? 0 : 32 - __builtin_clz (theValue);
}

int JTCodec_BitLength64 (uint64_t theValue)
{
    return theValue == 0 ? 0 : 64 - __builtin_clzll (theValue);
}

//! The magnitude bits of the pre-10.0 layout: the smallest i with 2^i > |a|.
int JTCodec_BitsInSymbol (int32_t theValue)
{
    if (theValue == 0) {
        return 0;
    }
    // INT32_MIN cannot be negated in int32. With the sign bit added by the caller, 31 gives the
    // full 32-bit field.
    if (theValue == INT32_MIN) {
        return 31;
    }
    // The sign bit is not included: 5 gives 3. For -8 the result is 4, so its field takes 5 bits
    // although two's complement would fit in 4; the reader takes the width from the header, so the
    // extra bit does no harm.
    const int aBits = JTCodec_BitLength32 (static_cast<uint32_t> (theValue < 0 ? -theValue : theValue));
    return aBits > 31 ? 31 : aBits;
}

//! n bits (0 to 64), the first 32 forming the low half.
bool JTCodec_GetUnsigned64 (jtspec::BitReader& theReader, uint64_t& theValue, int theCount)
{
    theValue = 0;
    if (theCount < 0 || theCount > 64) {
        return false;
    }
    // A 40-bit field is read as 32 low bits followed by 8 high bits, the same split as aPut64 in
    // EncodeV10 makes.
    uint32_t aLow = 0;
    if (theCount <= 32) {
        if (!theReader.GetUnsigned (aLow, theCount)) {
            return false;
        }
        theValue = aLow;
        return true;
    }
    uint32_t aHigh = 0;
    if (!theReader.GetUnsigned (aLow, 32) || !theReader.GetUnsigned (aHigh, theCount - 32)) {
        return false;
    }
    theValue = (static_cast<uint64_t> (aHigh) << 32) | aLow;
    return true;
}

bool JTCodec_GetSigned64 (jtspec::BitReader& theReader, int64_t& theValue, int theCount)
{
    uint64_t aRaw = 0;
    if (!JTCodec_GetUnsigned64 (theReader, aRaw, theCount)) {
        return false;
    }
    // Copies the field's top bit into the bits above it: 1010 in 4 bits becomes -6. A 64-bit field
    // is already complete, and a shift by 64 would be undefined.
    if (theCount > 0 && theCount < 64 && (aRaw >> (theCount - 1)) & 1u) {
        aRaw |= ~((uint64_t (1) << theCount) - 1u);
    }
    theValue = static_cast<int64_t> (aRaw);
    return true;
}

//! Pre-10.0 layout (int32 only).
bool JTCodec_DecodeBitLength2 (jtspec::BitReader& theReader, int32_t theCount, std::vector<int32_t>& theValues)
{
    // theValues must already hold theCount elements, since both modes store by index. The first
    // bit selects the mode: 0 for offsets from a minimum, 1 for runs around a mean.
    uint32_t aMode = 0;
    if (!theReader.GetBit (aMode)) {
        return false;
    }
    if (aMode == 0) {
        uint32_t aMinWidth = 0, aMaxWidth = 0;
        int32_t  aMin = 0, aMax = 0;
        // The two widths come before the two bounds because they tell how many bits each bound
        // takes. Widths above 32 fit the 6-bit fields but not an int32, so they are refused.
        if (!theReader.GetUnsigned (aMinWidth, 6) || !theReader.GetUnsigned (aMaxWidth, 6) || aMinWidth > 32 || aMaxWidth > 32
            || !theReader.GetSigned (aMin, static_cast<int> (aMinWidth)) || !theReader.GetSigned (aMax, static_cast<int> (aMaxWidth))) {
            return false;
        }
        // The span read as unsigned: equal to the magnitude bits for every
        // span that fits int32, and right for the full int32 range too.
        const int aWidth = JTCodec_BitLength32 (static_cast<uint32_t> (aMax) - static_cast<uint32_t> (aMin));
        for (int32_t i = 0; i < theCount; ++i) {
            uint32_t anOffset = 0;
            if (!theReader.GetUnsigned (anOffset, aWidth)) {
                return false;
            }
            // The unsigned sum wraps to the right int32 even when the offset itself exceeds
            // INT32_MAX, as with a minimum of INT32_MIN and a large positive value.
            theValues[static_cast<size_t> (i)] = static_cast<int32_t> (static_cast<uint32_t> (aMin) + anOffset);
        }
        return true;
    }
    int32_t  aMean = 0;
    uint32_t anAdjustBits = 0, aRunBits = 0;
    if (!theReader.GetSigned (aMean, 32) || !theReader.GetUnsigned (anAdjustBits, 3) || !theReader.GetUnsigned (aRunBits, 3)) {
        return false;
    }
    // Must come before the loop: if the adjustment size is 0 as well, a pass would consume no bits
    // and make no progress, and the loop would not end.
    if (aRunBits == 0) {
        // every run would be empty: no value could ever be written
        return theCount == 0;
    }
    // The two extreme values of the signed adjustment field mean that another adjustment follows.
    // With 3 bits they are 3 and -4, so a widening by 5 is stored as 3, then 2. With 0 bits both
    // are set to 1, a value that an empty field cannot give, so the inner loop runs once.
    const int32_t anEscapeHigh = anAdjustBits == 0 ? 1 : static_cast<int32_t> ((1u << (anAdjustBits - 1)) - 1u);
    const int32_t anEscapeLow  = anAdjustBits == 0 ? 1 : -static_cast<int32_t> (1u << (anAdjustBits - 1));
    int64_t       aWidth       = 0;
    int32_t       aDone        = 0;
    while (aDone < theCount) {
        int32_t anAdjust = 0;
        do {
            if (!theReader.GetSigned (anAdjust, static_cast<int> (anAdjustBits))) {
                return false;
            }
            aWidth += anAdjust;
            // The width may leave 0..32 while adjustments add up; this wider limit only stops the
            // sum from running away. The strict range is tested once a run that is not empty needs
            // the width.
            if (aWidth < -64 || aWidth > 64) {
                return false;
            }
        } while (anAdjust == anEscapeHigh || anAdjust == anEscapeLow);
        uint32_t aRun = 0;
        if (!theReader.GetUnsigned (aRun, static_cast<int> (aRunBits))) {
            return false;
        }
        // An empty run stores nothing but keeps the width reached so far, so the next adjustment
        // continues from there.
        if (aRun == 0) {
            continue;
        }
        // The run is compared with the places left before anything is stored, which keeps aDone
        // within theValues.
        if (aWidth < 0 || aWidth > 32 || static_cast<int64_t> (aRun) > static_cast<int64_t> (theCount - aDone)) {
            return false;
        }
        for (uint32_t k = 0; k < aRun; ++k) {
            int32_t aField = 0;
            if (!theReader.GetSigned (aField, static_cast<int> (aWidth))) {
                return false;
            }
            theValues[static_cast<size_t> (aDone++)] = static_cast<int32_t> (static_cast<uint32_t> (aMean) + static_cast<uint32_t> (aField));
        }
    }
    return true;
}

//! Nibbler number of the 10.0 layout (int32 form).
bool JTCodec_NibblerGet (jtspec::BitReader& theReader, int32_t& theValue)
{
    uint32_t aValue  = 0;
    int      aGroups = 0;
    for (;;) {
        uint32_t aNibble = 0, aMore = 0;
        if (!theReader.GetUnsigned (aNibble, 4) || !theReader.GetBit (aMore)) {
            return false;
        }
        // Nibbles arrive least significant first, each followed by a bit telling whether more
        // follow. 100 (0x64) is stored as 4 with a 1, then 6 with a 0.
        aValue |= aNibble << (4 * aGroups);
        ++aGroups;
        // Eight nibbles fill the 32 bits, so reading stops there whatever the last continuation
        // bit says; that bit has been consumed all the same.
        if (aMore == 0 || aGroups == 8) {
            break;
        }
    }
    const int aBits = 4 * aGroups;
    // The top bit of the last nibble is the sign: a single 1101 is -3. A positive number whose top
    // nibble has that bit set therefore needs one more nibble of 0, as 200 (0xC8) does.
    if (aBits < 32 && (aValue >> (aBits - 1)) & 1u) {
        aValue |= ~((1u << aBits) - 1u);
    }
    theValue = static_cast<int32_t> (aValue);
    return true;
}

// Same two modes as the older layout, but the bounds and the mean are nibbler numbers for int32
// and plain 64-bit fields for int64, no bound widths are stored, and the adjustment and run fields
// are fixed at 4 bits. theValues must already hold theCount elements.
template <typename T>
bool JTCodec_DecodeBitLength10 (jtspec::BitReader& theReader, int32_t theCount, std::vector<T>& theValues)
{
    const bool is64 = sizeof (T) == 8;
    auto aNibbler   = [&] (T& theValue) -> bool {
        if (is64) {
            int64_t aValue = 0;
            if (!JTCodec_GetSigned64 (theReader, aValue, 64)) {
                return false;
            }
            theValue = static_cast<T> (aValue);
            return true;
        }
        int32_t aValue = 0;
        if (!JTCodec_NibblerGet (theReader, aValue)) {
            return false;
        }
        theValue = static_cast<T> (aValue);
        return true;
    };
    const int aMaxWidth = is64 ? 64 : 32;
    uint32_t  aMode     = 0;
    if (!theReader.GetBit (aMode)) {
        return false;
    }
    if (aMode == 0) {
        T aMin = 0, aMax = 0;
        if (!aNibbler (aMin) || !aNibbler (aMax)) {
            return false;
        }
        // For int32 the subtraction stays in 32 bits, so the bounds INT32_MIN and INT32_MAX give a
        // span of 0xFFFFFFFF and a width of 32.
        const uint64_t aSpan  = is64 ? static_cast<uint64_t> (aMax) - static_cast<uint64_t> (aMin)
                                     : static_cast<uint32_t> (static_cast<uint32_t> (aMax) - static_cast<uint32_t> (aMin));
        const int      aWidth = is64 ? JTCodec_BitLength64 (aSpan) : JTCodec_BitLength32 (static_cast<uint32_t> (aSpan));
        for (int32_t i = 0; i < theCount; ++i) {
            uint64_t anOffset = 0;
            if (!JTCodec_GetUnsigned64 (theReader, anOffset, aWidth)) {
                return false;
            }
            theValues[static_cast<size_t> (i)] = static_cast<T> (static_cast<uint64_t> (aMin) + anOffset);
        }
        return true;
    }
    T aMean = 0;
    if (!aNibbler (aMean)) {
        return false;
    }
    int64_t aWidth = 0;
    int32_t aDone  = 0;
    while (aDone < theCount) {
        int32_t anAdjust = 0;
        // Here 7 and -8 are the values that ask for another adjustment: 7, 7, 3 widens by 17, and
        // a change of exactly 7 is stored as 7, then 0.
        do {
            if (!theReader.GetSigned (anAdjust, 4)) {
                return false;
            }
            aWidth += anAdjust;
            if (aWidth < -128 || aWidth > 128) {
                return false;
            }
        } while (anAdjust == 7 || anAdjust == -8);
        uint32_t aRun = 0;
        if (!theReader.GetUnsigned (aRun, 4)) {
            return false;
        }
        if (aRun == 0) {
            continue;
        }
        // As in the older layout, width and run length are tested only for runs that store
        // something, and before the first store.
        if (aWidth < 0 || aWidth > aMaxWidth || static_cast<int64_t> (aRun) > static_cast<int64_t> (theCount - aDone)) {
            return false;
        }
        for (uint32_t k = 0; k < aRun; ++k) {
            int64_t aField = 0;
            if (!JTCodec_GetSigned64 (theReader, aField, static_cast<int> (aWidth))) {
                return false;
            }
            if (!is64 && aWidth == 32) {
                aField = static_cast<int32_t> (static_cast<uint32_t> (aField));
            }
            theValues[static_cast<size_t> (aDone++)] = static_cast<T> (static_cast<uint64_t> (aMean) + static_cast<uint64_t> (aField));
        }
    }
    return true;
}

} // namespace

template <typename T>
bool JTCodec_BitlengthCodec2<T>::Decode (const std::vector<uint32_t>& theCodeText,
                                         int32_t                      theCodeTextLength,
                                         int32_t                      theValueCount,
                                         const Tables&,
                                         const Values&,
                                         int32_t,
                                         Values& theValues,
                                         int     theVersion) const
{
    // Tested before the allocation below, so a bad count cannot request a huge or negative size.
    if (theValueCount < 0 || theValueCount > JTCodec_CodecDriver::MaxValues || theCodeTextLength < 0
        || static_cast<int64_t> (theCodeTextLength) > 32 * static_cast<int64_t> (theCodeText.size())) {
        return false;
    }
    // The layout readers index into this vector and do not grow it. After a failure it keeps the
    // full count, with zeros where no value was reached.
    theValues.assign (static_cast<size_t> (theValueCount), T (0));
    jtspec::BitReader aReader (theCodeText, theCodeTextLength);
    // Decided at compile time because the older reader takes a vector of int32_t and would not
    // compile for int64_t. 64-bit values use the newer layout whatever the version.
    if constexpr (std::is_same<T, int32_t>::value) {
        if (theVersion < 1000) {
            return JTCodec_DecodeBitLength2 (aReader, theValueCount, theValues);
        }
    }
    return JTCodec_DecodeBitLength10<T> (aReader, theValueCount, theValues);
}

template <typename T>
bool JTCodec_BitlengthCodec2<T>::Encode (const Values&          theValues,
                                         int32_t&               theCodeTextLength,
                                         Tables&                theTables,
                                         Values&                theOOBValues,
                                         int32_t&               theValueCount,
                                         std::vector<uint32_t>& theCodeText) const
{
    theTables.clear();
    theOOBValues.clear();
    theCodeText.clear();
    theCodeTextLength = 0;
    theValueCount     = static_cast<int32_t> (theValues.size());
    // The int64 instance ends here with its outputs cleared, since the older layout has no 64-bit
    // form; EncodeV10 serves those values.
    if (sizeof (T) != 4 || theValues.size() > static_cast<size_t> (JTCodec_CodecDriver::MaxValues)) {
        return false;
    }
    // An empty list leaves these start values in place. It is still written, as a header with two
    // 32-bit bounds, 77 bits in all, and no offsets.
    int32_t aMin = INT32_MAX, aMax = INT32_MIN;
    for (const T& aValue : theValues) {
        const int32_t aV = static_cast<int32_t> (aValue);
        aMin             = aV < aMin ? aV : aMin;
        aMax             = aV > aMax ? aV : aMax;
    }
    const int      aMinWidth = JTCodec_BitsInSymbol (aMin) + 1;
    const int      aMaxWidth = JTCodec_BitsInSymbol (aMax) + 1;
    const int      aWidth    = JTCodec_BitLength32 (static_cast<uint32_t> (aMax) - static_cast<uint32_t> (aMin));
    // The 13 bits are the mode bit and the two 6-bit widths. For 3, 5, 10 the bounds take 3 and 5
    // bits and the span of 7 gives 3 bits per value: 13 + 8 + 9 = 30. The sum is formed in 64 bits
    // and tested before packing, as the length is returned in an int32_t.
    const uint64_t aNbBits   = 13u + static_cast<uint64_t> (aMinWidth + aMaxWidth) + static_cast<uint64_t> (aWidth) * theValues.size();
    if (aNbBits > static_cast<uint64_t> (INT32_MAX)) {
        return false;
    }
    JTCodec_BitlengthCodec2_Packer aBits (theCodeText, aNbBits);
    // The order of these fields is the one JTCodec_DecodeBitLength2 reads after a mode bit of 0.
    aBits.Put (0, 1);
    aBits.Put (static_cast<uint32_t> (aMinWidth), 6);
    aBits.Put (static_cast<uint32_t> (aMaxWidth), 6);
    aBits.Put (static_cast<uint32_t> (aMin), aMinWidth);
    aBits.Put (static_cast<uint32_t> (aMax), aMaxWidth);
    for (const T& aValue : theValues) {
        aBits.Put (static_cast<uint32_t> (aValue) - static_cast<uint32_t> (aMin), aWidth);
    }
    theCodeTextLength = static_cast<int32_t> (aBits.NbBits());
    aBits.Finish();
    return true;
}

template <typename T>
bool JTCodec_BitlengthCodec2<T>::EncodeV10 (const Values& theValues, int32_t& theCodeTextLength, std::vector<uint32_t>& theCodeText)
{
    theCodeText.clear();
    theCodeTextLength = 0;
    // Unlike Encode, an empty list is refused: the bounds start from the first value, which must
    // exist.
    if (theValues.empty() || theValues.size() > static_cast<size_t> (JTCodec_CodecDriver::MaxValues)) {
        return false;
    }
    T aMin = theValues.front(), aMax = theValues.front();
    for (const T& aValue : theValues) {
        aMin = aValue < aMin ? aValue : aMin;
        aMax = aValue > aMax ? aValue : aMax;
    }
    JTBase_VecU32Consumer aConsumer (theCodeText);
    JTBase_BitFormatter   aBits (aConsumer);
    // Sends the low 32 bits first for fields wider than 32, in step with JTCodec_GetUnsigned64.
    auto                  aPut64 = [&aBits] (uint64_t theValue, int theCount) {
        if (theCount <= 32) {
            aBits.Put (static_cast<int> (static_cast<uint32_t> (theValue)), theCount);
        } else {
            aBits.Put (static_cast<int> (static_cast<uint32_t> (theValue)), 32);
            aBits.Put (static_cast<int> (static_cast<uint32_t> (theValue >> 32)), theCount - 32);
        }
    };
    auto aNibbler = [&] (T theValue) {
        if (sizeof (T) == 8) {
            aPut64 (static_cast<uint64_t> (theValue), 64);
            return;
        }
        const uint32_t aRaw    = static_cast<uint32_t> (theValue);
        int            aGroups = 1;
        // Looks for the fewest nibbles whose sign extension gives the value back. For 100, one
        // nibble gives 4 and two give 0x64, so two are written, 10 bits with their continuation
        // bits. If seven do not suffice, the loop ends at eight, which hold all 32 bits.
        for (; aGroups < 8; ++aGroups) {
            const int aBitsUsed = 4 * aGroups;
            uint32_t  aCut      = aRaw & ((1u << aBitsUsed) - 1u);
            if ((aCut >> (aBitsUsed - 1)) & 1u) {
                aCut |= ~((1u << aBitsUsed) - 1u);
            }
            if (aCut == aRaw) {
                break;
            }
        }
        for (int g = 0; g < aGroups; ++g) {
            aBits.Put (static_cast<int> ((aRaw >> (4 * g)) & 0xFu), 4);
            aBits.Put (g + 1 < aGroups ? 1 : 0, 1);
        }
    };
    const uint64_t aSpan  = sizeof (T) == 8 ? static_cast<uint64_t> (aMax) - static_cast<uint64_t> (aMin)
                                            : static_cast<uint32_t> (static_cast<uint32_t> (aMax) - static_cast<uint32_t> (aMin));
    const int      aWidth = JTCodec_BitLength64 (aSpan);
    aBits.Put (0, 1);
    aNibbler (aMin);
    aNibbler (aMax);
    for (const T& aValue : theValues) {
        // Both operands are sign-extended to 64 bits before the subtraction, so -5 with a minimum
        // of -7 gives 2, and the offset fits aWidth for both types.
        aPut64 (static_cast<uint64_t> (aValue) - static_cast<uint64_t> (aMin), aWidth);
    }
    // Taken before the zero padding is put, so the length covers only the coded bits.
    theCodeTextLength = static_cast<int32_t> (aBits.NbBits());
    if (aBits.NbBits() > static_cast<unsigned long long> (INT32_MAX)) {
        return false;
    }
    // Fills up the last word: 30 bits get 2 more, while the outer remainder turns 32 into 0 when
    // the text already ends on a word.
    aBits.Put (0, static_cast<int> ((32 - aBits.NbBits() % 32) % 32));
    aBits.Flush();
    return true;
}

// The member bodies are defined in this source, so other sources can link only against the two
// value types instantiated here.
template class JTCodec_BitlengthCodec2<int32_t>;
template class JTCodec_BitlengthCodec2<int64_t>;

} // namespace internal
} // namespace velto
