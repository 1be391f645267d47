/*
 * Writes a target's new content into a separately named file in the same folder and then renames
 * it over the target, so an interrupted write leaves the old content in place. The object's state
 * is a descriptor and a path: the constructor sets both, Commit() closes the descriptor and goes
 * through Publish(), Replace() and PrepareReplace() to the rename, and Discard() gives up whatever
 * is still held. WriteWhole() runs that sequence in one call, while WriteAside() leaves the commit
 * to its caller. The functions for stale folders read the same naming scheme backwards, from a
 * directory entry to the process that made it, and then check a marker file inside.
 */
#include <Base_TemporaryFile.hxx>

#include <boost/filesystem.hpp>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace velto {
namespace internal {

Base_TemporaryFile::Base_TemporaryFile (const std::string& theTarget) : myTarget (theTarget), myDescriptor (-1)
{
    // Shared by all objects of the process and atomic, so two threads writing the same target at
    // once get different names.
    static std::atomic<unsigned> THE_COUNTER (0);
    const size_t      aSlash  = theTarget.find_last_of ('/');
    // The folder keeps its slash: "out/a.stl" gives "out/" and "a.stl". Without a slash it is
    // empty and the file lands in the current directory. Staying in the target's folder keeps the
    // later rename within one directory.
    const std::string aFolder = aSlash == std::string::npos ? std::string() : theTarget.substr (0, aSlash + 1);
    const std::string aName   = aSlash == std::string::npos ? theTarget : theTarget.substr (aSlash + 1);
    // The process and a counter make the name; a name taken by somebody
    // else's file is passed over, never opened.
    for (int anAttempt = 0; anAttempt < 100 && myDescriptor < 0; ++anAttempt) {
        myPath = aFolder
               + SiblingName (aName, "." + std::to_string (::getpid()) + "." + std::to_string (THE_COUNTER.fetch_add (1)) + ".tmp");
        myDescriptor = ::open (myPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Another number helps only against a taken name; for any other error the loop ends at
        // once with errno still telling the reason.
        if (myDescriptor < 0 && errno != EEXIST) {
            break;
        }
    }
    if (myDescriptor < 0) {
        // After a failure myPath may name a file that belongs to somebody else, and Discard()
        // would unlink it; an empty path means there is nothing to remove.
        myPath.clear();
    }
}

Base_TemporaryFile::~Base_TemporaryFile()
{
    // Closing and unlinking may change errno, which a caller such as that of WriteWhole() reads
    // after the object is gone.
    const int anError = errno;
    Discard();
    errno = anError;
}

std::string Base_TemporaryFile::SiblingName (const std::string& theName, const std::string& theTail)
{
    size_t aLength = theName.size();
    if (1 + aLength + theTail.size() > NAME_MAX) {
        // With a NAME_MAX of 255 and the tail ".4711.0.tmp" (11 bytes), a name of 250 bytes is cut
        // to 243, so that dot, name and tail make exactly 255. A tail that leaves no room gives 0
        // instead of an unsigned underflow.
        aLength = NAME_MAX > 1 + theTail.size() ? NAME_MAX - 1 - theTail.size() : 0;
        // A name is cut before a character, never inside one (UTF-8
        // continuation bytes are 10xxxxxx).
        while (aLength > 0 && (static_cast<unsigned char> (theName[aLength]) & 0xC0) == 0x80) {
            --aLength;
        }
    }
    return "." + theName.substr (0, aLength) + theTail;
}

namespace {

//! The process number of a name "<head>.<pid>.<n>.tmp" and its tail
//! ".<pid>.<n>.tmp"; 0 for any other name.
long Base_TemporaryFile_Owner (const std::string& theName, std::string& theTail)
{
    const std::string anEnd = ".tmp";
    if (theName.size() <= anEnd.size() || theName.compare (theName.size() - anEnd.size(), anEnd.size(), anEnd) != 0) {
        return 0;
    }
    // Back over ".<n>" and ".<pid>".
    size_t aStart = theName.size() - anEnd.size();
    // Filled from the end: for ".a.stl.4711.3.tmp" the first pass finds the dot before 3, the
    // second the dot before 4711. The tail is then ".4711.3.tmp" and the result 4711.
    size_t aDots[2] = { 0, 0 };
    for (size_t& aDot : aDots) {
        size_t i = aStart;
        while (i > 0 && theName[i - 1] >= '0' && theName[i - 1] <= '9') {
            --i;
        }
        // Each number needs at least one digit and a dot before it; theTail is left untouched when
        // the name does not fit.
        if (i == aStart || i == 0 || theName[i - 1] != '.') {
            return 0;
        }
        aDot   = i - 1;
        aStart = aDot;
    }
    theTail = theName.substr (aDots[1]);
    return std::strtol (theName.c_str() + aDots[1] + 1, nullptr, 10);
}

} // namespace

namespace {

//! What the marker of a folder of theKind for a target named theName holds.
std::string Base_TemporaryFile_Marker (const std::string& theKind, const std::string& theName)
{
    return "velto " + theKind + "\n" + theName + "\n";
}

} // namespace

// The exclusive open makes this fail on a folder that already has a marker. The file is closed
// whether or not the write succeeded, and an error from either makes the result false.
bool Base_TemporaryFile::MarkFolder (const std::string& thePath, const std::string& theKind, const std::string& theName)
{
    const std::string aText = Base_TemporaryFile_Marker (theKind, theName);
    const std::string aPath = thePath + "/" + MarkerName();
    const int         aFile = ::open (aPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (aFile < 0) {
        return false;
    }
    const bool isWritten = Write (aFile, aText.data(), aText.size());
    return ::close (aFile) == 0 && isWritten;
}

std::vector<std::string> Base_TemporaryFile::StaleFolders (const std::string& theTarget, const std::string& theKind)
{
    std::vector<std::string> aStale;
    const size_t             aSlash  = theTarget.find_last_of ('/');
    const std::string        aFolder = aSlash == std::string::npos ? std::string() : theTarget.substr (0, aSlash + 1);
    const std::string        aName   = aSlash == std::string::npos ? theTarget : theTarget.substr (aSlash + 1);
    // Folders of kind "export" carry the plain name, other kinds add theirs: for "a.stl" the heads
    // are "a.stl" and "a.stl.replaced".
    const std::string        aHead   = theKind == "export" ? aName : aName + "." + theKind;
    DIR*                     aDir    = ::opendir (aFolder.empty() ? "." : aFolder.c_str());
    if (!aDir) {
        return aStale;
    }
    std::vector<std::string> aNames;
    while (const dirent* anEntry = ::readdir (aDir)) {
        const std::string anEntryName = anEntry->d_name;
        std::string       aTail;
        const long        anOwner = anEntryName.size() > 1 && anEntryName[0] == '.' ? Base_TemporaryFile_Owner (anEntryName, aTail) : 0;
        // The name this program gives for that process and count: the tail
        // decides where a long name was cut.
        if (anOwner <= 0 || anOwner == static_cast<long> (::getpid()) || SiblingName (aHead, aTail) != anEntryName) {
            continue;
        }
        // Signal 0 delivers nothing and just tests for the process. ESRCH alone proves it gone;
        // EPERM, for one, means it runs under another user. If the number has since gone to a new
        // process, the folder is left alone.
        if (::kill (static_cast<pid_t> (anOwner), 0) == 0 || errno != ESRCH) {
            continue;
        }
        aNames.push_back (aFolder + anEntryName);
    }
    ::closedir (aDir);
    // Only a folder of this user that holds the marker of this target and
    // kind is ours: a file, a link, or a folder someone else made under
    // such a name is the user's.
    const std::string aMarker = Base_TemporaryFile_Marker (theKind, aName);
    for (const std::string& aPath : aNames) {
        struct stat aStat;
        if (::lstat (aPath.c_str(), &aStat) != 0 || !S_ISDIR (aStat.st_mode) || aStat.st_uid != ::geteuid()) {
            continue;
        }
        const std::string aMarkerPath = aPath + "/" + MarkerName();
        // Checked before the open, since opening a pipe for reading could block. The exact size
        // also rules out a longer file that merely begins with the marker's text.
        if (::lstat (aMarkerPath.c_str(), &aStat) != 0 || !S_ISREG (aStat.st_mode) || aStat.st_size != static_cast<off_t> (aMarker.size())) {
            continue;
        }
        const int aFile = ::open (aMarkerPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (aFile < 0) {
            continue;
        }
        std::string   aText (aMarker.size(), '\0');
        const ssize_t aRead = ::read (aFile, &aText[0], aText.size());
        ::close (aFile);
        if (aRead == static_cast<ssize_t> (aMarker.size()) && aText == aMarker) {
            aStale.push_back (aPath);
        }
    }
    return aStale;
}

void Base_TemporaryFile::RemoveStale (const std::string& theTarget)
{
    for (const std::string& aPath : StaleFolders (theTarget, "export")) {
        boost::system::error_code anError;
        // With an error code remove_all reports a failure there instead of throwing, and the loop
        // goes on to the next folder.
        boost::filesystem::remove_all (boost::filesystem::path (aPath), anError);
    }
}

std::string Base_TemporaryFile::WriteFailure (int theErrno, const std::string& thePath)
{
    const int THE_REFUSALS[] = { ENOSPC, EDQUOT, EFBIG, EROFS, EIO };
    for (const int aRefusal : THE_REFUSALS) {
        if (theErrno == aRefusal) {
            return std::strerror (theErrno);
        }
    }
    if (!thePath.empty()) {
        struct stat   aStat;
        struct rlimit aLimit;
        // A file that has reached the process's size limit explains the failure even if theErrno
        // says something else.
        if (::stat (thePath.c_str(), &aStat) == 0 && ::getrlimit (RLIMIT_FSIZE, &aLimit) == 0 && aLimit.rlim_cur != RLIM_INFINITY
            && static_cast<unsigned long long> (aStat.st_size) >= static_cast<unsigned long long> (aLimit.rlim_cur)) {
            return std::strerror (EFBIG);
        }
        // A full file system has next to nothing left (root may write into
        // the blocks kept back for it).
        const size_t      aSlash  = thePath.find_last_of ('/');
        const std::string aFolder = aSlash == std::string::npos ? std::string (".") : thePath.substr (0, aSlash + 1);
        struct statvfs    aSpace;
        if (::statvfs (aFolder.c_str(), &aSpace) == 0) {
            const unsigned long long aBlocks = ::geteuid() == 0 ? aSpace.f_bfree : aSpace.f_bavail;
            // With fragments of 4096 bytes, 15 free blocks (61440 bytes) count as full and 16
            // (65536) do not. Running out of inodes counts too, but only where the file system
            // reports a total for them.
            if (aBlocks * aSpace.f_frsize < 64 * 1024 || (aSpace.f_files > 0 && aSpace.f_favail == 0)) {
                return std::strerror (ENOSPC);
            }
        }
    }
    return "is the disk full?";
}

bool Base_TemporaryFile::Write (int theDescriptor, const void* theData, size_t theSize)
{
    const char* aData = static_cast<const char*> (theData);
    size_t      aDone = 0;
    while (aDone < theSize) {
        // Tested inside the loop, so writing zero bytes succeeds even with a descriptor of -1.
        // errno is not touched here, which lets the constructor's reason reach the caller of
        // WriteWhole().
        if (theDescriptor < 0) {
            return false;
        }
        const ssize_t aWritten = ::write (theDescriptor, aData + aDone, theSize - aDone);
        if (aWritten < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // A write may take fewer bytes than asked; the next pass continues after them.
        aDone += static_cast<size_t> (aWritten);
    }
    return true;
}

bool Base_TemporaryFile::IsReplaceable (const std::string& theTarget)
{
    struct stat aStat;
    if (::lstat (theTarget.c_str(), &aStat) != 0) {
        // Any other error, such as a folder that may not be searched, leaves open what is there,
        // so the answer is no.
        return errno == ENOENT;
    }
    if (S_ISREG (aStat.st_mode)) {
        return true;
    }
    if (!S_ISLNK (aStat.st_mode)) {
        return false;
    }
    // A link: what it leads to decides; a link to nothing holds nothing.
    if (::stat (theTarget.c_str(), &aStat) != 0) {
        // A link that runs in a circle (ELOOP) leads to no file either and may be replaced.
        return errno == ENOENT || errno == ELOOP;
    }
    return S_ISREG (aStat.st_mode);
}

bool Base_TemporaryFile::PrepareReplace (const std::string& theFrom, const std::string& theTarget)
{
    if (!IsReplaceable (theTarget)) {
        errno = EEXIST;
        return false;
    }
    struct stat aStat;
    // lstat looks at the name itself: when it is a link or is free, theFrom keeps the permissions
    // it was made with.
    if (::lstat (theTarget.c_str(), &aStat) == 0 && S_ISREG (aStat.st_mode)) {
        // A rename needs write permission on the folder, not on the file it replaces, so without
        // this test a read-only file would be overwritten.
        if (::access (theTarget.c_str(), W_OK) != 0) {
            errno = EACCES;
            return false;
        }
        ::chmod (theFrom.c_str(), aStat.st_mode & 07777);
    }
    return true;
}

bool Base_TemporaryFile::Replace (const std::string& theFrom, const std::string& theTarget)
{
    return PrepareReplace (theFrom, theTarget) && ::rename (theFrom.c_str(), theTarget.c_str()) == 0;
}

bool Base_TemporaryFile::WriteWhole (const std::string& theTarget, const void* theData, size_t theSize)
{
    // Refuses before a temporary file is made; Commit() checks again, as the name may have changed
    // hands during the write.
    if (!IsReplaceable (theTarget)) {
        errno = EEXIST;
        return false;
    }
    Base_TemporaryFile aFile (theTarget);
    return aFile.Write (theData, theSize) && aFile.Commit();
}

bool Base_TemporaryFile::WriteAside (const std::string&                   theTarget,
                                     const std::function<bool (int)>&     theWrite,
                                     std::unique_ptr<Base_TemporaryFile>& theAside,
                                     bool*                                theIsOpened)
{
    theAside.reset();
    if (theIsOpened) {
        *theIsOpened = false;
    }
    // What the name leads to: a device or a pipe, itself or behind a link
    // (/dev/stdout), is written straight; a regular file, a link to one or
    // to nothing gets a temporary file that replaces the name.
    struct stat aStat;
    if (::stat (theTarget.c_str(), &aStat) == 0 && !S_ISREG (aStat.st_mode)) {
        if (S_ISDIR (aStat.st_mode)) {
            errno = EISDIR;
            return false;
        }
        // Neither created nor truncated: the target was just found to exist.
        const int aFile = ::open (theTarget.c_str(), O_WRONLY | O_CLOEXEC);
        if (aFile < 0) {
            return false;
        }
        if (theIsOpened) {
            *theIsOpened = true;
        }
        const bool isWritten  = theWrite (aFile);
        // The close below may overwrite errno, and the reason theWrite failed matters more than
        // that of the close.
        const int  aWriteError = errno;
        const bool isClosed   = ::close (aFile) == 0;
        if (!isWritten) {
            errno = aWriteError;
        }
        return isWritten && isClosed;
    }
    std::unique_ptr<Base_TemporaryFile> aFile (new Base_TemporaryFile (theTarget));
    if (aFile->Descriptor() < 0) {
        return false;
    }
    if (theIsOpened) {
        *theIsOpened = true;
    }
    if (!theWrite (aFile->Descriptor())) {
        const int anError = errno;
        aFile.reset();
        errno = anError;
        return false;
    }
    // The file is still open and the target unchanged. If the caller drops theAside without
    // Commit(), the destructor removes the file.
    theAside = std::move (aFile);
    return true;
}

bool Base_TemporaryFile::Commit()
{
    if (myDescriptor < 0) {
        return false;
    }
    const int aDescriptor = myDescriptor;
    // Cleared before the close, so that Discard() cannot close the same number again after another
    // thread has been given it.
    myDescriptor          = -1;
    // Some file systems report a failed write only at close, so the rename waits until that has
    // succeeded.
    if (::close (aDescriptor) != 0 || !Publish()) {
        Discard();
        return false;
    }
    return true;
}

bool Base_TemporaryFile::Publish()
{
    // Empty when the file could not be made, was discarded or is already published; a Commit()
    // after Publish() therefore closes the file but returns false.
    if (myPath.empty()) {
        return false;
    }
    if (!Replace (myPath, myTarget)) {
        const int anError = errno;
        Discard();
        errno = anError;
        return false;
    }
    // The file now bears the target's name. Forgetting the old path keeps Discard() from unlinking
    // it, while myDescriptor stays open for further writes.
    myPath.clear();
    return true;
}

// Each part is reset once released, so repeated calls, such as Commit() after a failed Publish()
// and then the destructor, do nothing more.
void Base_TemporaryFile::Discard()
{
    if (myDescriptor >= 0) {
        ::close (myDescriptor);
        myDescriptor = -1;
    }
    if (!myPath.empty()) {
        ::unlink (myPath.c_str());
        myPath.clear();
    }
}

} // namespace internal
} // namespace velto
