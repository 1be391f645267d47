#include <Base_TemporaryFolder.hxx>

#include <Base_Logger.hxx>
#include <Base_ReadFiles.hxx>
#include <Base_TemporaryFile.hxx>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace velto {
namespace internal {

namespace {

//! The folders that exist now and the target folders they go to. Like the
//! commit lock, never destroyed: the thread that ends the process at once
//! may use them while the process exits.
std::mutex& Base_TemporaryFolder_Lock()
{
    static std::mutex* const aLock = new std::mutex();
    return *aLock;
}

std::map<std::string, std::string>& Base_TemporaryFolder_Folders()
{
    static std::map<std::string, std::string>* const aFolders = new std::map<std::string, std::string>();
    return *aFolders;
}

//! Held by a commit from its first move to the removal of its folders,
//! and by a process about to end at once: that never ends a commit
//! midway. Once it is closing, no commit starts.
std::mutex& Base_TemporaryFolder_CommitLock()
{
    static std::mutex* const aLock = new std::mutex();
    return *aLock;
}

bool THE_IS_CLOSING = false; //!< under the commit lock

//! Held while a folder is removed, and by a process about to end at once
//! (after the commit lock): that never ends a removal midway, which would
//! leave the rest of the folder behind.
std::mutex& Base_TemporaryFolder_RemovalLock()
{
    static std::mutex* const aLock = new std::mutex();
    return *aLock;
}

//! Writes past the size the process may write (SIGXFSZ), as they came.
std::atomic<unsigned> THE_TOO_LARGE (0);

//! The files this process put in place by Replacing's names.
std::mutex& Base_TemporaryFolder_WrittenLock()
{
    static std::mutex aLock;
    return aLock;
}

std::set<std::string>& Base_TemporaryFolder_Written()
{
    static std::set<std::string> aWritten;
    return aWritten;
}

bool Base_TemporaryFolder_IsFolder (const std::string& thePath, bool theFollow)
{
    struct stat aStat;
    return (theFollow ? ::stat (thePath.c_str(), &aStat) : ::lstat (thePath.c_str(), &aStat)) == 0 && S_ISDIR (aStat.st_mode);
}

//! A new folder ".<name>.<pid>.<n>.tmp" in theFolder (ending in a slash or
//! empty), of theKind for the target theTarget names (its marker inside);
//! empty, with errno set, when none can be made.
std::atomic<unsigned> THE_COUNTER (0); //!< of the folders' names

std::string Base_TemporaryFolder_Make (const std::string& theFolder, const std::string& theName, const std::string& theKind,
                                       const std::string& theTarget)
{
    for (int anAttempt = 0; anAttempt < 100; ++anAttempt) {
        const std::string aPath = theFolder
                                + Base_TemporaryFile::SiblingName (theName, "." + std::to_string (::getpid()) + "."
                                                                                + std::to_string (THE_COUNTER.fetch_add (1)) + ".tmp");
        if (::mkdir (aPath.c_str(), 0700) == 0) {
            // Without its marker a folder a killed run left stays for its
            // user to remove: a full disk may refuse that little file.
            Base_TemporaryFile::MarkFolder (aPath, theKind, theTarget);
            return aPath;
        }
        if (errno != EEXIST) {
            return std::string();
        }
    }
    return std::string();
}

//! The names of the targets of the folders that exist now, by path.
std::map<std::string, std::string>& Base_TemporaryFolder_Names()
{
    static std::map<std::string, std::string>* const aNames = new std::map<std::string, std::string>();
    return *aNames;
}

//! Removes thePath, a folder of theName's target in theFolder, while
//! writers may still be at work in it (threads of a cancelled export): it
//! first takes a new name of its kind, so that no file can be made under
//! the old one any more, the folders of parts that a writer makes anew
//! among them; what it holds then can only shrink.
void Base_TemporaryFolder_Remove (const std::string& thePath, const std::string& theFolder, const std::string& theName)
{
    std::string aPath = thePath;
    for (int anAttempt = 0; anAttempt < 100; ++anAttempt) {
        const std::string aGone = theFolder
                                + Base_TemporaryFile::SiblingName (theName, "." + std::to_string (::getpid()) + "."
                                                                             + std::to_string (THE_COUNTER.fetch_add (1)) + ".tmp");
        struct stat aStat;
        if (::lstat (aGone.c_str(), &aStat) == 0) {
            continue;
        }
        if (::rename (thePath.c_str(), aGone.c_str()) == 0) {
            aPath = aGone;
        }
        break;
    }
    boost::system::error_code anError;
    for (int anAttempt = 0; anAttempt < 5 && Base_TemporaryFolder_IsFolder (aPath, false); ++anAttempt) {
        boost::filesystem::remove_all (aPath, anError);
    }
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
    // A run killed before (SIGKILL, the out-of-memory killer) could not
    // remove its folder: this one does, once its process is gone.
    Base_TemporaryFile::RemoveStale (theTarget);
    myTooLarge = THE_TOO_LARGE.load();
    PutBackStale (theTarget);
    myPath     = Base_TemporaryFolder_Make (myFolder, myName, "export", myName);
    if (myPath.empty()) {
        return;
    }
    {
        const std::lock_guard<std::mutex> aLock (Base_TemporaryFolder_Lock());
        Base_TemporaryFolder_Folders()[myPath + "/"] = myFolder;
        Base_TemporaryFolder_Names()[myPath + "/"]   = myName;
    }
    // The writer finds the target as it is: an existing folder to write into,
    // an existing file to replace. A name the folder cannot hold fails here,
    // with the system's reason, rather than in a writer's words.
    const std::string aStaged = StagedTarget();
    bool              isMade  = true;
    if (Base_TemporaryFolder_IsFolder (theTarget, true)) {
        isMade = ::mkdir (aStaged.c_str(), 0777) == 0;
    } else {
        const bool  isThere = ::access (theTarget.c_str(), F_OK) == 0;
        const int   aFile   = ::open (aStaged.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        struct stat aStat;
        isMade = aFile >= 0;
        if (isThere && isMade && ::fstat (aFile, &aStat) == 0) {
            myPlaceholder = aStat.st_ino;
        }
        if (isMade) {
            ::close (aFile);
        }
        if (isMade && !isThere) {
            // Only tried: a writer that writes nothing leaves nothing.
            ::unlink (aStaged.c_str());
        }
    }
    if (!isMade) {
        const int anError = errno;
        Discard();
        errno = anError;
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
        if (aName != "." && aName != ".." && !(theFrom == myPath && aName == Base_TemporaryFile::MarkerName())) {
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
                // The export's file wins over the log: that is lost, and told.
                Base_Logger::IsFileReplacedBy (aTo, myTarget);
                if (myAside.empty()) {
                    myAside = Base_TemporaryFolder_Make (myFolder, myName + ".replaced", "replaced", myName);
                }
                const std::string anAside = myAside.empty() ? std::string() : myAside + "/" + std::to_string (theMoves.size());
                // Where each file set aside belongs, written before it moves:
                // a run killed in the commit leaves the next run what it
                // needs to put the files back.
                isDone = !anAside.empty() && Journal (std::to_string (theMoves.size()) + "\t" + aTo + "\n")
                      && ::rename (aTo.c_str(), anAside.c_str()) == 0;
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
    const std::lock_guard<std::mutex> aCommitLock (Base_TemporaryFolder_CommitLock());
    if (THE_IS_CLOSING) {
        Discard();
        errno = EINTR;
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
    if (isDone && !myAside.empty()) {
        // Every name is in place: the files aside are no longer needed, and
        // a run killed while they are removed leaves them to be removed.
        Journal ("done\n");
    }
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

namespace {

const char THE_JOURNAL[] = ".velto-journal";

} // namespace

bool Base_TemporaryFolder::Journal (const std::string& theLine)
{
    if (myJournal < 0) {
        myJournal = ::open ((myAside + "/" + THE_JOURNAL).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (myJournal < 0) {
            return false;
        }
    }
    // Relative to the target's folder: the next run may work elsewhere.
    std::string aLine = theLine;
    const size_t aTab = aLine.find ('\t');
    if (aTab != std::string::npos && aLine.compare (aTab + 1, myFolder.size(), myFolder) == 0) {
        aLine.erase (aTab + 1, myFolder.size());
    }
    return Base_TemporaryFile::Write (myJournal, aLine.data(), aLine.size());
}

void Base_TemporaryFolder::PutBackStale (const std::string& theTarget)
{
    const size_t      aSlash  = theTarget.find_last_of ('/');
    const std::string aFolder = aSlash == std::string::npos ? std::string() : theTarget.substr (0, aSlash + 1);
    for (const std::string& anAside : Base_TemporaryFile::StaleFolders (theTarget, "replaced")) {
        std::string aText;
        const int   aJournal = ::open ((anAside + "/" + THE_JOURNAL).c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (aJournal >= 0) {
            char aBuffer[65536];
            for (ssize_t aRead; (aRead = ::read (aJournal, aBuffer, sizeof (aBuffer))) != 0;) {
                if (aRead < 0 && errno == EINTR) {
                    continue;
                }
                if (aRead < 0) {
                    break;
                }
                aText.append (aBuffer, static_cast<size_t> (aRead));
            }
            ::close (aJournal);
        }
        const bool isDone = aText.size() >= 5 && aText.compare (aText.size() - 5, 5, "done\n") == 0;
        size_t     aBack = 0, aLeft = 0;
        if (!isDone) {
            // Newest first, as a failed commit takes its moves back.
            std::vector<std::pair<std::string, std::string>> aMoves;
            for (size_t aStart = 0; aStart < aText.size();) {
                const size_t anEnd = aText.find ('\n', aStart);
                if (anEnd == std::string::npos) {
                    break; // a line cut short by the kill: its file never moved
                }
                const std::string aLine = aText.substr (aStart, anEnd - aStart);
                aStart                  = anEnd + 1;
                const size_t aTab       = aLine.find ('\t');
                if (aTab == std::string::npos || aTab == 0 || aLine.find_first_not_of ("0123456789") != aTab) {
                    continue;
                }
                const std::string aTo = aLine.substr (aTab + 1);
                // Only a name inside the target's folder: a journal is no
                // licence to write elsewhere.
                if (aTo.empty() || aTo[0] == '/' || aTo.find ("..") != std::string::npos) {
                    continue;
                }
                aMoves.emplace_back (anAside + "/" + aLine.substr (0, aTab), aFolder + aTo);
            }
            for (auto aMove = aMoves.rbegin(); aMove != aMoves.rend(); ++aMove) {
                struct stat aStat;
                if (::lstat (aMove->first.c_str(), &aStat) != 0) {
                    continue; // set aside never, or already put back
                }
                aBack += ::rename (aMove->first.c_str(), aMove->second.c_str()) == 0 ? 1 : 0;
            }
        }
        // A file the journal does not place (its line lost) is kept.
        if (!isDone) {
            DIR* aDir = ::opendir (anAside.c_str());
            while (const dirent* anEntry = aDir ? ::readdir (aDir) : nullptr) {
                const std::string aName = anEntry->d_name;
                aLeft += aName != "." && aName != ".." && aName != THE_JOURNAL && aName != Base_TemporaryFile::MarkerName() ? 1 : 0;
            }
            if (aDir) {
                ::closedir (aDir);
            }
        }
        const std::string aShown = anAside.substr (aFolder.size());
        if (aLeft != 0) {
            VELTO_LOG_WARNING (theTarget << ": a run killed while it put this output in place set files aside in " << aShown << "; "
                                         << aBack << " are put back, " << aLeft << " cannot be and stay there");
            continue;
        }
        boost::system::error_code anError;
        boost::filesystem::remove_all (boost::filesystem::path (anAside), anError);
        if (isDone) {
            VELTO_LOG_WARNING (theTarget << ": a run killed after it had put this output in place left the old files in " << aShown
                                         << "; the folder is removed");
        } else {
            VELTO_LOG_WARNING (theTarget << ": a run killed while it put this output in place had set " << aBack
                                         << (aBack == 1 ? " old file" : " old files") << " aside in " << aShown
                                         << "; they are put back and the folder is removed");
        }
    }
}

std::string Base_TemporaryFolder::ReplacesRead (std::string& theRead) const
{
    theRead.clear();
    if (myPath.empty()) {
        return std::string();
    }
    std::vector<std::string> aFinals;
    boost::system::error_code anError;
    for (boost::filesystem::recursive_directory_iterator anIt (boost::filesystem::path (myPath), anError), anEnd;
         !anError && anIt != anEnd; anIt.increment (anError)) {
        const std::string aPath = anIt->path().string();
        struct stat       aStat;
        if (aPath.size() <= myPath.size() + 1 || ::lstat (aPath.c_str(), &aStat) != 0 || S_ISDIR (aStat.st_mode)
            || aPath.substr (myPath.size() + 1) == Base_TemporaryFile::MarkerName()) {
            continue;
        }
        aFinals.push_back (myFolder + aPath.substr (myPath.size() + 1));
    }
    std::sort (aFinals.begin(), aFinals.end());
    for (const std::string& aFinal : aFinals) {
        theRead = Base_ReadFiles::Find (aFinal);
        if (!theRead.empty()) {
            return aFinal;
        }
    }
    return std::string();
}

void Base_TemporaryFolder::NoteFileTooLarge()
{
    THE_TOO_LARGE.fetch_add (1);
}

std::string Base_TemporaryFolder::FinalText (const std::string& theText)
{
    std::string                       aText = theText;
    const std::lock_guard<std::mutex> aLock (Base_TemporaryFolder_Lock());
    for (const auto& aFolder : Base_TemporaryFolder_Folders()) {
        for (size_t aPos = aText.find (aFolder.first); aPos != std::string::npos; aPos = aText.find (aFolder.first, aPos)) {
            aText.replace (aPos, aFolder.first.size(), aFolder.second);
            aPos += aFolder.second.size();
        }
    }
    return aText;
}

int Base_TemporaryFolder::WriteError (int theErrno) const
{
    if (myPath.empty()) {
        return 0;
    }
    if (THE_TOO_LARGE.load() != myTooLarge) {
        return EFBIG;
    }
    struct rlimit aLimit;
    if (::getrlimit (RLIMIT_FSIZE, &aLimit) == 0 && aLimit.rlim_cur != RLIM_INFINITY) {
        boost::system::error_code anError;
        for (boost::filesystem::recursive_directory_iterator anIt (boost::filesystem::path (myPath), anError), anEnd;
             !anError && anIt != anEnd; anIt.increment (anError)) {
            struct stat aStat;
            if (::lstat (anIt->path().c_str(), &aStat) == 0 && S_ISREG (aStat.st_mode)
                && static_cast<unsigned long long> (aStat.st_size) >= static_cast<unsigned long long> (aLimit.rlim_cur)) {
                return EFBIG;
            }
        }
    }
    // The files written so far are still there: a full file system has next
    // to nothing left (root may write into the blocks kept back for it).
    struct statvfs aSpace;
    if (::statvfs (myPath.c_str(), &aSpace) == 0) {
        const unsigned long long aBlocks = ::geteuid() == 0 ? aSpace.f_bfree : aSpace.f_bavail;
        if (aBlocks * aSpace.f_frsize < 64 * 1024 || (aSpace.f_files > 0 && aSpace.f_favail == 0)) {
            return ENOSPC;
        }
    }
    // A writer that removed what it wrote leaves no trace but its error.
    const int THE_REFUSALS[] = { ENOSPC, EDQUOT, EFBIG, EROFS };
    return std::find (std::begin (THE_REFUSALS), std::end (THE_REFUSALS), theErrno) != std::end (THE_REFUSALS) ? theErrno : 0;
}

std::vector<std::string> Base_TemporaryFolder::Replacing (const std::vector<std::string>& thePaths)
{
    std::vector<std::string>          aReplaced;
    const std::lock_guard<std::mutex> aLock (Base_TemporaryFolder_WrittenLock());
    for (const std::string& aPath : thePaths) {
        // Where the file goes once the export is whole: the file there is
        // the one replaced.
        const std::string aFinal = Final (aPath);
        struct stat       aStat;
        // A file the run read is not replaced at all: the export is refused.
        if (!Base_TemporaryFolder_Written().count (aFinal) && ::lstat (aFinal.c_str(), &aStat) == 0 && Base_ReadFiles::Find (aFinal).empty()) {
            aReplaced.push_back (aFinal);
        }
    }
    return aReplaced;
}

void Base_TemporaryFolder::NoteWritten (const std::vector<std::string>& thePaths)
{
    const std::lock_guard<std::mutex> aLock (Base_TemporaryFolder_WrittenLock());
    for (const std::string& aPath : thePaths) {
        Base_TemporaryFolder_Written().insert (Final (aPath));
    }
}

void Base_TemporaryFolder::TellReplaced (const std::string& theWriter, const std::vector<std::string>& theReplaced)
{
    const size_t THE_NAMED = 5;
    if (theReplaced.empty()) {
        return;
    }
    if (theReplaced.size() == 1) {
        VELTO_LOG_WARNING (theWriter << ": " << theReplaced.front() << " existed and is replaced by a part file of this model");
        return;
    }
    std::string aNames;
    for (size_t i = 0; i < theReplaced.size() && i < THE_NAMED; ++i) {
        aNames += (i == 0 ? "" : ", ") + theReplaced[i];
    }
    if (theReplaced.size() > THE_NAMED) {
        aNames += " and " + std::to_string (theReplaced.size() - THE_NAMED) + " more";
    }
    VELTO_LOG_WARNING (theWriter << ": " << theReplaced.size() << " files existed and are replaced by part files of this model: " << aNames);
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

void Base_TemporaryFolder::Close()
{
    // Kept to the process's end, as DiscardAll keeps it.
    Base_TemporaryFolder_CommitLock().lock();
    THE_IS_CLOSING = true;
}

void Base_TemporaryFolder::DiscardAll()
{
    // A commit under way ends first, its folders removed; none starts after.
    // The lock is kept to the process's end.
    Base_TemporaryFolder_CommitLock().lock();
    THE_IS_CLOSING = true;
    // A removal under way ends first; none starts after.
    Base_TemporaryFolder_RemovalLock().lock();
    struct Folder
    {
        std::string myPath, myFolder, myName;
    };
    std::vector<Folder> aFolders;
    {
        const std::lock_guard<std::mutex> aLock (Base_TemporaryFolder_Lock());
        for (const auto& aFolder : Base_TemporaryFolder_Folders()) {
            aFolders.push_back (
                { aFolder.first.substr (0, aFolder.first.size() - 1), aFolder.second, Base_TemporaryFolder_Names()[aFolder.first] });
        }
    }
    for (const Folder& aFolder : aFolders) {
        // Writers still at work may make files in it, and the folders they
        // write into: renamed first, it takes no more.
        Base_TemporaryFolder_Remove (aFolder.myPath, aFolder.myFolder, aFolder.myName);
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
        Base_TemporaryFolder_Names().erase (myPath + "/");
    }
    boost::system::error_code anError;
    {
        const std::lock_guard<std::mutex> aRemoval (Base_TemporaryFolder_RemovalLock());
        Base_TemporaryFolder_Remove (myPath, myFolder, myName);
    }
    myPath.clear();
    if (myJournal >= 0) {
        ::close (myJournal);
        myJournal = -1;
    }
    if (!myAside.empty()) {
        const std::lock_guard<std::mutex> aRemoval (Base_TemporaryFolder_RemovalLock());
        boost::filesystem::remove_all (myAside, anError);
        myAside.clear();
    }
}

} // namespace internal
} // namespace velto
