#ifndef _Base_EnvironmentChecker_HeaderFile
#define _Base_EnvironmentChecker_HeaderFile

#include <Base_Macro.hxx>

#include <cstdio>

namespace velto {

//! Lets a client program check that it is built like the kit.
class VELTO_EXPORT Base_EnvironmentChecker
{
public:
    //! True when the compiler, its version and the mode match the kit's;
    //! otherwise prints a report to theStream (standard error when null).
    static bool CheckEnvironment (FILE* theStream, const char* theCompiler, int theCompilerVersion, const char* theMode);
};

} // namespace velto

#endif
