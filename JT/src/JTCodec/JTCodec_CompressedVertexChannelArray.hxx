#ifndef _JTCodec_CompressedVertexChannelArray_HeaderFile
#define _JTCodec_CompressedVertexChannelArray_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <array>
#include <cstdint>
#include <ostream>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! What colour and texture-coordinate arrays share: up to four channels,
//! lossless (exponent and mantissa parts in 9.x with a hash after each
//! channel, whole bit patterns from 10.0 with one hash after all) or
//! quantized as the derived class reads them.
class VELTO_EXPORT JTCodec_CompressedVertexChannelArray
{
public:
    JTCodec_CompressedVertexChannelArray() : ComponentCount (0), NumberOfBits (0), IsJT10 (false) { Hashes.fill (0); }
    virtual ~JTCodec_CompressedVertexChannelArray() {}

    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);

    //! 9.x or 10.x layout of the formatter's version; 8.x is not written
    //! (JTBase_WriteError).
    bool Format (const JTBase_Formatter& theFormatter, std::ostream& theStream);

    virtual void Clear();

    size_t Size() const { return NumberOfBits != 0 ? Codes[0].size() : Exponents[0].size(); }

    //! False (WARNING, values left empty) when the streams cannot be decoded.
    bool ComputeData();

    const std::vector<float>& ToData (int theComponent);

    std::array<uint32_t, 4> GetHash();

public:
    unsigned char           ComponentCount;
    unsigned char           NumberOfBits;
    std::vector<uint32_t>   Exponents[4];
    std::vector<uint32_t>   Mantissas[4];
    std::array<uint32_t, 4> Hashes;
    std::vector<uint32_t>   Codes[4];
    std::vector<float>      Outputs[4];
    bool                    IsJT10;

protected:
    virtual void ParseJT8 (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser) = 0;
    //! The quantizer and code packets of 9.x and 10.x (the hash follows).
    virtual void ParseQuantized (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser) = 0;
    virtual void FormatQuantized (const JTBase_Formatter& theFormatter, std::ostream& theStream) = 0;
    virtual bool DequantizeComponent (int theComponent) = 0;
    virtual uint32_t HashQuantized() const = 0;
    //! The count field of the 9.x lossless layout.
    virtual int LosslessCountField() const { return static_cast<int> (Size()); }
};

} // namespace internal
} // namespace velto

#endif
