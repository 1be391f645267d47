/*
 * Holds the four one-byte quantization settings, with reading, writing and comparison by value.
 */
#ifndef _JTE_QuantizationParameters_HeaderFile
#define _JTE_QuantizationParameters_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <ostream>

namespace velto {
namespace internal {

// Forward declarations are enough, since both classes appear below only as reference parameters.
class JTBase_EntityParser;
class JTBase_Formatter;

//! Bits per vertex coordinate, normal bits factor, bits per texture
//! coordinate, bits per colour: four U8.
class VELTO_EXPORT JTE_QuantizationParameters
{
public:
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
    void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

    // Compares all four fields; a field added to the class must be added here as well, and
    // operator!= then follows by itself.
    bool operator== (const JTE_QuantizationParameters& theOther) const
    {
        return BitsPerVertex == theOther.BitsPerVertex && NormalBitsFactor == theOther.NormalBitsFactor
            && BitsPerTextureCoord == theOther.BitsPerTextureCoord && BitsPerColor == theOther.BitsPerColor;
    }
    bool operator!= (const JTE_QuantizationParameters& theOther) const { return !(*this == theOther); }

public:
    // The field type takes part in choosing how many bytes are read and written, so widening it
    // would change the file layout.
    unsigned char BitsPerVertex       = 0;
    unsigned char NormalBitsFactor    = 0;
    unsigned char BitsPerTextureCoord = 0;
    unsigned char BitsPerColor        = 0;
};

} // namespace internal
} // namespace velto

#endif
