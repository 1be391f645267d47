// The record layouts of the file versions: a cube body written, read and
// written again at each version, from one version to another, and the
// fields of its records spelt out version by version.

#include <ACISTestCube.hxx>

#include <regex>

namespace {

namespace vi = velto::internal;

const int THE_VERSIONS[] = { 105, 200, 400, 500, 700, 800, 1000, 1100, 1600, 2500, 2700 };

//! The text without its header's fourth line (a random identifier).
std::vector<std::string> RecordTokens (const std::string& theText)
{
    std::vector<std::string> aLines = ACISTest::Lines (theText);
    if (aLines.size() > 3 && aLines[3].rfind ("T @52 ", 0) == 0) {
        aLines.erase (aLines.begin() + 3);
    }
    std::string aJoined;
    for (const std::string& aLine : aLines) {
        aJoined += aLine + "\n";
    }
    return ACISTest::Tokens (aJoined);
}

TEST (ACISFile_Versions, SameVersionInAndOutGivesTheSameTokens)
{
    for (const int aVersion : THE_VERSIONS) {
        SCOPED_TRACE (aVersion);
        ACISTest::ModelPtr aCube    = ACISTest::MakeCube (aVersion);
        bool               isOk     = false;
        const std::string  aWritten = ACISTest::Format (aCube, aVersion % 200 == 0, &isOk);
        ASSERT_TRUE (isOk);
        ACISTest::ModelPtr aRead = ACISTest::Parse (aWritten, &isOk);
        ASSERT_TRUE (isOk);
        EXPECT_EQ (aRead->Header()->Version(), aVersion);
        EXPECT_EQ (aRead->EntityIndexMap().Extent(), aCube->EntityIndexMap().Extent());
        for (ACISTest::Model::EntityTable::Iterator anIt (aRead->Entities()); anIt.More(); anIt.Next()) {
            EXPECT_TRUE (anIt.Value().IsNull() || !vi::ACISBase_Entity::IsUnrecognizedEntity (anIt.Value().get()));
        }
        const std::string aRewritten = ACISTest::Format (aRead, aVersion % 200 == 0);
        EXPECT_EQ (RecordTokens (aRewritten), RecordTokens (aWritten));
        EXPECT_EQ (ACISTest::Dump (*ACISTest::Parse (aRewritten)), ACISTest::Dump (*aRead));
    }
    // The newest layout carries every field of the cube.
    ACISTest::ModelPtr aCube = ACISTest::MakeCube (2700);
    EXPECT_EQ (ACISTest::Dump (*ACISTest::Parse (ACISTest::Format (aCube))), ACISTest::Dump (*aCube));
}

TEST (ACISFile_Versions, ReadAtOneWrittenAtAnotherKeepsTheCommonFields)
{
    for (const int aFrom : THE_VERSIONS) {
        for (const int aTo : { 105, 500, 700, 1100, 2700 }) {
            SCOPED_TRACE (std::to_string (aFrom) + " to " + std::to_string (aTo));
            ACISTest::ModelPtr aRead    = ACISTest::Parse (ACISTest::Format (ACISTest::MakeCube (aFrom)));
            ACISTest::ModelPtr aThrough = ACISTest::Parse (ACISTest::FormatAt (aRead, aTo));
            ACISTest::ModelPtr aLower   = ACISTest::Parse (ACISTest::Format (ACISTest::MakeCube (std::min (aFrom, aTo))));
            EXPECT_EQ (ACISTest::Dump (*aThrough), ACISTest::Dump (*aLower));
        }
    }
}

} // namespace
