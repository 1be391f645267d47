/*
 * Turns a bit string into int32 values whose field width drifts as the text goes on. Decode clears
 * the output and hands over to DoDecode, which carries one running width from value to value and
 * appends as it reads. The tables, out-of-band values and version play no part.
 */
#include <JTCodec_BitlengthCodec.hxx>

#include <JTCodec_CodecDriver.hxx>

namespace velto {
namespace internal {

bool JTCodec_BitlengthCodec::Decode (const std::vector<uint32_t>& theCodeText,
                                     int32_t                      theCodeTextLength,
                                     int32_t                      theValueCount,
                                     const Tables&,
                                     const Values&,
                                     int32_t,
                                     Values& theValues,
                                     int) const
{
    theValues.clear();
    return DoDecode (theCodeText, theCodeTextLength, theValueCount, theValues);
}

bool JTCodec_BitlengthCodec::DoDecode (const std::vector<uint32_t>& theCodeText, int32_t theLength, int32_t theMaxCount, Values& theValues)
{
    // 64-bit arithmetic keeps the word count times 32 from overflowing.
    if (theLength < 0 || static_cast<int64_t> (theLength) > 32 * static_cast<int64_t> (theCodeText.size())) {
        return false;
    }
    jtspec::BitReader aReader (theCodeText, theLength);
    int               aWidth = 0;
    while (aReader.BitsRead() < theLength) {
        uint32_t aFlag = 0;
        if (!aReader.GetBit (aFlag)) {
            return false;
        }
        // A 0 flag keeps the width. After a 1, the direction bit counts as the first step, each
        // equal bit adds another, and the first differing bit ends the change: 1 1 1 0 widens by
        // 4.
        if (aFlag != 0) {
            uint32_t aDirection = 0;
            if (!aReader.GetBit (aDirection)) {
                return false;
            }
            const int aStep = aDirection != 0 ? 2 : -2;
            aWidth += aStep;
            for (;;) {
                uint32_t aBit = 0;
                if (!aReader.GetBit (aBit)) {
                    return false;
                }
                if (aBit != aDirection) {
                    break;
                }
                aWidth += aStep;
                if (aWidth < -64 || aWidth > 64) {
                    return false;
                }
            }
        }
        // Checked once the change is complete, so the width carried to the next value is within
        // 0..32.
        if (aWidth < 0 || aWidth > 32) {
            return false;
        }
        int32_t aValue = 0;
        if (!aReader.GetSigned (aValue, aWidth)) {
            return false;
        }
        if (static_cast<int64_t> (theValues.size()) >= theMaxCount) {
            return false;
        }
        theValues.push_back (aValue);
    }
    return true;
}

} // namespace internal
} // namespace velto
