#ifndef _ModelData_StringStorage_HeaderFile
#define _ModelData_StringStorage_HeaderFile

#include <ModelData_DataStorage.hxx>

#include <Base_Allocator.hxx>
#include <Base_NoAssignment.hxx>

#include <sstream>

namespace velto {
namespace internal {

//! Payload storage of the bytes of a caller's string stream: the binary
//! form buffers property items in such a stream and stores them through it.
//! The caller keeps the stream alive as long as the storage.
class VELTO_EXPORT ModelData_StringStorage : public ModelData_DataStorage, private Base_NoAssignment
{
public:
    typedef std::basic_stringstream<char, std::char_traits<char>, Base_Allocator<char> > StreamType;

    //! Writing: stores the bytes from the stream's read position to its end.
    ModelData_StringStorage (StreamType& theStream, ProcessingLevel theLevel);

    //! Reading: Retrieve() appends the payload to the stream.
    explicit ModelData_StringStorage (StreamType& theStream);

    ModelData_StringStorage (const ModelData_StringStorage&) = delete;

protected:
    boost::shared_ptr<Driver> CreateDriver (Mode theMode) override;

private:
    StreamType& myStream;
};

} // namespace internal
} // namespace velto

#endif
