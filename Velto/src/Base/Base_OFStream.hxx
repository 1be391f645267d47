#ifndef _Base_OFStream_HeaderFile
#define _Base_OFStream_HeaderFile

#include <Base_UTF16String.hxx>

#include <ostream>

namespace velto {
namespace internal {

class Base_OFStreamImpl;

//! Binary output file stream for a UTF-16 path (created or truncated).
class VELTO_EXPORT Base_OFStream
{
public:
    explicit Base_OFStream (const Base_UTF16String& thePath);
    ~Base_OFStream();

    Base_OFStream (const Base_OFStream&) = delete;
    Base_OFStream& operator= (const Base_OFStream&) = delete;

    bool          IsOpen() const;
    std::ostream& Stream();

private:
    Base_OFStreamImpl* myImpl;
};

} // namespace internal
} // namespace velto

#endif
