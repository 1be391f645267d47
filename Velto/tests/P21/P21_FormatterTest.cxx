/*
 * Checks the P21 formatter from the spelling of single numbers up to whole files. A typical test
 * builds or parses a model, formats it through a fresh formatter into a stream or file, and
 * compares the text with a literal, with a second formatting, or with what a new parse gives back.
 * The helpers ask for deterministic output by default, which leaves the header's file name and
 * time stamp empty, so whole texts can be compared byte by byte. Serial and concurrent formatting
 * are held to the same expectations. The failure tests also change process state, such as the file
 * size limit and a signal handler, and put it back before they assert.
 */
#include <P21TestTools.hxx>

#include <Base_Settings.hxx>
#include <P21Base_StringCodec.hxx>
#include <P21WM_Formatter.hxx>
#include <VeltoTest.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <sstream>
#include <string>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace P21_FormatterTestTools {

// Deterministic writing is the default because the tests compare exact text. Tests that look at
// the file name or the time stamp in the header have to pass false, or both fields stay empty.
inline std::unique_ptr<velto::internal::P21WM_Formatter> NewFormatter (bool theConcurrent, bool theIsDeterministic = true,
    const velto::Base_UTF16String& theAuthor = velto::Base_UTF16String ("Unspecified"))
{
    velto::Base_WriterParameters aParameters = P21TestSchema::WriterParameters (theConcurrent, theIsDeterministic);
    aParameters.Author() = theAuthor;
    return P21TestSchema::NewFormatter (aParameters);
}

// Joins the lines with nothing between them, so any line break in the result was already part of a
// line.
inline std::string ToText (const velto::internal::P21WM_Formatter::LineList& theLines)
{
    std::string aText;
    for (const velto::internal::P21WM_Formatter::StringType& aLine : theLines) {
        aText += aLine.c_str();
    }
    return aText;
}

// Uses EXPECT_TRUE because gtest's ASSERT macros need a function returning void. After a failed
// write the caller therefore still gets the text that reached the stream, and its own comparison
// runs too.
inline std::string Format (const velto::internal::P21Base_Model& theModel, bool theConcurrent)
{
    std::ostringstream aStream;
    EXPECT_TRUE (NewFormatter (theConcurrent)->Format (theModel, aStream));
    return aStream.str();
}

//! A stream whose buffer refuses every byte, as a full disk would.
class FailingBuffer : public std::streambuf
{
protected:
    // The buffer never sets up a put area, so the first character already ends here. Returning eof
    // makes the ostream set badbit, which is how the writer can learn of the failure.
    int_type overflow (int_type) override { return traits_type::eof(); }
};

} // namespace P21_FormatterTestTools

TEST (P21_FormatterTest, Reals)
{
    struct Case { double myValue; const char* myText; };
    // Values from 0.001 to below 100000 are written fixed and the others with an exponent, with at
    // most nine decimals either way. The choice precedes the rounding: 99999.9999999999 is below
    // 100000, so it stays fixed and rounds up to "100000.0", while 100000.0 itself gives "1.0E05".
    // Negative zero loses its sign.
    const Case THE_CASES[] = {
        { 0.0, "0.0" }, { -0.0, "0.0" }, { 1.0, "1.0" }, { 3.0, "3.0" }, { -2.5, "-2.5" }, { 0.001, "0.001" },
        { 1.0 / 3.0, "0.333333333" }, { 2.0 / 3.0, "0.666666667" }, { 100000.0, "1.0E05" },
        { 123456.789, "1.23456789E05" }, { 0.0001, "1.0E-04" }, { 1e-5, "1.0E-05" }, { 1.5e300, "1.5E300" },
        { 12345.678901234, "12345.678901234" }, { 99999.9999999999, "100000.0" }, { -1e-12, "-1.0E-12" },
        { 5e-324, "4.940656458E-324" }, { std::numeric_limits<double>::max(), "1.797693135E308" },
        // Exchange files have no text for these.
        { std::numeric_limits<double>::quiet_NaN(), "0.0" },
        { std::numeric_limits<double>::infinity(), "1.0E308" },
        { -std::numeric_limits<double>::infinity(), "-1.0E308" },
    };
    for (const Case& c : THE_CASES) {
        velto::Base_String::StringType aText;
        velto::internal::P21WM_FormatterHelper::FormatReal (c.myValue, aText);
        EXPECT_EQ (std::string (aText.c_str()), c.myText) << c.myValue;
    }
    // Both pointers are null: integers, booleans and a null entity pointer are formatted without
    // anything from the context.
    const velto::internal::P21WM_FormatterContext aContext (nullptr, nullptr);
    velto::Base_String::StringType aText;
    // The smallest int is included because its magnitude does not fit an int, so code that negates
    // the value before taking its digits would overflow.
    for (int aValue : { 0, -5, 42, std::numeric_limits<int>::min() }) {
        velto::internal::P21WM_FormatterHelper::Format (aValue, aText, aContext);
        // Format appends to the text and does not replace it, so one string collects all the
        // results. The space keeps the numbers apart; the booleans and the null entity follow
        // without one, hence ".T..F.*" at the end.
        aText.push_back (' ');
    }
    velto::internal::P21WM_FormatterHelper::Format (true, aText, aContext);
    velto::internal::P21WM_FormatterHelper::Format (false, aText, aContext);
    velto::internal::P21WM_FormatterHelper::Format (velto::internal::P21Schema_EntityPtr(), aText, aContext);
    EXPECT_EQ (std::string (aText.c_str()), "0 -5 42 -2147483648 .T..F.*");
}

// The shortest text that reads back, spelt for P21 (the notation to_chars
// chooses, a two-digit E exponent) and for IGES (fixed from 0.001 to below
// 100000, a D exponent of as few digits as it takes).
TEST (P21_FormatterTest, ShortestRealsInEitherSpelling)
{
    typedef velto::internal::P21WM_FormatterHelper Helper;
    struct Case { double myValue; const char* myP21; const char* myIges; };
    // to_chars takes the shorter notation, and fixed on a tie. 100000 has six characters against
    // five for "1e+05", so P21 gets "1.0E05"; 123456 is shorter in full and becomes "123456.0".
    // 0.001 ties with "1e-03" and stays fixed. The IGES column goes by range instead, so 123456
    // turns into "1.23456D5".
    const Case THE_CASES[] = {
        { 0.0, "0.0", "0.0" }, { -0.0, "0.0", "0.0" }, { 0.1, "0.1", "0.1" }, { -2.5, "-2.5", "-2.5" }, { 12.5, "12.5", "12.5" },
        { 1.0 / 3.0, "0.3333333333333333", "0.3333333333333333" }, { 0.001, "0.001", "0.001" }, { 0.0001, "1.0E-04", "1.0D-4" },
        { 1e-5, "1.0E-05", "1.0D-5" }, { 100000.0, "1.0E05", "1.0D5" }, { 123456.0, "123456.0", "1.23456D5" },
        { 1e20, "1.0E20", "1.0D20" }, { -1.5e300, "-1.5E300", "-1.5D300" }, { 5e-324, "5.0E-324", "5.0D-324" },
        // a whole number beyond 2^53 that to_chars writes in full
        { 53165205877497296.0, "53165205877497296.0", "5.31652058774973D16" },
    };
    for (const Case& c : THE_CASES) {
        Helper::StringType aP21, anIges;
        Helper::FormatShortestFiniteReal (c.myValue, Helper::THE_P21_ROUND_TRIP, aP21);
        // The 'D' and the 1 give the exponent letter and its least number of digits: 0.0001 ends
        // in "D-4" here, where the P21 spelling pads it to "E-04".
        Helper::FormatShortestFiniteReal (c.myValue, Helper::RealSpelling { 'D', 1, false }, anIges);
        EXPECT_EQ (std::string (aP21.c_str()), c.myP21) << c.myValue;
        EXPECT_EQ (std::string (anIges.c_str()), c.myIges) << c.myValue;
    }
}

TEST (P21_FormatterTest, Sections)
{
    velto::internal::P21Base_Model anEmpty;
    // A model without records still gives a complete file with an empty DATA section. The first
    // two fields of FILE_NAME, the name and the time stamp, are empty because of the deterministic
    // default; without it this literal could not match.
    EXPECT_EQ (P21_FormatterTestTools::Format (anEmpty, true),
        "ISO-10303-21;\nHEADER;\n"
        "FILE_DESCRIPTION(('test schema'),'2;1');\n"
        "FILE_NAME('','',('Unspecified'),('Unspecified'),'CAD Tornavell 3.7.0 (tornavell.example)','Unspecified','');\n"
        "FILE_SCHEMA(('TEST_SCHEMA'));\n"
        "ENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n");

    velto::internal::P21Base_Model aModel;
    // Inserted out of order on purpose: the records must come out by ascending number, 2, 5, 9.
    // Each name repeats its number, so a record written under another one's number would show.
    for (uint64_t aNumber : { 5, 2, 9 }) {
        boost::intrusive_ptr<P21TestSchema::RepresentationItem> anItem (new P21TestSchema::RepresentationItem());
        anItem->name = std::to_string (aNumber).c_str();
        aModel.Insert (aNumber, anItem);
    }
    const std::string aText = P21_FormatterTestTools::Format (aModel, false);
    // The searched text runs from "DATA;" to "ENDSEC;", so an additional record before, between or
    // after the three fails the test as well.
    EXPECT_NE (aText.find ("DATA;\n#2=REPRESENTATION_ITEM('2');\n#5=REPRESENTATION_ITEM('5');\n"
                           "#9=REPRESENTATION_ITEM('9');\nENDSEC;\n"), std::string::npos) << aText;
}

// Names enter the header encoded, so the file stays valid and reads back.
TEST (P21_FormatterTest, HeaderNames)
{
    velto::internal::P21Base_Model aModel;
    const std::string aFolder = VeltoTest::TempDir() + "/p21 header";
    const std::string aPath = aFolder + "/Bob's \xD0\xB4\xD0\xB5\xD1\x82\xD0\xB0\xD0\xBB\xD1\x8C.stp";
    ::unlink (aPath.c_str());
    ::rmdir (aFolder.c_str()); // the folder is created by the writer
    // Deterministic writing is off here, since it would leave the file name out of the header.
    std::unique_ptr<velto::internal::P21WM_Formatter> aFormatter = P21_FormatterTestTools::NewFormatter (
        true, false, velto::Base_UTF16String ("O'Neil \xE4\xB8\xAD"));
    ASSERT_TRUE (aFormatter->Format (aModel, velto::Base_UTF16String (aPath.c_str())));
    const std::string aText = P21TestTools::ReadFile (aPath);
    EXPECT_NE (aText.find ("FILE_NAME('Bob''s \\X2\\0434043504420430043B044C\\X0\\.stp','20"), std::string::npos) << aText;
    EXPECT_NE (aText.find ("('O''Neil \\X2\\4E2D\\X0\\')"), std::string::npos) << aText;
    P21TestSchema::Schema aSchema;
    EXPECT_TRUE (P21TestTools::Parse (aSchema, aText, true).IsOk);
}

// Parallel and serial formatting give the same bytes, and with the
// deterministic header two writes are byte-identical.
TEST (P21_FormatterTest, ParallelSerialAndDeterministic)
{
    for (int aCount : { 1000, 1001, 5000 }) {
        std::string aRecords;
        for (int i = 1; i <= aCount; ++i) {
            // i % 7 + 1 keeps the references within #1 to #7, numbers that exist for each of the
            // counts: record 6 refers to #7 and record 7 to #1.
            aRecords += "#" + std::to_string (i) + "=VECTOR('v" + std::to_string (i) + "',#" + std::to_string (i % 7 + 1)
                      + "," + std::to_string (i * 0.37) + ");\n";
        }
        P21TestSchema::Schema aSchema;
        const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, P21TestTools::File (aRecords), true);
        const std::string aSerial = P21_FormatterTestTools::Format (*aParsed.Model, false);
        const std::string aParallel = P21_FormatterTestTools::Format (*aParsed.Model, true);
        EXPECT_EQ (aSerial, aParallel) << aCount;
        // A second concurrent run must match the first, so the order in which threads finish may
        // not show in the text.
        EXPECT_EQ (aParallel, P21_FormatterTestTools::Format (*aParsed.Model, true)) << aCount;
    }
    // Without deterministic writing the name and the time stamp are filled.
    velto::internal::P21Base_Model anEmpty;
    velto::Base_ProgressStatus aStatus;
    velto::Base_ProgressScope aScope (aStatus);
    // FormatAll returns the lines and needs no file on disk; "part.stp" serves here as the name
    // for the header.
    const std::string aText = P21_FormatterTestTools::ToText (
        P21_FormatterTestTools::NewFormatter (true, false)->FormatAll (anEmpty, velto::Base_UTF16String ("part.stp"), aScope));
    EXPECT_NE (aText.find ("FILE_NAME('part.stp','2"), std::string::npos) << aText;

    // To a stream the name stays empty; the time stamp is still written.
    std::ostringstream aStream;
    ASSERT_TRUE (P21_FormatterTestTools::NewFormatter (true, false)->Format (anEmpty, aStream));
    EXPECT_NE (aStream.str().find ("FILE_NAME('','2"), std::string::npos) << aStream.str();
}

// With the "VELTO_DETERMINISTIC_WRITE" setting two writes of one model give
// the same bytes; names in any script, entered encoded, come back from the
// file as they went in.
TEST (P21_FormatterTest, DeterministicFilesKeepNames)
{
    // The names cover what the encoding treats specially: apostrophes, backslashes, letters
    // outside ASCII and the empty string. "it''s" already holds two apostrophes, and both must
    // come back, so decoding may not merge them into one.
    const char* const THE_NAMES[] = {
        "Bob's part", "C:\\parts\\a", "\xD0\x94\xD0\xB5\xD1\x82\xD0\xB0\xD0\xBB\xD1\x8C 7",
        "\xE9\x9B\xB6\xE4\xBB\xB6 (\xE7\xBC\x96\xE5\x8F\xB7)", "it''s, 'quoted'", "",
    };
    velto::internal::P21Base_Model aModel;
    uint64_t aNumber = 0;
    for (const char* aName : THE_NAMES) {
        boost::intrusive_ptr<P21TestSchema::RepresentationItem> anItem (new P21TestSchema::RepresentationItem());
        anItem->name = velto::internal::P21Base_StringCodec::Encode (velto::Base_String (aName));
        aModel.Insert (++aNumber, anItem);
    }

    const std::shared_ptr<velto::Base_Settings>& aSettings = velto::Base_Settings::Default();
    // The settings object is shared through Default(), so the old value is kept and put back for
    // the tests that run later.
    const bool aSaved = aSettings->BoolValue (velto::Base_Settings::Writer_DeterministicWrite, false);
    aSettings->SetValue (velto::Base_Settings::Writer_DeterministicWrite, true);
    // The parameters take the setting over when they are constructed, so this line must stand
    // between the two SetValue calls. The check after the restore shows that they keep the value
    // they were built with.
    const velto::Base_WriterParameters aParameters;
    aSettings->SetValue (velto::Base_Settings::Writer_DeterministicWrite, aSaved);
    EXPECT_TRUE (aParameters.Impl()->myDeterministicWrite);

    const std::string aPath = VeltoTest::TempDir() + "/p21-deterministic.stp";
    std::string aTexts[2];
    for (std::string& aText : aTexts) {
        ASSERT_TRUE (P21TestSchema::NewFormatter (aParameters)->Format (aModel, velto::Base_UTF16String (aPath.c_str())));
        aText = P21TestTools::ReadFile (aPath);
        // Waits after the first write only; the second write goes to the same path, so it also has
        // to replace an existing file.
        if (&aText == &aTexts[0]) {
            ::sleep (1); // a time stamp would differ now
        }
    }
    EXPECT_TRUE (aTexts[0] == aTexts[1]);
    EXPECT_NE (aTexts[0].find ("FILE_NAME('',''"), std::string::npos) << aTexts[0];
    // Letters outside ASCII must have been written as escapes. A byte of 0x80 or more fails in
    // either case: as a signed char it is negative and below 0x20, as an unsigned one it is above
    // 0x7E.
    for (char c : aTexts[0]) {
        EXPECT_TRUE (c == '\n' || (c >= 0x20 && c <= 0x7E)) << aTexts[0];
    }

    P21TestSchema::Schema aSchema;
    const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, aTexts[0], true);
    EXPECT_TRUE (aParsed.IsOk);
    ASSERT_EQ (aParsed.Model->Size(), aModel.Size());
    aNumber = 0;
    for (const char* aName : THE_NAMES) {
        // The cast to a reference throws std::bad_cast if the record came back as another type, so
        // a wrong type fails the test instead of being read as a name.
        const P21TestSchema::RepresentationItem& anItem =
            dynamic_cast<const P21TestSchema::RepresentationItem&> (*aParsed.Model->Find (++aNumber));
        EXPECT_EQ (std::string (velto::internal::P21Base_StringCodec::DecodeToUTF8 (anItem.name).Data()), aName);
    }
}

// Parse, format, parse gives the same model: the second text equals the first.
TEST (P21_FormatterTest, FixedPointOnRealFiles)
{
    for (const char* aName : { "step/bug32745_pmi1.stp", "step/as1-oc-214-mat.stp", "step/linkrods.step",
                               "step/trj6_as1-pe-214.stp", "step/R_0603_1608Metric.step" }) {
        const std::string aPath = VeltoTest::DataPath (aName);
        // Sample files that are not available are passed over, so a pass covers just the files
        // that were present.
        if (::access (aPath.c_str(), R_OK) != 0) {
            continue;
        }
        const std::string anOriginal = P21TestTools::ReadFile (aPath);
        P21TestSchema::Schema aSchema;
        // The keywords found in the file are added to the schema before parsing, and the same
        // schema then serves for the second parse.
        aSchema.AddUnknownKeywords (anOriginal.data(), anOriginal.size());
        const P21TestTools::Parsed aFirst = P21TestTools::Parse (aSchema, anOriginal, true);
        ASSERT_TRUE (aFirst.IsOk) << aName;
        // The first formatted text is the reference, not the original, whose spacing, record order
        // and spelling of numbers the formatter need not repeat.
        const std::string aText1 = P21_FormatterTestTools::Format (*aFirst.Model, true);
        const P21TestTools::Parsed aSecond = P21TestTools::Parse (aSchema, aText1, true);
        ASSERT_TRUE (aSecond.IsOk) << aName;
        EXPECT_EQ (aSecond.Model->Size(), aFirst.Model->Size()) << aName;
        const std::string aText2 = P21_FormatterTestTools::Format (*aSecond.Model, true);
        EXPECT_TRUE (aText1 == aText2) << aName;
    }
}

// A write that cannot complete says so and leaves no file.
TEST (P21_FormatterTest, FailedWrites)
{
    P21TestSchema::Schema aSchema;
    std::string aRecords;
    // A record takes about 41 bytes once written, so 3000 of them make some 120 kB, far beyond the
    // 20000 byte limit set further down.
    for (int i = 1; i <= 3000; ++i) {
        aRecords += "#" + std::to_string (i) + "=CARTESIAN_POINT('',(1.,2.,3.));\n";
    }
    const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, P21TestTools::File (aRecords), true);

    P21TestTools::LogCapture aLog;
    const std::string aPath = VeltoTest::TempDir() + "/p21-cancelled.stp";
    ::unlink (aPath.c_str());
    std::unique_ptr<velto::internal::P21WM_Formatter> aFormatter = P21_FormatterTestTools::NewFormatter (true);
    // Cancelled before any formatting starts. The same formatter is used for the stream
    // afterwards, so the cancellation has to outlast the first failed call.
    aFormatter->ProgressStatus().Cancel();
    EXPECT_FALSE (aFormatter->Format (*aParsed.Model, velto::Base_UTF16String (aPath.c_str())));
    EXPECT_NE (::access (aPath.c_str(), F_OK), 0);
    std::ostringstream aStream;
    EXPECT_FALSE (aFormatter->Format (*aParsed.Model, aStream));

    // A folder in the way of the file.
    const std::string aFolder = VeltoTest::TempDir() + "/p21-folder.stp";
    ::mkdir (aFolder.c_str(), 0755);
    EXPECT_FALSE (P21_FormatterTestTools::NewFormatter (true)->Format (*aParsed.Model, velto::Base_UTF16String (aFolder.c_str())));
    // The count runs since the capture began, so the cancelled write before must not have logged
    // this message.
    EXPECT_EQ (aLog.Count ("Failed to create file"), 1u) << aLog.All();

    // A full device.
    if (::access ("/dev/full", W_OK) == 0) {
        EXPECT_FALSE (P21_FormatterTestTools::NewFormatter (true)->Format (*aParsed.Model, velto::Base_UTF16String ("/dev/full")));
    }
    // A device is written itself, not replaced, and so is one behind a link
    // (as /dev/stdout is), which stays the link it was.
    if (::access ("/dev/null", W_OK) == 0) {
        EXPECT_TRUE (P21_FormatterTestTools::NewFormatter (true)->Format (*aParsed.Model, velto::Base_UTF16String ("/dev/null")));
        const std::string aLink = VeltoTest::TempDir() + "/p21-device-link.stp";
        ::unlink (aLink.c_str());
        ASSERT_EQ (::symlink ("/dev/null", aLink.c_str()), 0);
        EXPECT_TRUE (P21_FormatterTestTools::NewFormatter (true)->Format (*aParsed.Model, velto::Base_UTF16String (aLink.c_str())));
        struct stat aStat;
        // lstat looks at the link itself; stat would follow it and report the device.
        EXPECT_TRUE (::lstat (aLink.c_str(), &aStat) == 0 && S_ISLNK (aStat.st_mode));
        ::unlink (aLink.c_str());
    }

    // An earlier file at the target, or a link there to a file elsewhere: the
    // file elsewhere is never written, and a write that fails leaves the
    // target as it was (a file that may not grow past 20 kB fails the write
    // of this 120 kB model part-way).
    const struct
    {
        const char* Name;
        bool        IsLink;
        bool        IsCancelled;
        // Lowers the limit on file size for the write, so that it breaks off after part of the
        // data.
        bool        IsLimited;
    } aCases[] = {
        { "link, written", true, false, false },
        { "link, too large", true, false, true },
        { "file, too large", false, false, true },
        { "file, cancelled", false, true, false },
    };
    const std::string anEarlier = "earlier content\n";
    const std::string anElsewhere = VeltoTest::TempDir() + "/elsewhere";
    ::mkdir (anElsewhere.c_str(), 0755);
    for (const auto& aCase : aCases) {
        const std::string aKept = anElsewhere + "/kept.stp";
        const std::string aTarget = VeltoTest::TempDir() + "/p21-earlier.stp";
        ::unlink (aTarget.c_str());
        // The temporary stream is closed at the end of the statement, so the content is on file
        // before the formatter runs. The target was unlinked first: a link left there would make
        // symlink fail, or lead the plain write below into the kept file.
        std::ofstream (aKept, std::ios::binary) << anEarlier;
        if (aCase.IsLink) {
            ASSERT_EQ (::symlink (aKept.c_str(), aTarget.c_str()), 0) << aCase.Name;
        } else {
            std::ofstream (aTarget, std::ios::binary) << anEarlier;
        }
        std::unique_ptr<velto::internal::P21WM_Formatter> aCaseFormatter = P21_FormatterTestTools::NewFormatter (true);
        if (aCase.IsCancelled) {
            aCaseFormatter->ProgressStatus().Cancel();
        }
        rlimit anOldLimit {};
        ::getrlimit (RLIMIT_FSIZE, &anOldLimit);
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write past
        // the limit fails with EFBIG instead, the "File too large" that the log is checked for at
        // the end.
        void (*anOldHandler) (int) = ::signal (SIGXFSZ, SIG_IGN);
        if (aCase.IsLimited) {
            rlimit aLimit = anOldLimit;
            // Lowers the soft limit alone. The hard limit stays, so the process may raise the soft
            // one again afterwards.
            aLimit.rlim_cur = 20000;
            ::setrlimit (RLIMIT_FSIZE, &aLimit);
        }
        // The result is kept and checked later, because the limit holds for the whole process,
        // including any file the test framework writes while reporting.
        const bool isWritten = aCaseFormatter->Format (*aParsed.Model, velto::Base_UTF16String (aTarget.c_str()));
        ::setrlimit (RLIMIT_FSIZE, &anOldLimit);
        ::signal (SIGXFSZ, anOldHandler);

        const bool isExpected = !aCase.IsCancelled && !aCase.IsLimited;
        EXPECT_EQ (isWritten, isExpected) << aCase.Name;
        // Holds for the successful write too: through a link, the new file takes the link's place
        // and does not go into the file it points to.
        EXPECT_TRUE (P21TestTools::ReadFile (aKept) == anEarlier) << aCase.Name << ": the file elsewhere was written";
        struct stat aStat;
        const bool isThere = ::lstat (aTarget.c_str(), &aStat) == 0;
        EXPECT_TRUE (isThere) << aCase.Name << ": the target was removed";
        // A missing target has been reported just above, and the checks on its type and content
        // would add nothing.
        if (!isThere) {
        } else if (isExpected) {
            EXPECT_TRUE (S_ISREG (aStat.st_mode)) << aCase.Name;
            // rfind with position 0 can match at the start only, so this tests that the file
            // begins with the header keyword.
            EXPECT_EQ (P21TestTools::ReadFile (aTarget).rfind ("ISO-10303-21;", 0), 0u) << aCase.Name;
        } else {
            // After a failure the target keeps its kind: a link is still a link and a file still a
            // file, and reading either gives the earlier content.
            EXPECT_EQ (S_ISLNK (aStat.st_mode), aCase.IsLink) << aCase.Name;
            EXPECT_TRUE (P21TestTools::ReadFile (aTarget) == anEarlier) << aCase.Name << ": the earlier file was changed";
        }
        // No temporary file is left beside the target.
        for (const auto& anEntry : std::filesystem::directory_iterator (VeltoTest::TempDir())) {
            EXPECT_NE (anEntry.path().extension(), ".tmp") << aCase.Name << ": " << anEntry.path();
        }
    }
    // Two, for the two cases with a size limit; the cancelled case logs no such error. The message
    // names the target path that was asked for.
    EXPECT_EQ (aLog.Count ("Failed to write file " + VeltoTest::TempDir() + "/p21-earlier.stp: File too large"), 2u) << aLog.All();

    // Streams failed before or during the writing.
    std::ostringstream aFailed;
    aFailed.setstate (std::ios::badbit);
    EXPECT_FALSE (P21_FormatterTestTools::NewFormatter (true)->Format (*aParsed.Model, aFailed));
    P21_FormatterTestTools::FailingBuffer aBuffer;
    std::ostream aFull (&aBuffer);
    EXPECT_FALSE (P21_FormatterTestTools::NewFormatter (true)->Format (*aParsed.Model, aFull));
}

// A record that refers to an entity the model does not number (written
// "#0", or in place in a select) names no record of the file: the write
// fails with one error naming the first such record, and writes nothing.
// Typed values are not records: in place in a select they write.
TEST (P21_FormatterTest, DanglingReferencesFail)
{
    velto::internal::P21Base_Model aModel;
    boost::intrusive_ptr<P21TestSchema::Vector> aVector (new P21TestSchema::Vector());
    // This entity is held by the vector but not inserted in the model, which makes the reference
    // dangle. The item put into the select below is the second such case.
    aVector->orientation = new P21TestSchema::Direction();
    // Number 7 is inserted before number 3, yet 3 must be reported as the first: the records count
    // by number, not by insertion.
    aModel.Insert (7, aVector);
    boost::intrusive_ptr<P21TestSchema::TaggedItem> aTagged (new P21TestSchema::TaggedItem());
    aTagged->value.myEntity = new P21TestSchema::RepresentationItem();
    boost::intrusive_ptr<P21TestSchema::LengthMeasureEntity> aLength (new P21TestSchema::LengthMeasureEntity());
    aLength->myValue = 2.5;
    P21TestSchema::ValueSelect aTyped;
    // A typed value in place is legitimate, so it must not raise the count: two dangling
    // references are expected, not three.
    aTyped.myEntity = aLength;
    aTagged->values.push_back (aTyped);
    aModel.Insert (3, aTagged);

    for (bool isConcurrent : { false, true }) {
        std::unique_ptr<velto::internal::P21WM_Formatter> aFormatter = P21_FormatterTestTools::NewFormatter (isConcurrent);
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        std::ostringstream aStream;
        EXPECT_FALSE (aFormatter->Format (aModel, aStream));
        EXPECT_EQ (aStream.str(), "");
        EXPECT_EQ (aFormatter->NbDanglingReferences(), 2u);
        EXPECT_EQ (aFormatter->FirstDanglingRecord(), 3u);
        EXPECT_EQ (aLog.Lines().size(), 1u) << aLog.All();
        EXPECT_EQ (aLog.Count ("record #3=TAGGED_ITEM refers to an entity that the model does not hold (2 such"), 1u) << aLog.All();
    }

    // Giving the two entities numbers is enough to make the same records writable; the reference
    // in #7 then reads "#1".
    aModel.Insert (1, aVector->orientation);
    aModel.Insert (2, aTagged->value.myEntity);
    const std::string aText = P21_FormatterTestTools::Format (aModel, false);
    EXPECT_NE (aText.find ("#7=VECTOR('',#1,0.0);"), std::string::npos) << aText;
    EXPECT_NE (aText.find ("LENGTH_MEASURE(2.5)"), std::string::npos) << aText;
}

// The lines handed on while the model is still being formatted are those of
// the whole file, in order, once each, on one thread or several, for models
// above and below the size formatted in parallel; a sink that stops is not
// called again and the formatting says it stopped.
TEST (P21_FormatterTest, LinesHandedOnInOrder)
{
    P21TestSchema::Schema aSchema;
    for (int aNbRecords : { 10, 5000 }) {
        std::string aRecords;
        for (int i = 1; i <= aNbRecords; ++i) {
            aRecords += "#" + std::to_string (i) + "=CARTESIAN_POINT('',(" + std::to_string (i) + ".,2.,3.));\n";
        }
        const P21TestTools::Parsed aParsed = P21TestTools::Parse (aSchema, P21TestTools::File (aRecords), true);
        for (bool isConcurrent : { false, true }) {
            SCOPED_TRACE (std::to_string (aNbRecords) + (isConcurrent ? " records, threads" : " records, one thread"));
            velto::Base_ProgressStatus aStatus;
            velto::Base_ProgressScope  aScope (aStatus);
            // The text from the overload that returns all its lines is the reference for the one
            // that hands them to a sink.
            const std::string aWhole = P21_FormatterTestTools::ToText (
                P21_FormatterTestTools::NewFormatter (isConcurrent)->FormatAll (*aParsed.Model, velto::Base_UTF16String ("a.stp"), aScope));

            std::string aHanded;
            size_t      aTaken = 0;
            bool        isInOrder = true;
            EXPECT_TRUE (P21_FormatterTestTools::NewFormatter (isConcurrent)->FormatAll (
                *aParsed.Model, velto::Base_UTF16String ("a.stp"), aScope,
                [&] (velto::internal::P21WM_Formatter::LineList& theLines, size_t theLast) {
                    // theLast is the end of the finished lines, counted from the start of the list
                    // and not from the previous call. It may repeat but not go back, nor pass the
                    // list's size. One breach keeps the flag false for the remaining calls.
                    isInOrder = isInOrder && theLast >= aTaken && theLast <= theLines.size();
                    for (; aTaken < theLast; ++aTaken) {
                        aHanded += theLines[aTaken].c_str();
                        // Swapping with an empty string gives up the line's memory at once. The
                        // sink may do this to lines it has taken while later ones are still being
                        // formatted.
                        velto::internal::P21WM_Formatter::StringType().swap (theLines[aTaken]);
                    }
                    return true;
                }));
            EXPECT_TRUE (isInOrder);
            EXPECT_EQ (aHanded, aWhole);

            int aNbCalls = 0;
            // The first call raises the counter to 1, and 1 < 1 is false, so the sink stops at
            // once. A further call would raise the count to 2.
            EXPECT_FALSE (P21_FormatterTestTools::NewFormatter (isConcurrent)->FormatAll (
                *aParsed.Model, velto::Base_UTF16String ("a.stp"), aScope,
                [&] (velto::internal::P21WM_Formatter::LineList&, size_t) { return ++aNbCalls < 1; }));
            EXPECT_EQ (aNbCalls, 1);
        }
    }
}
