#include <Base_TemporaryFolder.hxx>

#include <Base_TemporaryFile.hxx>

#include <boost/filesystem.hpp>

#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velto {
namespace internal {

namespace {

//! The folders that exist now and the target folders they go to.
std::mutex& Base_TemporaryFolder_Lock()
{
    static std::mutex aLock;
    return aLock;
}

std::map<std::string, std::string>& Base_TemporaryFolder_Folders()
{
    static std::map<std::string, std::string> aFolders;
    return aFolders;
}

bool Base_TemporaryFolder_IsFolder (const std::string& thePath, bool theFollow)
{
    struct stat aStat;
    return (theFollow ? ::stat (thePath.c_str(), &aStat) : ::lstat (thePath.c_str(), &aStat)) == 0 && S_ISDIR (aStat.st_mode);
}

} // namespace

Base_TemporaryFolder::Base_TemporaryFolder (const std::string& theTarget) : myTarget (theTarget)
{
    static std::atomic<unsigned> THE_COUNTER (0);
    const size_t aSlash = theTarget.find_last_of ('/');
    myFolder            = aSlash == std::string::npos ? std::string() : theTarget.substr (0, aSlash + 1);
    myName              = aSlash == std::string::npos ? theTarget : theTarget.substr (aSlash + 1);
    for (int anAttempt = 0; anAttempt < 100; ++anAttempt) {
        const std::string aPath = myFolder + "." + myName + "." + std::to_string (::getpid()) + "."
                                + std::to_string (THE_COUNTER.fetch_add (1)) + ".tmp";
        if (::mkdir (aPath.c_str(), 0700) == 0) {
            myPath = aPath;
            const std::lock_guard<std::mutex> aLock (Base_TemporaryFolder_Lock());
            Base_TemporaryFolder_Folders()[myPath + "/"] = myFolder;
            break;
        }
        if (errno != EEXIST) {
            return;
        }
    }
    if (myPath.empty()) {
        return;
    }
    // The writer finds the target as it is: an existing folder to write into,
    // an existing file to replace.
    const std::string aStaged = StagedTarget();
    if (Base_TemporaryFolder_IsFolder (theTarget, true)) {
        ::mkdir (aStaged.c_str(), 0777);
    } else if (::access (theTarget.c_str(), F_OK) == 0) {
        const int aFile = ::open (aStaged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        struct stat aStat;
        if (aFile >= 0 && ::fstat (aFile, &aStat) == 0) {
            myPlaceholder = aStat.st_ino;
        }
        if (aFile >= 0) {
            ::close (aFile);
        }
    }
}

Base_TemporaryFolder::~Base_TemporaryFolder()
{
    const int anError = errno;
    Discard();
    errno = anError;
}

std::string Base_TemporaryFolder::StagedTarget() const
{
    return myPath.empty() ? std::string() : myPath + "/" + myName;
}

bool Base_TemporaryFolder::Merge (const std::string& theFrom, const std::string& theTo)
{
    DIR* aDir = ::opendir (theFrom.c_str());
    if (!aDir) {
        myFailed = theFrom;
        return false;
    }
    bool isDone = true;
    while (const dirent* anEntry = ::readdir (aDir)) {
        const std::string aName = anEntry->d_name;
        if (aName == "." || aName == "..") {
            continue;
        }
        const std::string aFrom = theFrom + "/" + aName;
        const std::string aTo   = theTo + aName;
        // A folder written into a folder that is there goes in it, file by
        // file: the files the export did not write stay.
        if (Base_TemporaryFolder_IsFolder (aFrom, false) && Base_TemporaryFolder_IsFolder (aTo, false)) {
            isDone = Merge (aFrom, aTo + "/");
        } else if (!Base_TemporaryFolder_IsFolder (aFrom, false)) {
            isDone = Base_TemporaryFile::Replace (aFrom, aTo);
        } else if (::access (aTo.c_str(), F_OK) != 0 && errno == ENOENT) {
            isDone = ::rename (aFrom.c_str(), aTo.c_str()) == 0;
        } else {
            errno  = EEXIST;
            isDone = false;
        }
        if (!isDone) {
            myFailed = myFailed.empty() ? aTo : myFailed;
            break;
        }
    }
    const int anError = errno;
    ::closedir (aDir);
    errno = anError;
    return isDone;
}

bool Base_TemporaryFolder::Commit()
{
    if (myPath.empty()) {
        return false;
    }
    myFailed.clear();
    // A writer that wrote nothing under the target's name leaves the file
    // there as it was, not the empty stand-in.
    struct stat aStat;
    const std::string aStaged = StagedTarget();
    if (myPlaceholder != 0 && ::lstat (aStaged.c_str(), &aStat) == 0 && aStat.st_ino == myPlaceholder && aStat.st_size == 0) {
        ::unlink (aStaged.c_str());
    }
    const bool isDone  = Merge (myPath, myFolder);
    const int  anError = errno;
    Discard();
    errno = anError;
    return isDone;
}

std::string Base_TemporaryFolder::Final (const std::string& thePath)
{
    const std::lock_guard<std::mutex> aLock (Base_TemporaryFolder_Lock());
    for (const auto& aFolder : Base_TemporaryFolder_Folders()) {
        if (thePath.compare (0, aFolder.first.size(), aFolder.first) == 0) {
            return aFolder.second + thePath.substr (aFolder.first.size());
        }
    }
    return thePath;
}

void Base_TemporaryFolder::Discard()
{
    if (myPath.empty()) {
        return;
    }
    {
        const std::lock_guard<std::mutex> aLock (Base_TemporaryFolder_Lock());
        Base_TemporaryFolder_Folders().erase (myPath + "/");
    }
    boost::system::error_code anError;
    boost::filesystem::remove_all (myPath, anError);
    myPath.clear();
}

} // namespace internal
} // namespace velto
