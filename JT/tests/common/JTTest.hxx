#ifndef _JTTest_HeaderFile
#define _JTTest_HeaderFile

// Helpers shared by the JT tests: reading and writing JT files, the
// fixtures the Python generator builds, the structure checker run on every
// file a test writes.

#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <JTBase_Formatter.hxx>
#include <JTBase_Model.hxx>
#include <JTBase_Parser.hxx>
#include <JTDS_LSG.hxx>

#include <Base_IFileStreamProviderFactory.hxx>
#include <Base_Settings.hxx>
#include <Base_StreamProviderFactory.hxx>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace JTTest {

typedef velto::internal::JTBase_Model         Model;
typedef std::shared_ptr<Model>                ModelPtr;
typedef velto::internal::JTDS_LSG             LSG;

//! The Debian interpreter: the tools use its standard library only.
inline const char* Python() { return "/usr/bin/python3"; }

//! The folder of the Python tools (JT/tests/tools).
inline std::string ToolsDir()
{
    const char* aDir = std::getenv ("VELTO_TESTS_DIR");
    return std::string (aDir && *aDir ? aDir : "JT/tests") + "/tools";
}

//! Runs a command; its standard output and exit status.
inline int Run (const std::string& theCommand, std::string& theOutput)
{
    theOutput.clear();
    FILE* aPipe = popen ((theCommand + " 2>&1").c_str(), "r");
    if (!aPipe) {
        return -1;
    }
    char aBuffer[4096];
    size_t aRead = 0;
    while ((aRead = fread (aBuffer, 1, sizeof (aBuffer), aPipe)) > 0) {
        theOutput.append (aBuffer, aRead);
    }
    const int aStatus = pclose (aPipe);
    return WIFEXITED (aStatus) ? WEXITSTATUS (aStatus) : -1;
}

//! A Python tool with arguments; fails the test when the interpreter is
//! missing (the tools are part of the tests' oracle).
inline int RunTool (const std::string& theTool, const std::string& theArguments, std::string& theOutput)
{
    struct stat aStat;
    if (stat (Python(), &aStat) != 0) {
        ADD_FAILURE() << Python() << " is missing: the JT tests check files with its standard library (install python3)";
        return -1;
    }
    return Run (std::string (Python()) + " " + ToolsDir() + "/" + theTool + " " + theArguments, theOutput);
}

//! The facts the structure checker prints, key -> value, and its lines.
struct Structure
{
    int                                Status = -1;
    std::map<std::string, std::string> Facts;
    std::vector<std::string>           Segments;    //!< "segment ..." lines, in TOC order
    std::vector<std::string>           LSGElements; //!< "lsg_element ..." lines
    std::string                        Output;

    long long Number (const std::string& theKey) const
    {
        std::map<std::string, std::string>::const_iterator anIt = Facts.find (theKey);
        return anIt == Facts.end() ? -1 : std::stoll (anIt->second);
    }
};

//! Runs the structure checker on a file (with --written for files a test
//! wrote through the formatter).
inline Structure CheckStructure (const std::string& thePath, bool theIsWritten)
{
    Structure aResult;
    aResult.Status = RunTool ("jt_structure.py", "'" + thePath + "'" + (theIsWritten ? " --written" : ""), aResult.Output);
    std::istringstream aLines (aResult.Output);
    std::string        aLine;
    while (std::getline (aLines, aLine)) {
        const size_t aSpace = aLine.find (' ');
        if (aSpace == std::string::npos) {
            continue;
        }
        const std::string aKey = aLine.substr (0, aSpace);
        if (aKey == "segment") {
            aResult.Segments.push_back (aLine);
        } else if (aKey == "lsg_element") {
            aResult.LSGElements.push_back (aLine);
        } else {
            aResult.Facts[aKey] = aLine.substr (aSpace + 1);
        }
    }
    return aResult;
}

//! The generator's fixtures, written once into the running test's folder.
inline std::string FixtureDir()
{
    static std::string THE_DIR;
    if (THE_DIR.empty()) {
        const std::string aDir = VeltoTest::TempDir() + "/fixtures";
        std::string       anOutput;
        if (RunTool ("jt_fixtures.py", "'" + aDir + "'", anOutput) != 0) {
            ADD_FAILURE() << "the fixture generator failed: " << anOutput;
        }
        THE_DIR = aDir;
    }
    return THE_DIR;
}

inline std::string Fixture (const std::string& theName)
{
    return FixtureDir() + "/" + theName + ".jt";
}

inline std::string ConrodPath()
{
    return VeltoTest::DataPath ("jt/conrod.jt");
}

inline std::vector<char> ReadBytes (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::vector<char> ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
}

inline void WriteBytes (const std::string& thePath, const std::vector<char>& theBytes)
{
    std::ofstream aFile (thePath, std::ios::binary);
    aFile.write (theBytes.data(), static_cast<std::streamsize> (theBytes.size()));
}

//! A parse of one file.
struct ReadResult
{
    bool                                     IsRead = false;
    ModelPtr                                 Model;
    std::vector<velto::internal::JTBase_TOCEntry> TOC;
};

inline ReadResult Read (const std::string& thePath, bool theIsDelayed = true, bool theUseMapping = true)
{
    ReadResult                    aResult;
    velto::internal::JTBase_Parser aParser (theIsDelayed);
    const std::shared_ptr<velto::internal::Base_IFileStreamProviderFactory> aFactory =
        std::make_shared<velto::internal::Base_IFileStreamProviderFactory> (theUseMapping);
    aResult.IsRead = aParser.Parse (aFactory, TCollection_ExtendedString (thePath.c_str(), Standard_True));
    aResult.Model  = aParser.Model();
    aResult.TOC    = aParser.TOC();
    return aResult;
}

//! Writes a model to a file of the running test's folder and checks it.
inline std::string Write (const Model& theModel, const std::string& theName, bool& theIsWritten)
{
    const std::string               aPath = VeltoTest::TempDir() + "/" + theName;
    velto::internal::JTBase_Formatter aFormatter;
    theIsWritten = aFormatter.Format (theModel, TCollection_ExtendedString (aPath.c_str(), Standard_True));
    return aPath;
}

//! Sets a setting for a scope and restores it.
class BoolSetting
{
public:
    BoolSetting (velto::Base_Settings::Id theId, bool theValue)
        : myId (theId), myOld (velto::Base_Settings::Default()->BoolValue (theId, true))
    {
        velto::Base_Settings::Default()->SetValue (theId, theValue);
    }
    ~BoolSetting() { velto::Base_Settings::Default()->SetValue (myId, myOld); }

private:
    velto::Base_Settings::Id myId;
    bool                     myOld;
};

class IntSetting
{
public:
    IntSetting (velto::Base_Settings::Id theId, int theValue)
        : myId (theId), myOld (velto::Base_Settings::Default()->IntValue (theId, 2048))
    {
        velto::Base_Settings::Default()->SetValue (theId, theValue);
    }
    ~IntSetting() { velto::Base_Settings::Default()->SetValue (myId, myOld); }

private:
    velto::Base_Settings::Id myId;
    int                      myOld;
};

} // namespace JTTest

#endif
