#ifndef _ModelData_MemoryInputStream_HeaderFile
#define _ModelData_MemoryInputStream_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <istream>
#include <streambuf>

namespace velto {
namespace internal {

//! Read-only, seekable input stream over bytes owned by the caller: payloads
//! are decoded in place, without a copy, and a decoder can learn how many
//! bytes are left by seeking.
class VELTO_EXPORT ModelData_MemoryInputStream : public std::istream
{
public:
    ModelData_MemoryInputStream (const char* theData, size_t theSize);

private:
    class Buffer : public std::streambuf
    {
    public:
        Buffer (const char* theData, size_t theSize);

    protected:
        pos_type seekoff (off_type theOffset, std::ios_base::seekdir theDir, std::ios_base::openmode theMode) override;
        pos_type seekpos (pos_type thePos, std::ios_base::openmode theMode) override;
        std::streamsize xsgetn (char* theDest, std::streamsize theCount) override;
    };

    Buffer myBuffer;
};

} // namespace internal
} // namespace velto

#endif
