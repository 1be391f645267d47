#ifndef _JTCodec_CompressedVertexCoordinateArray_HeaderFile
#define _JTCodec_CompressedVertexCoordinateArray_HeaderFile

#include <JTCodec_PointQuantizerData.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

//! Vertex coordinates: quantized codes per axis, or lossless floats (the
//! exponent and mantissa parts in 9.x files, the whole bit pattern from
//! 10.0). Decoded values are a cache filled on first use.
class VELTO_EXPORT JTCodec_CompressedVertexCoordinateArray
{
public:
    JTCodec_CompressedVertexCoordinateArray() : ComponentCount (0), HashValue (0), IsJT10 (false) {}

    //! The layout of the parser's version; a damaged array raises
    //! JTBase_DataError.
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);

    //! The layout of the formatter's version (9.x or 10.x); lossless values
    //! held in the other form are converted first. 8.x layouts are not
    //! written (JTBase_WriteError).
    bool Format (const JTBase_Formatter& theFormatter, std::ostream& theStream);

    void Clear();

    bool IsQuantized() const { return Quantizer.X.NumberOfBits != 0; }

    //! Values per component.
    size_t Size() const { return IsQuantized() ? Codes[0].size() : Exponents[0].size(); }

    //! Fills the values once; false (WARNING) when the streams cannot be
    //! decoded, leaving the values empty.
    bool ComputeData();

    const std::vector<float>& ToData (int theComponent);

    uint32_t Hash();

    //! Lossless for versions 900 and above (10.0 form from 1000), quantized
    //! at 24 bits below.
    void FromData (const std::vector<float>& theX, const std::vector<float>& theY, const std::vector<float>& theZ, int theVersion);

public:
    unsigned char              ComponentCount;
    JTCodec_PointQuantizerData Quantizer;
    std::vector<uint32_t>      Exponents[3];
    std::vector<uint32_t>      Mantissas[3];
    std::vector<uint32_t>      Codes[3];
    uint32_t                   HashValue;
    std::vector<float>         Outputs[3];
    bool                       IsJT10;
};

} // namespace internal
} // namespace velto

#endif
