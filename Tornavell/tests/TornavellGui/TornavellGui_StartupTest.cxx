// The desktop entry's start-up: the command line, the standard streams and
// Qt's messages in the log.

#include <TornavellGui_OstreamToLoggerRedirector.hxx>
#include <TornavellGui_Startup.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <QDebug>

#include <gtest/gtest.h>

#include <sstream>
#include <thread>
#include <vector>

namespace {

//! Lines whose message holds theText: the part past the logger's prefix
//! ("time [thread] LEVEL - "), whose thread is a hexadecimal number that may
//! hold any short text of hexadecimal digits ("abc" now and then).
size_t TornavellGuiStartup_Count (const std::vector<std::string>& theLines, const std::string& theText)
{
    size_t aCount = 0;
    for (const std::string& aLine : theLines) {
        // The search runs from the front, as the first " - " ends the prefix and the message may
        // hold another one. A line without the separator is searched from its start.
        const size_t aStart = aLine.find (" - ");
        const size_t aFrom = aStart == std::string::npos ? 0 : aStart + 3;
        // A line counts once, however often it holds the text.
        aCount += aLine.find (theText, aFrom) != std::string::npos ? 1 : 0;
    }
    return aCount;
}

} // namespace

TEST (TornavellGui_StartupTest, CommandLineNamesFilesAndDensity)
{
    // One command line with the density and the files expected from it.
    struct Case
    {
        QStringList myArgs;
        int         myDpi;
        QStringList myFiles;
    };
    // A word with a leading dash that is not known, such as "-x", is no file, and neither is an
    // empty argument. In "-dpi abc c.stp" the text "abc" is used up as the value, gives 0 because
    // it is no number, and leaves only c.stp.
    const Case THE_CASES[] = {
        { { "tornavell" }, 96, {} },
        { { "tornavell", "a.stp", "-x", "b.igs" }, 96, { "a.stp", "b.igs" } },
        { { "tornavell", "-dpi", "300" }, 300, {} },
        { { "tornavell", "-dpi", "abc", "c.stp" }, 0, { "c.stp" } },
        { { "tornavell", "", "d.stp" }, 96, { "d.stp" } },
        // A trailing "-dpi" has no value: nothing is read past the list.
        { { "tornavell", "e.stp", "-dpi" }, 96, { "e.stp" } },
    };
    for (const Case& aCase : THE_CASES) {
        // Set afresh for each case, because the parser leaves the density alone when no value
        // follows. That is why 96 is expected for most lines.
        int         aDpi = 96;
        QStringList aFiles;
        velto::TornavellGui_Startup::ParseArguments (aCase.myArgs, aDpi, aFiles);
        EXPECT_EQ (aDpi, aCase.myDpi) << aCase.myArgs.join (' ').toStdString();
        EXPECT_EQ (aFiles, aCase.myFiles) << aCase.myArgs.join (' ').toStdString();
    }
}

TEST (TornavellGui_StartupTest, CommandLineIsLoggedArgumentByArgument)
{
    VeltoTest::LogCapture aLog (velto::Base_Logger::DEBUG);
    int         aDpi = 96;
    QStringList aFiles;
    // With the program name alone there is nothing to report, so not even the heading is logged.
    velto::TornavellGui_Startup::ParseArguments ({ "tornavell" }, aDpi, aFiles);
    EXPECT_EQ (aLog.Count ("App args:"), 0u);
    velto::TornavellGui_Startup::ParseArguments ({ "tornavell", "-dpi", "300", "-x" }, aDpi, aFiles);
    EXPECT_EQ (aLog.Count ("App args:"), 1u);
    // Each argument is a line of its own behind two blanks. The value after "-dpi" is listed too,
    // although the parser uses it up.
    EXPECT_EQ (aLog.Count ("  300"), 1u);
    EXPECT_EQ (aLog.Count ("  -x"), 1u);
    velto::TornavellGui_Startup::ParseArguments ({ "tornavell", "-dpi" }, aDpi, aFiles);
    EXPECT_EQ (aLog.Count ("-dpi has no value"), 1u) << aLog.All();
}

TEST (TornavellGui_StartupTest, StreamLinesEndWithASingleNewline)
{
    VeltoTest::LogCapture aLog (velto::Base_Logger::DEBUG);
    std::ostringstream    aStream;
    {
        // While it lives the redirector takes the place of the stream's buffer. The block ends
        // that, so the text written after it must land in the stream itself.
        velto::TornavellGui_OstreamToLoggerRedirector aRedirector (aStream);
        // std::endl writes the newline and then flushes; the flush must not log a second, empty
        // line.
        aStream << "abc" << std::endl;
        // This newline sits inside a single write and does not split the message. Only the newline
        // put after it ends the message, so both words are found in one logged line.
        aStream << std::string ("first\nsecond");
        aStream.put ('\n');
        // No newline follows before the redirector is destroyed, so this rest is expected to be
        // dropped, neither logged nor passed on to the stream.
        aStream << "left in the buffer";
    }
    aStream << "after";
    const std::vector<std::string> aLines = aLog.Lines();
    EXPECT_EQ (TornavellGuiStartup_Count (aLines, "abc"), 1u);
    EXPECT_EQ (TornavellGuiStartup_Count (aLines, "first\nsecond"), 1u);
    EXPECT_EQ (TornavellGuiStartup_Count (aLines, "left in the buffer"), 0u);
    // The stream has its own buffer back.
    EXPECT_EQ (aStream.str(), "after");
}

TEST (TornavellGui_StartupTest, StreamLinesFromManyThreadsStayWhole)
{
    VeltoTest::LogCapture aLog (velto::Base_Logger::DEBUG);
    std::ostringstream    aStream;
    {
        velto::TornavellGui_OstreamToLoggerRedirector aRedirector (aStream);
        std::vector<std::thread>                      aThreads;
        for (int aThread = 0; aThread < 8; ++aThread) {
            // The stream is shared by reference, but the thread number is copied, since the loop
            // changes it while the threads run. Writing one character at a time gives the threads
            // the most chances to meet.
            aThreads.emplace_back ([&aStream, aThread]() {
                for (int aLine = 0; aLine < 200; ++aLine) {
                    aStream.put ('<');
                    aStream.put (static_cast<char> ('a' + aThread));
                    aStream.put ('>');
                    aStream.put ('\n');
                }
            });
        }
        // All threads must have ended before the block is left, because they write through the
        // redirector that is destroyed there.
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
    }
    // Characters of one thread may sit between another's, but no write is
    // lost or torn: every character arrives.
    size_t aChars = 0;
    for (const std::string& aLine : aLog.Lines()) {
        // The messages consist of "<", ">" and letters and cannot hold " - ", so the last one
        // found is the end of the prefix.
        const size_t aStart = aLine.rfind (" - ");
        aChars += aStart == std::string::npos ? aLine.size() : aLine.size() - aStart - 3;
    }
    // Eight threads write 200 lines of three characters each, 4800 in all. The fourth character,
    // the newline, only ends a message and is not part of it.
    EXPECT_EQ (aChars, size_t (8 * 200 * 3));
}

TEST (TornavellGui_StartupTest, StreamWithoutNewlineIsLoggedPast64KiB)
{
    VeltoTest::LogCapture aLog (velto::Base_Logger::DEBUG);
    std::ostringstream    aStream;
    velto::TornavellGui_OstreamToLoggerRedirector aRedirector (aStream);
    const std::string aBlock (1024, 'x');
    // The 200 blocks make 204800 bytes. Three times 64 KiB is 196608, so at least three pieces
    // must have been logged while the redirector is still alive.
    for (int anIndex = 0; anIndex < 200; ++anIndex) {
        aStream << aBlock;
    }
    // 200 KiB in blocks without a single newline: logged in pieces, not kept.
    EXPECT_GE (TornavellGuiStartup_Count (aLog.Lines(), std::string (1024, 'x')), 3u);
}

TEST (TornavellGui_StartupTest, QtMessagesBecomeDebugLinesWithTheirKind)
{
    VeltoTest::LogCapture aLog (velto::Base_Logger::DEBUG);
    // The handler belongs to the whole program, so the earlier one is kept and put back before the
    // checks. Otherwise Qt's messages in later tests would still go this way.
    const QtMessageHandler aPrevious = qInstallMessageHandler (&velto::QMessageToLoggerRedirector);
    qWarning().noquote() << "first line\nsecond line";
    qInfo().noquote() << "informed";
    qInstallMessageHandler (aPrevious);
    const std::vector<std::string> aLines = aLog.Lines();
    // The two parts of the warning become two log lines, and only the first carries the kind. The
    // check for "qWarning(): second line" makes sure that it is not repeated.
    EXPECT_EQ (TornavellGuiStartup_Count (aLines, "qWarning(): first line"), 1u);
    EXPECT_EQ (TornavellGuiStartup_Count (aLines, "second line"), 1u);
    EXPECT_EQ (TornavellGuiStartup_Count (aLines, "qWarning(): second line"), 0u);
    EXPECT_EQ (TornavellGuiStartup_Count (aLines, "qInfo(): informed"), 1u);
}
