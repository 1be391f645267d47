#include <JTCodec_IndexStreams.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_Hash.hxx>
#include <JTCodec_CDP2.hxx>

namespace velto {
namespace internal {

void JTCodec_IndexStreams::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int thePredictor, std::vector<int32_t>& theValues)
{
    JTCodec_CDP2Int32 aPacket (false);
    aPacket.Parse (theBuffer, theParser, thePredictor, theValues);
}

void JTCodec_IndexStreams::Format (const JTBase_Formatter&     theFormatter,
                                   std::ostream&               theStream,
                                   int                         thePredictor,
                                   const std::vector<int32_t>& theValues,
                                   const char*                 theWhat)
{
    JTCodec_CDP2Int32 aPacket (false);
    if (!aPacket.Format (theValues, thePredictor, theFormatter, theStream)) {
        throw JTBase_WriteError (theWhat);
    }
}

uint32_t JTCodec_IndexStreams::Hash (const std::vector<int32_t>& theValues, uint32_t theStart, uint32_t theMask)
{
    std::vector<unsigned int> aWords (theValues.begin(), theValues.end());
    for (unsigned int& aWord : aWords) {
        aWord &= theMask;
    }
    return hash2 (aWords.data(), aWords.size(), theStart);
}

} // namespace internal
} // namespace velto
