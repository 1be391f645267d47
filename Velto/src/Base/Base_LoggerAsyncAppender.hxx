#ifndef _Base_LoggerAsyncAppender_HeaderFile
#define _Base_LoggerAsyncAppender_HeaderFile

#include <Base_LoggerAppender.hxx>

namespace velto {

//! Queues events and forwards them, in order, from a thread of its own to
//! the appenders registered with it. The thread starts with the first event.
class VELTO_EXPORT Base_LoggerAsyncAppender : public Base_LoggerAppender
{
public:
    Base_LoggerAsyncAppender();

    //! Lines are written by the appenders registered with it.
    void Append (const unsigned short* theLine) override;

    void Register (Base_LoggerAppender& theAppender,
                   Base_Logger::Level   theMinLevel = Base_Logger::TRACE,
                   Base_Logger::Level   theMaxLevel = Base_Logger::FATAL);
    void Unregister (const Base_LoggerAppender& theAppender);

    //! Delivers everything queued so far and stops the thread; later events
    //! start it again. Returns when the queue is empty.
    void Stop();
};

} // namespace velto

#endif
