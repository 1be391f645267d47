#ifndef _VRMLRM_DriverTable_HeaderFile
#define _VRMLRM_DriverTable_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>

#include <memory>

namespace velto {
namespace internal {

class VRMLRM_Driver;

//! The process-wide table from VRML 2.0 node keyword to its driver. Built
//! once, read only afterwards; every other node type has no entry and its
//! nodes are passed over.
class VELTO_EXPORT VRMLRM_DriverTable
{
public:
    typedef std::shared_ptr<VRMLRM_Driver> DriverPtr;

    //! Builds the table; safe to call from several threads at once.
    static void InitStatic();
    //! The driver of the keyword (exact, case-sensitive), or null.
    static DriverPtr FindDriver (const Base_String::StringType& theKeyword);
};

} // namespace internal
} // namespace velto

#endif
