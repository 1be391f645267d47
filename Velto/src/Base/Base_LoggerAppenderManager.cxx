/*
 * Keeps the table of appenders with their level ranges and passes each event to those whose range
 * holds its level. The table stores addresses, not copies, so an appender must be unregistered
 * before it is destroyed. The count follows the list under the lock, while a logger reads it
 * without the lock to skip building messages nobody receives.
 */
#include <Base_LoggerAppenderManager.hxx>

#include <Base_LoggerAppender.hxx>
#include <Base_LoggerAppenderImpl.hxx>
#include <Base_LoggerEvent.hxx>

#include <mutex>

namespace velto {
namespace internal {

void Base_LoggerAppenderManager::Register (Base_LoggerAppender& theAppender, Base_Logger::Level theMinLevel,
                                           Base_Logger::Level theMaxLevel)
{
    std::lock_guard<Base_SpinLock> aLock (myLock);
    // Duplicates are not refused: an appender registered twice gets an event once for each range
    // that fits.
    myList.push_back (Registration { &theAppender, static_cast<int> (theMinLevel), static_cast<int> (theMaxLevel) });
    myCount.fetch_add (1);
}

void Base_LoggerAppenderManager::Unregister (const Base_LoggerAppender& theAppender)
{
    std::lock_guard<Base_SpinLock> aLock (myLock);
    for (auto anIt = myList.begin(); anIt != myList.end();) {
        if (anIt->myAppender == &theAppender) {
            anIt = myList.erase (anIt);
            myCount.fetch_sub (1);
        } else {
            ++anIt;
        }
    }
}

void Base_LoggerAppenderManager::Append (const std::shared_ptr<Base_LoggerEvent>& theEvent) const
{
    const int aLevel = static_cast<int> (theEvent->Level());
    // Held during the whole delivery: once Unregister() returns, no delivery to that appender is
    // still running.
    std::lock_guard<Base_SpinLock> aLock (myLock);
    for (const Registration& aReg : myList) {
        // Both ends belong to the range: INFO to ERROR (2 to 4) takes WARNING (3) and skips FATAL
        // (5).
        if (aLevel < aReg.myMinLevel || aLevel > aReg.myMaxLevel) {
            continue;
        }
        if (const std::shared_ptr<Base_LoggerAppenderImpl>& anImpl = aReg.myAppender->Impl()) {
            anImpl->Deliver (theEvent, *aReg.myAppender);
        } else {
            // An appender of a program that installed no implementation
            // object still gets the default line.
            Base_UTF16String::StringType aLine;
            Base_LoggerAppenderImpl::DefaultFormat (aLine, *theEvent);
            aReg.myAppender->Append (aLine.c_str());
        }
    }
}

} // namespace internal
} // namespace velto
