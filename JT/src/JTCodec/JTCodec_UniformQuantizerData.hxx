#ifndef _JTCodec_UniformQuantizerData_HeaderFile
#define _JTCodec_UniformQuantizerData_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <cstdint>
#include <ostream>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! Float values as unsigned codes of a number of bits between min and max.
class VELTO_EXPORT JTCodec_UniformQuantizerData
{
public:
    JTCodec_UniformQuantizerData() : Min (0.f), Max (0.f), NumberOfBits (0) {}

    //! Min, max (F32) and the number of bits (U8).
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
    bool Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

    //! The values' range at 24 bits; all zero without values.
    void Init (const std::vector<float>& theValues);

    void Quantize (const std::vector<float>& theValues, std::vector<uint32_t>& theCodes) const;

    //! Codes back to values, clamped to [min, max]. With 0 bits and max
    //! above min there are no steps: every code gives min.
    static void Dequantize (const std::vector<uint32_t>& theCodes, float theMin, float theMax, int theNumberOfBits, std::vector<float>& theValues);
    void        Dequantize (const std::vector<uint32_t>& theCodes, std::vector<float>& theValues) const;
    void        Dequantize (const std::vector<int32_t>& theCodes, std::vector<float>& theValues) const;
    float       Dequantize (int32_t theCode) const;

    //! 2^bits - 1, or 2^32 - 1 from 32 bits on.
    static double MaxCode (int theNumberOfBits);

    bool operator== (const JTCodec_UniformQuantizerData& theOther) const
    {
        return Min == theOther.Min && Max == theOther.Max && NumberOfBits == theOther.NumberOfBits;
    }

public:
    float         Min;
    float         Max;
    unsigned char NumberOfBits;
};

} // namespace internal
} // namespace velto

#endif
