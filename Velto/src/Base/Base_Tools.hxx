#ifndef _Base_Tools_HeaderFile
#define _Base_Tools_HeaderFile

#include <Base_Macro.hxx>

#include <boost/uuid/uuid.hpp>

namespace velto {
namespace internal {

class VELTO_EXPORT Base_Tools
{
public:
    //! A new random identifier (RFC 4122 version 4); safe from any thread.
    static boost::uuids::uuid GenerateGUID();
};

} // namespace internal
} // namespace velto

#endif
