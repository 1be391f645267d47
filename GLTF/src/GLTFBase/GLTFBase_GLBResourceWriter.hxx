#ifndef _GLTFBase_GLBResourceWriter_HeaderFile
#define _GLTFBase_GLBResourceWriter_HeaderFile

#include <GLTFBase_ResourceWriter.hxx>

namespace velto {
namespace internal {

//! Keeps the binary data for the GLB container's binary chunk and writes
//! the whole container when the manifest is known.
class VELTO_EXPORT GLTFBase_GLBResourceWriter : public GLTFBase_ResourceWriter
{
public:
    explicit GLTFBase_GLBResourceWriter (const std::shared_ptr<GLTFBase_StreamWriter>& theStreamWriter);

    //! The binary chunk's stream; the buffer gets no URI. One buffer only.
    std::shared_ptr<GLTFBase_ByteStream> BufferStream (const std::string& theBufferId, std::string& theUri) override;

    //! A new stream of that file name with the 12-byte header, the JSON
    //! chunk padded with blanks and the binary chunk padded with zeros.
    //! False, with the reason logged, when the container would pass 4 GiB.
    bool Flush (const std::string& theManifest, const std::string& theFileName);

    //! Id of the buffer held in the binary chunk.
    static const char* BinaryBufferId() { return "binary_glTF"; }

private:
    std::shared_ptr<GLTFBase_ByteStream> myBinary;
};

} // namespace internal
} // namespace velto

#endif
