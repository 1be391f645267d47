/*
 * Turns a logged event into one line of text and hands it to an appender. Deliver() picks the
 * layout or the default format and calls the target's Append(); the implementation's own Append()
 * is the same path with the owner as target. Copies of an appender share the implementation, and
 * with it the layout and the owner.
 */
#include <Base_LoggerAppender.hxx>

#include <Base_LoggerAppenderImpl.hxx>
#include <Base_LoggerEvent.hxx>

#include <cstdio>

namespace velto {

namespace internal {

Base_LoggerAppenderImpl::~Base_LoggerAppenderImpl()
{}

const char* Base_LoggerAppenderImpl::LevelName (int theLevel)
{
    static const char* const THE_NAMES[] = { "TRACE", "DEBUG", "INFO", "WARNING", "ERROR", "FATAL" };
    return theLevel >= 0 && theLevel <= 5 ? THE_NAMES[theLevel] : "UNKNOWN";
}

void Base_LoggerAppenderImpl::DefaultFormat (Base_UTF16String::StringType& theLine, const Base_LoggerEvent& theEvent)
{
    char aPrefix[128];
    const int aLen = std::snprintf (aPrefix, sizeof (aPrefix), "%lu [%s] %s - ",
                                    static_cast<unsigned long> (theEvent.Time()), theEvent.ThreadName().c_str(),
                                    LevelName (static_cast<int> (theEvent.Level())));
    theLine.clear();
    // snprintf returns the full length even when it cuts the text: for a prefix of 150 characters
    // aLen is 150, but only the 127 stored are copied. A negative result copies nothing. The
    // message is added afterwards, so it is never cut.
    for (int i = 0; i < aLen && i < static_cast<int> (sizeof (aPrefix)) - 1; ++i) {
        // Without the cast a byte above 127 could be sign-extended into a wrong UTF-16 unit.
        theLine.push_back (static_cast<unsigned char> (aPrefix[i]));
    }
    theLine += theEvent.Message();
}

void Base_LoggerAppenderImpl::Append (const std::shared_ptr<Base_LoggerEvent>& theEvent)
{
    if (myOwner) {
        Deliver (theEvent, *myOwner);
    }
}

void Base_LoggerAppenderImpl::Deliver (const std::shared_ptr<Base_LoggerEvent>& theEvent, Base_LoggerAppender& theTarget)
{
    if (!theEvent) {
        return;
    }
    Base_UTF16String::StringType aLine;
    if (myLayout) {
        myLayout->Format (aLine, *theEvent);
    } else {
        DefaultFormat (aLine, *theEvent);
    }
    // The text belongs to the local aLine, so an appender that keeps the line must copy it.
    theTarget.Append (aLine.c_str());
}

} // namespace internal

Base_LoggerAppender::Base_LoggerAppender()
{}

Base_LoggerAppender::Base_LoggerAppender (const std::shared_ptr<internal::Base_LoggerAppenderImpl>& theImpl)
    : myImpl (theImpl)
{}

Base_LoggerAppender::Base_LoggerAppender (const Base_LoggerAppender& theOther)
    : myImpl (theOther.myImpl)
{}

Base_LoggerAppender& Base_LoggerAppender::operator= (const Base_LoggerAppender& theOther)
{
    // A registration holds the appender's address, so it stays in force and later events go
    // through the new implementation.
    myImpl = theOther.myImpl;
    return *this;
}

Base_LoggerAppender::~Base_LoggerAppender()
{}

void Base_LoggerAppender::Construct (const std::shared_ptr<internal::Base_LoggerAppenderImpl>& theImpl)
{
    myImpl = theImpl;
}

Base_LoggerAppender::Sentry::Sentry (Base_Logger& theLogger, Base_LoggerAppender& theAppender)
    : myLogger (theLogger), myAppender (theAppender)
{
    myLogger.Register (myAppender, Base_Logger::TRACE, Base_Logger::FATAL);
}

Base_LoggerAppender::Sentry::~Sentry()
{
    // Removes every registration of this appender with the logger, also those made outside the
    // sentry.
    myLogger.Unregister (myAppender);
}

} // namespace velto
