#ifndef _VRMLV1RM_DriverTable_HeaderFile
#define _VRMLV1RM_DriverTable_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>

#include <memory>

namespace velto {
namespace internal {

class VRMLV1RM_Driver;

//! The process-wide table from VRML 1.0 node type word to its driver.
class VELTO_EXPORT VRMLV1RM_DriverTable
{
public:
    typedef std::shared_ptr<VRMLV1RM_Driver> DriverPtr;

    //! Builds the table once.
    static void InitStatic();
    //! Null for a type that is not read (lights, cameras, unknown words).
    static DriverPtr FindDriver (const Base_String::StringType& theType);
};

} // namespace internal
} // namespace velto

#endif
