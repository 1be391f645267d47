#ifndef _ACISTestOracle_HeaderFile
#define _ACISTestOracle_HeaderFile

// ezdxf's view of SAT and SAB files (record count, type names, pointer
// targets) against a model read by the library.

#include <ACISTest.hxx>

#include <ACISBase_UnrecognizedEntity.hxx>

#include <map>

namespace ACISTest {

//! ezdxf's records: index, type name, pointer targets.
struct OracleRecord
{
    int              Index = -1;
    std::string      Name;
    std::vector<int> Targets;
};

inline OracleRecord OracleLine (const std::string& theLine)
{
    std::istringstream aStream (theLine);
    OracleRecord       aRecord;
    aStream >> aRecord.Index >> aRecord.Name;
    for (int aTarget; aStream >> aTarget;) {
        aRecord.Targets.push_back (aTarget);
    }
    return aRecord;
}

inline std::vector<OracleRecord> OracleRecords (const std::string& theKind, const std::string& thePath)
{
    std::string anOutput;
    EXPECT_TRUE (RunOracle ("records " + theKind + " '" + thePath + "'", anOutput));
    std::vector<OracleRecord> aRecords;
    for (const std::string& aLine : Lines (anOutput)) {
        aRecords.push_back (OracleLine (aLine));
    }
    return aRecords;
}

//! ezdxf's records of every .sat file of a folder, by file name.
inline std::map<std::string, std::vector<OracleRecord> > OracleFolder (const std::string& theFolder)
{
    std::string anOutput;
    EXPECT_TRUE (RunOracle ("records-all '" + theFolder + "'", anOutput));
    std::map<std::string, std::vector<OracleRecord> > aFiles;
    std::vector<OracleRecord>*                        aCurrent = nullptr;
    for (const std::string& aLine : Lines (anOutput)) {
        if (aLine.compare (0, 3, "== ") == 0) {
            aCurrent = &aFiles[aLine.substr (3)];
        } else if (aCurrent) {
            aCurrent->push_back (OracleLine (aLine));
        }
    }
    return aFiles;
}

//! Every record has the type name and the pointers ezdxf finds.
inline void ExpectSameRecords (const Model& theModel, const std::vector<OracleRecord>& theOracle)
{
    ASSERT_EQ (static_cast<int> (theOracle.size()), theModel.EntityIndexMap().Extent() - 1);
    for (const OracleRecord& aRecord : theOracle) {
        const opencascade::handle<velto::internal::ACISBase_Entity> anEntity = theModel.Find (aRecord.Index);
        ASSERT_FALSE (anEntity.IsNull()) << aRecord.Index;
        if (velto::internal::ACISBase_Entity::IsUnrecognizedEntity (anEntity.get())) {
            EXPECT_EQ (static_cast<const velto::internal::ACISBase_UnrecognizedEntity&> (*anEntity).typeName, aRecord.Name);
            continue;
        }
        EXPECT_EQ (anEntity->CumulativeSaveType(), aRecord.Name) << aRecord.Index;
        EXPECT_EQ (FileLinks (theModel, *anEntity), aRecord.Targets) << aRecord.Index << " " << aRecord.Name;
    }
}

} // namespace ACISTest

#endif
