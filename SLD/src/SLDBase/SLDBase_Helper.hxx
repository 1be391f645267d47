#ifndef _SLDBase_Helper_HeaderFile
#define _SLDBase_Helper_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Static helpers of the SolidWorks reader.
class VELTO_EXPORT SLDBase_Helper
{
public:
    //! Makes the format's process-wide tables (the parser's drivers) once,
    //! after the core's own; safe from several threads.
    static void InitStatic();
};

} // namespace internal
} // namespace velto

#endif
