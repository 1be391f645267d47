#include <Base_LoggerFileAppender.hxx>

#include <Base_LoggerAppenderImpl.hxx>
#include <Base_LoggerStreamAppender.hxx>
#include <Base_NoAssignment.hxx>
#include <Base_TemporaryFile.hxx>

#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

namespace velto {
namespace internal {

class Base_LoggerFileAppenderImpl : public Base_LoggerAppenderImpl, public Base_NoAssignment
{
public:
    //! The log replaces the file of that name as a whole, through a file
    //! made beside it and put in its place at once (it is read while it
    //! grows): a link there is replaced, never its target, and a path that
    //! is no regular file (a device, a pipe) is left alone with a WARNING.
    Base_LoggerFileAppenderImpl (Base_LoggerAppender* theOwner, const char* theFileName, bool theIsHeld)
        : Base_LoggerAppenderImpl (theOwner),
          myStreamAppender (myFile),
          myIsValid (false)
    {
        if (!Base_TemporaryFile::IsReplaceable (theFileName)) {
            std::cerr << "WARNING: the log file " << theFileName
                      << " is not a regular file (a folder, a device or a pipe, or a link to one): it is left alone" << std::endl;
            return;
        }
        std::unique_ptr<Base_TemporaryFile> aFile (new Base_TemporaryFile (theFileName));
        if (aFile->Descriptor() < 0) {
            return;
        }
        myFile.open (aFile->Path(), std::ios_base::out | std::ios_base::binary);
        myIsValid = myFile.is_open();
        if (myIsValid && theIsHeld) {
            myHeld = std::move (aFile);
            return;
        }
        myIsValid = myIsValid && aFile->Publish();
        if (!myIsValid) {
            myFile.close();
        }
    }

    ~Base_LoggerFileAppenderImpl() override { Publish(); }

    //! The rename keeps the stream open: what follows goes on into the file.
    //! It is called from the program's thread while lines come in from the
    //! logger's own: the flush and the lines take one lock, or a flush that
    //! meets a line half written puts that line into the file twice.
    bool Publish()
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        if (!myHeld) {
            return false;
        }
        myFile.flush();
        const bool isPublished = myHeld->Publish();
        myHeld.reset();
        return isPublished;
    }

    std::ofstream                       myFile;
    Base_LoggerStreamAppender           myStreamAppender;
    bool                                myIsValid;
    std::mutex                          myMutex; //!< held by Publish() and by each line
    std::unique_ptr<Base_TemporaryFile> myHeld; //!< the file written aside until it is published
};

} // namespace internal

Base_LoggerFileAppender::Base_LoggerFileAppender (const char* theFileName, bool theIsHeld)
{
    Construct (std::make_shared<internal::Base_LoggerFileAppenderImpl> (this, theFileName ? theFileName : "", theIsHeld));
}

bool Base_LoggerFileAppender::Publish()
{
    return static_cast<internal::Base_LoggerFileAppenderImpl&> (*Impl()).Publish();
}

void Base_LoggerFileAppender::Append (const unsigned short* theLine)
{
    internal::Base_LoggerFileAppenderImpl& anImpl = static_cast<internal::Base_LoggerFileAppenderImpl&> (*Impl());
    const std::lock_guard<std::mutex>      aLock (anImpl.myMutex);
    anImpl.myStreamAppender.Append (theLine);
}

bool Base_LoggerFileAppender::IsValid() const
{
    return static_cast<const internal::Base_LoggerFileAppenderImpl&> (*Impl()).myIsValid;
}

} // namespace velto
