#include <Base_LoggerFileAppender.hxx>

#include <Base_LoggerAppenderImpl.hxx>
#include <Base_LoggerStreamAppender.hxx>
#include <Base_NoAssignment.hxx>
#include <Base_ReadFiles.hxx>
#include <Base_TemporaryFile.hxx>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>

#include <sys/stat.h>

namespace velto {
namespace internal {

class Base_LoggerFileAppenderImpl : public Base_LoggerAppenderImpl, public Base_NoAssignment
{
public:
    //! The log replaces the file of that name as a whole, through a file
    //! made beside it and put in its place at once (it is read while it
    //! grows): a link there is replaced, never its target, and a path that
    //! is no regular file (a device, a pipe) is left alone. Why it is not
    //! written is kept for the program to tell (Failure()).
    Base_LoggerFileAppenderImpl (Base_LoggerAppender* theOwner, const char* theFileName, bool theIsHeld)
        : Base_LoggerAppenderImpl (theOwner),
          myStreamAppender (myFile),
          myName (theFileName),
          myIsValid (false)
    {
        struct stat aStat;
        if (::lstat (theFileName, &aStat) != 0 && errno != ENOENT) {
            // Its folder is no folder ("a.txt/x.log"), or may not be looked into.
            Fail (std::string ("is not written: ") + std::strerror (errno));
            return;
        }
        if (!Base_TemporaryFile::IsReplaceable (theFileName)) {
            Fail ("is not written: it is not a regular file (a folder, a device or a pipe, or a link to one), which is left alone");
            return;
        }
        // What a run killed before left beside it goes.
        Base_TemporaryFile::RemoveStale (theFileName);
        std::unique_ptr<Base_TemporaryFile> aFile (new Base_TemporaryFile (theFileName));
        if (aFile->Descriptor() < 0) {
            Fail (std::string ("is not written: ") + std::strerror (errno));
            return;
        }
        myFile.open (aFile->Path(), std::ios_base::out | std::ios_base::binary);
        myIsValid = myFile.is_open();
        if (!myIsValid) {
            Fail (std::string ("is not written: ") + std::strerror (errno));
            return;
        }
        if (theIsHeld) {
            myHeld = std::move (aFile);
            return;
        }
        myIsValid = aFile->Publish();
        if (!myIsValid) {
            Fail (std::string ("is not written: ") + std::strerror (errno));
            myFile.close();
            return;
        }
        NotePlace();
    }

    ~Base_LoggerFileAppenderImpl() override { Publish (nullptr); }

    //! The rename keeps the stream open: what follows goes on into the file.
    //! It is called from the program's thread while lines come in from the
    //! logger's own: the flush and the lines take one lock, or a flush that
    //! meets a line half written puts that line into the file twice. A
    //! name that leads to a file the process read is never taken: the log
    //! goes, and theRead says by which name that file was read.
    bool Publish (std::string* theRead)
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        if (!myHeld) {
            return false;
        }
        const std::string aRead = Base_ReadFiles::Find (myName);
        if (!aRead.empty()) {
            if (theRead) {
                *theRead = aRead;
            }
            Fail ("is not written: it would destroy " + aRead + ", a file the run read");
            DiscardLocked();
            return false;
        }
        myFile.flush();
        const bool isPublished = myHeld->Publish();
        if (!isPublished) {
            Fail (std::string ("is not written: ") + std::strerror (errno));
            myFile.close();
            myIsValid = false;
        }
        myHeld.reset();
        if (isPublished) {
            NotePlace();
        }
        return isPublished;
    }

    void Discard()
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        DiscardLocked();
    }

    void Append (const unsigned short* theLine)
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        if (!myIsValid || !myFile.good()) {
            return;
        }
        const std::streamoff aBefore = myFile.tellp();
        myStreamAppender.Append (theLine);
        if (!myFile.good()) {
            // A full disk or the largest size the process may write: the
            // log ends at the last line written whole.
            const int anError = errno;
            Fail ("is cut short: nothing is written after its first " + std::to_string (aBefore < 0 ? 0 : static_cast<long long> (aBefore))
                  + " bytes (" + std::strerror (anError != 0 ? anError : EIO) + ")");
        }
    }

    //! Whether another file took the name the log was put in place under
    //! (a file an export wrote): theBy says which was written.
    bool IsReplacedBy (const std::string& thePath, const std::string& theBy)
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        struct stat aStat;
        if (!myIsPlaced || ::stat (thePath.c_str(), &aStat) != 0 || aStat.st_dev != myDevice || aStat.st_ino != myInode) {
            return false;
        }
        myIsPlaced = false;
        Fail ("is lost: the export of " + theBy + " wrote " + thePath + " in its place");
        return true;
    }

    std::string Failure (bool theToTell)
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        if (myFailure.empty() || (theToTell && myIsTold)) {
            return std::string();
        }
        myIsTold = myIsTold || theToTell;
        return "The log file " + myName + " of VELTO_LOG_FILE " + myFailure;
    }

    bool IsWritten()
    {
        const std::lock_guard<std::mutex> aLock (myMutex);
        return myIsValid && myFailure.empty();
    }

private:
    //! The first failure is the one told; the log is no longer written.
    void Fail (const std::string& theWhy)
    {
        if (myFailure.empty()) {
            myFailure = theWhy;
        }
        myIsValid = false;
    }

    void DiscardLocked()
    {
        if (myHeld) {
            myFile.close();
            myHeld.reset();
        }
        myIsValid = false;
    }

    void NotePlace()
    {
        struct stat aStat;
        myIsPlaced = ::stat (myName.c_str(), &aStat) == 0;
        myDevice   = myIsPlaced ? aStat.st_dev : 0;
        myInode    = myIsPlaced ? aStat.st_ino : 0;
    }

public:
    std::ofstream                       myFile;
    Base_LoggerStreamAppender           myStreamAppender;

private:
    std::string                         myName;
    bool                                myIsValid;
    std::mutex                          myMutex; //!< held by Publish() and by each line
    std::unique_ptr<Base_TemporaryFile> myHeld; //!< the file written aside until it is published
    std::string                         myFailure;
    bool                                myIsTold   = false;
    bool                                myIsPlaced = false; //!< the log bears its name
    dev_t                               myDevice   = 0;
    ino_t                               myInode    = 0;
};

} // namespace internal

Base_LoggerFileAppender::Base_LoggerFileAppender (const char* theFileName, bool theIsHeld)
{
    Construct (std::make_shared<internal::Base_LoggerFileAppenderImpl> (this, theFileName ? theFileName : "", theIsHeld));
}

bool Base_LoggerFileAppender::Publish (std::string* theRead)
{
    return static_cast<internal::Base_LoggerFileAppenderImpl&> (*Impl()).Publish (theRead);
}

void Base_LoggerFileAppender::Discard()
{
    static_cast<internal::Base_LoggerFileAppenderImpl&> (*Impl()).Discard();
}

void Base_LoggerFileAppender::Append (const unsigned short* theLine)
{
    static_cast<internal::Base_LoggerFileAppenderImpl&> (*Impl()).Append (theLine);
}

bool Base_LoggerFileAppender::IsValid() const
{
    return static_cast<internal::Base_LoggerFileAppenderImpl&> (*Impl()).IsWritten();
}

bool Base_LoggerFileAppender::IsReplacedBy (const std::string& thePath, const std::string& theBy)
{
    return static_cast<internal::Base_LoggerFileAppenderImpl&> (*Impl()).IsReplacedBy (thePath, theBy);
}

std::string Base_LoggerFileAppender::Failure (bool theToTell)
{
    return static_cast<internal::Base_LoggerFileAppenderImpl&> (*Impl()).Failure (theToTell);
}

} // namespace velto
