/*
 * Reads, writes and resets up to four quantizers; Parse leaves those past its component count
 * untouched and Format goes by bit counts, so a reused object needs Clear first.
 */
#include <JTCodec_TextureQuantizerData.hxx>

namespace velto {
namespace internal {

void JTCodec_TextureQuantizerData::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int theComponents)
{
    for (int i = 0; i < theComponents && i < 4; ++i) {
        Components[i].Parse (theBuffer, theParser);
    }
}

bool JTCodec_TextureQuantizerData::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    for (const JTCodec_UniformQuantizerData& aComponent : Components) {
        // A default or cleared component has 0 bits and so writes nothing.
        if (aComponent.NumberOfBits != 0 && !aComponent.Format (theFormatter, theStream)) {
            return false;
        }
    }
    return true;
}

void JTCodec_TextureQuantizerData::Clear()
{
    for (JTCodec_UniformQuantizerData& aComponent : Components) {
        aComponent = JTCodec_UniformQuantizerData();
    }
}

} // namespace internal
} // namespace velto
