/*
 * Runs the installed converter program as a child process and checks its exit status, its two
 * output streams and the files it leaves in a temporary folder. The tests share one fixture, which
 * writes the inputs, starts the program in that folder with a test user's environment and reads
 * the results back. Most checks are tables of command lines walked by a loop, with the banner line
 * cut off before standard output is compared. Later tests move from option handling and error
 * texts to what happens on disk: outputs that are also inputs, writes that fail midway, and models
 * that grow when each placement is written out. Runs within one test share the user's environment,
 * so what an earlier run stored there is visible to the next one.
 */
#include <TornavellTest.hxx>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>

#include <unistd.h>

namespace {

// Pins the version and the build number, so it has to change with them. The text stops at the
// opening bracket: what the brackets hold is left open, and AfterBanner only asks that the line
// ends with the closing one.
const char* const THE_TornavellCli_ConverterTest_Banner = "CAD Tornavell 3.7.0 build 11852 (";

//! One run of the converter in a folder holding the given files.
struct TornavellCli_ConverterTest_Case
{
    // Printed with every failed check of the loop, as the only hint to which row of the table
    // failed.
    const char*                                               myName;
    // Passed to the program as separate arguments with no shell between, so names need no quoting
    // and reach it exactly as written.
    QStringList                                               myArgs;
    // An initializer_list does not own its elements: they live as long as the table that was
    // initialized with them. A copy of a case points to the same elements and must not outlive
    // that table.
    std::initializer_list<std::pair<const char*, const char*> > myFiles;
    // In this table 0 is a run without a failed step, 1 a refused command line or a failed step,
    // and 2 an exception of no known type. A logged warning or error alone does not change it: the
    // row with "warn careful" and "error broken" still expects 0.
    int                                                       myStatus;
    // Compared whole, so a missing or an extra progress line fails the case. "%P" stands for the
    // full path of the program.
    const char*                                               myOut;     //!< standard output after the banner
    // Only a part of the text has to match, and "%P" is replaced here too. Empty is the strict
    // case, not the lax one: it demands that standard error holds nothing at all.
    const char*                                               myErr;     //!< text standard error holds; empty: nothing there
    // Read after the run. An empty expected text is used for an output that must not have received
    // anything, mostly where the command line is refused before any work.
    std::initializer_list<std::pair<const char*, const char*> > myResults; //!< files and their expected text
};


} // namespace

// GoogleTest builds a new fixture for each TEST_F, so user and folder are never shared between
// tests. Inside one test they stay, unless the test resets myDir itself.
class TornavellCli_ConverterTest : public ::testing::Test
{
protected:
    // Starts the program with myDir as its working folder, which is why the cases can use bare
    // names such as "a.ttxt". A test that needs another environment or a shell around the program
    // has to call TornavellTest::Run itself.
    TornavellTest::Result Convert (const QStringList& theArgs)
    {
        return TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), theArgs, myUser.Environment(),
                                   myDir->path());
    }

    //! The output after the banner line, which is checked on the way.
    static QString AfterBanner (const TornavellTest::Result& theResult)
    {
        // Without any line break the index is -1: left (-1) then gives the whole output as the
        // banner and mid (0) returns it whole as well, so the checks have something to print
        // instead of an empty text.
        const int anEnd = theResult.myOut.indexOf (QLatin1Char ('\n'));
        const QString aBanner = theResult.myOut.left (anEnd);
        // A wrong banner is recorded as a failure but does not stop the test; the rest of the
        // output is still returned and compared.
        EXPECT_TRUE (aBanner.startsWith (QLatin1String (THE_TornavellCli_ConverterTest_Banner)) && aBanner.endsWith (QLatin1Char (')')))
            << aBanner.toStdString();
        return theResult.myOut.mid (anEnd + 1);
    }

    // Names are relative to myDir, and any folder in them has to exist already. The text ends at
    // its first zero byte, so binary content needs another way to the disk.
    void Write (const char* theName, const char* theText)
    {
        // ASSERT leaves only this method, not the test that called it: after a failed write the
        // test is marked as failed but goes on. The macro also requires the method to return void.
        ASSERT_TRUE (TornavellTest::WriteText (myDir->path() + QLatin1Char ('/') + QLatin1String (theName), QString::fromUtf8 (theText)));
    }

    // The counterpart of Write, with names relative to the same folder. It decodes text, so exact
    // comparison of binary files goes through TornavellTest::ReadBytes instead.
    QString Read (const char* theName) const
    {
        return TornavellTest::ReadText (myDir->path() + QLatin1Char ('/') + QLatin1String (theName));
    }

    // Supplies the environment of each run, and SettingsDir() for the check that the converter
    // creates no settings there.
    TornavellTest::User            myUser;
    // Held by pointer because a QTemporaryDir cannot be assigned: a test that wants an empty
    // folder for each case resets it. Destroying the old object removes its folder with all files
    // in it.
    std::unique_ptr<QTemporaryDir> myDir { new QTemporaryDir() };
};

// Each row is a complete run in a folder of its own. The rows also fix how steps act on each
// other: imports add up in one model, so with "-i a -e b -i c -e d" the file b holds only part a
// while d holds parts a and c. A failed import ends the run, but a failed export lets the
// following exports go on and still turns the status to 1.
TEST_F (TornavellCli_ConverterTest, OutputsAndStatuses)
{
    // The help hint of the program names it by the path it was started with, so the expected texts
    // carry "%P" and get this path at run time. It must be the same path Convert starts.
    const QString aProgram = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    // Progress on standard output, one line per file; every error and
    // warning on standard error.
    const TornavellCli_ConverterTest_Case THE_CASES[] = {
        { "one import, one export", { "-i", "a.ttxt", "-e", "b.ttxt" }, { { "a.ttxt", "part one\n" } }, 0,
          "Importing a.ttxt...Done.\nExporting b.ttxt...Done.\n", "", { { "b.ttxt", "part one\n" } } },
        { "strictly left to right", { "-i", "a.ttxt", "-e", "b.ttxt", "-i", "c.ttxt", "-e", "d.ttxt" },
          { { "a.ttxt", "part a\n" }, { "c.ttxt", "part c\n" } }, 0,
          "Importing a.ttxt...Done.\nExporting b.ttxt...Done.\nImporting c.ttxt...Done.\nExporting d.ttxt...Done.\n", "",
          { { "b.ttxt", "part a\n" }, { "d.ttxt", "part a\npart c\n" } } },
        { "several inputs, several outputs", { "-i", "a.ttxt", "C.TTXT", "-e", "b.ttxt", "d.ttxt" },
          { { "a.ttxt", "part a\n" }, { "C.TTXT", "part c\n" } }, 0,
          "Importing a.ttxt...Done.\nImporting C.TTXT...Done.\nExporting b.ttxt...Done.\nExporting d.ttxt...Done.\n", "",
          { { "b.ttxt", "part a\npart c\n" }, { "d.ttxt", "part a\npart c\n" } } },
        // Named whatever follows it, before anything is read or written.
        { "an argument before any option", { "a.ttxt", "-i", "b.ttxt" }, { { "b.ttxt", "part b\n" } }, 1, "",
          "ERROR!: The argument a.ttxt stands before any option: name the files to import after -i, those to export to after -e and a "
          "settings file after -s. Exiting\nType %P -h for help\n", {} },
        { "an argument before -e alone", { "a.ttxt", "-e", "b.ttxt" }, { { "a.ttxt", "part a\n" } }, 1, "",
          "ERROR!: The argument a.ttxt stands before any option: name the files", { { "b.ttxt", "" } } },
        { "an option the converter does not have", { "--input", "a.ttxt", "-s", "missing.ini", "-e", "b.ttxt" }, { { "a.ttxt", "part a\n" } }, 1,
          "", "ERROR!: Unknown option --input: the options are -i (the files to import), -e (the files to export to), -s (a settings "
              "file) and -h (help). Exiting\n", { { "b.ttxt", "" } } },
        { "a missing input", { "-i", "missing.ttxt" }, {}, 1, "Importing missing.ttxt...\n",
          "ERROR: Failed to import missing.ttxt. Exiting\nReading missing.ttxt failed:\n  ERROR: missing.ttxt does not exist\n", {} },
        { "a missing settings file stops before any import", { "-i", "a.ttxt", "-s", "missing.ini", "-e", "b.ttxt" },
          { { "a.ttxt", "part a\n" } }, 1, "", "ERROR!: Failed to read the settings file missing.ini: it does not exist. Exiting\n", { { "b.ttxt", "" } } },
        { "settings are read first, one file per -s", { "-i", "a.ttxt", "-s", "one.ini", "two.ini", "-e", "b.ttxt" },
          { { "a.ttxt", "part a\n" },
            { "one.ini", "[%7Babcdef11-0000-4000-8000-000000000012%7D]\nheader=first\n" },
            { "two.ini", "[%7Babcdef11-0000-4000-8000-000000000012%7D]\nheader=second\n" } }, 0,
          "Importing a.ttxt...Done.\nExporting b.ttxt...Done.\n", "", { { "b.ttxt", "# first\npart a\n" } } },
        { "later settings files override earlier ones", { "-s", "one.ini", "-i", "a.ttxt", "-s", "two.ini", "-e", "b.ttxt" },
          { { "a.ttxt", "part a\n" },
            { "one.ini", "[%7Babcdef11-0000-4000-8000-000000000012%7D]\nheader=first\n" },
            { "two.ini", "[%7Babcdef11-0000-4000-8000-000000000012%7D]\nheader=second\n" } }, 0,
          "Importing a.ttxt...Done.\nExporting b.ttxt...Done.\n", "", { { "b.ttxt", "# second\npart a\n" } } },
        { "no importer for the name", { "-i", "a.qqq" }, { { "a.qqq", "x" } }, 1, "Importing a.qqq...\n",
          "ERROR: Failed to import a.qqq. Exiting\n", {} },
        { "no exporter for the name", { "-i", "a.ttxt", "-e", "b.qqq" }, { { "a.ttxt", "part a\n" } }, 1,
          "Importing a.ttxt...Done.\nExporting b.qqq...\n", "ERROR: Failed to export b.qqq. Exiting\n", {} },
        { "an import that fails", { "-i", "a.ttxt", "-e", "b.ttxt" }, { { "a.ttxt", "part a\nfail\n" } }, 1, "Importing a.ttxt...\n",
          "ERROR: Cannot import this document. Please send the file to us for further analysis at "
          "support@tornavell.example\nERROR: Failed to import a.ttxt. Exiting\n", {} },
        { "an export that fails keeps neither the earlier nor the later outputs from being written",
          { "-i", "a.ttxt", "-e", "b.ttxt", "c.ttxt", "d.xml" }, { { "a.ttxt", "part failexport\n" } }, 1,
          "Importing a.ttxt...Done.\nExporting b.ttxt...\nExporting c.ttxt...\nExporting d.xml...Done.\n",
          "ERROR: Failed to export c.ttxt. Continuing\n", {} },
        { "messages start on a line of their own", { "-i", "a.ttxt" }, { { "a.ttxt", "warn careful\nerror broken\npart a\n" } }, 0,
          "Importing a.ttxt...Done.\n", "\nWARNING: careful\n\nERROR: broken\ndetails\n", {} },
        { "any other exception", { "-i", "a.throw", "-e", "b.ttxt" }, { { "a.throw", "other\n" } }, 2, "Importing a.throw...\n",
          "ERROR: Unhandled exception caught. Continuing\n", {} },
        { "an export that throws", { "-i", "a.ttxt", "-e", "other.throw" }, { { "a.ttxt", "part a\n" } }, 2,
          "Importing a.ttxt...Done.\nExporting other.throw...\n", "ERROR: Unhandled exception caught. Continuing\n", {} },
        { "the other-object exporter gets the importers' mask", { "-e", "before.timg", "-i", "a.ttxt", "-e", "after.timg" },
          { { "a.ttxt", "part a\n" } }, 0,
          "Exporting before.timg...Done.\nImporting a.ttxt...Done.\nExporting after.timg...Done.\n", "",
          { { "before.timg", "mask 0\n" }, { "after.timg", "mask 112\n" } } },
        // Commands that cannot do what they say fail before anything is read.
        { "-i without a file", { "-i" }, {}, 1, "",
          "ERROR!: The option -i needs the name of a file to import after it. Exiting\nType %P -h for help\n", {} },
        { "-i followed by another option", { "-i", "-e", "b.ttxt" }, {}, 1, "",
          "ERROR!: The option -i needs the name of a file to import after it. Exiting\n", { { "b.ttxt", "" } } },
        { "-e without a file", { "-i", "a.ttxt", "-e" }, { { "a.ttxt", "part a\n" } }, 1, "",
          "ERROR!: The option -e needs the name of a file to export to after it. Exiting\n", {} },
        { "-s without a file", { "-i", "a.ttxt", "-e", "b.ttxt", "-s" }, { { "a.ttxt", "part a\n" } }, 1, "",
          "ERROR!: The option -s needs the name of a settings file after it. Exiting\n", { { "b.ttxt", "" } } },
        { "-e without any -i", { "-e", "b.ttxt" }, {}, 1, "",
          "ERROR!: The option -e writes the imported model, but no file is imported: name the input files after -i. Exiting\n"
          "Type %P -h for help\n", { { "b.ttxt", "" } } },
    };
    // The checks in the loop are EXPECT, not ASSERT, so one wrong row does not hide the result of
    // the rows after it.
    for (const TornavellCli_ConverterTest_Case& aCase : THE_CASES) {
        // An empty folder for each row: rows reuse names such as b.ttxt, and a file left by an
        // earlier row would pass for an output of this one. myUser is kept, so the settings check
        // after the loop covers all the runs.
        myDir.reset (new QTemporaryDir());
        for (const auto& aFile : aCase.myFiles) {
            Write (aFile.first, aFile.second);
        }
        const TornavellTest::Result aResult = Convert (aCase.myArgs);
        // Both streams are printed with a wrong status, since the status alone does not tell which
        // step failed.
        EXPECT_EQ (aResult.myStatus, aCase.myStatus) << aCase.myName << "\n" << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        QString anExpected = QString::fromUtf8 (aCase.myOut);
        anExpected.replace (QStringLiteral ("%P"), aProgram);
        EXPECT_EQ (AfterBanner (aResult), anExpected) << aCase.myName;
        QString anError = QString::fromUtf8 (aCase.myErr);
        anError.replace (QStringLiteral ("%P"), aProgram);
        // contains() is true for an empty text whatever the output is, so the empty case needs its
        // own test. Without it, a row that expects silence would accept any error.
        EXPECT_TRUE (anError.isEmpty() ? aResult.myErr.isEmpty() : aResult.myErr.contains (anError))
            << aCase.myName << "\n" << aResult.myErr.toStdString();
        for (const auto& aFile : aCase.myResults) {
            EXPECT_EQ (Read (aFile.first), QString::fromUtf8 (aFile.second)) << aCase.myName << ": " << aFile.first;
        }
    }
    // The converter only reads the user's settings.
    EXPECT_FALSE (QFileInfo::exists (myUser.SettingsDir()));
}

// Two kinds of exception have a status of their own, 100 and 101, and keep it whether they are
// thrown while reading or while writing. This sets them apart from the exceptions of unknown type,
// which end in status 2.
TEST_F (TornavellCli_ConverterTest, TypedFailuresGiveTheirStatus)
{
    const struct { const char* myArg; const char* myContent; int myStatus; } THE_CASES[] = {
        { "-i", "version", 100 },
        { "-i", "format", 101 },
        { "-e", "version", 100 },
        { "-e", "format", 101 },
    };
    // Written once, because this test keeps one folder for all its cases. The export cases need an
    // import that works before the step that throws.
    Write ("a.ttxt", "part a\n");
    for (const auto& aCase : THE_CASES) {
        // Both files get the content of the current case, but only the one whose name matches it
        // is used: for "format" that is format.throw, holding "format".
        Write ("version.throw", aCase.myContent);
        Write ("format.throw", aCase.myContent);
        const QString aFile = QString::fromUtf8 (aCase.myContent) + QStringLiteral (".throw");
        // For "-i" and "version" this gives "-i version.throw -e b.ttxt", and for "-e" it gives
        // "-i a.ttxt -e version.throw". In the first form b.ttxt shows whether the run went on
        // after the exception.
        const QStringList anArgs = QLatin1String (aCase.myArg) == QLatin1String ("-i")
                                     ? QStringList ({ QStringLiteral ("-i"), aFile, QStringLiteral ("-e"), QStringLiteral ("b.ttxt") })
                                     : QStringList ({ QStringLiteral ("-i"), QStringLiteral ("a.ttxt"), QStringLiteral ("-e"), aFile });
        const TornavellTest::Result aResult = Convert (anArgs);
        EXPECT_EQ (aResult.myStatus, aCase.myStatus) << aCase.myArg << " " << aCase.myContent;
        // The exception's own text is an ERROR of the step, as every other
        // refusal: on standard error, while the progress line it ended
        // stays alone on standard output.
        const QStringList aLines = aResult.myErr.split (QLatin1Char ('\n'), Qt::SkipEmptyParts);
        // Has to be an ASSERT: the checks below take the first and the second line, and reading
        // past the end of the list is an error of its own.
        ASSERT_GE (aLines.size(), 2) << aResult.myErr.toStdString();
        // The record's heading names the step, for instance "Reading version.throw failed:" for an
        // import and "Writing version.throw failed:" for an export.
        EXPECT_EQ (aLines.first(), (QLatin1String (aCase.myArg) == QLatin1String ("-i") ? QStringLiteral ("Reading ") : QStringLiteral ("Writing "))
                                       + aFile + QStringLiteral (" failed:"));
        // The two leading spaces are part of the format: messages are indented under the heading
        // of their step. One of the two texts must be in this line, whichever exception was
        // thrown.
        EXPECT_TRUE (aLines.at (1).startsWith (QStringLiteral ("  ERROR: ")) && (aLines.at (1).contains (QStringLiteral ("Test throw")) || aLines.at (1).contains (QStringLiteral ("9.9"))))
            << aResult.myErr.toStdString();
        // The last progress line ends in "..." without "Done.", as the step never finished.
        EXPECT_TRUE (AfterBanner (aResult).endsWith (QStringLiteral ("...\n"))) << aResult.myOut.toStdString();
        // Matters for the import cases, where b.ttxt is the output that must not be written. No
        // case may create it, since the folder is shared by all four.
        EXPECT_FALSE (QFileInfo::exists (myDir->path() + QStringLiteral ("/b.ttxt")));
    }
}

// The names mix upper and lower case on purpose (VNR, Json, xml), and the files are then read back
// in a second run, so the suffix has to be recognized for writing and for reading.
TEST_F (TornavellCli_ConverterTest, NativeSuffixesIgnoreCase)
{
    Write ("a.ttxt", "part a\npart b\n");
    const TornavellTest::Result aResult =
        Convert ({ QStringLiteral ("-i"), QStringLiteral ("a.ttxt"), QStringLiteral ("-e"), QStringLiteral ("m.VNR"),
                   QStringLiteral ("m.Json"), QStringLiteral ("m.xml"), QStringLiteral ("pic.timg") });
    // The second run reads the files of this one, so nothing below makes sense if it failed.
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString();
    EXPECT_FALSE (Read ("m.VNR").startsWith (QStringLiteral ("<?xml"))); // binary
    EXPECT_TRUE (Read ("m.Json").startsWith (QLatin1Char ('{')));
    EXPECT_TRUE (Read ("m.xml").startsWith (QStringLiteral ("<?xml")));
    // The same mask as in the table above after importing a single ttxt file; it is the starting
    // value for the comparison after the second run.
    EXPECT_EQ (Read ("pic.timg"), QStringLiteral ("mask 112\n"));

    // Native files come back, and the native importer's mask (B-rep) joins.
    const TornavellTest::Result aBack = Convert ({ QStringLiteral ("-i"), QStringLiteral ("m.VNR"), QStringLiteral ("m.xml"),
                                                   QStringLiteral ("a.ttxt"), QStringLiteral ("-e"), QStringLiteral ("back.ttxt"),
                                                   QStringLiteral ("pic.timg") });
    ASSERT_EQ (aBack.myStatus, 0) << aBack.myOut.toStdString();
    // Three imports of the same two parts give six lines in command line order: m.VNR, m.xml and
    // a.ttxt each add "part a" and "part b".
    EXPECT_EQ (Read ("back.ttxt"), QStringLiteral ("part a\npart b\npart a\npart b\npart a\npart b\n"));
    // 112 with the lowest bit added gives 113: the masks of the importers are joined, and the two
    // native files together add that bit once. The first run left 112 in this file, so the new
    // value also shows that it was written again.
    EXPECT_EQ (Read ("pic.timg"), QStringLiteral ("mask 113\n"));
}

// A failed import says why on standard error (the reader's errors, or its
// warnings when it logged no error), the terminal message carries no
// markup, and the status stays 1.
TEST_F (TornavellCli_ConverterTest, FailedImportsSayWhy)
{
    // A binary STL cut short: 80 bytes of header, a count of 3 and 30 more bytes make 114. Three
    // facets ask for 80 + 4 + 3 * 50 = 234 bytes, and 30 bytes do not hold even one of 50, hence
    // "0 of 3 facets".
    QByteArray aStl (80, ' ');
    // The length 4 is given explicitly because the count contains zero bytes, which would
    // otherwise end the text after its first byte.
    aStl.append (QByteArray ("\x03\x00\x00\x00", 4)).append (QByteArray (30, '\0'));
    // The content is a QByteArray because the STL case contains zero bytes. The reasons are parts
    // of longer messages and are looked for, not compared whole.
    const struct { const char* myName; QByteArray myContent; const char* myReason; } THE_CASES[] = {
        { "bad.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 99999999999\n", "OBJ: line 4: a face entry does not fit in 32 bits; reading stopped" },
        { "bad.stl", aStl, "STL: no facet was read: the file ends after 0 of 3 facets (at byte 114; its facet count asks for 234)" },
        { "bad.stp", "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n#1=CARTESIAN_POINT('',(0.,0.,0.);\nENDSEC;\nEND-ISO-10303-21;\n",
          "No STEP record could be read" },
        { "bad.igs", "short start line S1\nshort global G1\n", "IGES records should be 80 characters long" },
    };
    for (const auto& aCase : THE_CASES) {
        QFile aFile (myDir->path() + QLatin1Char ('/') + QLatin1String (aCase.myName));
        ASSERT_TRUE (aFile.open (QIODevice::WriteOnly));
        // Written as raw bytes and not through Write, which takes a text that ends at the first
        // zero byte and would lose the rest of the STL header's count.
        aFile.write (aCase.myContent);
        aFile.close();
        const TornavellTest::Result aResult = Convert ({ QStringLiteral ("-i"), QLatin1String (aCase.myName), QStringLiteral ("-e"),
                                                         QStringLiteral ("out.x3d") });
        EXPECT_EQ (aResult.myStatus, 1) << aCase.myName;
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("Reading %1 failed:").arg (QLatin1String (aCase.myName))))
            << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myErr.contains (QString::fromUtf8 (aCase.myReason))) << aResult.myErr.toStdString();
        // The reader's reason is told once, as the step's record: the
        // document's message, which repeats it, is not shown, nor a request.
        EXPECT_EQ (aResult.myErr.count (QString::fromUtf8 (aCase.myReason)), 1) << aResult.myErr.toStdString();
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("Cannot import this document"))) << aResult.myErr.toStdString();
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("Please send the file"))) << aResult.myErr.toStdString();
        // A single "<" anywhere would mean that rich text meant for a window reached the terminal.
        EXPECT_FALSE (aResult.myErr.contains (QLatin1Char ('<'))) << aResult.myErr.toStdString();
        EXPECT_TRUE (aResult.myErr.contains (QStringLiteral ("ERROR: Failed to import %1. Exiting").arg (QLatin1String (aCase.myName))));
        // The other half of the rule that errors go to standard error: someone who reads only
        // standard output sees the progress line stop, not the message.
        EXPECT_FALSE (aResult.myOut.contains (QStringLiteral ("ERROR"))) << aResult.myOut.toStdString();
    }
    // A file no plug-in takes is refused with that reason, on either side.
    Write ("a.ttxt", "part a\n");
    // The file has to exist, so that the refusal is about its extension and not about a missing
    // file. In the same way a.ttxt is a good input for the export case, which must get past its
    // import.
    Write ("drawing.xyz", "nothing\n");
    const struct { QStringList myArgs; const char* myReason; } THE_UNKNOWN[] = {
        { { QStringLiteral ("-i"), QStringLiteral ("drawing.xyz") }, "No installed plug-in reads files with the extension \".xyz\"" },
        { { QStringLiteral ("-i"), QStringLiteral ("a.ttxt"), QStringLiteral ("-e"), QStringLiteral ("out.xyz") },
          "No installed plug-in writes files with the extension \".xyz\"" },
    };
    for (const auto& aCase : THE_UNKNOWN) {
        const TornavellTest::Result aResult = Convert (aCase.myArgs);
        EXPECT_EQ (aResult.myStatus, 1) << aCase.myReason;
        EXPECT_TRUE (aResult.myErr.contains (QString::fromUtf8 (aCase.myReason))) << aResult.myErr.toStdString();
        // The general text for a step that logged nothing must not appear beside a real reason.
        EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("no reason was given"))) << aResult.myErr.toStdString();
    }
    // A run that succeeds writes nothing on standard error.
    const TornavellTest::Result aGood = Convert ({ QStringLiteral ("-i"), QStringLiteral ("a.ttxt"), QStringLiteral ("-e"),
                                                   QStringLiteral ("b.ttxt") });
    EXPECT_EQ (aGood.myStatus, 0);
    EXPECT_TRUE (aGood.myErr.isEmpty()) << aGood.myErr.toStdString();
}

// An output that is one of the run's inputs, by whatever name, is refused
// before anything is read or written: the input stays as it was.
TEST_F (TornavellCli_ConverterTest, OutputThatIsAnInputIsRefused)
{
    const QString aDir = myDir->path();
    // Kept in memory as the reference for every case, because the runs below try to write over the
    // copy of this file.
    const QByteArray aStep = TornavellTest::ReadBytes (TornavellTest::DataPath (QStringLiteral ("step/screw.step")));
    // An empty reference would equal an emptied a.step, and the comparison after each run would
    // prove nothing.
    ASSERT_FALSE (aStep.isEmpty());
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir + QStringLiteral ("/a.step"), aStep));
    // The target is relative and is resolved from the folder of the link, so it leads to the
    // a.step beside it.
    ASSERT_TRUE (QFile::link (QStringLiteral ("a.step"), aDir + QStringLiteral ("/link.step")));
    // A hard link is a second name for the same file, with no path leading back to the first one.
    // Comparing resolved paths cannot find it; the identity of the file itself has to be compared.
    // Qt offers no call for it, hence the POSIX function.
    ASSERT_EQ (::link (QFile::encodeName (aDir + QStringLiteral ("/a.step")).constData(),
                       QFile::encodeName (aDir + QStringLiteral ("/hard.step")).constData()),
               0);
    // myOutput is the output as typed on the command line: the message must repeat "./a.step" or
    // "link.step", not a resolved path. Two rows put b.stl before the refused output, to show that
    // a good output listed first is not written either.
    const struct { const char* myName; QStringList myArgs; QString myOutput; } THE_CASES[] = {
        { "the same name", { "-i", "a.step", "-e", "a.step" }, QStringLiteral ("a.step") },
        { "another spelling", { "-i", "a.step", "-e", "./a.step" }, QStringLiteral ("./a.step") },
        { "the full path", { "-i", "a.step", "-e", aDir + QStringLiteral ("/a.step") }, aDir + QStringLiteral ("/a.step") },
        { "a link to it", { "-i", "a.step", "-e", "link.step" }, QStringLiteral ("link.step") },
        { "a hard link", { "-i", "a.step", "-e", "hard.step" }, QStringLiteral ("hard.step") },
        { "read through a link", { "-i", "link.step", "-e", "b.stl", "a.step" }, QStringLiteral ("a.step") },
        { "among other outputs", { "-i", "a.step", "-e", "b.stl", "./a.step", "c.obj" }, QStringLiteral ("./a.step") },
    };
    // All cases work on the same folder without a reset. That holds only as long as no run writes
    // anything, which the last two checks of the loop verify each time.
    for (const auto& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const TornavellTest::Result aRun = Convert (aCase.myArgs);
        EXPECT_EQ (aRun.myStatus, 1);
        // Nothing after the banner: not even "Importing a.step..." was printed, so the refusal
        // came before the first step.
        EXPECT_EQ (AfterBanner (aRun), QString());
        EXPECT_TRUE (aRun.myErr.startsWith (QStringLiteral ("ERROR!: The output ") + aCase.myOutput + QStringLiteral (" is the input ")))
            << aRun.myErr.toStdString();
        // Compared inside EXPECT_TRUE, so a failure does not print the whole STEP file twice.
        EXPECT_TRUE (TornavellTest::ReadBytes (aDir + QStringLiteral ("/a.step")) == aStep);
        EXPECT_FALSE (QFileInfo::exists (aDir + QStringLiteral ("/b.stl")));
    }
    // A name of its own is written as ever.
    const TornavellTest::Result aRun = Convert ({ "-i", "a.step", "-e", "b.stl" });
    // The control for the loop: the same input with a distinct output name must pass, or the
    // refusals above could come from something else.
    EXPECT_EQ (aRun.myStatus, 0) << aRun.myErr.toStdString();
    EXPECT_GT (QFileInfo (aDir + QStringLiteral ("/b.stl")).size(), 1000);
}

// A write that fails midway (here the file size limit of the process, as a
// full disk would) leaves the file that was there as it was, and nothing
// else behind; one that succeeds replaces it and its companion files.
TEST_F (TornavellCli_ConverterTest, FailedExportLeavesTheExistingFile)
{
    const QString aDir = myDir->path();
    // An absolute path outside the working folder, so the folder holds just the four files written
    // next and its entries can be counted.
    const QString aStep = TornavellTest::DataPath (QStringLiteral ("step/screw.step"));
    Write ("out.stl", "solid old\nendsolid old\n");
    Write ("out.obj", "# old\n");
    Write ("out.mtl", "# old\n");
    Write ("other.txt", "not touched\n");
    // The registry cache is written before the limit.
    ASSERT_EQ (Convert ({ "-i", aStep }).myStatus, 0);
    for (const char* anOutput : { "out.stl", "out.obj" }) {
        SCOPED_TRACE (anOutput);
        // bash sets the limit and then replaces itself with the converter. "ulimit -f 4" caps each
        // written file at 4 blocks of 1024 bytes, and ignoring XFSZ, which is kept across exec,
        // turns the fatal signal into a plain write error. The first argument after the script
        // becomes $0, here the program, and the others become "$@".
        const TornavellTest::Result aRun = TornavellTest::Run (
            QStringLiteral ("bash"),
            { QStringLiteral ("-c"), QStringLiteral ("ulimit -f 4; trap '' XFSZ; exec \"$0\" \"$@\""),
              TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), QStringLiteral ("-i"), aStep, QStringLiteral ("-e"),
              QString::fromLatin1 (anOutput) },
            myUser.Environment(), aDir);
        EXPECT_EQ (aRun.myStatus, 1) << aRun.myErr.toStdString();
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("ERROR: Nothing was put in place of ") + QString::fromLatin1 (anOutput)
                                          + QStringLiteral (": the file there is left as it was")))
            << aRun.myErr.toStdString();
    }
    // Checked after both runs: neither the STL nor the OBJ with its material library may be cut
    // short or emptied by a write that failed.
    EXPECT_EQ (Read ("out.stl"), QStringLiteral ("solid old\nendsolid old\n"));
    EXPECT_EQ (Read ("out.obj"), QStringLiteral ("# old\n"));
    EXPECT_EQ (Read ("out.mtl"), QStringLiteral ("# old\n"));
    // Still the four files written at the start. Hidden entries are counted as well, so a
    // temporary file with a leading dot would be found.
    EXPECT_EQ (QDir (aDir).entryList (QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);

    // A private output stays private once replaced.
    ASSERT_TRUE (QFile::setPermissions (aDir + QStringLiteral ("/out.stl"), QFile::ReadOwner | QFile::WriteOwner));
    // The same outputs without the limit. This run also proves that the failures above came from
    // the limit and not from the model.
    const TornavellTest::Result aRun = Convert ({ "-i", aStep, "-e", "out.stl", "out.obj" });
    ASSERT_EQ (aRun.myStatus, 0) << aRun.myErr.toStdString();
    const QFile::Permissions aMode = QFileInfo (aDir + QStringLiteral ("/out.stl")).permissions();
    EXPECT_TRUE (aMode.testFlag (QFile::ReadOwner) && aMode.testFlag (QFile::WriteOwner));
    // A new file put in place of the old one would normally get the default permissions, often
    // readable by others. The export has to carry over the owner-only mode that was set before the
    // run.
    EXPECT_FALSE (aMode & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)) << std::hex << int (aMode);
    // An independent reader opens the OBJ, to show that the replaced set of files is usable and
    // not just present. The assimp command line tool must be installed for this test.
    const TornavellTest::Result anInfo =
        TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), aDir + QStringLiteral ("/out.obj") },
                            QProcessEnvironment::systemEnvironment());
    EXPECT_EQ (anInfo.myStatus, 0);
    EXPECT_TRUE (anInfo.myOut.contains (QStringLiteral ("Materials:"))) << anInfo.myOut.toStdString();
    // The companion was replaced along with its OBJ: the old text "# old" does not hold this line.
    EXPECT_TRUE (Read ("out.mtl").contains (QStringLiteral ("# Material Count:")));
    // The old file had 23 bytes, so a size above 1000 can only come from the new export.
    EXPECT_GT (QFileInfo (aDir + QStringLiteral ("/out.stl")).size(), 1000);
    EXPECT_EQ (Read ("other.txt"), QStringLiteral ("not touched\n"));
    EXPECT_EQ (QDir (aDir).entryList (QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 4);

    // A companion that cannot be put in place (a folder that holds a file
    // where the material library goes) after the output was: the output
    // that was there is put back, so the set is the old one whole.
    ASSERT_TRUE (QDir (aDir).mkpath (QStringLiteral ("set/out.mtl")));
    Write ("set/out.obj", "# old\n");
    // The file inside makes the folder non-empty, so a rename or a plain remove cannot take its
    // place and the step that puts out.mtl there has to fail.
    Write ("set/out.mtl/kept.txt", "kept\n");
    const TornavellTest::Result aHalf = Convert ({ "-i", aStep, "-e", "set/out.obj" });
    EXPECT_EQ (aHalf.myStatus, 1) << aHalf.myErr.toStdString();
    // The message gives the canonical path, so the expected one is resolved too: the temporary
    // folder may itself be reached through a link.
    EXPECT_TRUE (aHalf.myErr.contains (QStringLiteral ("ERROR: The export was written, but %1/set/out.mtl could not be replaced by it (")
                                           .arg (QFileInfo (aDir).canonicalFilePath())))
        << aHalf.myErr.toStdString();
    EXPECT_TRUE (aHalf.myErr.contains (QStringLiteral ("): the files there are left as they were"))) << aHalf.myErr.toStdString();
    EXPECT_FALSE (aHalf.myOut.contains (QStringLiteral ("Exporting set/out.obj...Done."))) << aHalf.myOut.toStdString();
    // Back to the old text, although this file had already been replaced when its companion
    // failed. A new OBJ without its material library would be a mixed set.
    EXPECT_EQ (Read ("set/out.obj"), QStringLiteral ("# old\n"));
    EXPECT_EQ (Read ("set/out.mtl/kept.txt"), QStringLiteral ("kept\n"));
    // The names come sorted, and exactly these two are allowed: neither the kept-back old OBJ nor
    // the unplaced new library may stay behind.
    EXPECT_EQ (QDir (aDir + QStringLiteral ("/set")).entryList (QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
               QStringList ({ QStringLiteral ("out.mtl"), QStringLiteral ("out.obj") }));
}

namespace {

//! A Collada file placing one mesh of theTriangles triangles at thePlacements
//! places: a node of the node library, instanced by each node of the scene.
QByteArray TornavellCli_ConverterTest_Placements (int theTriangles, int thePlacements)
{
    // The mesh is a strip in which each triangle shares two vertices with the one before, so the
    // file stays small: 2000 triangles need only 2002 vertices.
    QByteArray aPositions, anIndices;
    const int  aNbVertices = theTriangles + 2;
    // Vertices alternate between the rows y = 0 and y = 1 while x grows by one every second
    // vertex: vertex 0 is (0, 0, 0), vertex 1 is (0, 1, 0), vertex 2 is (1, 0, 0) and vertex 3 is
    // (1, 1, 0).
    for (int i = 0; i < aNbVertices; ++i) {
        aPositions += QByteArray::number (i / 2) + (i % 2 == 0 ? " 0 0 " : " 1 0 ");
    }
    // Every odd triangle swaps its first two indices, because the direction of a strip flips at
    // each step: triangle 0 is "0 1 2" and triangle 1 is "2 1 3". Without the swap every second
    // normal would point the other way.
    for (int i = 0; i < theTriangles; ++i) {
        anIndices += i % 2 == 0 ? QByteArray::number (i) + ' ' + QByteArray::number (i + 1) + ' ' + QByteArray::number (i + 2) + ' '
                                : QByteArray::number (i + 1) + ' ' + QByteArray::number (i) + ' ' + QByteArray::number (i + 2) + ' ';
    }
    // The counts written here must fit the lists built above: three numbers per vertex, and one
    // triangle count for three indices each.
    QByteArray aText = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                       "<COLLADA xmlns=\"http://www.collada.org/2005/11/COLLADASchema\" version=\"1.4.1\">\n"
                       "<asset><unit meter=\"0.001\" name=\"millimeter\"/><up_axis>Z_UP</up_axis></asset>\n"
                       "<library_geometries><geometry id=\"g\"><mesh><source id=\"p\"><float_array id=\"pa\" count=\""
                     + QByteArray::number (3 * aNbVertices) + "\">" + aPositions
                     + "</float_array><technique_common><accessor source=\"#pa\" count=\"" + QByteArray::number (aNbVertices)
                     + "\" stride=\"3\"><param name=\"X\" type=\"float\"/><param name=\"Y\" type=\"float\"/>"
                       "<param name=\"Z\" type=\"float\"/></accessor></technique_common></source>"
                       "<vertices id=\"v\"><input semantic=\"POSITION\" source=\"#p\"/></vertices><triangles count=\""
                     + QByteArray::number (theTriangles) + "\"><input semantic=\"VERTEX\" source=\"#v\" offset=\"0\"/><p>" + anIndices
                     + "</p></triangles></mesh></geometry></library_geometries>\n"
                       "<library_nodes><node id=\"shared\" name=\"shared\"><instance_geometry url=\"#g\"/></node></library_nodes>\n"
                       "<library_visual_scenes><visual_scene id=\"s\">\n";
    // Places the copies on a grid 100 wide in X that grows in Z: k = 250 gives "50 0 2". Each one
    // only refers to the shared node, so a placement costs a short line however many triangles the
    // mesh has.
    for (int k = 0; k < thePlacements; ++k) {
        aText += "<node id=\"n" + QByteArray::number (k) + "\"><translate>" + QByteArray::number (k % 100) + " 0 "
               + QByteArray::number (k / 100) + "</translate><instance_node url=\"#shared\"/></node>\n";
    }
    return aText + "</visual_scene></library_visual_scenes><scene><instance_visual_scene url=\"#s\"/></scene></COLLADA>\n";
}

} // namespace

// A small file that places one mesh many times would fill the disk through
// a writer that repeats it once per placement: what such a writer would
// write is held to a budget of the input's size, with a floor, and the
// setting that names it replaces the budget.
TEST_F (TornavellCli_ConverterTest, FlatteningWritersKeepToTheirBudget)
{
    const QString aDir = myDir->path();
    // 20,000,000 triangles from 0.9 MB: a gigabyte of STL.
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir + QStringLiteral ("/placed.dae"), TornavellCli_ConverterTest_Placements (2000, 10000)));
    // The budget applies to each of these formats, so all go into one run: a refused export does
    // not stop the next, and each must report for itself.
    const QStringList anOutputs { "placed.stl", "placed.obj", "placed.dxf", "placed.fbx", "placed-out.dae", "placed.png" };
    const TornavellTest::Result aRun = Convert (QStringList { "-i", "placed.dae", "-e" } + anOutputs);
    EXPECT_EQ (aRun.myStatus, 1);
    for (const QString& anOutput : anOutputs) {
        SCOPED_TRACE (anOutput.toStdString());
        EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("Writing ") + anOutput + QStringLiteral (" failed:\n  ERROR: ")))
            << aRun.myErr.toStdString();
        EXPECT_FALSE (QFileInfo::exists (aDir + QLatin1Char ('/') + anOutput));
    }
    // 2000 triangles at 10000 places are 20000000, above the budget of 16777216. The text after
    // "input files of" depends on the input's size and is left out of the comparison.
    EXPECT_TRUE (aRun.myErr.contains (QStringLiteral ("STL writer: the model expands to 20000000 triangles (STL writes a shared part once "
                                                      "per placement), more than the 16777216 that input files of ")))
        << aRun.myErr.toStdString();
    // One hint for each of the six outputs, so no writer refuses without naming the setting that
    // lifts the budget.
    EXPECT_EQ (aRun.myErr.count (QStringLiteral ("; set VELTO_FLATTENING_LIMIT_MTRIANGLES to write such a model; nothing is written")),
               anOutputs.size());
    // glTF writes the shared mesh once.
    const TornavellTest::Result aGltf = Convert ({ "-i", "placed.dae", "-e", "placed.glb" });
    EXPECT_EQ (aGltf.myStatus, 0) << aGltf.myErr.toStdString();
    // 16 << 20 is 16777216 bytes, far below the gigabyte that a copy per placement would take.
    EXPECT_LT (QFileInfo (aDir + QStringLiteral ("/placed.glb")).size(), 16 << 20);

    // 1,000,200 triangles: past a budget of one million, within one of two.
    ASSERT_TRUE (TornavellTest::WriteBytes (aDir + QStringLiteral ("/fewer.dae"), TornavellCli_ConverterTest_Placements (200, 5001)));
    // The same file under two settings, with the count of 1000200 just above the first limit: the
    // refusal at 1 and the success at 2 show that the number is read in millions and really
    // decides.
    for (const int aMillions : { 1, 2 }) {
        SCOPED_TRACE (aMillions);
        // A copy, so the setting reaches this one run and not the user's environment, which
        // Convert would use. That is also why the program is started directly here.
        QProcessEnvironment anEnv = myUser.Environment();
        anEnv.insert (QStringLiteral ("VELTO_FLATTENING_LIMIT_MTRIANGLES"), QString::number (aMillions));
        const TornavellTest::Result aLimited =
            TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                { QStringLiteral ("-i"), QStringLiteral ("fewer.dae"), QStringLiteral ("-e"), QStringLiteral ("fewer.stl") },
                                anEnv, aDir);
        if (aMillions == 1) {
            EXPECT_EQ (aLimited.myStatus, 1);
            EXPECT_TRUE (aLimited.myErr.contains (QStringLiteral ("the model expands to 1000200 triangles")) &&
                         aLimited.myErr.contains (QStringLiteral ("more than the 1000000 that")))
                << aLimited.myErr.toStdString();
            // The budget is the setting's, and the refusal says so.
            EXPECT_TRUE (aLimited.myErr.contains (QStringLiteral (
                "more than the 1000000 that VELTO_FLATTENING_LIMIT_MTRIANGLES=1 allows; a larger VELTO_FLATTENING_LIMIT_MTRIANGLES writes "
                "such a model; nothing is written")))
                << aLimited.myErr.toStdString();
            // Those words belong to the budget derived from the input's size. With the setting in
            // force they would give a wrong reason.
            EXPECT_FALSE (aLimited.myErr.contains (QStringLiteral ("input files of"))) << aLimited.myErr.toStdString();
            EXPECT_FALSE (QFileInfo::exists (aDir + QStringLiteral ("/fewer.stl")));
            // A refused run leaves no STL to inspect, so the checks below are for the larger
            // budget only.
            continue;
        }
        ASSERT_EQ (aLimited.myStatus, 0) << aLimited.myErr.toStdString();
        const TornavellTest::Result anInfo =
            TornavellTest::Run (QStringLiteral ("assimp"), { QStringLiteral ("info"), aDir + QStringLiteral ("/fewer.stl") },
                                QProcessEnvironment::systemEnvironment());
        // Another program counts the facets, which shows that the model was written whole, with
        // all 5001 copies of 200 triangles. The word boundary keeps a longer number with the same
        // leading digits from matching.
        EXPECT_TRUE (anInfo.myOut.contains (QRegularExpression (QStringLiteral ("Faces:\\s+1000200\\b")))) << anInfo.myOut.toStdString();
        // Frees the space of the large STL as soon as it has been checked.
        QFile::remove (aDir + QStringLiteral ("/fewer.stl"));
    }
}
