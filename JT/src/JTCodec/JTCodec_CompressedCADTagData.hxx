#ifndef _JTCodec_CompressedCADTagData_HeaderFile
#define _JTCodec_CompressedCADTagData_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <cstdint>
#include <ostream>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! One 64-bit CAD tag per entity, with its type: 1 when it fits 32
//! unsigned bits, 2 otherwise.
class VELTO_EXPORT JTCodec_CompressedCADTagData
{
public:
    //! Reads the record of the parser's version and leaves the buffer at
    //! the record's stored end; a damaged record raises JTBase_DataError.
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);

    //! 9.x or 10.x layout of the formatter's version (JTBase_WriteError for
    //! 8.x); theStream must be seekable for the byte length.
    bool Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

    void SetData (const std::vector<int64_t>& theValues);

public:
    std::vector<int32_t> Types;
    std::vector<int64_t> Values;
};

} // namespace internal
} // namespace velto

#endif
