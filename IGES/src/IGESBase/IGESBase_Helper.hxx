#ifndef _IGESBase_Helper_HeaderFile
#define _IGESBase_Helper_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Process-wide preparation of the IGES library.
class VELTO_EXPORT IGESBase_Helper
{
public:
    //! Builds, once per process and under one lock, the tables that parsers
    //! and formatters then read without locking: the core's statics, the
    //! entity reader table and the entity writer table. Concurrent callers
    //! wait until it is done; when a step throws, the next call tries again.
    static void InitStatic();
};

} // namespace internal
} // namespace velto

#endif
