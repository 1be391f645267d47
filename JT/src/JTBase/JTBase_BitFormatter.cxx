/*
 * Gathers bits in an accumulator of at most 31 pending bits and pushes a word to the consumer each
 * time 32 are complete.
 */
#include <JTBase_BitFormatter.hxx>

#include <cstdint>

namespace velto {
namespace internal {

void JTBase_BitFormatter::Put (int theValue, int theCount)
{
    if (theCount <= 0) {
        return;
    }
    if (theCount > 32) {
        theCount = 32;
    }
    // The mask drops the sign bits of a negative value, which would otherwise overwrite earlier
    // bits. A width of 32 is handled apart, because shifting a 32-bit value by 32 is undefined.
    const uint32_t aValue = theCount == 32 ? static_cast<uint32_t> (theValue)
                                           : static_cast<uint32_t> (theValue) & ((1u << theCount) - 1u);
    if (myPending + theCount <= 31) {
        myAccumulator = (myAccumulator << theCount) | aValue;
        myPending += theCount;
    } else {
        // With 30 bits pending and 5 to put, aRest is 3: the top two bits complete the word and
        // the low three stay pending.
        const int      aRest = myPending + theCount - 32;
        const uint64_t aWord = (static_cast<uint64_t> (myAccumulator) << (theCount - aRest)) | (static_cast<uint64_t> (aValue) >> aRest);
        myConsumer->Push (static_cast<uint32_t> (aWord));
        myAccumulator = aRest == 0 ? 0u : (aValue & ((1u << aRest) - 1u));
        myPending     = aRest;
    }
    myNbBits += static_cast<unsigned long long> (theCount);
}

} // namespace internal
} // namespace velto
