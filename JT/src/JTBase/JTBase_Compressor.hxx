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

    //! Inflate's result for theOutput empty, with the buffer never larger than
    //! the data: a stream that passes LargeStream bytes is first measured
    //! without keeping its bytes, then inflated once more into a buffer of
    //! its size, so that a stream past theLimit is refused with no memory
    //! spent on it. theIsOverLimit tells such a refusal from damage.
    static bool InflateExact (const char*               theData,
                              size_t                    theSize,
                              JTBase_CompressionLibType theLibrary,
                              size_t                    theLimit,
                              std::vector<char>&        theOutput,
                              std::string&              theError,
                              bool&                     theIsOverLimit);

    //! Streams above this size are measured first by InflateExact (16 MiB).
    static constexpr size_t LargeStream = size_t (16) << 20;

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
