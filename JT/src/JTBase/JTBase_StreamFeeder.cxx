/*
 * Packs up to four buffer bytes into one word, placed by the byte order the parser reports at the
 * time of the call.
 */
#include <JTBase_StreamFeeder.hxx>

#include <JTBase_EntityParser.hxx>

namespace velto {
namespace internal {

unsigned int JTBase_StreamFeeder::Pop (int theCount)
{
    unsigned char aBytes[4] = {0, 0, 0, 0};
    myBuffer->Read (aBytes, static_cast<size_t> (theCount));
    unsigned int aResult = 0;
    const bool   isBig   = IsBigEndian();
    for (int i = 0; i < theCount; ++i) {
        // Bytes 0x12 0x34 with theCount 2 give 0x00001234 when big-endian, else 0x12340000.
        const int aShift = isBig ? 8 * (theCount - 1 - i) : 8 * (3 - i);
        aResult |= static_cast<unsigned int> (aBytes[i]) << aShift;
    }
    return aResult;
}

bool JTBase_StreamFeeder::IsBigEndian() const
{
    return myParser->DataParser().IsBigEndian();
}

} // namespace internal
} // namespace velto
