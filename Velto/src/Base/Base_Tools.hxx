#ifndef _Base_Tools_HeaderFile
#define _Base_Tools_HeaderFile

#include <Base_Macro.hxx>

#include <boost/uuid/uuid.hpp>

#include <ctime>

namespace velto {
namespace internal {

class VELTO_EXPORT Base_Tools
{
public:
    //! A new random identifier (RFC 4122 version 4); safe from any thread.
    static boost::uuids::uuid GenerateGUID();

    //! The time a writer writes into its file: the local time now, or under
    //! the "VELTO_DETERMINISTIC_WRITE" setting the fixed 1 January 2000,
    //! 00:00:00, so that one model gives the same bytes (theMilliseconds,
    //! when given, 0 then).
    static std::tm WriteTime (int* theMilliseconds = nullptr);
};

} // namespace internal
} // namespace velto

#endif
