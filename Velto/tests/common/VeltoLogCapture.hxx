#ifndef _VeltoLogCapture_HeaderFile
#define _VeltoLogCapture_HeaderFile

// Keeps what the kit logs during a test.

#include <Base_Logger.hxx>
#include <Base_LoggerAppender.hxx>
#include <Base_LoggerAppenderImpl.hxx>
#include <Base_UTF16String.hxx>

#include <mutex>
#include <string>
#include <vector>

namespace VeltoTest {

//! Keeps the lines the global logger sends at theLevel and above while it
//! lives. TRACE and DEBUG reach it only when the process started with
//! VELTO_DEBUG set.
class LogCapture : public velto::Base_LoggerAppender
{
public:
    explicit LogCapture (velto::Base_Logger::Level theLevel = velto::Base_Logger::WARNING)
    : myLogger (velto::Base_Logger::GlobalInstance()),
      myPrevious (myLogger.GetLevel())
    {
        Construct (std::make_shared<velto::internal::Base_LoggerAppenderImpl> (this));
        myLogger.SetLevel (theLevel);
        myLogger.Register (*this);
    }

    ~LogCapture() override
    {
        myLogger.Unregister (*this);
        myLogger.SetLevel (myPrevious);
    }

    void Append (const unsigned short* theLine) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myLines.push_back (velto::Base_UTF16String (theLine).ToUTF8().Data());
    }

    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        return myLines;
    }

    //! Number of lines holding theText.
    size_t Count (const std::string& theText)
    {
        size_t aCount = 0;
        for (const std::string& aLine : Lines()) {
            aCount += aLine.find (theText) != std::string::npos ? 1 : 0;
        }
        return aCount;
    }

    std::string All()
    {
        std::string anAll;
        for (const std::string& aLine : Lines()) {
            anAll += aLine + "\n";
        }
        return anAll;
    }

private:
    velto::Base_Logger&       myLogger;
    velto::Base_Logger::Level myPrevious;
    std::mutex                myMutex;
    std::vector<std::string>  myLines;
};

} // namespace VeltoTest

#endif
