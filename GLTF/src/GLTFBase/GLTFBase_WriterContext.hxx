#ifndef _GLTFBase_WriterContext_HeaderFile
#define _GLTFBase_WriterContext_HeaderFile

#include <GLTFBase_BufferBuilder.hxx>
#include <GLTFBase_Document.hxx>
#include <GLTFBase_StreamWriter.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The state of one conversion: the document, the streams of the files to
//! write and the buffer builder that fills them.
class VELTO_EXPORT GLTFBase_WriterContext
{
public:
    //! theFormat: 0 text glTF, 1 GLB. The text form's buffer is named after
    //! the model (a safe file name; "0" when unnamed), the GLB's buffer is
    //! the container's binary chunk. IsValid() tells whether the buffer
    //! could be opened (an unknown format gives none).
    GLTFBase_WriterContext (int theFormat, const std::string& theModelName);
    ~GLTFBase_WriterContext();

    bool IsValid() const { return myIsValid; }
    int  Format() const { return myFormat; }

    GLTFBase_Document&                          Document() { return myDocument; }
    const std::shared_ptr<GLTFBase_StreamList>& Streams() const { return myStreams; }
    GLTFBase_BufferBuilder&                     BufferBuilder() { return *myBufferBuilder; }

private:
    GLTFBase_Document                       myDocument;
    std::shared_ptr<GLTFBase_StreamList>    myStreams;
    std::shared_ptr<GLTFBase_BufferBuilder> myBufferBuilder;
    int                                     myFormat;
    bool                                    myIsValid;
};

} // namespace internal
} // namespace velto

#endif
