#ifndef _GLTFBase_ResourceWriter_HeaderFile
#define _GLTFBase_ResourceWriter_HeaderFile

#include <GLTFBase_StreamWriter.hxx>

namespace velto {
namespace internal {

//! Decides where a document's binary data and its manifest go. The text
//! form (this class) puts each buffer into a file of its own named by the
//! buffer id and ".bin"; the GLB form (GLTFBase_GLBResourceWriter) keeps it
//! for the container's binary chunk.
class VELTO_EXPORT GLTFBase_ResourceWriter
{
public:
    explicit GLTFBase_ResourceWriter (const std::shared_ptr<GLTFBase_StreamWriter>& theStreamWriter);
    virtual ~GLTFBase_ResourceWriter();

    //! The stream that receives the buffer's bytes and the URI the buffer
    //! gets in the manifest (empty when it has none).
    virtual std::shared_ptr<GLTFBase_ByteStream> BufferStream (const std::string& theBufferId, std::string& theUri);

    //! Writes the text into a new stream of that file name.
    bool WriteExternal (const std::string& theFileName, const std::string& theText);

    GLTFBase_StreamWriter& StreamWriter() { return *myStreamWriter; }

    //! A relative URI reference for a UTF-8 file name: every byte outside
    //! the unreserved characters of RFC 3986 is percent-encoded.
    static std::string EncodeUri (const std::string& theFileName);

private:
    std::shared_ptr<GLTFBase_StreamWriter> myStreamWriter;
};

} // namespace internal
} // namespace velto

#endif
