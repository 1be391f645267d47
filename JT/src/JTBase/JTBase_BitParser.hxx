#ifndef _JTBase_BitParser_HeaderFile
#define _JTBase_BitParser_HeaderFile

#include <JTBase_U8Feeder.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! Takes values of any bit width from a feeder's bytes, most significant
//! bit of each byte first. T is int for up to 32 bits, long for up to 64
//! (the first 32 bits taken form the low half).
template <typename T>
class JTBase_BitParser
{
public:
    explicit JTBase_BitParser (JTBase_U8Feeder& theFeeder)
        : myFeeder (&theFeeder), myNbParsed (0), myByte (0), myPosition (7)
    {}

    T Get (int theCount)
    {
        if (sizeof (T) > 4 && theCount > 32) {
            const uint64_t aLow  = static_cast<uint32_t> (Take (32));
            const uint64_t aHigh = static_cast<uint32_t> (Take (theCount - 32));
            return static_cast<T> ((aHigh << 32) | aLow);
        }
        return static_cast<T> (Take (theCount));
    }

    T Get() { return static_cast<T> (Take (1)); }

    unsigned long long TotalNumberOfParsed() const { return myNbParsed; }

private:
    JTBase_BitParser (const JTBase_BitParser&) = delete;
    JTBase_BitParser& operator= (const JTBase_BitParser&) = delete;

    uint32_t Take (int theCount)
    {
        if (theCount <= 0) {
            return 0;
        }
        if (theCount > 32) {
            theCount = 32;
        }
        const int aAvailable = 7 - myPosition;
        uint64_t  aResult    = 0;
        if (theCount <= aAvailable) {
            aResult = (static_cast<uint32_t> (myByte) >> (aAvailable - theCount)) & ((1u << theCount) - 1u);
        } else {
            const int      aMissing = theCount - aAvailable;
            const int      aNbBytes = (aMissing + 7) / 8;
            const uint32_t aPacked  = myFeeder->Pop (aNbBytes);
            // the popped bytes, first one most significant, right-aligned
            uint64_t aBytes = myFeeder->IsBigEndian() ? aPacked : (aPacked >> (8 * (4 - aNbBytes)));
            if (aNbBytes < 4) {
                aBytes &= (uint64_t (1) << (8 * aNbBytes)) - 1;
            }
            const uint64_t aOwn = aAvailable > 0 ? (static_cast<uint32_t> (myByte) & ((1u << aAvailable) - 1u)) : 0u;
            aResult = (aOwn << aMissing) | (aBytes >> (8 * aNbBytes - aMissing));
            myByte  = static_cast<unsigned char> (aBytes & 0xffu);
        }
        myPosition = (myPosition + theCount) % 8;
        myNbParsed += static_cast<unsigned long long> (theCount);
        return static_cast<uint32_t> (aResult);
    }

private:
    JTBase_U8Feeder*   myFeeder;
    unsigned long long myNbParsed;
    unsigned char      myByte;
    int                myPosition;
};

} // namespace internal
} // namespace velto

#endif
