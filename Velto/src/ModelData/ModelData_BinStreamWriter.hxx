#ifndef _ModelData_BinStreamWriter_HeaderFile
#define _ModelData_BinStreamWriter_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <ostream>
#include <string>

namespace velto {
namespace internal {

//! Buffered little-endian writer over a standard output stream, the
//! counterpart of ModelData_BinStreamReader. Small values are gathered in
//! memory and handed to the stream in large blocks, which is what makes the
//! binary encoders cheap on string streams. The buffer is flushed when the
//! writer is destroyed; a write error is left in the stream's state.
class VELTO_EXPORT ModelData_BinStreamWriter
{
public:
    explicit ModelData_BinStreamWriter (std::ostream& theStream) : myStream (theStream) {}
    ~ModelData_BinStreamWriter() { Flush(); }

    ModelData_BinStreamWriter (const ModelData_BinStreamWriter&) = delete;
    ModelData_BinStreamWriter& operator= (const ModelData_BinStreamWriter&) = delete;

    void Write (const void* theData, size_t theSize);

    //! Writes one plain value as its memory image.
    template <typename T>
    void Put (const T& theValue) { Write (&theValue, sizeof (T)); }

    void Flush();

private:
    std::ostream& myStream;
    std::string   myBuffer;
};

} // namespace internal
} // namespace velto

#endif
