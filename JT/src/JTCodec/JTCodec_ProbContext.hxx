#ifndef _JTCodec_ProbContext_HeaderFile
#define _JTCodec_ProbContext_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velto {
namespace internal {
namespace jtspec {

//! One entry of a probability table. Symbol -2 is the escape (its value
//! comes from the out-of-band list).
template <typename T>
struct CntxEntry2
{
    int32_t Symbol      = -1;
    int32_t Count       = -1;
    int32_t Cumulative  = -1;
    int32_t NextContext = 0;
    T       Value       = T();
};

//! One probability table: entries in file order (or sorted by value when
//! the encoder built them) and the sum of their counts.
template <typename T>
struct ProbContext2
{
    bool                       HasEscape = false;
    std::vector<CntxEntry2<T>> Entries;
    uint32_t                   Total = 0;

    //! Cumulative counts and the total from the entries' counts.
    void Accumulate()
    {
        uint64_t aSum = 0;
        for (CntxEntry2<T>& anEntry : Entries) {
            anEntry.Cumulative = static_cast<int32_t> (aSum);
            aSum += static_cast<uint32_t> (anEntry.Count);
        }
        Total = static_cast<uint32_t> (aSum);
    }
};

//! Reads code text word by word; the last word may be partly used.
class Codec2
{
public:
    Codec2 (const std::vector<uint32_t>& theCodeText, int32_t theLength)
        : myCodeText (&theCodeText), myLength (theLength), myIndex (0)
    {}

    //! False when no word is left within the length or the words.
    bool getNextCodeText (uint32_t& theWord, int& theBitsAvailable)
    {
        const int64_t aLeft = static_cast<int64_t> (myLength) - 32 * static_cast<int64_t> (myIndex);
        if (aLeft <= 0 || static_cast<size_t> (myIndex) >= myCodeText->size()) {
            return false;
        }
        theWord          = (*myCodeText)[static_cast<size_t> (myIndex)];
        theBitsAvailable = aLeft < 32 ? static_cast<int> (aLeft) : 32;
        ++myIndex;
        return true;
    }

private:
    const std::vector<uint32_t>* myCodeText;
    int32_t                      myLength;
    int32_t                      myIndex;
};

//! Most significant bit first over code text; a read past the length
//! fails instead of inventing bits.
class BitReader
{
public:
    BitReader (const std::vector<uint32_t>& theCodeText, int32_t theLength)
        : myCursor (theCodeText, theLength), myBits (0), myUnread (0), myRead (0), myLength (theLength)
    {}

    //! n bits (0 to 32) as an unsigned number.
    bool GetUnsigned (uint32_t& theValue, int theCount)
    {
        theValue = 0;
        if (theCount <= 0) {
            return theCount == 0;
        }
        if (theCount > 32) {
            return false;
        }
        if (myUnread < theCount) {
            fill();
            if (myUnread < theCount) {
                return false;
            }
        }
        // the unread bits stand at the top of a 64-bit word, so one shift
        // takes a value of up to 32 bits, whatever word boundary it spans
        theValue = static_cast<uint32_t> (myBits >> (64 - theCount));
        myBits <<= theCount;
        myUnread -= theCount;
        myRead += theCount;
        return true;
    }

    //! n bits sign-extended from bit n - 1.
    bool GetSigned (int32_t& theValue, int theCount)
    {
        uint32_t aRaw = 0;
        if (!GetUnsigned (aRaw, theCount)) {
            return false;
        }
        if (theCount > 0 && theCount < 32 && (aRaw & (1u << (theCount - 1))) != 0) {
            aRaw |= ~((1u << theCount) - 1u);
        }
        theValue = static_cast<int32_t> (aRaw);
        return true;
    }

    //! One bit; false past the end.
    bool GetBit (uint32_t& theBit) { return GetUnsigned (theBit, 1); }

    int64_t BitsRead() const { return myRead; }
    int64_t Length() const { return myLength; }

private:
    //! Appends whole words of code text below the unread bits while 32 bits
    //! or more are free; a last, partly used word adds only its used bits
    //! (the bits below them are never read: no word follows it).
    void fill()
    {
        while (myUnread <= 32) {
            uint32_t aWord = 0;
            int      aBits = 0;
            if (!myCursor.getNextCodeText (aWord, aBits)) {
                return;
            }
            myBits |= static_cast<uint64_t> (aWord) << (32 - myUnread);
            myUnread += aBits;
        }
    }

private:
    Codec2   myCursor;
    uint64_t myBits;   //!< unread bits, most significant first
    int      myUnread; //!< how many of myBits are unread
    int64_t  myRead;
    int32_t  myLength;
};

} // namespace jtspec
} // namespace internal
} // namespace velto

#endif
