#ifndef _GLTFBase_Stream_HeaderFile
#define _GLTFBase_Stream_HeaderFile

#include <boost/interprocess/streams/vectorstream.hpp>

#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! A growable in-memory byte stream, opened for reading and writing.
typedef boost::interprocess::basic_vectorstream<std::vector<char>> GLTFBase_ByteStream;

//! One output file kept in memory until the formatter writes it: its bytes,
//! then (for a GLB container) the bytes of the binary chunk, which are not
//! copied, and the zeros that pad that chunk.
struct GLTFBase_Stream
{
    std::shared_ptr<GLTFBase_ByteStream> myStream;
    std::string                          myFileName; //!< UTF-8, a plain file name
    std::shared_ptr<GLTFBase_ByteStream> myTail;
    size_t                               myTailPadding = 0;
};

typedef std::vector<GLTFBase_Stream> GLTFBase_StreamList;

} // namespace internal
} // namespace velto

#endif
