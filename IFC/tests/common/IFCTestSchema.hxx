#ifndef _IFCTestSchema_HeaderFile
#define _IFCTestSchema_HeaderFile

// The schema description as the tests read it, apart from the generator:
// entity types with their supertype and attributes, and the kinds of the
// other types. Also the way to the independent reader (web-ifc under node).

#include <IFCTest.hxx>
#include <Velto/tests/common/VeltoNpmOracles.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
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

//! A description of the source tree (ifc2x3.schema, ifc4.schema), beside
//! the tests folder.
inline Description ReadDescription (const std::string& theFile = "ifc2x3.schema")
{
    const char* aTests = std::getenv ("VELTO_TESTS_DIR");
    std::istringstream aStream (ReadText (std::string (aTests ? aTests : "IFC/tests") + "/../schema/" + theFile));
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

//! Whether web-ifc's kind of an argument fits the description's kind of the
//! attribute that the sample record sets: text 1, typed value 2, enumeration
//! (also Boolean and logical) 3, real 4, reference 5, integer 10, lists "L"
//! with their elements.
inline bool Fits (const Description& theDescription, std::string theKind, const std::string& theCode)
{
    if (theKind.compare (0, 9, "optional ") == 0) {
        theKind.erase (0, 9);
    }
    for (const char* aList : { "list of ", "set of " }) {
        if (theKind.compare (0, std::strlen (aList), aList) == 0) {
            // The samples hold one element per list.
            return theCode.size() > 1 && theCode[0] == 'L' && Fits (theDescription, theKind.substr (std::strlen (aList)), theCode.substr (1));
        }
    }
    static const std::map<std::string, std::string> THE_CODES {
        { "string", "1" }, { "real", "4" }, { "integer", "10" }, { "boolean", "3" }, { "logical", "3" },
    };
    const auto aPrimitive = THE_CODES.find (theKind);
    if (aPrimitive != THE_CODES.end()) {
        return theCode == aPrimitive->second;
    }
    const std::string& aType = theDescription.Kinds.at (theKind);
    if (aType == "entity") {
        return theCode == "5";
    }
    if (aType == "enum") {
        return theCode == "3";
    }
    return aType == "select" && (theCode == "5" || theCode == "2");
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
    const std::string aModules = VeltoNpmOracles::NodeModules ("IFC");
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
    if (aRun.Status == 2) {
        aRun.Output = VeltoNpmOracles::Missing ("IFC", "web-ifc") + "\n" + aRun.Output;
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

//! The record layout of every entity type of theFile (ifc2x3.schema,
//! ifc4.schema) is the list of attribute keys of web-ifc's class in
//! theSchema ("" for IFC2x3, "IFC4"); the description has theCount types.
inline void ExpectLayoutsOfWebIfc (const std::string& theFile, const std::string& theSchema, size_t theCount)
{
    const Description aDescription = ReadDescription (theFile);
    ASSERT_EQ (aDescription.Entities.size(), theCount);
    std::string aNames = theSchema;
    for (const auto& anEntity : aDescription.Entities) {
        aNames += " " + anEntity.first;
    }
    const Run aRun = Oracle ("keys " + aNames);
    ASSERT_EQ (aRun.Status, 0) << aRun.Output;
    size_t aCompared = 0;
    for (const std::vector<std::string>& aLine : Words (aRun.Output)) {
        std::vector<std::string> aLayout;
        for (const Attribute& anAttribute : aDescription.Record (aLine[0])) {
            aLayout.push_back (anAttribute.Name);
        }
        EXPECT_EQ (aLayout, std::vector<std::string> (aLine.begin() + 1, aLine.end())) << aLine[0];
        ++aCompared;
    }
    EXPECT_EQ (aCompared, theCount);
}

} // namespace IFCTest

#endif
