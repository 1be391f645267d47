#ifndef _JTBase_TOCEntry_HeaderFile
#define _JTBase_TOCEntry_HeaderFile

#include <JTBase_GUID.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! One entry of a JT file's table of contents.
struct JTBase_TOCEntry
{
    JTBase_GUID  SegmentId;
    uint64_t     Offset     = 0;
    unsigned int Length     = 0;
    unsigned int Attributes = 0; //!< bits 24 to 31: the segment type

    int SegmentType() const { return static_cast<int> (Attributes >> 24); }
};

} // namespace internal
} // namespace velto

#endif
