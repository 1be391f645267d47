/*
 * Makes in-memory streams and appends each one, with its file name, to a list shared with the
 * creator of this object.
 */
#include <GLTFBase_StreamWriter.hxx>

namespace velto {
namespace internal {

GLTFBase_StreamWriter::GLTFBase_StreamWriter (const std::shared_ptr<GLTFBase_StreamList>& theStreams)
: myStreams (theStreams)
{}

GLTFBase_StreamWriter::~GLTFBase_StreamWriter()
{}

std::shared_ptr<GLTFBase_ByteStream> GLTFBase_StreamWriter::GetOutputStream (const std::string& theFileName)
{
    GLTFBase_Stream aStream;
    aStream.myStream = std::make_shared<GLTFBase_ByteStream> (std::ios_base::in | std::ios_base::out | std::ios_base::binary);
    aStream.myFileName = theFileName;
    // The list entry and the caller share one stream, so bytes written after the return also show
    // up in the list.
    myStreams->push_back (aStream);
    return aStream.myStream;
}

} // namespace internal
} // namespace velto
