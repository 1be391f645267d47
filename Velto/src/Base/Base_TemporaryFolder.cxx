#include <Base_TemporaryFolder.hxx>

#include <Base_TemporaryFile.hxx>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <map>
#include <mutex>
#include <vector>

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

//! A new folder ".<name>.<pid>.<n>.tmp" in theFolder (ending in a slash or
//! empty); empty, with errno set, when none can be made.
std::string Base_TemporaryFolder_Make (const std::string& theFolder, const std::string& theName)
{
    static std::atomic<unsigned> THE_COUNTER (0);
    for (int anAttempt = 0; anAttempt < 100; ++anAttempt) {
        const std::string aPath = theFolder
                                + Base_TemporaryFile::SiblingName (theName, "." + std::to_string (::getpid()) + "."
                                                                                + std::to_string (THE_COUNTER.fetch_add (1)) + ".tmp");
        if (::mkdir (aPath.c_str(), 0700) == 0) {
            return aPath;
        }
        if (errno != EEXIST) {
            return std::string();
        }
    }
    return std::string();
}

} // namespace

//! One name of the export put in place: what was there waits in the
//! folder of replaced files until every name is in place.
struct Base_TemporaryFolder::Move
{
    std::string myFrom;
    std::string myTo;
    std::string myAside; //!< where the file that was there waits; empty when there was none
    bool        myIsDone = false;
};

Base_TemporaryFolder::Base_TemporaryFolder (const std::string& theTarget) : myTarget (theTarget)
{
    const size_t aSlash = theTarget.find_last_of ('/');
    myFolder            = aSlash == std::string::npos ? std::string() : theTarget.substr (0, aSlash + 1);
    myName              = aSlash == std::string::npos ? theTarget : theTarget.substr (aSlash + 1);
    myPath              = Base_TemporaryFolder_Make (myFolder, myName);
    if (myPath.empty()) {
        return;
    }
    {
        const std::lock_guard<std::mutex> aLock (Base_TemporaryFolder_Lock());
        Base_TemporaryFolder_Folders()[myPath + "/"] = myFolder;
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

bool Base_TemporaryFolder::Merge (const std::string& theFrom, const std::string& theTo, std::vector<Move>& theMoves)
{
    DIR* aDir = ::opendir (theFrom.c_str());
    if (!aDir) {
        myFailed = theFrom;
        return false;
    }
    std::vector<std::string> aNames;
    while (const dirent* anEntry = ::readdir (aDir)) {
        const std::string aName = anEntry->d_name;
        if (aName != "." && aName != "..") {
            aNames.push_back (aName);
        }
    }
    ::closedir (aDir);
    // In one order every run: the target first, then what goes beside it.
    const bool isTop = theFrom == myPath;
    std::sort (aNames.begin(), aNames.end(), [&] (const std::string& theLeft, const std::string& theRight) {
        const bool isLeftTarget = isTop && theLeft == myName, isRightTarget = isTop && theRight == myName;
        return isLeftTarget != isRightTarget ? isLeftTarget : theLeft < theRight;
    });
    for (const std::string& aName : aNames) {
        const std::string aFrom = theFrom + "/" + aName;
        const std::string aTo   = theTo + aName;
        bool              isDone = true;
        bool              isToMove = false;
        // A folder written into a folder that is there goes in it, file by
        // file: the files the export did not write stay.
        if (Base_TemporaryFolder_IsFolder (aFrom, false) && Base_TemporaryFolder_IsFolder (aTo, false)) {
            if (!Merge (aFrom, aTo + "/", theMoves)) {
                return false;
            }
            continue;
        }
        if (!Base_TemporaryFolder_IsFolder (aFrom, false)) {
            // As Base_TemporaryFile replaces one file: by name, a link
            // replaced, never its target, what is no regular file left alone,
            // and the permissions of the file replaced kept.
            struct stat aStat;
            const bool  isThere = ::lstat (aTo.c_str(), &aStat) == 0;
            if (!Base_TemporaryFile::PrepareReplace (aFrom, aTo)) {
                isDone = false;
            } else if (isThere) {
                if (myAside.empty()) {
                    myAside = Base_TemporaryFolder_Make (myFolder, myName + ".replaced");
                }
                const std::string anAside = myAside.empty() ? std::string() : myAside + "/" + std::to_string (theMoves.size());
                isDone = !anAside.empty() && ::rename (aTo.c_str(), anAside.c_str()) == 0;
                if (isDone) {
                    theMoves.push_back ({ aFrom, aTo, anAside, false });
                    isToMove = true;
                }
            } else {
                theMoves.push_back ({ aFrom, aTo, std::string(), false });
                isToMove = true;
            }
        } else if (::access (aTo.c_str(), F_OK) != 0 && errno == ENOENT) {
            theMoves.push_back ({ aFrom, aTo, std::string(), false });
            isToMove = true;
        } else {
            errno  = EEXIST;
            isDone = false;
        }
        if (isToMove) {
            isDone                   = ::rename (aFrom.c_str(), aTo.c_str()) == 0;
            theMoves.back().myIsDone = isDone;
        }
        if (!isDone) {
            myFailed = aTo;
            return false;
        }
    }
    return true;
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
    // All or nothing: a name that cannot be put in place takes back those
    // put before it, newest first, and puts the files they replaced back.
    std::vector<Move> aMoves;
    const bool        isDone  = Merge (myPath, myFolder, aMoves);
    const int         anError = errno;
    if (!isDone) {
        bool isPutBack = true;
        for (auto aMove = aMoves.rbegin(); aMove != aMoves.rend(); ++aMove) {
            if (aMove->myIsDone) {
                ::rename (aMove->myTo.c_str(), aMove->myFrom.c_str());
            }
            if (!aMove->myAside.empty()) {
                isPutBack = ::rename (aMove->myAside.c_str(), aMove->myTo.c_str()) == 0 && isPutBack;
            }
        }
        // A file that cannot be put back stays in the folder of replaced
        // files beside the target rather than being removed with it.
        if (!isPutBack) {
            myAside.clear();
        }
    }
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

void Base_TemporaryFolder::DiscardAll()
{
    std::vector<std::string> aPaths;
    {
        const std::lock_guard<std::mutex> aLock (Base_TemporaryFolder_Lock());
        for (const auto& aFolder : Base_TemporaryFolder_Folders()) {
            aPaths.push_back (aFolder.first.substr (0, aFolder.first.size() - 1));
        }
    }
    for (const std::string& aPath : aPaths) {
        // A writer still at work may make a file in it between the removal
        // of what is there and that of the folder itself: once the folder is
        // gone, it can make none.
        boost::system::error_code anError;
        for (int anAttempt = 0; anAttempt < 5 && Base_TemporaryFolder_IsFolder (aPath, false); ++anAttempt) {
            boost::filesystem::remove_all (aPath, anError);
        }
    }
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
    if (!myAside.empty()) {
        boost::filesystem::remove_all (myAside, anError);
        myAside.clear();
    }
}

} // namespace internal
} // namespace velto
