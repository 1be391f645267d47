#ifndef _Base_TestChild_HeaderFile
#define _Base_TestChild_HeaderFile

// Runs one test of this executable in a child process, for behaviour that
// is fixed once per process (environment read at first use, exit order).

#include <cstdio>
#include <string>
#include <unistd.h>

namespace Base_TestChild {

//! Output of the child running theTest under "env theEnv" (options such as
//! "-u NAME" first, then assignments "A=1 B=2");
//! theStatus receives the exit status.
inline std::string Run (const std::string& theTest, const std::string& theEnv, int* theStatus = nullptr)
{
    const std::string aCmd = "env " + theEnv + " VELTO_TEST_CHILD=1 /proc/" + std::to_string (getpid())
                           + "/exe --gtest_filter=" + theTest + " 2>&1";
    FILE*       aPipe = popen (aCmd.c_str(), "r");
    std::string anOut;
    if (!aPipe) {
        return anOut;
    }
    char aBuf[4096];
    size_t n = 0;
    while ((n = std::fread (aBuf, 1, sizeof (aBuf), aPipe)) > 0) {
        anOut.append (aBuf, n);
    }
    const int aStatus = pclose (aPipe);
    if (theStatus) {
        *theStatus = aStatus;
    }
    return anOut;
}

//! True inside a child started by Run.
inline bool IsChild()
{
    return std::getenv ("VELTO_TEST_CHILD") != nullptr;
}

} // namespace Base_TestChild

#define VELTO_CHILD_ONLY()                                          \
    do {                                                            \
        if (!Base_TestChild::IsChild()) {                           \
            GTEST_SKIP() << "runs only as a child of another test"; \
        }                                                           \
    } while (0)

#endif
