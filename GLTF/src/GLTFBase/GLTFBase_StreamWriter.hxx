#ifndef _GLTFBase_StreamWriter_HeaderFile
#define _GLTFBase_StreamWriter_HeaderFile

#include <Base_Macro.hxx>
#include <GLTFBase_Stream.hxx>

namespace velto {
namespace internal {

//! Hands out in-memory streams for the files of one conversion and keeps
//! them, in the order asked for, until the context is destroyed.
class VELTO_EXPORT GLTFBase_StreamWriter
{
public:
    explicit GLTFBase_StreamWriter (const std::shared_ptr<GLTFBase_StreamList>& theStreams);
    virtual ~GLTFBase_StreamWriter();

    //! A new empty stream recorded under the file name.
    virtual std::shared_ptr<GLTFBase_ByteStream> GetOutputStream (const std::string& theFileName);

    const std::shared_ptr<GLTFBase_StreamList>& Streams() const { return myStreams; }

private:
    std::shared_ptr<GLTFBase_StreamList> myStreams;
};

} // namespace internal
} // namespace velto

#endif
