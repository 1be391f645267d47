#ifndef _SLDUtils_BytesWriter_HeaderFile
#define _SLDUtils_BytesWriter_HeaderFile

#include <SLDUtils_Types.hxx>

#include <fstream>
#include <string>

namespace velto {
namespace internal {

//! A binary output file (created or truncated) that takes byte vectors.
//! A path that cannot be opened leaves the stream failed and every write a
//! no-op.
class VELTO_EXPORT SLDUtils_BytesWriter : public std::ofstream
{
public:
    explicit SLDUtils_BytesWriter (const std::string& thePath);

    //! Writes every byte unformatted.
    SLDUtils_BytesWriter& Write (const SLDUtils_Bytes& theBytes);
};

} // namespace internal
} // namespace velto

#endif
