#ifndef _Base_Logger_HeaderFile
#define _Base_Logger_HeaderFile

#include <Base_LoggerLocationInfo.hxx>
#include <Base_LoggerMessageBuffer.hxx>
#include <Base_LoggerMessageConverter.hxx>
#include <Base_Macro.hxx>

#include <atomic>
#include <string>

namespace velto {

class Base_LoggerAppender;

namespace internal {
class Base_LoggerImpl;
}

//! The process-wide logger: drops messages below its threshold and hands
//! the others to the appenders registered for their level.
class VELTO_EXPORT Base_Logger
{
public:
    enum Level
    {
        TRACE = 0,
        DEBUG,
        INFO,
        WARNING,
        ERROR,
        FATAL
    };

    //! The process-wide logger; the first call also attaches the log file
    //! named by "VELTO_LOG_FILE".
    static Base_Logger& GlobalInstance();

    //! Called before the first GlobalInstance(), the log file is written
    //! aside and put in place only by PublishFile(), or at exit: a program
    //! that reads files before it may write (the converter) never has the
    //! log replace one of them, nor a file it names (a material library, a
    //! folder of parts), before it is read.
    static void HoldFile();

    //! Puts a held log file in place; false when none is held or it could
    //! not be. A name that leads to a file the process read (an input by
    //! another name, the part file of an assembly, a material library) is
    //! never taken: the log is dropped, and theRead, when given, names the
    //! file read.
    static bool PublishFile (std::string* theRead = nullptr);

    //! Drops a held log file: it never takes its name.
    static void DiscardFile();

    //! Why the log file of "VELTO_LOG_FILE" is not written, or not whole,
    //! as a sentence naming it and the system's reason; returned once, as
    //! the log is written no more after a failure. Empty while the log is
    //! written, or none is asked for. What is queued is written first.
    static std::string FileFailure();

    //! A log file is asked for and written whole so far.
    static bool IsFileWritten();

    //! Whether the log file, in place, is the file at thePath that an
    //! export of theBy is about to replace: it is then lost, and
    //! FileFailure() says so.
    static bool IsFileReplacedBy (const std::string& thePath, const std::string& theBy);

    //! Empty table; threshold from "VELTO_LOGGER_LEVEL".
    Base_Logger();
    ~Base_Logger();

    Base_Logger (const Base_Logger&) = delete;
    Base_Logger& operator= (const Base_Logger&) = delete;

    //! TRACE and DEBUG become INFO unless "VELTO_DEBUG" is non-zero.
    void  SetLevel (Level theLevel);
    Level GetLevel() const { return static_cast<Level> (myLevel.load (std::memory_order_relaxed)); }

    //! The level passes the threshold and someone listens.
    bool CanAccept (Level theLevel) const
    {
        return static_cast<int> (theLevel) >= myLevel.load (std::memory_order_relaxed)
            && myNbAppenders->load (std::memory_order_relaxed) > 0;
    }

    void Register (Base_LoggerAppender& theAppender, Level theMinLevel = TRACE, Level theMaxLevel = FATAL);
    void Unregister (const Base_LoggerAppender& theAppender);

    //! Logs without looking at the threshold.
    void ForcedLog (Level theLevel, const unsigned short* theMessage, const internal::Base_LoggerLocationInfo& theLocation);
    void ForcedLog (Level theLevel, const unsigned char* theMessage, const internal::Base_LoggerLocationInfo& theLocation);

private:
    internal::Base_LoggerImpl* myImpl;
    std::atomic<int>           myLevel;       //!< the threshold, read without a lock
    const std::atomic<int>*    myNbAppenders; //!< the table's count, read without a lock
};

} // namespace velto

//! Logs a message built by insertions, e.g.
//! VELTO_LOG (velto::Base_Logger::ERROR, "cannot open " << aPath);
//! The message is built only when the level passes.
#define VELTO_LOG(theLevel, theMessage)                                                              \
    do {                                                                                             \
        velto::Base_Logger& aVeltoLogger_ = velto::Base_Logger::GlobalInstance();                    \
        if (aVeltoLogger_.CanAccept (theLevel)) {                                                    \
            velto::internal::Base_LoggerMessageBuffer    aVeltoBuffer_;                              \
            velto::internal::Base_LoggerMessageConverter aVeltoText_ (                               \
                aVeltoBuffer_.str (aVeltoBuffer_ << theMessage));                                    \
            aVeltoLogger_.ForcedLog (theLevel, aVeltoText_.Data(),                                   \
                velto::internal::Base_LoggerLocationInfo (__FILE__, __PRETTY_FUNCTION__, __LINE__)); \
        }                                                                                            \
    } while (0)

#define VELTO_LOG_TRACE(theMessage)   VELTO_LOG (velto::Base_Logger::TRACE, theMessage)
#define VELTO_LOG_DEBUG(theMessage)   VELTO_LOG (velto::Base_Logger::DEBUG, theMessage)
#define VELTO_LOG_INFO(theMessage)    VELTO_LOG (velto::Base_Logger::INFO, theMessage)
#define VELTO_LOG_WARNING(theMessage) VELTO_LOG (velto::Base_Logger::WARNING, theMessage)
#define VELTO_LOG_ERROR(theMessage)   VELTO_LOG (velto::Base_Logger::ERROR, theMessage)
#define VELTO_LOG_FATAL(theMessage)   VELTO_LOG (velto::Base_Logger::FATAL, theMessage)

#endif
