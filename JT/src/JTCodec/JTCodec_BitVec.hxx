#ifndef _JTCodec_BitVec_HeaderFile
#define _JTCodec_BitVec_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velto {
namespace internal {
namespace jtspec {

//! The set bits of a word. The library is built for the x86-64 baseline,
//! where the compiler's builtin is a library call: this is a few inline
//! operations, and the mesh coder counts a mask per face and corner.
inline int PopCount64 (uint64_t theWord)
{
    theWord = theWord - ((theWord >> 1) & 0x5555555555555555ull);
    theWord = (theWord & 0x3333333333333333ull) + ((theWord >> 2) & 0x3333333333333333ull);
    theWord = (theWord + (theWord >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int> ((theWord * 0x0101010101010101ull) >> 56);
}

//! A growable bit set of 32-bit words; words beyond the vector read as 0.
class BitVec
{
public:
    //! False for negative indices and words beyond the vector.
    bool test (int32_t theIndex) const
    {
        if (theIndex < 0) {
            return false;
        }
        const size_t aWord = static_cast<size_t> (theIndex >> 5);
        return aWord < myWords.size() && ((myWords[aWord] >> (theIndex & 31)) & 1u) != 0;
    }

    //! Grows as needed; a negative index sets nothing.
    void set (int32_t theIndex)
    {
        if (theIndex < 0) {
            return;
        }
        const size_t aWord = static_cast<size_t> (theIndex >> 5);
        if (aWord >= myWords.size()) {
            myWords.resize (aWord + 1, 0u);
        }
        myWords[aWord] |= 1u << (theIndex & 31);
    }

    bool has_set_bits() const
    {
        for (uint32_t aWord : myWords) {
            if (aWord != 0) {
                return true;
            }
        }
        return false;
    }

    int number_of_set() const
    {
        int aCount = 0;
        for (uint32_t aWord : myWords) {
            aCount += __builtin_popcount (aWord);
        }
        return aCount;
    }

    static int32_t NWords (int32_t theBits) { return (theBits + 31) / 32; }

    //! 0 bits: no words; otherwise n / 32 + 1 words.
    void ReSize (int32_t theBits)
    {
        myWords.resize (theBits <= 0 ? 0 : static_cast<size_t> (theBits / 32 + 1), 0u);
    }

    const std::vector<uint32_t>& Words() const { return myWords; }
    std::vector<uint32_t>&       ChangeWords() { return myWords; }

    bool operator== (const BitVec& theOther) const { return myWords == theOther.myWords; }

private:
    std::vector<uint32_t> myWords;
};

} // namespace jtspec
} // namespace internal
} // namespace velto

#endif
