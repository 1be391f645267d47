#ifndef _JTBase_Compressor_HeaderFile
#define _JTBase_Compressor_HeaderFile

#include <JTBase_CompressionLibType.hxx>

#include <Base_Macro.hxx>

#include <cstddef>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! zlib and .xz (LZMA) for JT segments and compressed element blocks,
//! straight on the libraries: zlib streams with header at level 1 (window
//! bits 15, memory level 8) below 10.0, .xz streams at preset 1 with a
//! CRC32 check from 10.0 on, decoded with a 100 MiB memory limit.
class VELTO_EXPORT JTBase_Compressor
{
public:
    //! The memory limit of the .xz decoder (100 MiB).
    static constexpr unsigned long long LZMAMemoryLimit = 104857600ULL;

    //! Inflates theSize bytes into theOutput (appended, 4096 bytes at a
    //! time). Algorithms other than zlib and LZMA copy the bytes. False with
    //! theError set on corrupt or truncated data, or when the output would
    //! pass theLimit bytes.
    static bool Inflate (const char*               theData,
                         size_t                    theSize,
                         JTBase_CompressionLibType theLibrary,
                         size_t                    theLimit,
                         std::vector<char>&        theOutput,
                         std::string&              theError);

    //! Inflates into a buffer of fixed size; returns the bytes produced.
    //! Corrupt data raises JTBase_DataError.
    static size_t Decompress (const char* theSource, size_t theSourceSize, char* theTarget, size_t theTargetSize, bool theZlib);

    //! Compresses theData with zlib (theLibrary 2) or .xz (3) into theOutput.
    //! False on a library failure.
    static bool Deflate (const std::string& theData, JTBase_CompressionLibType theLibrary, std::string& theOutput);
};

} // namespace internal
} // namespace velto

#endif
