// Every IFC file of the shared test data: read into the typed model with as
// many entities of each keyword as the file has records of it (records of
// types without a driver skipped), serially and in parallel alike; written
// back, read and written again without change.

#include <IFCTest.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <cctype>
#include <iostream>
#include <map>

namespace IFCBase_FilesTestLocal {

namespace vi = velto::internal;

// One line of ifc_files.txt, its fields in the order of the columns. Records and WithDriver count
// records, while KeywordsWithout counts distinct keywords.
struct Expected
{
    std::string Name;
    size_t      Records = 0;
    size_t      WithDriver = 0;
    size_t      KeywordsWithout = 0;
};

std::vector<Expected> Load()
{
    std::vector<Expected> aFiles;
    for (const std::string& aLine : IFCTest::DataLines ("ifc_files.txt")) {
        std::istringstream aStream (aLine);
        Expected aFile;
        // Split at blanks, so a file name cannot contain any. Counts missing at the end of a line
        // stay 0.
        aStream >> aFile.Name >> aFile.Records >> aFile.WithDriver >> aFile.KeywordsWithout;
        aFiles.push_back (aFile);
    }
    return aFiles;
}

// Runs when googletest registers the parametrised tests, before the first test body.
std::vector<std::string> Names()
{
    std::vector<std::string> aNames;
    for (const Expected& aFile : Load()) {
        aNames.push_back (aFile.Name);
    }
    return aNames;
}

//! Records per keyword: every "#n=KEYWORD(" outside strings and comments.
std::map<std::string, size_t> KeywordCounts (const std::string& theText)
{
    std::map<std::string, size_t> aCounts;
    const char* p = theText.data();
    const char* anEnd = p + theText.size();
    auto aBlanks = [&] { while (p < anEnd && std::isspace (static_cast<unsigned char> (*p))) { ++p; } };
    while (p < anEnd) {
        // A doubled apostrophe needs no case of its own: in 'it''s' the string ends at the second
        // mark and a new one opens at the third, so the text is skipped to its real end.
        if (*p == '\'') {
            for (++p; p < anEnd && *p != '\''; ++p) {}
            ++p;
        } else if (*p == '/' && p + 1 < anEnd && p[1] == '*') {
            const size_t aClose = theText.find ("*/", static_cast<size_t> (p - theText.data()) + 2);
            p = aClose == std::string::npos ? anEnd : theText.data() + aClose + 2;
        } else if (*p == '#' && p + 1 < anEnd && std::isdigit (static_cast<unsigned char> (p[1]))) {
            for (++p; p < anEnd && std::isdigit (static_cast<unsigned char> (*p)); ++p) {}
            aBlanks();
            // Only a definition has "=" after its number. In "#1=IFCLINE(#2,#3);" the references
            // #2 and #3 stop here, and IFCLINE is counted once.
            if (p < anEnd && *p == '=') {
                ++p;
                aBlanks();
                const char* aKeyword = p;
                while (p < anEnd && (std::isalnum (static_cast<unsigned char> (*p)) || *p == '_')) {
                    ++p;
                }
                // The end of the keyword is kept before blanks are skipped, so "IFCLINE (" is
                // counted as IFCLINE too.
                const char* aName = p;
                aBlanks();
                if (aName > aKeyword && p < anEnd && *p == '(') {
                    ++aCounts[std::string (aKeyword, aName)];
                }
            }
        } else {
            ++p;
        }
    }
    return aCounts;
}

//! A file read into an IFC model.
struct Read
{
    IFCTest::Model Model;
    bool           IsOk = false;
    size_t         Failures = 0;
    size_t         Cycles = 0;

    Read (const std::string& theText, bool theConcurrent)
    {
        // The capture has to stand before the read starts: failed entities are counted by their
        // log messages.
        VeltoTest::LogCapture aLog;
        IsOk = Model.ReadFile (theText, theConcurrent, false);
        Cycles = vi::IFCBase_Helper::CutCycles (Model.Data());
        Failures = aLog.Count ("Failed to parse entity");
    }

    //! Entities per keyword.
    std::map<std::string, size_t> Counts()
    {
        std::map<std::string, size_t> aCounts;
        for (const vi::P21Base_Model::Entry& anEntry : Model.Data()) {
            const vi::IFCBase_KeywordRow* aRow = IFCTest::RowOf (*anEntry.Entity);
            // An entity without a keyword row is counted under "?", which KeywordCounts cannot
            // produce, so the comparison of the two maps then fails.
            ++aCounts[aRow ? aRow->Keyword : "?"];
        }
        return aCounts;
    }
};

class IFCBase_Files : public ::testing::TestWithParam<std::string>
{
protected:
    Expected File() const
    {
        for (const Expected& aFile : Load()) {
            if (aFile.Name == GetParam()) {
                return aFile;
            }
        }
        // A name missing from the list gives an empty record with all counts 0.
        return Expected();
    }
};

TEST_P (IFCBase_Files, ReadIntoTheTypedModel)
{
    const Expected anExpected = File();
    const std::string aPath = VeltoTest::DataPath ("ifc/" + anExpected.Name);
    VELTO_REQUIRE_DATA (aPath);
    const std::string aText = IFCTest::ReadText (aPath);
    vi::IFCBase_Helper::InitStatic();

    // Per keyword, the file's records: those with a driver become entities.
    const std::map<std::string, size_t> aRecords = KeywordCounts (aText);
    const vi::P21RM_DriverTable& aTable = vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers();
    std::map<std::string, size_t> aWithDriver;
    size_t aTotal = 0;
    size_t aWithout = 0;
    for (const auto& aKeyword : aRecords) {
        // Three records of one keyword without driver add 3 to aTotal but 1 to aWithout.
        aTotal += aKeyword.second;
        if (aTable.find (IFCTest::Text (aKeyword.first.c_str())) != aTable.end()) {
            aWithDriver.insert (aKeyword);
        } else {
            ++aWithout;
        }
    }
    EXPECT_EQ (aTotal, anExpected.Records);
    EXPECT_EQ (aWithout, anExpected.KeywordsWithout);

    std::string aWritten[2];
    // The first pass reads serially, the second in parallel.
    for (int aConcurrent = 0; aConcurrent < 2; ++aConcurrent) {
        Read aRead (aText, aConcurrent != 0);
        EXPECT_TRUE (aRead.IsOk);
        EXPECT_EQ (aRead.Failures, 0u);
        EXPECT_EQ (aRead.Cycles, 0u);
        EXPECT_EQ (aRead.Model.Data().Size(), anExpected.WithDriver);
        EXPECT_EQ (aRead.Counts(), aWithDriver);
        aWritten[aConcurrent] = aRead.Model.WriteAll();
    }
    // Compared inside EXPECT_TRUE, so a difference does not print both files in full.
    EXPECT_TRUE (aWritten[0] == aWritten[1]) << "serial and parallel reads differ";

    // Read what was written and write it again: every value is kept. Only an
    // optional reference to a record without driver, present and null, is
    // written "*" and then read absent ("$"); after that the text stays.
    Read aBack (IFCTest::FileText (aWritten[0]), true);
    EXPECT_EQ (aBack.Model.Data().Size(), anExpected.WithDriver);
    EXPECT_EQ (aBack.Failures, 0u);
    const std::string aSecond = aBack.Model.WriteAll();
    // The loop below indexes both texts with one counter, so it may run only on equal lengths. "*"
    // and "$" are one character each and keep the length.
    ASSERT_EQ (aSecond.size(), aWritten[0].size());
    size_t aChanged = 0;
    for (size_t i = 0; i < aSecond.size(); ++i) {
        if (aSecond[i] != aWritten[0][i]) {
            ++aChanged;
            // On failure the message shows up to 200 characters from the start of the line with
            // the difference.
            EXPECT_TRUE (aWritten[0][i] == '*' && aSecond[i] == '$') << aSecond.substr (aSecond.rfind ('\n', i) + 1, 200);
        }
    }
    // Read serially, after the parallel read of the first written text.
    Read aThird (IFCTest::FileText (aSecond), false);
    EXPECT_TRUE (aThird.Model.WriteAll() == aSecond) << "the third write differs from the second";
    std::cout << anExpected.Name << ": " << aChanged << " present null references read back absent" << std::endl;
}

INSTANTIATE_TEST_SUITE_P (Shared, IFCBase_Files, ::testing::ValuesIn (Names()),
                          [] (const ::testing::TestParamInfo<std::string>& theInfo) {
                              std::string aName = theInfo.param.substr (0, theInfo.param.rfind ('.'));
                              for (char& c : aName) {
                                  // Test names may hold only letters, digits and underscores:
                                  // "a-b.ifc" becomes "a_b". Two files whose names come out alike
                                  // would clash at registration.
                                  c = std::isalnum (static_cast<unsigned char> (c)) ? c : '_';
                              }
                              return aName;
                          });

} // namespace IFCBase_FilesTestLocal
