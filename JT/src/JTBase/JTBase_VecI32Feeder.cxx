/*
 * Hands out the bytes of an int vector from a position kept between calls, so one Pop may span two
 * words.
 */
#include <JTBase_VecI32Feeder.hxx>

#include <JTBase_DataError.hxx>

namespace velto {
namespace internal {

unsigned int JTBase_VecI32Feeder::Pop (int theCount)
{
    unsigned int aResult = 0;
    for (int i = 0; i < theCount; ++i) {
        // The constructor sets myByte to 3 and myIndex to -1, so the first Pop loads word 0 here.
        if (myByte == 3) {
            if (myIndex + 1 >= static_cast<long> (myWords->size())) {
                throw JTBase_DataError ("bit stream past its last word");
            }
            ++myIndex;
            myWord = static_cast<unsigned int> ((*myWords)[static_cast<size_t> (myIndex)]);
            myByte = -1;
        }
        ++myByte;
        const unsigned int aByte = (myWord >> (8 * (3 - myByte))) & 0xffu;
        aResult |= aByte << (8 * (3 - i));
    }
    return aResult;
}

} // namespace internal
} // namespace velto
