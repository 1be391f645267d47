/*
 * Reads, writes and hashes whole vectors of integers. Parse and Format each build a packet coder
 * for the one call, so no state passes from stream to stream. Hash takes the start value from its
 * caller, so several streams can be chained by passing each result on as the next start.
 */
#include <JTCodec_IndexStreams.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_Hash.hxx>
#include <JTCodec_CDP2.hxx>

#include <algorithm>

namespace velto {
namespace internal {

void JTCodec_IndexStreams::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int thePredictor, std::vector<int32_t>& theValues)
{
    // Format builds its packet with the same flag, so that what it writes can be read back here.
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
    static_assert (sizeof (int32_t) == sizeof (unsigned int), "values hash as words");
    // With the mask 0xFFFF, the value 4464 passes, while 70000 (0x11170) and -1 have higher bits
    // and send the whole vector through the masked copy, where they become 4464 and 65535. An
    // empty vector passes the test and hashes zero words.
    const bool isInMask = std::all_of (theValues.begin(), theValues.end(),
                                       [theMask] (int32_t theValue) { return (static_cast<uint32_t> (theValue) & ~theMask) == 0; });
    if (isInMask) {
        // the usual case: the mask changes nothing, so the values hash as they are
        return hash2 (reinterpret_cast<const unsigned int*> (theValues.data()), theValues.size(), theStart);
    }
    std::vector<unsigned int> aWords (theValues.begin(), theValues.end());
    for (unsigned int& aWord : aWords) {
        aWord &= theMask;
    }
    return hash2 (aWords.data(), aWords.size(), theStart);
}

} // namespace internal
} // namespace velto
