// tornavellconv: the one program of the applications. Its own file name
// chooses the mode (command line when the lower-cased name contains
// "tornavellconv", desktop otherwise); it loads that mode's application
// library and hands it the whole run. It links nothing of the kit.

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

typedef int (*TornavellLauncher_Entry) (int, char**);

void TornavellLauncher_PrintUsage (const std::string& theProgram)
{
    // Everything up to the last backslash goes; a Linux path keeps its folders.
    const std::string::size_type aSlash = theProgram.rfind ('\\');
    const std::string aP = aSlash == std::string::npos ? theProgram : theProgram.substr (aSlash + 1);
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
            std::cout << aP << (aLine + 1) << std::endl;
        } else {
            std::cout << aLine << std::endl;
        }
    }
}

//! The library beside the program's own folder, found from the program's
//! real path. The loader finds it by the program's run path first; this
//! serves where that search is not the program's own (a sanitizer's loader
//! hook searches with the sanitizer runtime's run path).
void* TornavellLauncher_OpenBeside (const std::string& theLibrary)
{
    char          aPath[PATH_MAX];
    const ssize_t aLength = ::readlink ("/proc/self/exe", aPath, sizeof (aPath) - 1);
    if (aLength <= 0) {
        return nullptr;
    }
    const std::string            anExe (aPath, static_cast<size_t> (aLength));
    const std::string::size_type aSlash = anExe.rfind ('/');
    if (aSlash == std::string::npos) {
        return nullptr;
    }
    return ::dlopen ((anExe.substr (0, aSlash) + "/../lib/" + theLibrary).c_str(), RTLD_LAZY);
}

bool TornavellLauncher_IsHelp (const std::string& theArg)
{
    return theArg == "-?" || theArg == "/?" || theArg == "-h" || theArg == "--help";
}

} // namespace

int main (int theArgc, char** theArgv)
{
    // The paths live in growing strings: a program path of any length is
    // taken whole.
    const std::string aProgram = theArgc > 0 && theArgv[0] ? theArgv[0] : "";
    const std::string::size_type aSlash = aProgram.rfind ('/');
    const std::string aFolder = aSlash == std::string::npos ? std::string() : aProgram.substr (0, aSlash + 1);
    std::string aName = aSlash == std::string::npos ? aProgram : aProgram.substr (aSlash + 1);
    for (char& aChar : aName) {
        aChar = static_cast<char> (std::tolower (static_cast<unsigned char> (aChar)));
    }
    const bool isCommandLine = aName.find ("tornavellconv") != std::string::npos;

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

    const std::string aLibrary = std::string (isCommandLine ? "libTornavellCli" : "libTornavellGui") + ".so";
    const char* anEntryName = isCommandLine ? "TornavellCli_Application_Main" : "TornavellGui_Application_Main";
    void* aHandle = ::dlopen (aLibrary.c_str(), RTLD_LAZY);
    std::string anError;
    if (!aHandle) {
        // The loader's own words about the search by name are the ones to
        // show: that is the search the message below tells how to mend.
        const char* aLoaderError = ::dlerror();
        anError = aLoaderError ? aLoaderError : "";
        aHandle = TornavellLauncher_OpenBeside (aLibrary);
    }
    if (!aHandle) {
        std::cerr << "Failed to load the library " << aLibrary << std::endl;
        std::cerr << "Error: " << anError << std::endl;
        std::cerr << "Make sure you have " << "LD_LIBRARY_PATH" << " variable set to include " << aFolder << "../lib"
                  << std::endl;
        return 1;
    }
    auto anEntry = reinterpret_cast<TornavellLauncher_Entry> (::dlsym (aHandle, anEntryName));
    if (!anEntry) {
        return 1;
    }
    return anEntry (theArgc, theArgv);
}
