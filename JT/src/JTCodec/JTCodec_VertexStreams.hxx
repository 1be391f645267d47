#ifndef _JTCodec_VertexStreams_HeaderFile
#define _JTCodec_VertexStreams_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <cstdint>
#include <ostream>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! The lossless float streams of the vertex arrays: in 9.x files the
//! exponent and mantissa parts as two packets, from 10.0 the whole bit
//! pattern as one.
class VELTO_EXPORT JTCodec_VertexStreams
{
public:
    static void Parse (binary_memory_ibuffer&     theBuffer,
                       const JTBase_EntityParser& theParser,
                       int                        thePredictor,
                       std::vector<uint32_t>&     theExponents,
                       std::vector<uint32_t>&     theMantissas);

    static void Format (const JTBase_Formatter&      theFormatter,
                        std::ostream&                theStream,
                        int                          thePredictor,
                        const std::vector<uint32_t>& theExponents,
                        const std::vector<uint32_t>& theMantissas);

    //! Floats of the streams; false when a 9.x pair differs in length.
    static bool ToFloats (bool                         theIsJT10,
                          const std::vector<uint32_t>& theExponents,
                          const std::vector<uint32_t>& theMantissas,
                          std::vector<float>&          theValues);

    //! Streams of the floats, bit for bit.
    static void FromFloats (bool theIsJT10, const std::vector<float>& theValues, std::vector<uint32_t>& theExponents, std::vector<uint32_t>& theMantissas);

    //! One packet of 32-bit codes (reinterpreted from uint32).
    static void ParseCodes (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int thePredictor, std::vector<uint32_t>& theCodes);
    static void FormatCodes (const JTBase_Formatter& theFormatter, std::ostream& theStream, int thePredictor, const std::vector<uint32_t>& theCodes);

    //! theCount channels of decoded values put back into streams of the
    //! other form (9.x parts or 10.x bit patterns) before writing.
    static void Reform (bool theIsJT10, int theCount, const std::vector<float>* theValues, std::vector<uint32_t>* theExponents, std::vector<uint32_t>* theMantissas);

    //! The hash of theCount lossless channels: 10.x over the bit-pattern
    //! streams whole, 9.x one call per decoded value.
    static uint32_t HashLossless (bool theIsJT10, int theCount, const std::vector<uint32_t>* theExponents, const std::vector<float>* theValues);

    //! hash2 chained over whole streams, one call each.
    static uint32_t ChainStream (const std::vector<uint32_t>& theWords, uint32_t theStart);

    //! hash2 chained over values, one call per value.
    static uint32_t ChainValues (const std::vector<float>& theValues, uint32_t theStart);
};

} // namespace internal
} // namespace velto

#endif
