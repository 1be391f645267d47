#ifndef _Base_Environment_HeaderFile
#define _Base_Environment_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Readers of the kit's environment variables.
class VELTO_EXPORT Base_Environment
{
public:
    //! Unset: the default. A non-zero number, or exactly "yes", "on", "true"
    //! or "enable": true. Anything else: false.
    static bool BoolEnvVar (const char* theName, bool theDefault);

    //! The variable as a decimal integer (leading number, 0 without digits;
    //! low 32 bits kept). False when the variable is unset.
    static bool IntEnvVar (const char* theName, int& theValue);

    //! "VELTO_DEBUG" as an integer, 0 when unset; read once per process.
    static int DebugLevel();
};

} // namespace internal
} // namespace velto

#endif
