// The section parser: line ends, section boundaries, damaged and cut files,
// the serial and parallel entity phases, readers that fail, and paths that
// are not regular files.

#include <IGESTest.hxx>

#include <IGESRM_ParserContext.hxx>
#include <IGESRM_ParserHelper.hxx>
#include <IGESSchema_CompositeCurve.hxx>
#include <IGESSchema_Line.hxx>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

namespace vi = velto::internal;

//! theText with every record end replaced by theLineEnd.
std::string WithLineEnds (const std::string& theText, const std::string& theLineEnd)
{
    // The last record gets theLineEnd too. With an empty theLineEnd the records run together, so a
    // parser can only tell them apart by their fixed width of 80 characters.
    std::string aResult;
    for (const std::string& aLine : IGESTest::Lines (theText)) {
        aResult += aLine + theLineEnd;
    }
    return aResult;
}

// The untouched text gives the expected dump and number of log lines. Each rewritten form must
// then parse, dump the same entities and log just as much.
TEST (IGESReader_ParserTest, LineEndsDoNotMatter)
{
    for (const IGESTest::DataFile& aFile : IGESTest::DataFiles()) {
        const std::string aPath = IGESTest::DataPath (aFile.Name);
        VELTO_REQUIRE_DATA (aPath);
        const std::string aText = IGESTest::ReadBytes (aPath);
        size_t            anExpectedLines = 0; // entities of forms no reader takes are reported, whatever the line ends
        std::map<uint64_t, IGESTest::Tokens> anExpected;
        {
            // The inner scope ends this capture before the loop starts its own, so the messages of
            // the baseline parse are counted apart from those of the rewritten forms.
            IGESTest::LogCapture aLog;
            anExpected = IGESTest::DumpModel (*IGESTest::ParseText (aText));
            anExpectedLines = aLog.Lines();
        }
        // The last: all records on one line, as a file copied without its
        // line ends but for the last.
        for (const std::string& aForm : { WithLineEnds (aText, "\r\n"), WithLineEnds (aText, ""), WithLineEnds (aText, "\r"),
                                          WithLineEnds (aText, "\n\n"), WithLineEnds (aText, "") + "\n" }) {
            IGESTest::LogCapture aLog;
            // Starts as false so that a parse that never reports success fails the test.
            bool isOk = false;
            IGESTest::ModelPtr aModel = IGESTest::ParseText (aForm, false, &isOk);
            ASSERT_TRUE (isOk);
            std::string aWhy;
            EXPECT_TRUE (IGESTest::SameDumps (IGESTest::DumpModel (*aModel), anExpected, 0.0, &aWhy)) << aFile.Name << aWhy;
            EXPECT_EQ (aLog.Lines(), anExpectedLines) << aLog.Text();
        }
    }
}

// Parses the same text both ways on each side of the threshold: 100 entities stay below it, 101
// just reach it and 400 are well past it.
TEST (IGESReader_ParserTest, SerialAndParallelAgree)
{
    // The entity phase runs in parallel from 101 entities on.
    for (int aCount : { 100, 101, 400 }) {
        IGESTest::FileBuilder aBuilder;
        for (int i = 0; i < aCount; ++i) {
            // Entity i has the directory number 2 * i + 1, so this names the one after it, and the
            // last wraps to the first: with 100 entities, i = 99 gives 201 % 200 = 1. The odd i
            // are composite curves and their successors are lines, so the curves hold forward
            // pointers but close no cycle.
            const std::string aNext = std::to_string ((2 * i + 3) % (2 * aCount));
            aBuilder.Add (i % 2 == 0 ? 110 : 102, 0,
                          i % 2 == 0 ? "110,0.,0.," + std::to_string (i) + ".,1.,1.,1.;" : "102,2," + aNext + ",1;");
        }
        const std::string aText = aBuilder.Text();
        IGESTest::ModelPtr aSerial = IGESTest::ParseText (aText, false);
        IGESTest::ModelPtr aParallel = IGESTest::ParseText (aText, true);
        // Only the serial model's size is checked, as the comparison of the dumps below ties the
        // parallel model to it.
        EXPECT_EQ (aSerial->Size(), static_cast<size_t> (aCount));
        std::string aWhy;
        EXPECT_TRUE (IGESTest::SameDumps (IGESTest::DumpModel (*aSerial), IGESTest::DumpModel (*aParallel), 0.0, &aWhy)) << aWhy;
    }
}

// Runs 20 parses of one file at once, half of them with the parallel entity phase, and compares
// each with a serial parse made beforehand. State shared between parses and changed by them would
// show up as a differing dump.
TEST (IGESReader_ParserTest, ConcurrentParsesAgree)
{
    const std::string aPath = IGESTest::DataPath ("bearing.iges");
    VELTO_REQUIRE_DATA (aPath);
    const std::map<uint64_t, IGESTest::Tokens> anExpected = IGESTest::DumpModel (*IGESTest::ParseFile (aPath, false));
    std::vector<std::future<bool> > aRuns;
    for (int i = 0; i < 20; ++i) {
        // aPath and anExpected are captured by reference, which holds because they are declared
        // before aRuns and so outlive its futures, whose destructors wait for their tasks. The
        // loop counter changes while tasks run and is therefore captured by value.
        aRuns.push_back (std::async (std::launch::async, [&aPath, &anExpected, i]() {
            IGESTest::ModelPtr aModel = IGESTest::ParseFile (aPath, i % 2 == 0);
            return IGESTest::SameDumps (IGESTest::DumpModel (*aModel), anExpected, 0.0);
        }));
    }
    for (std::future<bool>& aRun : aRuns) {
        // An exception thrown inside a task is rethrown here by get(), so it fails the test and is
        // not lost.
        EXPECT_TRUE (aRun.get());
    }
}

// Edits one good file into three layouts that must still be accepted: more Start records, no Start
// or Global section, and no Parameter Data section.
TEST (IGESReader_ParserTest, SectionsAndRecords)
{
    IGESTest::FileBuilder aBuilder;
    aBuilder.Add (110, 0, "110,0.,0.,0.,1.,1.,1.;");
    const std::string aText = aBuilder.Text();
    {
        // A Start section of several records.
        const std::string aStart = IGESTest::FileBuilder::Record ("ANY TEXT", 'S', 1) + "\n"
                                 + IGESTest::FileBuilder::Record ("MORE TEXT", 'S', 2) + "\n";
        bool isOk = false;
        IGESTest::ModelPtr aModel = IGESTest::ParseText (aStart + aText, false, &isOk);
        EXPECT_TRUE (isOk);
        EXPECT_EQ (aModel->Size(), 1u);
    }
    {
        // No Start or Global section: an empty Global text, whose absent
        // unit is the inch.
        const std::string aDirectory = aText.substr (aText.find ("     110"));
        // The text now starts at the first Directory Entry record, whose first eight columns hold
        // the type number 110 aligned to the right.
        bool isOk = false;
        IGESTest::ModelPtr aModel = IGESTest::ParseText (aDirectory, false, &isOk);
        EXPECT_TRUE (isOk);
        EXPECT_EQ (aModel->Size(), 1u);
        EXPECT_EQ (aModel->unitFactor, 25.4);
        EXPECT_EQ (aModel->minimumResolution, 0.0);
    }
    {
        // Directory Entries right before the Terminate record: the entities
        // keep their defaults.
        std::string aNoData = aText;
        // The mark is the section letter and sequence number in columns 73 to 80, so the record
        // starts 72 bytes before it. Erasing up to aFirstP + 9 removes 72 + 9 = 81 bytes, the line
        // end included, and leaves the neighbouring records whole.
        const size_t aFirstP = aNoData.find ("P      1");
        const size_t aLineStart = aNoData.rfind ('\n', aFirstP) + 1;
        aNoData.erase (aLineStart, aFirstP + 9 - aLineStart);
        bool isOk = false;
        IGESTest::LogCapture aLog;
        IGESTest::ModelPtr aModel = IGESTest::ParseText (aNoData, false, &isOk);
        EXPECT_TRUE (isOk);
        ASSERT_EQ (aModel->Size(), 1u);
        // The erased record gave the end point (1, 1, 1), so 0 shows that the line was made from
        // its directory entry alone. The missing data is not logged either.
        EXPECT_EQ (static_cast<vi::IGESSchema_Line&> (*aModel->Find (1)).endPoint[0], 0.0);
        EXPECT_EQ (aLog.Lines(), 0u) << aLog.Text();
    }
}

//! A small damaged file: whether it parses, what it gives and how many
//! warnings it logs.
struct BadCase
{
    const char* Name;
    std::string Text;
    // The success flag the parse must report. It can be true for a damaged file, as long as
    // entities could be read.
    bool        IsOk;
    size_t      Entities;
    // Number of log lines of the whole parse, not only of those that contain Warning.
    size_t      Warnings;
    // A part of the expected log text. It is looked for only when Warnings is not 0, and where
    // several lines are logged it needs to match just one of them.
    const char* Warning;
};

// Gives lines #1 and #3 and the composite curve #5 that names them, with a 0 pointer between. That
// makes six Directory Entry and three Parameter Data records. With theSelf the curve also names
// itself and two numbers that belong to no entry.
std::string GoodFile (bool theSelf = false)
{
    IGESTest::FileBuilder aBuilder;
    aBuilder.Add (110, 0, "110,0.,0.,0.,1.,1.,1.;");
    aBuilder.Add (110, 0, "110,0.,0.,0.,2.,2.,2.;");
    aBuilder.Add (102, 0, theSelf ? "102,6,1,0,2,99,3,5;" : "102,3,1,0,3;");
    return aBuilder.Text();
}

// theExtra counts from the start of theMark, not from its end: 0 cuts right before the mark, and 9
// keeps an eight-character mark and its line end. The mark has to occur in the text, since the sum
// is taken from the position found.
std::string CutAfter (const std::string& theText, const std::string& theMark, size_t theExtra)
{
    return theText.substr (0, theText.find (theMark) + theExtra);
}

// Changes the first occurrence only and returns the text as it was if theOld is absent. The order
// of the sections matters for this: a "D" mark is met in the directory before any later text.
std::string Replace (std::string theText, const std::string& theOld, const std::string& theNew)
{
    const size_t aPos = theText.find (theOld);
    return aPos == std::string::npos ? theText : theText.replace (aPos, theOld.size(), theNew);
}

TEST (IGESReader_ParserTest, DamagedFiles)
{
    const std::string aGood = GoodFile();
    // Records are 81 bytes with their line end, so the three before the directory give the 243 in
    // two messages. A cut after "D      5" leaves five directory records: two pairs make two
    // entities, and the fifth is dropped. That logs two lines, for the odd record and for the
    // missing Terminate record. "S      1G" occurs in the Terminate record alone, as elsewhere a
    // line end follows the number. The short record has 79 characters and the long one 83.
    const BadCase THE_CASES[] = {
        { "good", aGood, true, 3, 0, "" },
        { "empty", "", false, 0, 1, "none of the 0 bytes of the file is a Directory Entry record" },
        { "garbage", "\x01\x02 this is no IGES file at all\n\xff\xfe", false, 0, 2, "80 characters" },
        { "no directory", CutAfter (aGood, "     110", 0) + IGESTest::FileBuilder::Record ("", 'T', 1) + "\n", false, 0, 1, "the Terminate record (T in column 73) at byte 243 comes before any Directory Entry record" },
        { "global only", CutAfter (aGood, "     110", 0), false, 0, 1, "none of the 243 bytes of the file is a Directory Entry record" },
        { "cut inside a pair", CutAfter (aGood, "D      5\n", 9), true, 2, 2, "Directory Entry section" },
        { "odd directory", Replace (aGood, "D      6\n", "P      6\n"), true, 2, 1, "odd number" },
        { "cut in the data", CutAfter (aGood, "P      2", 9), true, 3, 1, "before its Terminate" },
        { "cut mid-record", CutAfter (aGood, "P      2", 0), true, 3, 2, "Terminate" },
        { "no terminate", aGood.substr (0, aGood.find ("S      1G")), true, 3, 1, "Terminate" },
        { "numbering", Replace (aGood, "D      3", "D      9"), true, 3, 1, "sequence numbers" },
        { "short record", Replace (aGood, "D      1\n", "D     1\n"), true, 3, 1, "80 characters" },
        { "long record", Replace (aGood, "P      1\n", "P      1   \n"), true, 3, 1, "80 characters" },
    };
    for (const BadCase& aCase : THE_CASES) {
        IGESTest::LogCapture aLog;
        // Starts as the opposite of what is expected, so a parse that leaves the flag untouched
        // fails in either direction.
        bool isOk = !aCase.IsOk;
        IGESTest::ModelPtr aModel = IGESTest::ParseText (aCase.Text, false, &isOk);
        EXPECT_EQ (isOk, aCase.IsOk) << aCase.Name;
        EXPECT_EQ (aModel->Size(), aCase.Entities) << aCase.Name;
        EXPECT_EQ (aLog.Lines(), aCase.Warnings) << aCase.Name << ": " << aLog.Text();
        if (aCase.Warnings != 0) {
            EXPECT_NE (aLog.Text().find (aCase.Warning), std::string::npos) << aCase.Name << ": " << aLog.Text();
        }
    }
}

// Checks the level of the message and not just its presence. The same three cuts appear among the
// damaged files, where lines of lower levels are counted as well.
TEST (IGESReader_ParserTest, FilesWithoutTerminateRecordAreErrors)
{
    // A file that ends before its Terminate record may have lost entities:
    // that is an error the user sees, whatever could still be read.
    const std::string aGood = GoodFile();
    const std::pair<const char*, std::string> THE_CASES[] = {
        { "cut in the data", CutAfter (aGood, "P      2", 9) },
        { "cut mid-record", CutAfter (aGood, "P      2", 0) },
        { "no terminate", aGood.substr (0, aGood.find ("S      1G")) },
    };
    for (const auto& aCase : THE_CASES) {
        // Captures from the ERROR level up. The file cut within a record logs two lines at the
        // default level but must give one here, so its message about the record's length has to
        // stay below an error.
        IGESTest::LogCapture anErrors (velto::Base_Logger::ERROR);
        IGESTest::ParseText (aCase.second);
        EXPECT_EQ (anErrors.Lines(), 1u) << aCase.first << ": " << anErrors.Text();
        EXPECT_EQ (anErrors.Count ("before its Terminate record (T in column 73); it may be truncated"), 1u) << aCase.first << ": " << anErrors.Text();
    }
    // The whole file logs no error.
    IGESTest::LogCapture anErrors (velto::Base_Logger::ERROR);
    IGESTest::ParseText (aGood);
    EXPECT_EQ (anErrors.Lines(), 0u) << anErrors.Text();
}

TEST (IGESReader_ParserTest, DirectoryWithARecordLostIsAnError)
{
    // A Directory Entry record lost (or one too many) leaves the last entry
    // without its second record: that entity is lost, an error by its byte.
    const std::string aGood = GoodFile();
    // The mark stands in column 73, so 72 bytes back is the start of the record. The third
    // directory record starts at 243 + 2 * 81 = 405 and the fifth at 243 + 4 * 81 = 567.
    const size_t aSecond = aGood.find ("D      3\n") - 72;
    const size_t aLast = aGood.find ("D      5\n") - 72;
    const std::pair<const char*, std::string> THE_CASES[] = {
        { "last record not of the section", Replace (aGood, "D      6\n", "P      6\n") },
        { "a record deleted", aGood.substr (0, aSecond) + aGood.substr (aSecond + 81) },
    };
    // Either way the record left alone starts where the fifth one did.
    for (const auto& aCase : THE_CASES) {
        IGESTest::LogCapture anErrors (velto::Base_Logger::ERROR);
        IGESTest::ParseText (aCase.second);
        // Looks for this one message and not for the number of errors. After the deleted record
        // the pairs are shifted by one, second halves standing before first halves, which may be
        // reported too.
        EXPECT_EQ (anErrors.Count ("The Directory Entry section has an odd number of records: its last record, at byte "
                                   + std::to_string (aLast) + ", is dropped"),
                   1u)
            << aCase.first << ": " << anErrors.Text();
    }
}

// A bad pointer must not shift its neighbours: the curve keeps six places, with an empty reference
// wherever nothing could be resolved.
TEST (IGESReader_ParserTest, PointersThatNameNothing)
{
    // Pointers 1, 0, 2 (even), 99 (past the end), 3 and 5: the first, the
    // line #3 and the composite curve itself (#5, a cycle that is cut) are
    // entities.
    IGESTest::LogCapture aLog;
    IGESTest::ModelPtr aModel = IGESTest::ParseText (GoodFile (true));
    const vi::IGESSchema_CompositeCurve& aCurve = static_cast<vi::IGESSchema_CompositeCurve&> (*aModel->Find (5));
    ASSERT_EQ (aCurve.curves.size(), 6u);
    std::vector<uint64_t> aNumbers;
    for (const IGESTest::EntityPtr& anEntity : aCurve.curves) {
        // FindNumber gives 0 for an empty reference, so the list shows both what was resolved and
        // at which place.
        aNumbers.push_back (aModel->FindNumber (anEntity.get()));
    }
    EXPECT_EQ (aNumbers, (std::vector<uint64_t> { 1, 0, 0, 0, 3, 0 }));
    EXPECT_EQ (aLog.Count ("closes a cycle"), 1u) << aLog.Text();
    // 0 is none; 2 and 99 name no entry: damage, told once for the entity.
    EXPECT_EQ (aLog.Count ("Invalid file: Entity #5 (type 102): its parameter 4 (curves) holds \"2\", which names no directory entry of the "
                           "file (the last is #5) (and 1 more of its pointers): it is read as none, and what it points to is lost"),
               1u)
        << aLog.Text();
}

TEST (IGESReader_ParserTest, DataLinesStartingWithBlanksAreNoDirectoryEntries)
{
    // The Directory Entry section ends at the first record that is not "D",
    // whatever its first column holds.
    IGESTest::FileBuilder aBuilder;
    aBuilder.Add (110, 0, "   110,0.,0.,0.,1.,1.,1.;");
    bool isOk = false;
    IGESTest::ModelPtr aModel = IGESTest::ParseText (aBuilder.Text(), false, &isOk);
    EXPECT_TRUE (isOk);
    ASSERT_EQ (aModel->Size(), 1u);
    // The value 1 comes from the record with the leading blanks, so that record was read as
    // Parameter Data and the blanks before 110 did no harm.
    EXPECT_EQ (static_cast<vi::IGESSchema_Line&> (*aModel->Find (1)).endPoint[0], 1.0);
}

//! A reader that fails after the Directory Entry fields.
class ThrowingDriver : public vi::IGESRM_BaseDriver
{
public:
    // Makes a line although the test registers this reader for type 999. That is why the expected
    // message speaks of type 110.
    IGESTest::EntityPtr NewEmpty() const override { return IGESTest::EntityPtr (new vi::IGESSchema_Line()); }
    void Paste (const char* theDirectoryEntry, boost::string_view&, IGESTest::EntityPtr& theEntity,
                const vi::IGESRM_ParserContext& theContext) const override
    {
        // Has to come before the throw: the test checks that the level read here survives the
        // failure.
        vi::IGESRM_ParserHelper::ParseDirectoryEntry (theDirectoryEntry, theEntity, theContext);
        throw std::runtime_error ("broken reader");
    }
};

//! Registers a reader under a key of its own for the test's lifetime.
class ExtraDriver
{
public:
    // theKey must not be in the table yet. emplace would leave an existing row as it is, and the
    // destructor would then erase that row.
    ExtraDriver (uint64_t theKey, const std::shared_ptr<vi::IGESRM_BaseDriver>& theDriver) : myKey (theKey)
    {
        Table().emplace (myKey, theDriver);
    }
    // Takes the row out again so that later tests in the same process find the table at its usual
    // size, which the registry tests compare with their list.
    ~ExtraDriver() { Table().erase (myKey); }

private:
    // Drivers() hands out the table as const, so adding a row needs the cast. Rows are added and
    // erased only outside the parses, which may read the table from several threads.
    static vi::IGESRM_Parser::DriverTable& Table()
    {
        return const_cast<vi::IGESRM_Parser::DriverTable&> (vi::IGESRM_Parser::Drivers());
    }
    uint64_t myKey;
};

// An exception from one reader must cost no more than the rest of that one entity: the file still
// parses, no entity is missing, and those after the broken one are read in full.
TEST (IGESReader_ParserTest, FailingReadersKeepTheFile)
{
    vi::IGESRM_Parser::FillDrivers();
    // A key is 100 times the type number plus the form number, so type 999 with form 0 gives
    // 99900. The table is filled first, so the row joins a complete table.
    ExtraDriver anExtra (99900, std::make_shared<ThrowingDriver>());
    // One count below and one above the 101 entities from which the entity phase can run in
    // parallel, so the exception is also met in that phase.
    for (int aCount : { 3, 150 }) {
        IGESTest::FileBuilder aBuilder;
        IGESTest::DirectoryFields aFields;
        aFields.Level = "42";
        for (int i = 0; i < aCount; ++i) {
            if (i == 1) {
                aBuilder.Add (999, 0, "999,1;", aFields);
            } else {
                aBuilder.Add (110, 0, "110,0.,0.,0.,1.,1.,1.;");
            }
        }
        for (bool isConcurrent : { false, true }) {
            IGESTest::LogCapture aLog;
            bool isOk = false;
            IGESTest::ModelPtr aModel = IGESTest::ParseText (aBuilder.Text(), isConcurrent, &isOk);
            EXPECT_TRUE (isOk);
            ASSERT_EQ (aModel->Size(), static_cast<size_t> (aCount));
            EXPECT_EQ (aModel->Find (3)->level, 42);                                   // what was read stays
            EXPECT_EQ (static_cast<vi::IGESSchema_Line&> (*aModel->Find (5)).endPoint[0], 1.0);
            EXPECT_EQ (aLog.Count ("Entity #3 (type 110) could not be read completely: broken reader"), 1u) << aLog.Text();
        }
    }
}

// Opening a pipe for reading can block until a writer appears, and none ever does here. Each parse
// therefore runs in its own thread with a time limit, so that a blocked open shows up as a
// failure.
TEST (IGESReader_ParserTest, OnlyRegularFiles)
{
    const std::string aDir = VeltoTest::TempDir();
    const std::string aFifo = aDir + "/pipe.igs";
    ::unlink (aFifo.c_str());
    // mkfifo fails when the path exists, hence the unlink before it, which clears a pipe left by
    // an earlier run.
    ASSERT_EQ (::mkfifo (aFifo.c_str(), 0600), 0);
    for (const std::string& aPath : { aFifo, aDir, aDir + "/missing.igs" }) {
        std::future<bool> aRun = std::async (std::launch::async, [&aPath]() {
            // Starts as true, so the parse has to report the failure itself.
            bool isOk = true;
            IGESTest::ParseFile (aPath, false, &isOk);
            return isOk;
        });
        ASSERT_EQ (aRun.wait_for (std::chrono::seconds (20)), std::future_status::ready) << aPath;
        EXPECT_FALSE (aRun.get()) << aPath;
    }
    ::unlink (aFifo.c_str());
    // An empty file is a regular one and can be opened, yet it must fail as well because it holds
    // no directory entry.
    const std::string anEmpty = aDir + "/empty.igs";
    IGESTest::WriteBytes (anEmpty, "");
    bool isOk = true;
    IGESTest::ParseFile (anEmpty, false, &isOk);
    EXPECT_FALSE (isOk);
}

TEST (IGESReader_ParserTest, CutAndFlippedFilesNeverCrash)
{
    for (const IGESTest::DataFile& aFile : IGESTest::DataFiles()) {
        const std::string aPath = IGESTest::DataPath (aFile.Name);
        VELTO_REQUIRE_DATA (aPath);
        const std::string aText = IGESTest::ReadBytes (aPath);
        IGESTest::LogCapture aLog (velto::Base_Logger::FATAL); // the warnings are expected
        // A fixed seed makes the damage the same in each run, so a failure can be repeated.
        uint32_t aSeed = 12345;
        auto aRandom = [&aSeed]() {
            aSeed = aSeed * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after few steps, so they are shifted out
            // before the remainder is taken.
            return aSeed >> 8;
        };
        for (int i = 1; i <= 20; ++i) {
            // Cuts at 1/21 to 20/21 of the file, so the whole text is never used: 2100 bytes would
            // be cut at 100, 200 and so on up to 2000.
            const size_t aCut = aText.size() * static_cast<size_t> (i) / 21;
            IGESTest::ModelPtr aModel = IGESTest::ParseText (aText.substr (0, aCut), i % 2 == 0);
            // A cut file can lose entities but must not gain any.
            EXPECT_LE (aModel->Size(), aFile.Entities);
            std::string aFlipped = aText;
            for (int k = 0; k < 1 + i * 4; ++k) {
                // The mask lies between 1 and 255 and is never 0, so each step really changes a
                // byte. The number of steps grows from 5 to 81 over the rounds.
                aFlipped[aRandom() % aFlipped.size()] ^= static_cast<char> (1 + aRandom() % 255);
            }
            // Nothing is asked of the result, since changed bytes may give any model. The parse
            // only has to return. It takes the mode that the cut text of this round did not.
            IGESTest::ParseText (aFlipped, i % 2 == 1);
        }
    }
}

} // namespace
