// tornavellconv: the one program of the applications. Its own file name
// chooses the mode (command line when the lower-cased name contains
// "tornavellconv", desktop otherwise); it loads that mode's application
// library and hands it the whole run. It links nothing of the kit, and it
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

void TornavellLauncher_PrintUsage (const char* theProgram)
{
    // Everything up to the last backslash goes; a Linux path keeps its folders.
    const char* aSlash = std::strrchr (theProgram, '\\');
    const char* aP     = aSlash ? aSlash + 1 : theProgram;
    const char* const THE_LINES[] = {
        "Usage:",
        "\x01 -i {imfile_i} [-e {exfile_j}] [-s settings_file]",
        "",
        "Arguments:",
        "{imfile_i} - import file name(s)",
        "{exfile_j} - export file name(s)",
        "settings_file - settings file name",
        "",
        "Examples:",
        "\x01 -i C:\\models\\test.igs -e C:\\models\\test.stp - converts file from one format to another",
        "\x01 -i part_1.stp part_2.stp -e assembly.x_t  - combines multiple files into one",
        "\x01 -i file.sat -e file.igs file.stp file.obj - converts file to multiple formats",
        "\x01 -i file.x_t -s team_settings.ini - applies settings file",
        "\x01 -i test.jt -e test.png  - generates screenshot with default view settings",
        "",
        "Recognized extensions:",
        "*.igs, *.iges       :\t IGES",
        "*.stp, *.step       :\t STEP",
        "*.3ds,              :\t 3DS",
        "*.sat, *.sab        :\t ACIS",
        "*.x_t, *.x_b,",
        "*.xmt_txt, *.xmt_bin:\t Parasolid",
        "*.jt                :\t JT",
        "*.ifc               :\t IFC",
        "*.glb, *.gltf       :\t glTF",
        "*.3dm               :\t Rhino",
        "*.obj               :\t Wavefront OBJ",
        "*.stl               :\t STL",
        "*.wrl               :\t VRML",
        "*.dae               :\t Collada",
        "*.x3d               :\t X3D",
        "*.fbx               :\t FBX",
        "*.dxf               :\t DXF",
        "*.brep              :\t BRep",
        "*.xml, *.vnr        :\t Native CAD Tornavell format",
        "*.png, *.bmp, *.jpg :\t Graphical formats",
        "",
        "Import formats: IGES, STEP, A3DS, ACIS, Parasolid, Collada, JT, IFC, Rhino, OBJ, STL, VRML, FBX, DXF, BRep",
        "Export formats: IGES, STEP, ACIS, Parasolid, JT, Rhino, OBJ, STL, VRML, FBX, DXF, glTF, Collada, X3D, BRep",
        "",
    };
    for (const char* aLine : THE_LINES) {
        // "\x01" stands for the program's name at the start of a line.
        if (aLine[0] == '\x01') {
            std::printf ("%s%s\n", aP, aLine + 1);
        } else {
            std::printf ("%s\n", aLine);
        }
    }
    std::fflush (stdout);
}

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

bool TornavellLauncher_IsHelp (const char* theArg)
{
    return std::strcmp (theArg, "-?") == 0 || std::strcmp (theArg, "/?") == 0 || std::strcmp (theArg, "-h") == 0
        || std::strcmp (theArg, "--help") == 0;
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

    if (isCommandLine && (theArgc <= 1 || TornavellLauncher_IsHelp (theArgv[1]))) {
        TornavellLauncher_PrintUsage (aProgram);
        return 1;
    }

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
