#ifndef _JTCodec_CompressedEntityListForNonTrivialKnotVector_HeaderFile
#define _JTCodec_CompressedEntityListForNonTrivialKnotVector_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;

//! Which entities have non-trivial knot vectors: four flags, each with a
//! list when it is 1.
class VELTO_EXPORT JTCodec_CompressedEntityListForNonTrivialKnotVector
{
public:
    //! Raises JTBase_DataError for fewer than four flags.
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);

public:
    std::vector<int32_t> Flags;
    std::vector<int32_t> Lists[4];
};

} // namespace internal
} // namespace velto

#endif
