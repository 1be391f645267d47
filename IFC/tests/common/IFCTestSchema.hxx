#ifndef _IFCTestSchema_HeaderFile
#define _IFCTestSchema_HeaderFile

// The schema description as the tests read it, apart from the generator:
// entity types with their supertype and attributes, and the kinds of the
// other types. Also the way to the independent reader (web-ifc under node).

#include <IFCTest.hxx>

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace IFCTest {

struct Attribute
{
    std::string Name;
    std::string Kind; //!< as the description writes it: "optional list of IfcCurve"
};

struct EntityType
{
    std::string            Supertype;
    std::vector<Attribute> Attributes; //!< its own
};

struct Description
{
    std::map<std::string, EntityType> Entities;
    std::map<std::string, std::string> Kinds; //!< type name to "entity", "select", "enum"

    //! The attributes of a record of theName, the supertypes' first.
    std::vector<Attribute> Record (const std::string& theName) const
    {
        const EntityType& aType = Entities.at (theName);
        std::vector<Attribute> aRecord;
        if (!aType.Supertype.empty()) {
            aRecord = Record (aType.Supertype);
        }
        aRecord.insert (aRecord.end(), aType.Attributes.begin(), aType.Attributes.end());
        return aRecord;
    }
};

//! The description in the source tree, beside the tests folder.
inline Description ReadDescription()
{
    const char* aTests = std::getenv ("VELTO_TESTS_DIR");
    std::istringstream aStream (ReadText (std::string (aTests ? aTests : "IFC/tests") + "/../schema/ifc2x3.schema"));
    Description aDescription;
    std::string aLine;
    EntityType* anEntity = nullptr;
    while (std::getline (aStream, aLine)) {
        aLine = aLine.substr (0, aLine.find ('#'));
        std::istringstream aWords (aLine);
        std::string aWord;
        if (!(aWords >> aWord)) {
            continue;
        }
        if (aLine.front() != ' ') {
            anEntity = nullptr;
            std::string aName;
            aWords >> aName;
            aDescription.Kinds[aName] = aWord;
            if (aWord == "entity") {
                anEntity = &aDescription.Entities[aName];
                std::string aColon;
                if (aWords >> aColon) {
                    aWords >> anEntity->Supertype;
                }
            }
        } else if (anEntity) {
            Attribute anAttribute { aWord, "" };
            std::string aColon;
            aWords >> aColon;
            std::getline (aWords, anAttribute.Kind);
            anAttribute.Kind.erase (0, anAttribute.Kind.find_first_not_of (' '));
            anEntity->Attributes.push_back (anAttribute);
        }
    }
    return aDescription;
}

//! The outcome of a command: its exit status and what it wrote.
struct Run
{
    int         Status = -1;
    std::string Output;
};

//! Runs the independent reader (IFC/tests/common/ifc_oracle.js) with
//! theArguments, web-ifc found where scripts/install-deps.sh installs it.
inline Run Oracle (const std::string& theArguments)
{
    const char* aTests = std::getenv ("VELTO_TESTS_DIR");
    const char* aCache = std::getenv ("VELTO_NPM_CACHE");
    const char* aHome = std::getenv ("HOME");
    const std::string aModules = (aCache && *aCache ? std::string (aCache) : std::string (aHome ? aHome : "") + "/.cache/velto/npm")
                               + "/IFC/node_modules";
    const std::string aCommand = "NODE_PATH='" + aModules + "' node '" + (aTests ? aTests : "IFC/tests")
                               + "/common/ifc_oracle.js' " + theArguments + " 2>&1";
    Run aRun;
    FILE* aPipe = popen (aCommand.c_str(), "r");
    if (!aPipe) {
        aRun.Output = "cannot run: " + aCommand;
        return aRun;
    }
    std::array<char, 65536> aBuffer;
    size_t aRead = 0;
    while ((aRead = fread (aBuffer.data(), 1, aBuffer.size(), aPipe)) > 0) {
        aRun.Output.append (aBuffer.data(), aRead);
    }
    const int aStatus = pclose (aPipe);
    aRun.Status = WIFEXITED (aStatus) ? WEXITSTATUS (aStatus) : -1;
    if (aRun.Status == 127) {
        aRun.Output = "node is not installed (scripts/install-deps.sh installs nodejs): " + aRun.Output;
    }
    return aRun;
}

//! Splits a text into lines, each into words.
inline std::vector<std::vector<std::string> > Words (const std::string& theText)
{
    std::vector<std::vector<std::string> > aLines;
    std::istringstream aStream (theText);
    std::string aLine;
    while (std::getline (aStream, aLine)) {
        std::istringstream aWords (aLine);
        std::vector<std::string> aList;
        std::string aWord;
        while (aWords >> aWord) {
            aList.push_back (aWord);
        }
        if (!aList.empty()) {
            aLines.push_back (aList);
        }
    }
    return aLines;
}

} // namespace IFCTest

#endif
