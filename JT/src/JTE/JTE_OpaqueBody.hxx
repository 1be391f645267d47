#ifndef _JTE_OpaqueBody_HeaderFile
#define _JTE_OpaqueBody_HeaderFile

#include <JTBase_GUID.hxx>
#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <ostream>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! The bytes of an element body kept as read, with the version and byte
//! order they were read in: written back unchanged into a file of the same
//! major version and byte order, refused for any other.
class VELTO_EXPORT JTE_OpaqueBody
{
public:
    //! Takes the rest of the element.
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);

    //! True when the bytes fit the formatter's version and byte order.
    bool CanWrite (const JTBase_Formatter& theFormatter) const;

    //! Writes the bytes; raises JTBase_WriteError unless CanWrite.
    void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTBase_GUID& theType) const;

public:
    std::vector<char> Bytes;
    int               SourceVersion   = 0;
    int               SourceByteOrder = -1;
    //! False for a layout the element's type id does not name when written.
    bool              IsWritable      = true;
};

} // namespace internal
} // namespace velto

#endif
