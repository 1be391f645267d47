#ifndef _JTBase_CompressionLibType_HeaderFile
#define _JTBase_CompressionLibType_HeaderFile

namespace velto {
namespace internal {

//! The compression algorithm byte of a segment's compression header.
enum JTBase_CompressionLibType : int
{
    JTBase_CompressionLibType_None = 1,
    JTBase_CompressionLibType_Zlib = 2,
    JTBase_CompressionLibType_LZMA = 3
};

} // namespace internal
} // namespace velto

#endif
