#ifndef _DXFBase_Helper_HeaderFile
#define _DXFBase_Helper_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! The one-time set-up of the DXF library.
class VELTO_EXPORT DXFBase_Helper
{
public:
    //! Sets up the core and the ACIS layer's process-wide tables once, under
    //! a lock; safe from any thread, any number of times.
    static void InitStatic();
};

} // namespace internal
} // namespace velto

#endif
