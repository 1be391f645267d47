#ifndef _ModelData_MemoryInputStream_HeaderFile
#define _ModelData_MemoryInputStream_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <istream>
#include <streambuf>
#include <string>

namespace velto {
namespace internal {

//! Read-only, seekable input stream over bytes owned by the caller: payloads
//! are decoded in place, without a copy, and a decoder can learn how many
//! bytes are left by seeking.
class VELTO_EXPORT ModelData_MemoryInputStream : public std::istream
{
public:
    ModelData_MemoryInputStream (const char* theData, size_t theSize);

    //! The rest of a stream as bytes in memory, for decoders that check a
    //! payload before handing it on: in place for a memory stream (nothing is
    //! consumed), read into theCopy for any other stream. Null when the
    //! stream cannot be read.
    static const char* Rest (std::istream& theStream, std::string& theCopy, size_t& theSize);

private:
    class Buffer : public std::streambuf
    {
    public:
        Buffer (const char* theData, size_t theSize);

        const char* Current() const { return gptr(); }
        const char* End() const { return egptr(); }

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
