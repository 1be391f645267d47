/*
 * Drives the logger and its appenders through their public calls and compares the lines that come
 * out with those expected. Most tests register an appender with a Base_Logger, send events through
 * ForcedLog or a VELTO_LOG macro, and read the result back from a Collector, a string stream or a
 * file. Registrations end before the appender does, either by Unregister or by a Sentry that
 * leaves its scope first, so declaration order matters here. Behaviour that belongs to a whole
 * process, such as the debug level or the drain of the queue at exit, is tested by running a test
 * whose name ends in Child through Base_TestChild::Run and reading what it printed or wrote.
 */
#include <Base_Environment.hxx>
#include <Base_LoggerAppenderImpl.hxx>
#include <Base_LoggerAsyncAppender.hxx>
#include <Base_LoggerEvent.hxx>
#include <Base_LoggerFileAppender.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_LoggerPatternLayout.hxx>
#include <Base_LoggerStreamAppender.hxx>
#include <Base_Tools.hxx>

#include <Base_TestChild.hxx>
#include <VeltoTest.hxx>

#include <TCollection_ExtendedString.hxx>

#include <boost/uuid/uuid_io.hpp>

#include <dirent.h>
#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace Base_LoggerTestTools {

//! Keeps every line it receives.
class Collector : public velto::Base_LoggerAppender
{
public:
    Collector()
    {
        // The implementation is handed a pointer to this very object. The mutex member makes the
        // class non-copyable, so no copy can end up sharing an implementation that points at
        // another collector.
        Construct (std::make_shared<velto::internal::Base_LoggerAppenderImpl> (this));
    }

    // May run on an asynchronous appender's thread or on several logging threads at once, hence
    // the lock. The line is kept as UTF-8 so that tests can compare it with narrow literals.
    void Append (const unsigned short* theLine) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myLines.push_back (velto::Base_UTF16String (theLine).ToUTF8().Data());
    }

    // Returns a copy made under the lock, so a test can walk the lines while other threads are
    // still appending.
    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        return myLines;
    }

private:
    std::mutex               myMutex;
    std::vector<std::string> myLines;
};

//! Text after "LEVEL - " of a default line.
inline std::string MessageOf (const std::string& theLine)
{
    // The first separator counts, so a message may hold " - " itself: "12 [t] ERROR - a - b" gives
    // "a - b". A line without a separator comes back whole, and a trailing newline is kept.
    const size_t aPos = theLine.find (" - ");
    return aPos == std::string::npos ? theLine : theLine.substr (aPos + 3);
}

//! The ids of the process's threads. Other threads of the test program
//! (the kernel's, the sanitizer's) may end at any time, so a test compares
//! sets of ids: a thread of its own is one that was not there before.
inline std::set<std::string> ThreadIds()
{
    // On Linux /proc/self/task has one entry for each thread of the process, named by its id.
    std::set<std::string> anIds;
    DIR*                  aDir = opendir ("/proc/self/task");
    while (dirent* anEntry = readdir (aDir)) {
        // Skips "." and "..", which are no threads.
        if (anEntry->d_name[0] != '.') {
            anIds.insert (anEntry->d_name);
        }
    }
    closedir (aDir);
    return anIds;
}

//! Whether theAfter holds a thread theBefore did not.
inline bool HasNewThread (const std::set<std::string>& theBefore, const std::set<std::string>& theAfter)
{
    // Compares ids and not counts, because one thread may end while another starts: from {10, 11}
    // to {10, 12} the size is the same, yet 12 is new. Threads that are gone from theAfter don't
    // matter.
    for (const std::string& anId : theAfter) {
        if (theBefore.count (anId) == 0) {
            return true;
        }
    }
    return false;
}

// Sets an environment variable for the length of a scope, or removes it when theValue is null, and
// puts the former state back at the end. The environment belongs to the whole process, so use it
// only while no other thread reads or changes it.
class EnvGuard
{
public:
    EnvGuard (const char* theName, const char* theValue) : myName (theName)
    {
        const char* anOld = std::getenv (theName);
        // Remembered apart from the text, since a variable that was set but empty must be restored
        // as such and not removed.
        myHadValue        = anOld != nullptr;
        // The text is copied before setenv runs, because the pointer from getenv may no longer be
        // valid after the variable changes.
        myOld             = anOld ? anOld : "";
        if (theValue) {
            setenv (theName, theValue, 1);
        } else {
            unsetenv (theName);
        }
    }
    ~EnvGuard()
    {
        if (myHadValue) {
            setenv (myName.c_str(), myOld.c_str(), 1);
        } else {
            unsetenv (myName.c_str());
        }
    }

private:
    std::string myName;
    std::string myOld;
    bool        myHadValue;
};

} // namespace Base_LoggerTestTools

TEST (Base_LoggerTest, ThresholdFromEnvironment)
{
    // A debug level changes the lower bound of the threshold, so the expected values below hold
    // only without one.
    if (velto::internal::Base_Environment::DebugLevel() != 0) {
        GTEST_SKIP() << "VELTO_DEBUG is set for this process";
    }
    struct Case { const char* myText; int myLevel; };
    // Unset gives 5, which is FATAL. Numbers below 2 (INFO) are raised to 2, and text without a
    // number gives 2 as well. " +4x" shows that leading blanks and a sign are accepted and that
    // reading ends at the first character that is no digit. There is no upper bound: 9 stays 9.
    const Case THE_CASES[] = {
        { nullptr, 5 }, { "0", 2 }, { "1", 2 }, { "abc", 2 }, { "3", 3 }, { " +4x", 4 }, { "9", 9 },
    };
    for (const Case& c : THE_CASES) {
        // The guard stands before the logger so that the variable already has its value when the
        // logger is constructed.
        Base_LoggerTestTools::EnvGuard aGuard ("VELTO_LOGGER_LEVEL", c.myText);
        velto::Base_Logger             aLogger;
        EXPECT_EQ (static_cast<int> (aLogger.GetLevel()), c.myLevel) << (c.myText ? c.myText : "unset");
    }
    Base_LoggerTestTools::EnvGuard aGuard ("VELTO_LOGGER_LEVEL", nullptr);
    velto::Base_Logger             aLogger;
    EXPECT_FALSE (aLogger.CanAccept (velto::Base_Logger::FATAL)); // nobody listens
    Base_LoggerTestTools::Collector aCollector;
    velto::Base_LoggerAppender::Sentry aSentry (aLogger, aCollector);
    // With an appender registered only the threshold decides: at the default of 5, ERROR (4) is
    // refused and FATAL (5) is accepted.
    EXPECT_FALSE (aLogger.CanAccept (velto::Base_Logger::ERROR));
    EXPECT_TRUE (aLogger.CanAccept (velto::Base_Logger::FATAL));
    // SetLevel applies the same lower bound as the environment variable, so TRACE becomes INFO.
    aLogger.SetLevel (velto::Base_Logger::TRACE);
    EXPECT_EQ (aLogger.GetLevel(), velto::Base_Logger::INFO);
    // A threshold above FATAL is kept as it is and shuts out even FATAL, which turns logging off
    // for callers that ask CanAccept.
    aLogger.SetLevel (static_cast<velto::Base_Logger::Level> (9));
    EXPECT_FALSE (aLogger.CanAccept (velto::Base_Logger::FATAL));
}

TEST (Base_LoggerTest, DebugLevelKeepsLowThresholdChild)
{
    VELTO_CHILD_ONLY();
    velto::Base_Logger aLogger;
    // The parent test searches the output for this exact "LEVEL=n" form, so the two must change
    // together.
    std::printf ("LEVEL=%d\n", static_cast<int> (aLogger.GetLevel()));
}

TEST (Base_LoggerTest, DebugLevelKeepsLowThreshold)
{
    // With a debug level the lower bound of 2 no longer applies and the requested 0 is kept; the
    // second run, without one, gets 2 for the same request.
    const std::string anOut = Base_TestChild::Run ("Base_LoggerTest.DebugLevelKeepsLowThresholdChild",
                                                   "VELTO_LOGGER_LEVEL=0 VELTO_DEBUG=1");
    EXPECT_NE (anOut.find ("LEVEL=0"), std::string::npos) << anOut;
    const std::string anOut2 = Base_TestChild::Run ("Base_LoggerTest.DebugLevelKeepsLowThresholdChild",
                                                    "VELTO_LOGGER_LEVEL=0 VELTO_DEBUG=");
    EXPECT_NE (anOut2.find ("LEVEL=2"), std::string::npos) << anOut2;
}

TEST (Base_LoggerTest, RegistrationRanges)
{
    velto::Base_Logger              aLogger;
    Base_LoggerTestTools::Collector aRange, aTwice;
    aLogger.SetLevel (velto::Base_Logger::INFO);
    // Both ends of the range are included: of the four events at levels 2 to 5 sent below, this
    // appender gets those at 3 and 4.
    aLogger.Register (aRange, velto::Base_Logger::WARNING, velto::Base_Logger::ERROR);
    aLogger.Register (aTwice);
    aLogger.Register (aTwice);
    const velto::internal::Base_LoggerLocationInfo aLoc (__FILE__, "f", __LINE__);
    for (int aLevel = velto::Base_Logger::INFO; aLevel <= velto::Base_Logger::FATAL; ++aLevel) {
        const std::string aText = "L" + std::to_string (aLevel);
        aLogger.ForcedLog (static_cast<velto::Base_Logger::Level> (aLevel),
                           reinterpret_cast<const unsigned char*> (aText.c_str()), aLoc);
    }
    const std::vector<std::string> aLines = aRange.Lines();
    ASSERT_EQ (aLines.size(), 2u);
    EXPECT_EQ (Base_LoggerTestTools::MessageOf (aLines[0]), "L3");
    EXPECT_EQ (Base_LoggerTestTools::MessageOf (aLines[1]), "L4");
    EXPECT_EQ (aTwice.Lines().size(), 8u); // registered twice: every event twice

    // One call takes back both registrations of aTwice. Otherwise CanAccept would still be true
    // below and the late event would raise its count above 8.
    aLogger.Unregister (aTwice);
    aLogger.Unregister (aRange);
    EXPECT_FALSE (aLogger.CanAccept (velto::Base_Logger::FATAL));
    aLogger.ForcedLog (velto::Base_Logger::FATAL, reinterpret_cast<const unsigned char*> ("late"), aLoc);
    EXPECT_EQ (aTwice.Lines().size(), 8u);
}

TEST (Base_LoggerTest, MessageBuffer)
{
    using velto::internal::Base_LoggerMessageBuffer;
    {
        Base_LoggerMessageBuffer aBuf;
        // Formatting the number brings in a stream, which hasStream reports. The next block
        // inserts only characters and text and does without one.
        EXPECT_EQ (Base_LoggerMessageBuffer::str (aBuf << "a" << 5 << "b"), "a5b");
        EXPECT_TRUE (aBuf.hasStream());
    }
    {
        Base_LoggerMessageBuffer aBuf;
        // A control character is written as its hexadecimal code and a null text pointer adds
        // nothing, so "x", 0x07 and null give "x0x07". The cast selects the text overload for the
        // null.
        EXPECT_EQ (Base_LoggerMessageBuffer::str (aBuf << "x" << '\x07' << static_cast<const char*> (nullptr)), "x0x07");
        EXPECT_FALSE (aBuf.hasStream());
    }
    {
        Base_LoggerMessageBuffer aBuf;
        const unsigned char      aBytes[] = { 0x00, 0xFF };
        // Raw bytes go by their length, so a zero byte is data and doesn't end the message. Each
        // byte takes four characters, "0x" and two digits, which makes 400 out of the 100 bytes
        // below.
        EXPECT_EQ (Base_LoggerMessageBuffer::str (aBuf.Append (aBytes, 2)), "0x000xFF");
        std::vector<unsigned char> aLong (100, 0xAB); // beyond the stack buffer
        Base_LoggerMessageBuffer   aBuf2;
        EXPECT_EQ (Base_LoggerMessageBuffer::str (aBuf2.Append (aLong.data(), aLong.size())).size(), 400u);
    }
    {
        const boost::uuids::uuid anId = velto::internal::Base_Tools::GenerateGUID();
        Base_LoggerMessageBuffer aBuf;
        std::ostringstream       aRef;
        aRef << anId; // Boost's own form
        EXPECT_EQ (Base_LoggerMessageBuffer::str (aBuf << anId), aRef.str());
        std::ostringstream anOwn;
        // Called by its qualified name so that argument-dependent lookup can't pick Boost's
        // operator. Both ways of printing an id must agree with Boost's text.
        velto::internal::operator<< (anOwn, anId);
        EXPECT_EQ (anOwn.str(), aRef.str());
    }
    {
        Base_LoggerMessageBuffer aBuf;
        // A wide insertion starts a wide message of its own.
        EXPECT_EQ (Base_LoggerMessageBuffer::str (aBuf << "lost " << L"w\u00e9" << L"!"), std::wstring (L"w\u00e9!"));
        Base_LoggerMessageBuffer aBuf2;
        EXPECT_EQ (Base_LoggerMessageBuffer::str (aBuf2 << TCollection_ExtendedString ("ext")), std::wstring (L"ext"));
        Base_LoggerMessageBuffer aBuf3;
        // Once the message is wide, a number joins it and doesn't start another, so the earlier
        // text is kept. The type of the whole insertion expression decides whether str returns a
        // narrow or a wide string.
        EXPECT_EQ (Base_LoggerMessageBuffer::str (aBuf3 << L"n=" << 3), std::wstring (L"n=3"));
    }
    {
        // Kit text stays part of a narrow message.
        Base_LoggerMessageBuffer aBuf;
        EXPECT_EQ (Base_LoggerMessageBuffer::str (aBuf << "path " << velto::Base_UTF16String ("caf\xC3\xA9")),
                   "path caf\xC3\xA9");
        Base_LoggerMessageBuffer aBuf2;
        // A bool is written as 1 and not as "true".
        EXPECT_EQ (Base_LoggerMessageBuffer::str (aBuf2 << true << ' ' << 1.5f), "1 1.5");
    }
}

TEST (Base_LoggerTest, LogStatementBuildsNothingBelowThreshold)
{
    // The macros write to the global logger, so the collector has to be registered there and the
    // level changed there.
    velto::Base_Logger&             aLogger = velto::Base_Logger::GlobalInstance();
    Base_LoggerTestTools::Collector aCollector;
    velto::Base_LoggerAppender::Sentry aSentry (aLogger, aCollector);
    const velto::Base_Logger::Level anOld = aLogger.GetLevel();
    aLogger.SetLevel (velto::Base_Logger::ERROR);
    int aCalls = 0;
    // Counts how often a message argument is evaluated. The count also ends up in the text, so an
    // evaluation by the warning would show twice: in aCalls and as a 2 at the end of the error's
    // message.
    auto aCount = [&aCalls]() { return ++aCalls; };
    // The threshold is tested before the arguments are evaluated, so aCount isn't called here. A
    // log statement must therefore not carry a side effect the program needs.
    VELTO_LOG_WARNING ("never " << aCount());
    VELTO_LOG_ERROR ("utf-8 caf\xC3\xA9 " << aCount());
    // The level is put back before the checks, because a failing ASSERT returns at once and would
    // leave the shared logger at ERROR for later tests.
    aLogger.SetLevel (anOld);
    EXPECT_EQ (aCalls, 1);
    const std::vector<std::string> aLines = aCollector.Lines();
    ASSERT_EQ (aLines.size(), 1u);
    EXPECT_EQ (Base_LoggerTestTools::MessageOf (aLines[0]), "utf-8 caf\xC3\xA9 1");
}

// The elements of a concurrent step report in their order whatever thread
// ends first: the head goes out at once, a later element waits for those
// before it, a step inside an element goes into that element's place, and
// what an element kept goes out when the step ends although an element
// before it never ran (a cancel) or one stopped on an exception.
TEST (Base_LoggerTest, OrderOfAConcurrentStep)
{
    velto::Base_Logger              aLogger;
    Base_LoggerTestTools::Collector aCollector;
    aLogger.SetLevel (velto::Base_Logger::INFO);
    aLogger.Register (aCollector);
    const velto::internal::Base_LoggerLocationInfo aLoc (__FILE__, "f", __LINE__);
    const auto aLog = [&] (const char* theText) {
        aLogger.ForcedLog (velto::Base_Logger::WARNING, reinterpret_cast<const unsigned char*> (theText), aLoc);
    };
    const auto aMessages = [&] () {
        std::vector<std::string> aTexts;
        for (const std::string& aLine : aCollector.Lines()) {
            aTexts.push_back (Base_LoggerTestTools::MessageOf (aLine));
        }
        return aTexts;
    };
    // Each element on a thread of its own, one after another.
    const auto anElement = [] (const std::function<void()>& theWork) { std::thread (theWork).join(); };
    {
        // Four places, 0 to 3. What is still held goes out when this object is destroyed at the
        // end of the block, so the block is part of the test.
        velto::internal::Base_LoggerOrder anOrder (4);
        anElement ([&] {
            // While the slot lives, messages of this thread belong to place 2. It is declared
            // first so that it covers all that follows on the thread.
            const velto::internal::Base_LoggerOrder::Slot aSlot (anOrder, 2);
            aLog ("2 before");
            // Made on a thread that holds a slot, so this step nests inside place 2. Its elements
            // run on further threads, yet their messages land after "2 before" and sort by their
            // own places, 2a before 2b, although 1 runs first.
            velto::internal::Base_LoggerOrder anInner (2);
            anElement ([&] {
                const velto::internal::Base_LoggerOrder::Slot anInnerSlot (anInner, 1);
                aLog ("2b");
            });
            anElement ([&] {
                const velto::internal::Base_LoggerOrder::Slot anInnerSlot (anInner, 0);
                aLog ("2a");
            });
        });
        // Element 2 has ended, but 0 and 1 haven't reported, so all it logged is still held.
        EXPECT_TRUE (aMessages().empty());
        anElement ([&] {
            const velto::internal::Base_LoggerOrder::Slot aSlot (anOrder, 0);
            aLog ("0");
            // Checked while the slot is still open: the element at the head writes straight
            // through and doesn't wait for its own end.
            EXPECT_EQ (aMessages(), std::vector<std::string> ({ "0" }));
        });
        // Element 3 stops on an exception after its message.
        anElement ([&] {
            try {
                // The slot is destroyed during unwinding, before the handler runs. That ends the
                // element, but its message stays held for its turn.
                const velto::internal::Base_LoggerOrder::Slot aSlot (anOrder, 3);
                aLog ("3");
                throw std::runtime_error ("stopped");
            } catch (const std::runtime_error&) {
            }
        });
        // Element 1 never runs.
        EXPECT_EQ (aMessages(), std::vector<std::string> ({ "0" }));
        // This thread holds no slot, so its message goes out directly and passes those still
        // waiting.
        aLog ("outside");
    }
    // "0" and "outside" were written at once. The end of the block then released the rest by
    // place: 2 with its inner step, nothing for 1, and 3.
    EXPECT_EQ (aMessages(), std::vector<std::string> ({ "0", "outside", "2 before", "2a", "2b", "3" }));
    aLogger.Unregister (aCollector);
}

// An attempt that may be redone holds back all its messages, those of its
// own concurrent steps too, even when its element is at the head: kept, they
// go out in its element's place when it ends; dropped, only the redo's do.
TEST (Base_LoggerTest, HeldAttemptIsKeptOrDropped)
{
    velto::Base_Logger              aLogger;
    Base_LoggerTestTools::Collector aCollector;
    aLogger.SetLevel (velto::Base_Logger::INFO);
    aLogger.Register (aCollector);
    const velto::internal::Base_LoggerLocationInfo aLoc (__FILE__, "f", __LINE__);
    const auto aLog = [&] (const std::string& theText) {
        aLogger.ForcedLog (velto::Base_Logger::WARNING, reinterpret_cast<const unsigned char*> (theText.c_str()), aLoc);
    };
    size_t     aFirst    = 0; //!< the first message of the case
    const auto aMessages = [&] () {
        std::vector<std::string> aTexts;
        const std::vector<std::string> aLines = aCollector.Lines();
        // The collector keeps the lines of earlier cases too, so reading starts at the count noted
        // when the case began.
        for (size_t i = aFirst; i < aLines.size(); ++i) {
            aTexts.push_back (Base_LoggerTestTools::MessageOf (aLines[i]));
        }
        return aTexts;
    };
    struct Case
    {
        bool                     myIsDropped;
        std::vector<std::string> myExpected;
    };
    const Case THE_CASES[] = { { false, { "attempt", "attempt's step", "1" } }, { true, { "redo", "1" } } };
    for (const Case& aCase : THE_CASES) {
        aFirst = aCollector.Lines().size();
        {
            velto::internal::Base_LoggerOrder anOrder (2);
            // Element 1 runs first, so its message is already waiting in both cases and shows that
            // the attempt's messages still go before it.
            std::thread ([&] {
                const velto::internal::Base_LoggerOrder::Slot aSlot (anOrder, 1);
                aLog ("1");
            }).join();
            std::thread ([&] {
                const velto::internal::Base_LoggerOrder::Slot aSlot (anOrder, 0);
                {
                    // The second argument makes this a held attempt. Its thread has place 0, the
                    // head, where "attempt" would otherwise appear at once. The block around it
                    // ends the attempt before any redo.
                    velto::internal::Base_LoggerOrder       anAttempt (1, true);
                    const velto::internal::Base_LoggerOrder::Slot anAttemptSlot (anAttempt, 0);
                    aLog ("attempt");
                    velto::internal::Base_LoggerOrder anInner (1);
                    std::thread ([&] {
                        const velto::internal::Base_LoggerOrder::Slot anInnerSlot (anInner, 0);
                        aLog ("attempt's step");
                    }).join();
                    EXPECT_TRUE (aMessages().empty()) << aCase.myIsDropped;
                    if (aCase.myIsDropped) {
                        // Drop discards what the attempt has gathered, its inner step included,
                        // and also what is logged while the attempt is still open: "after the
                        // drop" is missing from the expected lines.
                        anAttempt.Drop();
                        aLog ("after the drop");
                    }
                }
                if (aCase.myIsDropped) {
                    // The attempt and its slot are gone, so the thread is back in place 0 of the
                    // outer order and "redo" comes out ahead of "1".
                    aLog ("redo");
                }
            }).join();
        }
        EXPECT_EQ (aMessages(), aCase.myExpected) << aCase.myIsDropped;
    }
    aLogger.Unregister (aCollector);
}

TEST (Base_LoggerAppenderTest, StreamAppenderLines)
{
    std::ostringstream                 aStream;
    velto::Base_LoggerStreamAppender   anAppender (aStream);
    velto::Base_Logger                 aLogger;
    velto::Base_LoggerAppender::Sentry aSentry (aLogger, anAppender);
    // ForcedLog doesn't ask for the threshold: a new logger defaults to 5 and WARNING is 3, yet
    // the line arrives. Callers who want the filter use CanAccept first.
    aLogger.ForcedLog (velto::Base_Logger::WARNING, reinterpret_cast<const unsigned char*> ("Reading started."),
                       velto::internal::Base_LoggerLocationInfo());
    const std::string aLine = aStream.str();
    const std::string aThread = velto::internal::Base_LoggerEvent::GetCurrentThreadName();
    const size_t      aSpace  = aLine.find (' ');
    ASSERT_NE (aSpace, std::string::npos);
    // A default line starts with at least one digit, and the first character that is no digit is
    // the space. The number itself varies from run to run, so only its form is checked.
    EXPECT_TRUE (aSpace > 0 && aLine.find_first_not_of ("0123456789") == aSpace);
    EXPECT_EQ (aLine.substr (aSpace), " [" + aThread + "] WARNING - Reading started.\n");

    // The accessor returns a reference, so the setting is changed by assigning to it.
    anAppender.AppendEOL() = false;
    aStream.str ("");
    const unsigned short aOne[] = { 'a', 0 }, aTwo[] = { 'b', 0 };
    // Calls the appender directly, without logger or layout, so the text arrives bare. The arrays
    // end with a zero, as Append takes no length.
    anAppender.Append (aOne);
    anAppender.Append (aTwo);
    EXPECT_EQ (aStream.str(), "ab");
}

TEST (Base_LoggerAppenderTest, UnknownLevelAndPatternLayout)
{
    // Level 7 lies above FATAL and has no name, so the default format prints UNKNOWN in its place.
    const velto::internal::Base_LoggerEvent anEvent (static_cast<velto::Base_Logger::Level> (7), std::string ("m"),
                                                     velto::internal::Base_LoggerLocationInfo());
    velto::Base_UTF16String::StringType aLine;
    velto::internal::Base_LoggerAppenderImpl::DefaultFormat (aLine, anEvent);
    EXPECT_NE (velto::Base_UTF16String (aLine).ToUTF8().String().find ("] UNKNOWN - m"), std::string::npos);

    velto::internal::Base_LoggerPatternLayout aLayout (velto::Base_String ("%d [%t] %p - %m%n"));
    // Format replaces what aLine held: the default line from above is gone and only "m" is left.
    aLayout.Format (aLine, anEvent);
    EXPECT_EQ (velto::Base_UTF16String (aLine), velto::Base_UTF16String ("m"));

    std::ostringstream               aStream;
    velto::Base_LoggerStreamAppender anAppender (aStream);
    // The layout takes the place of the default format, while the end of line is still added by
    // the stream appender, hence "bare\n" below.
    anAppender.Impl()->SetLayout (std::make_shared<velto::internal::Base_LoggerPatternLayout> (velto::Base_String ("x")));
    velto::Base_Logger aLogger;
    // The upper bound of 9 is needed to let the event at level 7 through to the appender.
    aLogger.Register (anAppender, velto::Base_Logger::TRACE, static_cast<velto::Base_Logger::Level> (9));
    aLogger.ForcedLog (static_cast<velto::Base_Logger::Level> (7), reinterpret_cast<const unsigned char*> ("bare"),
                       velto::internal::Base_LoggerLocationInfo());
    aLogger.Unregister (anAppender);
    EXPECT_EQ (aStream.str(), "bare\n");
}

TEST (Base_LoggerAppenderTest, FileAppender)
{
    // A file that can't be opened doesn't throw: the appender reports itself as invalid, and an
    // event sent to it below is simply lost.
    velto::Base_LoggerFileAppender aMissing ("/nonexistent-dir/velto/log.txt");
    EXPECT_FALSE (aMissing.IsValid());
    velto::Base_Logger aLogger;
    {
        velto::Base_LoggerAppender::Sentry aSentry (aLogger, aMissing);
        aLogger.ForcedLog (velto::Base_Logger::FATAL, reinterpret_cast<const unsigned char*> ("lost"),
                           velto::internal::Base_LoggerLocationInfo());
    }

    const std::string aPath = VeltoTest::TempDir() + "/logger-file.txt";
    {
        velto::Base_LoggerFileAppender anAppender (aPath.c_str());
        ASSERT_TRUE (anAppender.IsValid());
        // Declared after the appender, so it is destroyed first: the appender is unregistered
        // while it still exists, and it is gone before the file is read back.
        velto::Base_LoggerAppender::Sentry aSentry (aLogger, anAppender);
        aLogger.ForcedLog (velto::Base_Logger::FATAL, reinterpret_cast<const unsigned char*> ("caf\xC3\xA9"),
                           velto::internal::Base_LoggerLocationInfo());
    }
    std::ifstream aFile (aPath);
    std::string   aLine;
    std::getline (aFile, aLine);
    EXPECT_EQ (Base_LoggerTestTools::MessageOf (aLine), "caf\xC3\xA9");
}

TEST (Base_LoggerAppenderTest, AsyncAppenderDeliversInOrder)
{
    // The thread sanitizer's runtime starts a thread of its own at the first
    // thread the process makes: have that happen before counting.
    std::thread ([] {}).join();
    const std::set<std::string> aThreadsBefore = Base_LoggerTestTools::ThreadIds();
    // Lives outside the block below, since the asynchronous appender still delivers to it while
    // being destroyed.
    Base_LoggerTestTools::Collector aCollector;
    {
        velto::Base_LoggerAsyncAppender anAsync;
        EXPECT_FALSE (Base_LoggerTestTools::HasNewThread (aThreadsBefore, Base_LoggerTestTools::ThreadIds())); // idle: no thread
        anAsync.Register (aCollector);
        velto::Base_Logger aLogger;
        aLogger.Register (anAsync);
        for (int i = 0; i < 5000; ++i) {
            // The string dies at the end of each round while its event may still be queued, so the
            // comparison below also shows that the queue doesn't depend on the caller's buffer.
            const std::string aText = std::to_string (i);
            aLogger.ForcedLog (velto::Base_Logger::FATAL, reinterpret_cast<const unsigned char*> (aText.c_str()),
                               velto::internal::Base_LoggerLocationInfo());
        }
        EXPECT_TRUE (Base_LoggerTestTools::HasNewThread (aThreadsBefore, Base_LoggerTestTools::ThreadIds()));
        aLogger.Unregister (anAsync);
    } // destruction drains the queue
    const std::vector<std::string> aLines = aCollector.Lines();
    // ASSERT, because the loop below indexes 5000 lines.
    ASSERT_EQ (aLines.size(), 5000u);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_EQ (Base_LoggerTestTools::MessageOf (aLines[i]), std::to_string (i));
    }
}

TEST (Base_LoggerAppenderTest, AsyncAppenderFromManyThreads)
{
    Base_LoggerTestTools::Collector aCollector;
    velto::Base_LoggerAsyncAppender anAsync;
    anAsync.Register (aCollector);
    velto::Base_Logger aLogger;
    aLogger.Register (anAsync);
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 4; ++t) {
        aThreads.emplace_back ([&aLogger]() {
            for (int i = 0; i < 1000; ++i) {
                aLogger.ForcedLog (velto::Base_Logger::ERROR, reinterpret_cast<const unsigned char*> ("x"),
                                   velto::internal::Base_LoggerLocationInfo());
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    aLogger.Unregister (anAsync);
    // Stop returns once the queue is delivered and the thread joined, so the count of 4 x 1000 is
    // exact. Without it the check would race with the delivery.
    anAsync.Stop();
    EXPECT_EQ (aCollector.Lines().size(), 4000u);
    anAsync.Unregister (aCollector);
}

// Messages logged while Stop joins the thread are delivered all the same,
// by that stop or by the thread a later message starts again.
TEST (Base_LoggerAppenderTest, AsyncAppenderLosesNothingAcrossStops)
{
    Base_LoggerTestTools::Collector aCollector;
    velto::Base_LoggerAsyncAppender anAsync;
    anAsync.Register (aCollector);
    velto::Base_Logger aLogger;
    aLogger.Register (anAsync);
    std::atomic<bool>        isLogging (true);
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 4; ++t) {
        aThreads.emplace_back ([&aLogger]() {
            for (int i = 0; i < 5000; ++i) {
                aLogger.ForcedLog (velto::Base_Logger::ERROR, reinterpret_cast<const unsigned char*> ("x"),
                                   velto::internal::Base_LoggerLocationInfo());
            }
        });
    }
    std::thread aStopper ([&anAsync, &isLogging]() {
        // Stops the appender over and over while the writers run, so that messages arrive before,
        // during and after a join.
        while (isLogging.load()) {
            anAsync.Stop();
        }
    });
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    // Cleared only after the writers have ended, so that the stops overlap the whole of the
    // logging.
    isLogging.store (false);
    aStopper.join();
    // Delivers what was queued after the stopper's last call; only then is 4 x 5000 = 20000
    // certain.
    anAsync.Stop();
    EXPECT_EQ (aCollector.Lines().size(), 20000u);

    // A message after the last stop starts the thread again.
    aLogger.ForcedLog (velto::Base_Logger::ERROR, reinterpret_cast<const unsigned char*> ("late"),
                       velto::internal::Base_LoggerLocationInfo());
    anAsync.Stop();
    ASSERT_EQ (aCollector.Lines().size(), 20001u);
    EXPECT_EQ (Base_LoggerTestTools::MessageOf (aCollector.Lines().back()), "late");
    aLogger.Unregister (anAsync);
    anAsync.Unregister (aCollector);
}

// Appenders kept by value in a container are copies of the ones first
// made, whose implementation they share: each registered copy gets the
// line, whatever happened to the original.
TEST (Base_LoggerAppenderTest, CopiedAppendersReceiveTheirLines)
{
    std::ostringstream aStreams[3];
    std::vector<velto::Base_LoggerStreamAppender> anAppenders;
    for (std::ostringstream& aStream : aStreams) {
        anAppenders.push_back (velto::Base_LoggerStreamAppender (aStream)); // the original is a temporary
    }
    velto::Base_Logger aLogger;
    // Registering starts once the vector has stopped growing, as further growth could move its
    // elements to other addresses.
    for (velto::Base_LoggerStreamAppender& anAppender : anAppenders) {
        aLogger.Register (anAppender);
    }
    aLogger.ForcedLog (velto::Base_Logger::ERROR, reinterpret_cast<const unsigned char*> ("copied"),
                       velto::internal::Base_LoggerLocationInfo());
    for (velto::Base_LoggerStreamAppender& anAppender : anAppenders) {
        aLogger.Unregister (anAppender);
    }
    for (std::ostringstream& aStream : aStreams) {
        EXPECT_EQ (Base_LoggerTestTools::MessageOf (aStream.str()), "copied\n");
    }
}

// The threshold is set and read on many threads at once (the sanitizer
// build checks the accesses).
TEST (Base_LoggerTest, LevelSetWhileOthersLog)
{
    velto::Base_Logger aLogger;
    Base_LoggerTestTools::Collector aCollector;
    aLogger.Register (aCollector);
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 4; ++t) {
        aThreads.emplace_back ([&aLogger, t]() {
            for (int i = 0; i < 2000; ++i) {
                if (t == 0) {
                    // FATAL passes under both thresholds, so the three other threads are never
                    // refused and give 3 x 2000 = 6000 lines. The last round, i = 1999, is odd and
                    // leaves the level at ERROR.
                    aLogger.SetLevel (i % 2 ? velto::Base_Logger::ERROR : velto::Base_Logger::FATAL);
                } else if (aLogger.CanAccept (velto::Base_Logger::FATAL)) {
                    aLogger.ForcedLog (velto::Base_Logger::FATAL, reinterpret_cast<const unsigned char*> ("x"),
                                       velto::internal::Base_LoggerLocationInfo());
                }
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    aLogger.Unregister (aCollector);
    EXPECT_EQ (aCollector.Lines().size(), 6000u);
    EXPECT_EQ (aLogger.GetLevel(), velto::Base_Logger::ERROR);
}

TEST (Base_LoggerAppenderTest, SentryUnregistersOnException)
{
    velto::Base_Logger              aLogger;
    Base_LoggerTestTools::Collector aCollector;
    try {
        // Its destructor runs during unwinding, so the logger has no listener left by the time of
        // the check after the handler.
        velto::Base_LoggerAppender::Sentry aSentry (aLogger, aCollector);
        EXPECT_TRUE (aLogger.CanAccept (velto::Base_Logger::FATAL));
        throw std::runtime_error ("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE (aLogger.CanAccept (velto::Base_Logger::FATAL));
}

TEST (Base_LoggerAppenderTest, GlobalLogFileChild)
{
    VELTO_CHILD_ONLY();
    for (int i = 0; i < 2000; ++i) {
        // FATAL passes the default threshold, so no level has to be set for the lines to reach the
        // file.
        VELTO_LOG_FATAL ("line " << i);
    }
    // Exit at once: the queue must reach the file during static destruction.
}

// The log file of "VELTO_LOG_FILE" is written through an asynchronous
// appender; at exit its queue must be drained into a file appender that is
// still alive.
TEST (Base_LoggerAppenderTest, GlobalLogFileIsCompleteAtExit)
{
    const std::string aPath = VeltoTest::TempDir() + "/global-log.txt";
    // Lines left by an earlier run must not be counted.
    std::remove (aPath.c_str());
    // Starts at a failing value, so a status that was never filled in can't pass for success.
    int               aStatus = -1;
    const std::string anOut   = Base_TestChild::Run ("Base_LoggerAppenderTest.GlobalLogFileChild",
                                                     "VELTO_LOG_FILE=" + aPath, &aStatus);
    EXPECT_EQ (aStatus, 0) << anOut;
    std::ifstream aFile (aPath);
    std::string   aLine;
    int           aCount = 0;
    while (std::getline (aFile, aLine)) {
        EXPECT_EQ (Base_LoggerTestTools::MessageOf (aLine), "line " + std::to_string (aCount));
        ++aCount;
    }
    // The loop checks text and order but would also pass on an empty or shortened file; the count
    // is what catches a queue cut off at exit.
    EXPECT_EQ (aCount, 2000);
}
