#ifndef _GLTFBase_WriterContext_HeaderFile
#define _GLTFBase_WriterContext_HeaderFile

#include <GLTFBase_BufferBuilder.hxx>
#include <GLTFBase_Document.hxx>
#include <GLTFBase_StreamWriter.hxx>

#include <memory>
#include <set>
#include <string>

namespace velto {
namespace internal {

//! The state of one conversion: the document, the streams of the files to
//! write and the buffer builder that fills them.
class VELTO_EXPORT GLTFBase_WriterContext
{
public:
    //! theFormat: 0 text glTF, 1 GLB. The text form's buffer takes its id
    //! from the model (a safe file name; "0" when unnamed) until the
    //! formatter names its file after the output; the GLB's buffer is the
    //! container's binary chunk. IsValid() tells whether the buffer
    //! could be opened (an unknown format gives none).
    GLTFBase_WriterContext (int theFormat, const std::string& theModelName);
    ~GLTFBase_WriterContext();

    bool IsValid() const { return myIsValid; }
    int  Format() const { return myFormat; }

    GLTFBase_Document&                          Document() { return myDocument; }
    const std::shared_ptr<GLTFBase_StreamList>& Streams() const { return myStreams; }
    GLTFBase_BufferBuilder&                     BufferBuilder() { return *myBufferBuilder; }

    //! The paths (UTF-8) this conversion has written, so that writing the
    //! document again replaces its own files without a word.
    std::set<std::string>&                      WrittenFiles() { return myWrittenFiles; }

private:
    GLTFBase_Document                       myDocument;
    std::shared_ptr<GLTFBase_StreamList>    myStreams;
    std::shared_ptr<GLTFBase_BufferBuilder> myBufferBuilder;
    std::set<std::string>                   myWrittenFiles;
    int                                     myFormat;
    bool                                    myIsValid;
};

} // namespace internal
} // namespace velto

#endif
