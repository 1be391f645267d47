#ifndef _SLDTestContainer_HeaderFile
#define _SLDTestContainer_HeaderFile

// SolidWorks containers for the tests, made by the fixture script
// (sld_fixtures.py beside this header) from entries the test gives byte by
// byte: the zip-like kind through Python's zipfile, the compound kind
// through libgsf's "gsf createole", checked by olefile.

#include <Velto/tests/common/VeltoTest.hxx>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace SLDTest {

enum class Kind
{
    Zip,
    Compound
};

inline const char* KindName (Kind theKind)
{
    return theKind == Kind::Zip ? "zip" : "cfb";
}

//! One entry: its name, its bytes and the form it is stored in ("plain",
//! "wrapped", "zlb", "zip"; see the script).
struct Entry
{
    std::string Name;
    std::string Bytes;
    std::string Form = "plain";
};

//! The script beside this header, found from the tests folder of any tree
//! (CTest passes it; a test run by hand from the source root finds it too).
inline std::string ScriptPath()
{
    const char*       aDir   = std::getenv ("VELTO_TESTS_DIR");
    const std::string aTests = aDir && *aDir ? aDir : "SLD/tests";
    return aTests + "/../../SLD/tests/common/sld_fixtures.py";
}

inline std::string ReadFile (const std::string& thePath)
{
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

inline void WriteFile (const std::string& thePath, const std::string& theBytes)
{
    std::ofstream aFile (thePath, std::ios::binary | std::ios::trunc);
    aFile.write (theBytes.data(), static_cast<std::streamsize> (theBytes.size()));
    if (!aFile) {
        throw std::runtime_error ("cannot write " + thePath);
    }
}

//! Runs the fixture script with Debian's interpreter (the one that sees
//! python3-olefile); a failure raises its output, never passes.
inline std::string RunScript (const std::string& theArguments)
{
    const std::string anOut     = VeltoTest::TempDir() + "/sld_fixtures.out";
    const std::string aCommand  = "/usr/bin/python3 '" + ScriptPath() + "' " + theArguments + " > '" + anOut + "' 2>&1";
    const int         aStatus   = std::system (aCommand.c_str());
    const std::string anOutput  = ReadFile (anOut);
    if (aStatus != 0) {
        throw std::runtime_error ("the fixture script failed (" + aCommand + "): " + anOutput);
    }
    return anOutput;
}

//! Writes a container of the entries at thePath; theOptions go to the
//! script as they are ("--comment ...", "--blank-signatures").
inline void MakeContainer (const std::string&        thePath,
                           Kind                      theKind,
                           const std::vector<Entry>& theEntries,
                           const std::string&        theOptions = std::string())
{
    const std::string aFolder   = thePath + ".entries";
    std::string       aManifest;
    std::system (("mkdir -p '" + aFolder + "'").c_str());
    for (size_t i = 0; i < theEntries.size(); ++i) {
        const std::string aFile = aFolder + "/" + std::to_string (i);
        WriteFile (aFile, theEntries[i].Bytes);
        aManifest += theEntries[i].Form + "\t" + theEntries[i].Name + "\t" + aFile + "\n";
    }
    WriteFile (aFolder + "/manifest", aManifest);
    RunScript (std::string ("container --kind ") + KindName (theKind) + " --out '" + thePath + "' " + theOptions + " '"
               + aFolder + "/manifest'");
}

} // namespace SLDTest

#endif
