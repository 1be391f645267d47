/*
 * Moves lossless float arrays between packets, integer streams and floats, and hashes them. On
 * reading, Parse fills the exponent and mantissa streams and ToFloats joins them; on writing,
 * FromFloats or Reform splits the values and Format writes the packets. In the 10.x form the
 * exponent vector carries whole float bit patterns and the mantissa vector stays empty, so the
 * flag given to the conversions has to match the version the streams were read or are written
 * with. There is no shared state: all data passes through the arguments.
 */
#include <JTCodec_VertexStreams.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTBase_Hash.hxx>
#include <JTBase_Tools.hxx>
#include <JTCodec_CDP2.hxx>
#include <JTCodec_Int32CDP.hxx>

#include <algorithm>
#include <cstring>

namespace velto {
namespace internal {

void JTCodec_VertexStreams::ParseCodes (binary_memory_ibuffer&     theBuffer,
                                        const JTBase_EntityParser& theParser,
                                        int                        thePredictor,
                                        std::vector<uint32_t>&     theCodes)
{
    theCodes.clear();
    // The packet class depends on the file version; either one fills theCodes, emptied above so
    // that no earlier codes remain.
    if (theParser.Version() < 900) {
        JTCodec_Int32CDP aPacket;
        aPacket.Parse (theBuffer, theParser, thePredictor, theCodes);
    } else {
        JTCodec_CDP2Int32 aPacket;
        aPacket.Parse (theBuffer, theParser, thePredictor, theCodes);
    }
}

void JTCodec_VertexStreams::FormatCodes (const JTBase_Formatter&      theFormatter,
                                         std::ostream&                theStream,
                                         int                          thePredictor,
                                         const std::vector<uint32_t>& theCodes)
{
    JTCodec_CDP2Int32 aPacket;
    aPacket.Format (theCodes, thePredictor, theFormatter, theStream);
}

void JTCodec_VertexStreams::Parse (binary_memory_ibuffer&     theBuffer,
                                   const JTBase_EntityParser& theParser,
                                   int                        thePredictor,
                                   std::vector<uint32_t>&     theExponents,
                                   std::vector<uint32_t>&     theMantissas)
{
    ParseCodes (theBuffer, theParser, thePredictor, theExponents);
    theMantissas.clear();
    // From version 1000 on there is no second packet, and reading one would eat the bytes of
    // whatever follows. The mantissas are cleared beforehand, so none from an earlier call
    // survive.
    if (theParser.Version() < 1000) {
        ParseCodes (theBuffer, theParser, thePredictor, theMantissas);
    }
}

void JTCodec_VertexStreams::Format (const JTBase_Formatter&      theFormatter,
                                    std::ostream&                theStream,
                                    int                          thePredictor,
                                    const std::vector<uint32_t>& theExponents,
                                    const std::vector<uint32_t>& theMantissas)
{
    FormatCodes (theFormatter, theStream, thePredictor, theExponents);
    // Has to test the same limit as Parse, or a reader would expect another number of packets than
    // was written.
    if (theFormatter.Version() < 1000) {
        FormatCodes (theFormatter, theStream, thePredictor, theMantissas);
    }
}

bool JTCodec_VertexStreams::ToFloats (bool                         theIsJT10,
                                      const std::vector<uint32_t>& theExponents,
                                      const std::vector<uint32_t>& theMantissas,
                                      std::vector<float>&          theValues)
{
    if (theIsJT10) {
        theValues.resize (theExponents.size());
        // An empty vector may return a null data pointer, which memcpy does not allow even for
        // zero bytes.
        if (!theExponents.empty()) {
            // Copies bits instead of converting numbers: the word 0x3F800000 becomes 1.0, not
            // 1065353216.0, and negative zero keeps its sign.
            std::memcpy (theValues.data(), theExponents.data(), theExponents.size() * sizeof (float));
        }
        return true;
    }
    // Each value needs one exponent and one mantissa at the same index, so unequal lengths leave
    // no floats at all rather than a shortened array.
    if (theExponents.size() != theMantissas.size()) {
        theValues.clear();
        return false;
    }
    JTBase_Tools::Combine (theExponents, theMantissas, theValues);
    return true;
}

void JTCodec_VertexStreams::FromFloats (bool theIsJT10, const std::vector<float>& theValues, std::vector<uint32_t>& theExponents,
                                        std::vector<uint32_t>& theMantissas)
{
    if (theIsJT10) {
        theExponents.resize (theValues.size());
        if (!theValues.empty()) {
            std::memcpy (theExponents.data(), theValues.data(), theValues.size() * sizeof (float));
        }
        theMantissas.clear();
        return;
    }
    // Takes the mantissas before the exponents, the reverse of Combine. Both are vectors of the
    // same type, so swapped arguments would still compile.
    JTBase_Tools::Uncombine (theValues, theMantissas, theExponents);
}

void JTCodec_VertexStreams::Reform (bool                      theIsJT10,
                                    int                       theCount,
                                    const std::vector<float>* theValues,
                                    std::vector<uint32_t>*    theExponents,
                                    std::vector<uint32_t>*    theMantissas)
{
    // All three pointers must lead to at least theCount vectors. The mantissas are needed in the
    // 10.x form as well, where each is cleared.
    for (int i = 0; i < theCount; ++i) {
        FromFloats (theIsJT10, theValues[i], theExponents[i], theMantissas[i]);
    }
}

uint32_t JTCodec_VertexStreams::HashLossless (bool                         theIsJT10,
                                              int                          theCount,
                                              const std::vector<uint32_t>* theExponents,
                                              const std::vector<float>*    theValues)
{
    uint32_t aHash = 0;
    for (int i = 0; i < theCount; ++i) {
        // Each channel starts from the hash of the one before, so the order of the channels
        // changes the result. No channels give 0.
        aHash = theIsJT10 ? ChainStream (theExponents[i], aHash) : ChainValues (theValues[i], aHash);
    }
    return aHash;
}

uint32_t JTCodec_VertexStreams::ChainStream (const std::vector<uint32_t>& theWords, uint32_t theStart)
{
    return hash2 (theWords.data(), theWords.size(), theStart);
}

uint32_t JTCodec_VertexStreams::ChainValues (const std::vector<float>& theValues, uint32_t theStart)
{
    static_assert (sizeof (float) == sizeof (unsigned int), "float words");
    uint32_t      aHash  = theStart;
    const size_t  aBlock = 4096;
    unsigned int  aWords[aBlock];
    // Goes through a fixed buffer, so no heap memory is needed and the floats are never read
    // through an integer pointer. 10000 values pass as blocks of 4096, 4096 and 1808; no values
    // return theStart unchanged.
    for (size_t i = 0; i < theValues.size(); i += aBlock) {
        const size_t n = std::min (aBlock, theValues.size() - i);
        std::memcpy (aWords, theValues.data() + i, n * sizeof (unsigned int));
        aHash = hash2Chain (aWords, n, aHash);
    }
    return aHash;
}

} // namespace internal
} // namespace velto
