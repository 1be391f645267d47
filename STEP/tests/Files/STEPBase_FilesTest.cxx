// Every STEP file of the shared test data: read into the typed model with
// exactly its unknown types and as many entities as OCCT finds, serially and
// in parallel alike; written back, read and written again without change;
// and the written file read by OCCT as well as the original.

#include <STEPTest.hxx>
#include <STEPTestOcct.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <P21RM_ParserHelper.hxx>
#include <P21RM_RecordScanner.hxx>
#include <STEPWM_Formatter.hxx>

#include <map>

namespace STEPBase_FilesTestLocal {

namespace vi = velto::internal;

// Reads a list of files with the entity count and unknown types each must give, and runs two tests
// per file. The first reads the file serially and in parallel, compares keyword counts with the
// source text, and repeats the round trip through a written copy. The second has OCCT read both
// the original and a written copy. Both go through one helper that parses, cuts cycles and records
// the figures, and only then writes. The file name is the test parameter, and the fixture finds
// the other expected values by it.
struct Expected
{
    std::string                   Name;
    size_t                        Entities = 0;
    std::map<std::string, size_t> Unknown;
};

// A line holds a name, an entity count and then any number of TYPE=n items, for example "a.stp 120
// PERSON=2 (A B)=1". A file without unknown types simply ends after the count.
std::vector<Expected> Load()
{
    std::vector<Expected> aFiles;
    for (const std::string& aLine : STEPTest::DataLines ("step_files.txt")) {
        std::istringstream aStream (aLine);
        Expected aFile;
        aStream >> aFile.Name >> aFile.Entities;
        std::string aType;
        while (aStream >> aType) {
            // "(A B C)=n" holds blanks: the parts of one complex instance.
            while (aType.front() == '(' && aType.find (")=") == std::string::npos) {
                std::string aMore;
                aStream >> aMore;
                aType += " " + aMore;
            }
            // Splits at the last equals sign: "(A B)=1" gives the key "(A B)" with count 1. The
            // key keeps its parentheses and single blanks because it is compared as text with the
            // type names the parser reports.
            const size_t anEq = aType.rfind ('=');
            aFile.Unknown[aType.substr (0, anEq)] = std::stoul (aType.substr (anEq + 1));
        }
        aFiles.push_back (aFile);
    }
    return aFiles;
}

std::vector<std::string> Names()
{
    std::vector<std::string> aNames;
    for (const Expected& aFile : Load()) {
        aNames.push_back (aFile.Name);
    }
    return aNames;
}

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string.
std::string ReadText (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    std::stringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

//! Records per keyword in a file's data section; the parts of a complex
//! instance count under their own keywords.
std::map<std::string, size_t> KeywordCounts (const std::string& theText)
{
    std::map<std::string, size_t> aCounts;
    const size_t aData = theText.find ("\nDATA;");
    // The 6 is the length of the line break plus "DATA;", so header keywords are not counted. A
    // text without that marker is scanned from its start.
    const char* aBegin = theText.data() + (aData == std::string::npos ? 0 : aData + 6);
    const char* anEnd = theText.data() + theText.size();
    vi::P21RM_RecordScanner aScanner (aBegin, anEnd);
    // One scratch buffer as large as the whole text serves every record; the output pointer goes
    // back to its start on each turn of the loop.
    std::unique_ptr<char[]> aBuffer (new char[theText.size() + 1]);
    for (;;) {
        uint64_t aNumber = 0;
        const char* aKeyword = nullptr;
        size_t aLength = 0;
        char* anOut = aBuffer.get();
        const vi::P21RM_RecordScanner::Result aResult = aScanner.Next (aNumber, aKeyword, aLength, anOut);
        // A failed scan ends the count just as the end of the text does, leaving the records
        // counted so far.
        if (aResult == vi::P21RM_RecordScanner::Result_End || aResult == vi::P21RM_RecordScanner::Result_Failed) {
            break;
        }
        // A nonzero length means a simple record with one keyword. Otherwise the parts are taken
        // from the buffer, up to where the scanner moved the output pointer.
        if (aLength != 0) {
            ++aCounts[std::string (aKeyword, aLength)];
            continue;
        }
        for (const char* p = aBuffer.get(); p < anOut;) {
            const char* aName = p;
            while (p < anOut && *p != '(') {
                ++p;
            }
            ++aCounts[std::string (aName, p)];
            // Jumps past the part's matching parenthesis, so names inside its arguments are not
            // counted. In "LENGTH_UNIT()NAMED_UNIT(*)" the first name ends at offset 11, its
            // parenthesis closes at 12, and the next name starts at 13.
            p = p < anOut ? vi::P21RM_ParserHelper::FindClose (p + 1, anOut) + 1 : p;
        }
    }
    return aCounts;
}

//! A file read into a STEP model.
struct Read
{
    std::shared_ptr<vi::STEPBase_Model> Model = std::make_shared<vi::STEPBase_Model>();
    bool                                IsOk = false;
    std::map<std::string, size_t>       Unknown;
    size_t                              Failures = 0;
    size_t                              Cycles = 0;

    Read (const std::string& thePath, bool theConcurrent)
    {
        // Comes before the parser is given its driver and combined-base tables.
        vi::STEPBase_Helper::InitStatic();
        // Has to exist before parsing starts, since the failures are counted from the log lines it
        // captures.
        VeltoTest::LogCapture aLog;
        vi::P21RM_Parser<vi::STEPBase_Model> aParser (Model, &vi::P21RM_Parser<vi::STEPBase_Model>::GetDrivers(),
                                                      &vi::P21RM_Parser<vi::STEPBase_Model>::GetCombinedBases(),
                                                      STEPTest::ReaderParameters (theConcurrent));
        // Set before parsing so that records of unknown types stay in the model; the entity and
        // keyword counts of the tests include them.
        aParser.SetKeepsUnknown (true);
        IsOk = aParser.Parse (velto::Base_UTF16String (thePath.c_str()));
        // Returns the number of references dropped to break cycles. The typed-model test expects
        // 0, so there the model is written with all its references.
        Cycles = vi::STEPBase_Helper::CutCycles (*Model);
        for (const auto& aType : aParser.UnknownTypes()->Counts()) {
            Unknown[aType.first.c_str()] = aType.second;
        }
        Failures = aLog.Count ("Failed to parse entity");
    }

    //! The file as the STEP writer makes it, the same on every run.
    std::string Write() const
    {
        velto::STEP_WriterParameters aParameters;
        // Needed because the tests compare whole outputs byte for byte, header included.
        aParameters.Impl()->myDeterministicWrite = true;
        std::ostringstream aStream;
        vi::STEPWM_Formatter (aParameters).Format (*Model, aStream);
        return aStream.str();
    }
};

class STEPBase_Files : public ::testing::TestWithParam<std::string>
{
protected:
    // Loads the list again and searches it by name. The parameters come from the same list, so the
    // empty result is only a fallback.
    Expected File() const
    {
        for (const Expected& aFile : Load()) {
            if (aFile.Name == GetParam()) {
                return aFile;
            }
        }
        return Expected();
    }
};

TEST_P (STEPBase_Files, ReadIntoTheTypedModel)
{
    const Expected anExpected = File();
    const std::string aPath = VeltoTest::DataPath ("step/" + anExpected.Name);
    VELTO_REQUIRE_DATA (aPath);
    std::string aWritten[2];
    for (int aConcurrent = 0; aConcurrent < 2; ++aConcurrent) {
        const Read aRead (aPath, aConcurrent != 0);
        EXPECT_TRUE (aRead.IsOk);
        EXPECT_EQ (aRead.Failures, 0u);
        EXPECT_EQ (aRead.Cycles, 0u);
        EXPECT_EQ (aRead.Model->Size(), anExpected.Entities);
        EXPECT_EQ (aRead.Unknown, anExpected.Unknown);
        // The text is kept because the model goes away at the end of each pass.
        aWritten[aConcurrent] = aRead.Write();
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole files.
    EXPECT_TRUE (aWritten[0] == aWritten[1]) << "serial and parallel reads differ";

    // Every keyword as often as the file has it.
    EXPECT_EQ (KeywordCounts (aWritten[0]), KeywordCounts (ReadText (aPath)));

    // Read what was written and write it again: the same bytes.
    const std::string aCopy = VeltoTest::TempDir() + "/copy.stp";
    // The temporary stream closes at the end of this statement, so the copy is complete on disk
    // before it is read back.
    std::ofstream (aCopy, std::ios::binary) << aWritten[0];
    const Read aBack (aCopy, true);
    EXPECT_EQ (aBack.Model->Size(), anExpected.Entities);
    EXPECT_EQ (aBack.Unknown, anExpected.Unknown);
    EXPECT_TRUE (aBack.Write() == aWritten[0]) << "the second write differs from the first";
}

TEST_P (STEPBase_Files, OcctReadsTheWrittenFile)
{
    const Expected anExpected = File();
    const std::string aPath = VeltoTest::DataPath ("step/" + anExpected.Name);
    VELTO_REQUIRE_DATA (aPath);
    const Read aRead (aPath, true);
    const std::string aCopy = VeltoTest::TempDir() + "/written.stp";
    std::ofstream (aCopy, std::ios::binary) << aRead.Write();

    const STEPTest::OcctView anOriginal = STEPTest::OcctRead (aPath);
    const STEPTest::OcctView aWritten = STEPTest::OcctRead (aCopy);
    ASSERT_TRUE (aWritten.IsRead);
    EXPECT_EQ (aWritten.Entities, static_cast<int> (aRead.Model->Size()));
    EXPECT_EQ (aWritten.Roots, anOriginal.Roots);
    // The original may have failures of its own in OCCT; the written file may have fewer but not
    // more.
    EXPECT_LE (aWritten.Fails, anOriginal.Fails) << aWritten.Sample;
    std::cout << anExpected.Name << ": OCCT fails " << anOriginal.Fails << " in the original, "
              << aWritten.Fails << " in the written file" << std::endl;
}

INSTANTIATE_TEST_SUITE_P (Shared, STEPBase_Files, ::testing::ValuesIn (Names()),
                          [] (const ::testing::TestParamInfo<std::string>& theInfo) {
                              // GoogleTest accepts only letters, digits and underscores in these
                              // names, and they must be unique. "part-1.stp" becomes "part_1", so
                              // a listed "part_1.step" would clash with it.
                              std::string aName = theInfo.param.substr (0, theInfo.param.rfind ('.'));
                              for (char& c : aName) {
                                  // The cast matters for bytes above 127, as std::isalnum is
                                  // undefined for negative values.
                                  c = std::isalnum (static_cast<unsigned char> (c)) ? c : '_';
                              }
                              return aName;
                          });

} // namespace STEPBase_FilesTestLocal
