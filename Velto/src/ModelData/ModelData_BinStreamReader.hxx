#ifndef _ModelData_BinStreamReader_HeaderFile
#define _ModelData_BinStreamReader_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

namespace velto {
namespace internal {

//! Buffered little-endian reader over a standard input stream, used by the
//! binary decoders of the native format.
//!
//! Payload streams come from files and are untrusted: the reader knows how
//! many bytes are left (the stream's size when it can seek, otherwise the
//! whole rest is taken into memory first), so a decoder can refuse a count
//! before it allocates anything for it. Once a read falls short the reader
//! stays failed and every later read fails too.
//!
//! Bytes buffered but not consumed are given back to a seekable stream when
//! the reader is destroyed, so a caller can go on reading after the record.
class VELTO_EXPORT ModelData_BinStreamReader
{
public:
    explicit ModelData_BinStreamReader (std::istream& theStream);
    ~ModelData_BinStreamReader();

    ModelData_BinStreamReader (const ModelData_BinStreamReader&) = delete;
    ModelData_BinStreamReader& operator= (const ModelData_BinStreamReader&) = delete;

    //! Reads exactly theSize bytes; false (and failed) when fewer are left.
    bool Read (void* theDest, size_t theSize);

    //! Reads one plain value of sizeof (T) bytes.
    template <typename T>
    bool Get (T& theValue) { return Read (&theValue, sizeof (T)); }

    //! Skips theSize bytes.
    bool Skip (size_t theSize);

    //! True once a read fell short or the stream was not readable.
    bool Failed() const { return myFailed; }

    //! Marks the reader failed: decoders call it on data they reject.
    void SetFailed() { myFailed = true; }

    //! Number of bytes still available.
    uint64_t Remaining() const { return (myEnd - myPos) + myStreamLeft; }

    //! True when theCount elements of theElemSize bytes can still be read;
    //! a negative count is never readable.
    bool CanRead (int64_t theCount, size_t theElemSize) const
    {
        if (theCount < 0) {
            return false;
        }
        return theElemSize == 0
            || static_cast<uint64_t> (theCount) <= Remaining() / theElemSize;
    }

private:
    bool refill();

private:
    std::istream& myStream;
    std::string   myBuffer;       //!< look-ahead, or the whole rest of an unseekable stream
    const char*   myPos;
    const char*   myEnd;
    uint64_t      myStreamLeft;   //!< bytes still in the stream behind the buffer
    bool          myFailed;
    bool          mySeekable;
};

} // namespace internal
} // namespace velto

#endif
