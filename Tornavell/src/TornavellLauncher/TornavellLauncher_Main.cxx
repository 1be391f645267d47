// tornavellconv: the one program of the applications. Its own file name
// chooses the mode (command line when the lower-cased name contains
// "tornavellconv", desktop otherwise); it loads that mode's application
// library and hands it the whole run, the usage text included: that names
// the formats of the plug-ins installed, which only the library knows. It links nothing of the kit, and it
// uses the C library only: the libraries a program names are searched first
// for every symbol that the libraries it loads later bind, and the kernel's
// bind some 45,000 when the mode's library is loaded. Named here, the C++
// runtime and its two helper libraries were searched in vain for most of
// them. The mode's library brings the C++ runtime itself.

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

typedef int (*TornavellLauncher_Entry) (int, char**);

//! The library beside the program's own folder, found from the program's
//! real path. The loader finds it by the program's run path first; this
//! serves where that search is not the program's own (a sanitizer's loader
//! hook searches with the sanitizer runtime's run path).
void* TornavellLauncher_OpenBeside (const char* theLibrary, int theMode)
{
    char          aPath[PATH_MAX];
    const ssize_t aLength = ::readlink ("/proc/self/exe", aPath, sizeof (aPath) - 1);
    if (aLength <= 0) {
        return nullptr;
    }
    aPath[aLength]     = '\0';
    char* const aSlash = std::strrchr (aPath, '/');
    if (!aSlash) {
        return nullptr;
    }
    *aSlash = '\0';
    const size_t aSize = std::strlen (aPath) + std::strlen ("/../lib/") + std::strlen (theLibrary) + 1;
    char* const aFile  = static_cast<char*> (std::malloc (aSize));
    if (!aFile) {
        return nullptr;
    }
    std::snprintf (aFile, aSize, "%s/../lib/%s", aPath, theLibrary);
    void* const aHandle = ::dlopen (aFile, theMode);
    std::free (aFile);
    return aHandle;
}

} // namespace

int main (int theArgc, char** theArgv)
{
    // The program's path is used as given, of any length.
    const char* const aProgram = theArgc > 0 && theArgv[0] ? theArgv[0] : "";
    const char* const aSlash   = std::strrchr (aProgram, '/');
    const int aFolderLength    = aSlash ? static_cast<int> (aSlash - aProgram + 1) : 0;
    char* const aName          = ::strdup (aProgram + aFolderLength);
    if (!aName) {
        return 1;
    }
    for (char* aChar = aName; *aChar; ++aChar) {
        *aChar = static_cast<char> (std::tolower (static_cast<unsigned char> (*aChar)));
    }
    const bool isCommandLine = std::strstr (aName, "tornavellconv") != nullptr;
    std::free (aName);

    // The kernel's memory manager reads these when it first starts, which is
    // after the application library is loaded. putenv keeps the strings.
    static char THE_MMGT_OPT[]       = "MMGT_OPT=2";
    static char THE_MMGT_CLEAR[]     = "MMGT_CLEAR=1";
    static char THE_MMGT_REENTRANT[] = "MMGT_REENTRANT=1";
    static char THE_SCROLLBAR[]      = "LIBOVERLAY_SCROLLBAR=0";
    ::putenv (THE_MMGT_OPT);
    ::putenv (THE_MMGT_CLEAR);
    ::putenv (THE_MMGT_REENTRANT);
    ::putenv (THE_SCROLLBAR);

    // The kit's core library defines the kernel's reference counting over
    // (it leaves the kernel's common allocator uncounted, which every thread
    // of the booleans and the meshing otherwise contends for). That holds
    // only where it is searched before the kernel: loaded locally, each
    // library's own list named the kernel first. Loaded globally, ahead of
    // everything else, it is searched first by every library loaded after.
    // Without it the mode's library still runs, counting as the kernel does.
    if (!::dlopen ("libVeltoCore.so.0", RTLD_LAZY | RTLD_GLOBAL)) {
        TornavellLauncher_OpenBeside ("libVeltoCore.so.0", RTLD_LAZY | RTLD_GLOBAL);
    }

    const char* const aLibrary    = isCommandLine ? "libTornavellCli.so" : "libTornavellGui.so";
    const char* const anEntryName = isCommandLine ? "TornavellCli_Application_Main" : "TornavellGui_Application_Main";
    void* aHandle = ::dlopen (aLibrary, RTLD_LAZY);
    char* anError = nullptr;
    if (!aHandle) {
        // The loader's own words about the search by name are the ones to
        // show: that is the search the message below tells how to mend.
        const char* aLoaderError = ::dlerror();
        anError = ::strdup (aLoaderError ? aLoaderError : "");
        aHandle = TornavellLauncher_OpenBeside (aLibrary, RTLD_LAZY);
    }
    if (!aHandle) {
        std::fprintf (stderr, "Failed to load the library %s\n", aLibrary);
        std::fprintf (stderr, "Error: %s\n", anError ? anError : "");
        std::fprintf (stderr, "Make sure you have %s variable set to include %.*s../lib\n", "LD_LIBRARY_PATH", aFolderLength,
                      aProgram);
        std::free (anError);
        return 1;
    }
    std::free (anError);
    auto anEntry = reinterpret_cast<TornavellLauncher_Entry> (::dlsym (aHandle, anEntryName));
    if (!anEntry) {
        return 1;
    }
    return anEntry (theArgc, theArgv);
}
