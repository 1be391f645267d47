#ifndef _JTCodec_CompressedVertexFlagArray_HeaderFile
#define _JTCodec_CompressedVertexFlagArray_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <cstdint>
#include <ostream>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! One flag word per vertex: I32 count and one second-generation packet.
class VELTO_EXPORT JTCodec_CompressedVertexFlagArray
{
public:
    JTCodec_CompressedVertexFlagArray() : Count (0) {}

    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
    bool Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

public:
    int32_t               Count;
    std::vector<uint32_t> Flags;
};

} // namespace internal
} // namespace velto

#endif
