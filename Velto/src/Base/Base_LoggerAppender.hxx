#ifndef _Base_LoggerAppender_HeaderFile
#define _Base_LoggerAppender_HeaderFile

#include <Base_Logger.hxx>

#include <memory>

namespace velto {
namespace internal {
class Base_LoggerAppenderImpl;
}

//! An output of the logger: receives finished lines of UTF-16 text.
//! Copies share one implementation object; the logger delivers to the copy
//! that was registered.
class VELTO_EXPORT Base_LoggerAppender
{
public:
    //! Registers an appender with a logger for the scope's life.
    class VELTO_EXPORT Sentry
    {
    public:
        Sentry (Base_Logger& theLogger, Base_LoggerAppender& theAppender);
        ~Sentry();

        Sentry (const Sentry&) = delete;
        Sentry& operator= (const Sentry&) = delete;

    private:
        Base_Logger&         myLogger;
        Base_LoggerAppender& myAppender;
    };

    Base_LoggerAppender();
    explicit Base_LoggerAppender (const std::shared_ptr<internal::Base_LoggerAppenderImpl>& theImpl);
    Base_LoggerAppender (const Base_LoggerAppender& theOther);
    Base_LoggerAppender& operator= (const Base_LoggerAppender& theOther);
    virtual ~Base_LoggerAppender();

    //! One finished line, zero-terminated.
    virtual void Append (const unsigned short* theLine) = 0;

    const std::shared_ptr<internal::Base_LoggerAppenderImpl>& Impl() const { return myImpl; }

protected:
    void Construct (const std::shared_ptr<internal::Base_LoggerAppenderImpl>& theImpl);

private:
    std::shared_ptr<internal::Base_LoggerAppenderImpl> myImpl;
};

} // namespace velto

#endif
