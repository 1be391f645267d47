#ifndef _Base_LoggerAppenderManager_HeaderFile
#define _Base_LoggerAppenderManager_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Logger.hxx>
#include <Base_SpinLock.hxx>

#include <atomic>
#include <memory>
#include <vector>

namespace velto {
class Base_LoggerAppender;

namespace internal {

class Base_LoggerEvent;

//! Registration table of a logger or of an asynchronous appender. Delivery
//! and registration are serialised by a spin lock; appenders must not log
//! through the table that is delivering to them.
class VELTO_EXPORT Base_LoggerAppenderManager
{
public:
    Base_LoggerAppenderManager() : myCount (0) {}

    Base_LoggerAppenderManager (const Base_LoggerAppenderManager&) = delete;
    Base_LoggerAppenderManager& operator= (const Base_LoggerAppenderManager&) = delete;

    void Register (Base_LoggerAppender& theAppender, Base_Logger::Level theMinLevel, Base_Logger::Level theMaxLevel);

    //! Removes every registration of that very object.
    void Unregister (const Base_LoggerAppender& theAppender);

    void Append (const std::shared_ptr<Base_LoggerEvent>& theEvent) const;

    const std::atomic<int>& Count() const { return myCount; }

private:
    struct Registration
    {
        Base_LoggerAppender* myAppender;
        int                  myMinLevel;
        int                  myMaxLevel;
    };

    std::vector<Registration, Base_Allocator<Registration> > myList;
    std::atomic<int>                                         myCount;
    mutable Base_SpinLock                                    myLock;
};

} // namespace internal
} // namespace velto

#endif
