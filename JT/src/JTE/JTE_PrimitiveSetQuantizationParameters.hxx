#ifndef _JTE_PrimitiveSetQuantizationParameters_HeaderFile
#define _JTE_PrimitiveSetQuantizationParameters_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class JTBase_EntityParser;

//! The two U8 quantization parameters of a primitive set shape.
class VELTO_EXPORT JTE_PrimitiveSetQuantizationParameters
{
public:
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);

public:
    unsigned char BitsPerVertex = 0;
    unsigned char BitsPerColor  = 0;
};

} // namespace internal
} // namespace velto

#endif
