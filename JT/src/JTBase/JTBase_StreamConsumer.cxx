/*
 * Cuts words and pending bits into bytes by shifting, so the output does not depend on the host's
 * byte order.
 */
#include <JTBase_StreamConsumer.hxx>

namespace velto {
namespace internal {

void JTBase_StreamConsumer::Push (unsigned int theWord)
{
    const char aBytes[4] = {static_cast<char> (theWord >> 24), static_cast<char> (theWord >> 16),
                            static_cast<char> (theWord >> 8), static_cast<char> (theWord)};
    myStream->write (aBytes, 4);
}

void JTBase_StreamConsumer::Flush (unsigned int theBits, int theCount)
{
    if (theCount <= 0) {
        return;
    }
    unsigned int aBits = theBits;
    // Moves a partial last byte to its top bits: the 5 bits 10110 shift by 3 and go out as 0xB0.
    if (theCount % 8 != 0) {
        aBits <<= (8 - theCount % 8);
    }
    const int aNbBytes = (theCount + 7) / 8;
    for (int i = aNbBytes - 1; i >= 0; --i) {
        myStream->put (static_cast<char> (aBits >> (8 * i)));
    }
}

} // namespace internal
} // namespace velto
