/*
 * Both constructors of the event store the message as UTF-16 and then stamp it with time and
 * thread, so these describe the thread that builds the event, even if another one writes it later.
 */
#include <Base_LoggerEvent.hxx>

#include <Base_Helper.hxx>

#include <cstdio>
#include <ctime>
#include <pthread.h>

namespace velto {
namespace internal {

Base_LoggerEvent::Base_LoggerEvent (Base_Logger::Level theLevel, const std::string& theMessage,
                                    const Base_LoggerLocationInfo& theLocation)
    : myLevel (theLevel), myTime (0), myLocation (theLocation)
{
    Base_Helper::UTF16Buffer aBuf;
    const size_t             aLen = Base_Helper::UTF8ToUTF16 (theMessage.c_str(), aBuf);
    myMessage.assign (aBuf.Data(), aLen);
    stamp();
}

Base_LoggerEvent::Base_LoggerEvent (Base_Logger::Level theLevel, const Base_UTF16String::StringType& theMessage,
                                    const Base_LoggerLocationInfo& theLocation)
    : myLevel (theLevel), myMessage (theMessage), myTime (0), myLocation (theLocation)
{
    stamp();
}

void Base_LoggerEvent::stamp()
{
    // On POSIX clock() counts microseconds of processor time, so this yields milliseconds: 2500000
    // ticks become 2500, and any fraction is cut off.
    myTime       = static_cast<uint64_t> (static_cast<double> (std::clock()) * 1000.0 / 1000000.0);
    myThreadName = GetCurrentThreadName();
}

std::string Base_LoggerEvent::GetCurrentThreadName()
{
    // A 64-bit id takes at most 16 digits and the closing zero.
    char aText[32];
    std::snprintf (aText, sizeof (aText), "%lx", static_cast<unsigned long> (pthread_self()));
    return aText;
}

} // namespace internal
} // namespace velto
