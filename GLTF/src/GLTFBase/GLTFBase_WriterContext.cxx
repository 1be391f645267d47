/*
 * Sets up the state of one conversion. The stream list is made first because the stream writer
 * shares it; the resource writer chosen by the format takes that stream writer, and the buffer
 * builder takes over the resource writer and opens the buffer. Validity starts as false and can
 * become true only in the last step.
 */
#include <GLTFBase_WriterContext.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_UTF16String.hxx>
#include <GLTFBase_GLBResourceWriter.hxx>

#include <TCollection_ExtendedString.hxx>

namespace velto {
namespace internal {

GLTFBase_WriterContext::GLTFBase_WriterContext (int theFormat, const std::string& theModelName)
: myStreams (std::make_shared<GLTFBase_StreamList>()),
  myFormat (theFormat),
  myIsValid (false)
{
    const auto                               aStreamWriter = std::make_shared<GLTFBase_StreamWriter> (myStreams);
    std::unique_ptr<GLTFBase_ResourceWriter> aResourceWriter;
    std::string                              anId;
    if (theFormat == 0) {
        aResourceWriter.reset (new GLTFBase_ResourceWriter (aStreamWriter));
        // The buffer file is named after the model, text from an input file:
        // only a plain, safe file name may reach the output folder.
        const TCollection_ExtendedString aSafe =
            Base_Helper::FileName (static_cast<TCollection_ExtendedString> (Base_UTF16String (theModelName)));
        anId = Base_UTF16String (aSafe).ToUTF8().Data();
    } else if (theFormat == 1) {
        aResourceWriter.reset (new GLTFBase_GLBResourceWriter (aStreamWriter));
        anId = GLTFBase_GLBResourceWriter::BinaryBufferId();
    } else {
        VELTO_LOG_ERROR ("glTF writer: unknown output format " << theFormat);
        // BufferBuilder() dereferences its pointer without a check, so a builder is made even for
        // an unknown format. No buffer is added to it and IsValid() stays false.
        myBufferBuilder = std::make_shared<GLTFBase_BufferBuilder> (std::unique_ptr<GLTFBase_ResourceWriter>
                                                                    (new GLTFBase_ResourceWriter (aStreamWriter)));
        return;
    }
    myBufferBuilder = std::make_shared<GLTFBase_BufferBuilder> (std::move (aResourceWriter));
    // A failed AddBuffer does not throw away the context: the object exists with its builder, and
    // callers must ask IsValid() before they convert.
    myIsValid       = myBufferBuilder->AddBuffer (anId);
}

GLTFBase_WriterContext::~GLTFBase_WriterContext()
{}

} // namespace internal
} // namespace velto
