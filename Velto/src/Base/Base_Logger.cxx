#include <Base_Logger.hxx>

#include <Base_Environment.hxx>
#include <Base_LoggerAppender.hxx>
#include <Base_LoggerAsyncAppender.hxx>
#include <Base_LoggerEvent.hxx>
#include <Base_LoggerFileAppender.hxx>
#include <Base_LoggerImpl.hxx>
#include <Base_LoggerOrder.hxx>

#include <cstdlib>
#include <memory>
#include <string>

namespace velto {

namespace internal {

int Base_LoggerImpl::InitialThreshold()
{
    int aLevel = 0;
    return Base_Environment::IntEnvVar ("VELTO_LOGGER_LEVEL", aLevel) ? Threshold (aLevel) : Base_Logger::FATAL;
}

int Base_LoggerImpl::Threshold (int theLevel)
{
    if (theLevel <= Base_Logger::DEBUG && Base_Environment::DebugLevel() == 0) {
        return Base_Logger::INFO;
    }
    return theLevel;
}

//! The log file of "VELTO_LOG_FILE": an asynchronous appender in front of a
//! file appender. At exit the logger lets go of the asynchronous appender
//! first, then its queue is drained into the file, and only then is the
//! file appender destroyed (destroying them in the reverse order of their
//! creation would have the dispatcher write into a dead file appender).
class Base_LoggerGlobalFile
{
public:
    Base_LoggerGlobalFile (Base_Logger& theLogger, const char* theFileName, bool theIsHeld)
        : myLogger (theLogger), myFile (theFileName, theIsHeld)
    {
        myAsync.Register (myFile, Base_Logger::TRACE, Base_Logger::FATAL);
        myLogger.Register (myAsync, Base_Logger::TRACE, Base_Logger::FATAL);
    }

    ~Base_LoggerGlobalFile()
    {
        myLogger.Unregister (myAsync);
        myAsync.Stop();
        myAsync.Unregister (myFile);
    }

    bool Publish (std::string* theRead) { return myFile.Publish (theRead); }

    void Discard() { myFile.Discard(); }

    //! Delivers what is queued: a failure to write it is then known.
    std::string Failure (bool theToTell)
    {
        myAsync.Stop();
        return myFile.Failure (theToTell);
    }

    bool IsWritten()
    {
        return myFile.IsValid();
    }

    bool IsReplacedBy (const std::string& thePath, const std::string& theBy) { return myFile.IsReplacedBy (thePath, theBy); }

private:
    Base_Logger&             myLogger;
    Base_LoggerFileAppender  myFile;
    Base_LoggerAsyncAppender myAsync;
};

inline const unsigned short* Base_LoggerEmptyText()
{
    static const unsigned short anEmpty[] = { 0 };
    return anEmpty;
}

//! A message of an element of a concurrent step waits for the elements
//! before it, so that every run tells them in the same order.
inline void Base_LoggerDispatch (const Base_LoggerAppenderManager& theManager, const std::shared_ptr<Base_LoggerEvent>& theEvent)
{
    if (!Base_LoggerOrder::Keep (theManager, theEvent)) {
        theManager.Append (theEvent);
    }
}

} // namespace internal

namespace {

//! Whether the log file of the logger made next is held (HoldFile()).
std::atomic<bool> THE_IS_FILE_HELD (false);

//! One guarded static: the logger and its file are set up together,
//! exactly once, and the file goes before the logger at exit.
struct Base_Logger_Global
{
    Base_Logger_Global()
    {
        const char* aFile = std::getenv ("VELTO_LOG_FILE");
        if (aFile && *aFile) {
            myFile.reset (new internal::Base_LoggerGlobalFile (myLogger, aFile, THE_IS_FILE_HELD.load()));
        }
    }

    static Base_Logger_Global& Instance()
    {
        static Base_Logger_Global aGlobal;
        return aGlobal;
    }

    Base_Logger                                      myLogger;
    std::unique_ptr<internal::Base_LoggerGlobalFile> myFile;
};

} // namespace

Base_Logger& Base_Logger::GlobalInstance()
{
    return Base_Logger_Global::Instance().myLogger;
}

void Base_Logger::HoldFile()
{
    THE_IS_FILE_HELD.store (true);
}

bool Base_Logger::PublishFile (std::string* theRead)
{
    Base_Logger_Global& aGlobal = Base_Logger_Global::Instance();
    return aGlobal.myFile && aGlobal.myFile->Publish (theRead);
}

void Base_Logger::DiscardFile()
{
    Base_Logger_Global& aGlobal = Base_Logger_Global::Instance();
    if (aGlobal.myFile) {
        aGlobal.myFile->Discard();
    }
}

std::string Base_Logger::FileFailure()
{
    Base_Logger_Global& aGlobal = Base_Logger_Global::Instance();
    return aGlobal.myFile ? aGlobal.myFile->Failure (true) : std::string();
}

bool Base_Logger::IsFileWritten()
{
    Base_Logger_Global& aGlobal = Base_Logger_Global::Instance();
    return aGlobal.myFile && aGlobal.myFile->IsWritten();
}

bool Base_Logger::IsFileReplacedBy (const std::string& thePath, const std::string& theBy)
{
    Base_Logger_Global& aGlobal = Base_Logger_Global::Instance();
    return aGlobal.myFile && aGlobal.myFile->IsReplacedBy (thePath, theBy);
}

Base_Logger::Base_Logger()
    : myImpl (new internal::Base_LoggerImpl()), myLevel (internal::Base_LoggerImpl::InitialThreshold()), myNbAppenders (nullptr)
{
    myNbAppenders = &myImpl->myManager.Count();
}

Base_Logger::~Base_Logger()
{
    delete myImpl;
}

void Base_Logger::SetLevel (Level theLevel)
{
    // The one copy of the threshold: other threads read it while logging.
    myLevel.store (internal::Base_LoggerImpl::Threshold (static_cast<int> (theLevel)), std::memory_order_relaxed);
}

void Base_Logger::Register (Base_LoggerAppender& theAppender, Level theMinLevel, Level theMaxLevel)
{
    myImpl->myManager.Register (theAppender, theMinLevel, theMaxLevel);
}

void Base_Logger::Unregister (const Base_LoggerAppender& theAppender)
{
    myImpl->myManager.Unregister (theAppender);
}

void Base_Logger::ForcedLog (Level theLevel, const unsigned short* theMessage,
                             const internal::Base_LoggerLocationInfo& theLocation)
{
    const Base_UTF16String::StringType aMessage (theMessage ? theMessage : internal::Base_LoggerEmptyText());
    const std::shared_ptr<internal::Base_LoggerEvent> anEvent = std::allocate_shared<internal::Base_LoggerEvent> (
        Base_Allocator<internal::Base_LoggerEvent>(), theLevel, aMessage, theLocation);
    internal::Base_LoggerDispatch (myImpl->myManager, anEvent);
}

void Base_Logger::ForcedLog (Level theLevel, const unsigned char* theMessage,
                             const internal::Base_LoggerLocationInfo& theLocation)
{
    const std::string aMessage (theMessage ? reinterpret_cast<const char*> (theMessage) : "");
    const std::shared_ptr<internal::Base_LoggerEvent> anEvent = std::allocate_shared<internal::Base_LoggerEvent> (
        Base_Allocator<internal::Base_LoggerEvent>(), theLevel, aMessage, theLocation);
    internal::Base_LoggerDispatch (myImpl->myManager, anEvent);
}

} // namespace velto
