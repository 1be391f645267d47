// Stands in for libTornavellCli or libTornavellGui in the launcher's tests:
// its entry prints the mode, the arguments it got and the environment the
// launcher prepared, and returns 7.

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

#define TESTLAUNCHER_TEXT2(x) #x
#define TESTLAUNCHER_TEXT(x) TESTLAUNCHER_TEXT2 (x)
#define TESTLAUNCHER_ENTRY2(m) Tornavell##m##_Application_Main
#define TESTLAUNCHER_ENTRY(m) TESTLAUNCHER_ENTRY2 (m)

extern "C" __attribute__((visibility("default"))) int TESTLAUNCHER_ENTRY (TESTLAUNCHER_MODE) (int theArgc, char** theArgv)
{
    std::printf ("mode %s\n", TESTLAUNCHER_TEXT (TESTLAUNCHER_MODE));
    for (int i = 0; i < theArgc; ++i) {
        std::printf ("arg %s\n", theArgv[i]);
    }
    for (const char* aName : { "MMGT_OPT", "MMGT_CLEAR", "MMGT_REENTRANT", "LIBOVERLAY_SCROLLBAR" }) {
        const char* aValue = std::getenv (aName);
        std::printf ("env %s=%s\n", aName, aValue ? aValue : "(unset)");
    }
    return 7;
}
