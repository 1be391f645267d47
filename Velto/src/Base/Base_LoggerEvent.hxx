/*
 * Holds one logged message as a record that is filled on construction and only read afterwards,
 * since the accessors are const and there are no setters.
 */
#ifndef _Base_LoggerEvent_HeaderFile
#define _Base_LoggerEvent_HeaderFile

#include <Base_Logger.hxx>
#include <Base_LoggerLocationInfo.hxx>
#include <Base_UTF16String.hxx>

#include <cstdint>
#include <string>

namespace velto {
namespace internal {

//! One logged message with its level, processor time, location and thread.
class VELTO_EXPORT Base_LoggerEvent
{
public:
    Base_LoggerEvent (Base_Logger::Level theLevel, const std::string& theMessage, const Base_LoggerLocationInfo& theLocation);
    Base_LoggerEvent (Base_Logger::Level theLevel, const Base_UTF16String::StringType& theMessage,
                      const Base_LoggerLocationInfo& theLocation);

    //! The POSIX id of the calling thread in lower-case hexadecimal.
    static std::string GetCurrentThreadName();

    Base_Logger::Level                 Level() const { return myLevel; }
    const Base_UTF16String::StringType& Message() const { return myMessage; }
    // Milliseconds of processor time used by the process, not a time of day, so it cannot be
    // turned into a date.
    uint64_t                           Time() const { return myTime; }
    const Base_LoggerLocationInfo&     Location() const { return myLocation; }
    const std::string&                 ThreadName() const { return myThreadName; }

    // Events made with new use the library's allocator, and operator delete must stay its
    // counterpart; std::make_shared calls neither of them.
    static void* operator new (size_t theSize) { return velto_malloc (theSize); }
    static void  operator delete (void* thePtr) { velto_free (thePtr); }

private:
    void stamp();

private:
    Base_Logger::Level           myLevel;
    Base_UTF16String::StringType myMessage;
    uint64_t                     myTime;
    // Holds pointers to its texts, not copies, so the texts must outlive the event.
    Base_LoggerLocationInfo      myLocation;
    std::string                  myThreadName;
};

} // namespace internal
} // namespace velto

#endif
