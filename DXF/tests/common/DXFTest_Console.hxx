// The warnings and errors of a DXF test program on its standard error, as
// the converter shows them, while the object lives.

#ifndef _DXFTest_Console_HeaderFile
#define _DXFTest_Console_HeaderFile

#include <Base_Logger.hxx>
#include <Base_LoggerAppender.hxx>
#include <Base_LoggerStreamAppender.hxx>

#include <iostream>

namespace DXFTest {

class Console
{
public:
    Console() : myAppender (std::cerr), mySentry (logger(), myAppender) {}

private:
    static velto::Base_Logger& logger()
    {
        velto::Base_Logger& aLogger = velto::Base_Logger::GlobalInstance();
        aLogger.SetLevel (velto::Base_Logger::WARNING);
        return aLogger;
    }

    velto::Base_LoggerStreamAppender   myAppender;
    velto::Base_LoggerAppender::Sentry mySentry;
};

} // namespace DXFTest

#endif
