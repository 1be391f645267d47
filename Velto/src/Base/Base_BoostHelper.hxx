#ifndef _Base_BoostHelper_HeaderFile
#define _Base_BoostHelper_HeaderFile

#include <Base_UTF16String.hxx>

#include <boost/filesystem/path.hpp>

class TCollection_ExtendedString;

namespace velto {
namespace internal {

//! Kit paths (UTF-16) to and from file-system paths (UTF-8 bytes).
class VELTO_EXPORT Base_BoostHelper
{
public:
    static boost::filesystem::path    ToBoostPath (const TCollection_ExtendedString& thePath);
    static boost::filesystem::path    ToBoostPath (const Base_UTF16String& thePath);
    static TCollection_ExtendedString FromBoostPath (const boost::filesystem::path& thePath);
};

} // namespace internal
} // namespace velto

#endif
