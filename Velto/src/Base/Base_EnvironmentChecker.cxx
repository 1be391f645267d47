#include <Base_EnvironmentChecker.hxx>

#include <cstring>

namespace velto {

bool Base_EnvironmentChecker::CheckEnvironment (FILE* theStream, const char* theCompiler, int theCompilerVersion,
                                                const char* theMode)
{
    static const char THE_COMPILER[] = "GNU C++ compiler";
    static const int  THE_VERSION    = 50400;
    static const char THE_MODE[]     = "Release";
    if (theCompiler && theMode && std::strcmp (theCompiler, THE_COMPILER) == 0 && theCompilerVersion >= THE_VERSION
        && std::strcmp (theMode, THE_MODE) == 0) {
        return true;
    }
    std::fprintf (theStream ? theStream : stderr,
                  "Mismatched environments detected:\n"
                  "    User's build environment:\n"
                  "    - compiler: %s\n"
                  "    - compiler version: %d\n"
                  "    - compilation mode: %s\n"
                  "    CAD Tornavell build environment:\n"
                  "    - compiler: %s\n"
                  "    - compiler version: %d\n"
                  "    - compilation mode: %s\n"
                  "Please refer to CAD Tornavell SDK Developer's Guide (class Base_EnvironmentChecker) for details and recommendations.",
                  theCompiler ? theCompiler : "(null)", theCompilerVersion, theMode ? theMode : "(null)", THE_COMPILER,
                  THE_VERSION, THE_MODE);
    return false;
}

} // namespace velto
