#ifndef _JTBase_Helper_HeaderFile
#define _JTBase_Helper_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! The library's one-time initialisation.
class VELTO_EXPORT JTBase_Helper
{
public:
    //! Builds every static table the library reads from several threads
    //! later, once, under a spin lock; safe to call from any thread and any
    //! number of times. When a step throws, nothing is marked done and the
    //! error propagates.
    static void InitStatic();
};

} // namespace internal
} // namespace velto

#endif
