#ifndef _Base_IFStream_HeaderFile
#define _Base_IFStream_HeaderFile

#include <Base_UTF16String.hxx>

#include <cstddef>
#include <istream>
#include <mutex>

namespace velto {
namespace internal {

class Base_IFStreamImpl;

//! Input file stream for a UTF-16 path, memory-mapped or buffered (chosen
//! once). Threads that share one stream lock Mutex() around each
//! positioned read.
class VELTO_EXPORT Base_IFStream
{
public:
    explicit Base_IFStream (bool theUseMapping = true);
    Base_IFStream (const Base_UTF16String& thePath, bool theUseMapping = true);
    ~Base_IFStream();

    Base_IFStream (const Base_IFStream&) = delete;
    Base_IFStream& operator= (const Base_IFStream&) = delete;

    //! False when already open or the file cannot be opened (or mapped: an
    //! empty file cannot be mapped).
    bool Open (const Base_UTF16String& thePath);
    void Close();
    bool IsOpen() const;

    std::istream& Stream();
    std::mutex&   Mutex();

    //! The mapped bytes (null and 0 when not mapped).
    const char* MMapData() const;
    size_t      MMapSize() const;

    //! True when the path names a regular file that holds no byte: a file
    //! that cannot be mapped, which a reader tells as empty rather than as
    //! one it cannot open.
    static bool IsEmptyFile (const Base_UTF16String& thePath);

private:
    Base_IFStreamImpl* myImpl;
};

} // namespace internal
} // namespace velto

#endif
