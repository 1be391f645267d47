#ifndef _JTCodec_CompressedVertexNormalArray_HeaderFile
#define _JTCodec_CompressedVertexNormalArray_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <cstdint>
#include <ostream>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! Vertex normals: Deering codes (four streams in 8.x and 9.x files, one
//! packed stream from 10.0) or lossless floats. Decoded values are a cache
//! filled on first use.
class VELTO_EXPORT JTCodec_CompressedVertexNormalArray
{
public:
    JTCodec_CompressedVertexNormalArray() : ComponentCount (0), NumberOfBits (0), HashValue (0), IsJT10 (false) {}

    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);

    //! 9.x or 10.x layout of the formatter's version. Deering codes are
    //! written only in the form they were read in; lossless values are
    //! converted between the forms. 8.x is not written (JTBase_WriteError).
    bool Format (const JTBase_Formatter& theFormatter, std::ostream& theStream);

    void Clear();

    size_t Size() const { return NumberOfBits != 0 ? Sextants.size() : Exponents[0].size(); }

    //! False (WARNING, values left empty) when the codes cannot be decoded:
    //! octant, theta or psi streams shorter than the sextants, a resolution
    //! with no grid, unequal lossless streams.
    bool ComputeData();

    const std::vector<float>& ToData (int theComponent);

    uint32_t Hash();

    //! Lossless (versions 900 and above); below, only the component count
    //! (3) and 13 bits are set.
    void FromData (const std::vector<float>& theX, const std::vector<float>& theY, const std::vector<float>& theZ, int theVersion);

public:
    unsigned char         ComponentCount;
    unsigned char         NumberOfBits;
    std::vector<uint32_t> Exponents[3];
    std::vector<uint32_t> Mantissas[3];
    std::vector<uint32_t> Sextants, Octants, Thetas, Psis;
    uint32_t              HashValue;
    std::vector<float>    Outputs[3];
    bool                  IsJT10;
};

} // namespace internal
} // namespace velto

#endif
