#ifndef _Base_TemporaryFile_HeaderFile
#define _Base_TemporaryFile_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! A file made beside a writer's target under a name no other file has, so
//! that a failed or cancelled write never leaves a truncated target behind.
//! It is made exclusively (nothing that exists, nor a link, is opened), with
//! the permissions an ordinary new file gets, and removed again unless
//! Commit() put it in the target's place. The rename replaces the name
//! itself: a link there is replaced, its target never written. Every file
//! the programs write on their own (settings, caches, thumbnails, logs) and
//! every export goes through it.
class VELTO_EXPORT Base_TemporaryFile
{
public:
    //! theTarget is a file-system path (UTF-8 bytes). On failure Descriptor()
    //! is -1 and errno tells why.
    explicit Base_TemporaryFile (const std::string& theTarget);

    ~Base_TemporaryFile();

    Base_TemporaryFile (const Base_TemporaryFile&) = delete;
    Base_TemporaryFile& operator= (const Base_TemporaryFile&) = delete;

    //! The open file, -1 when it could not be made or is closed.
    int Descriptor() const { return myDescriptor; }

    const std::string& Path() const { return myPath; }
    const std::string& Target() const { return myTarget; }

    //! Writes all theSize bytes, resuming after interruptions; false on an
    //! error (the disk is full, the file is closed).
    bool Write (const void* theData, size_t theSize) { return Write (myDescriptor, theData, theSize); }

    //! The same for any open file descriptor.
    static bool Write (int theDescriptor, const void* theData, size_t theSize);

    //! Whether a new file may take theTarget's name: nothing is there, a
    //! regular file, or a link to a regular file or to nothing. A folder, a
    //! device, a pipe or a socket, or a link to one, is left alone: renaming
    //! over it would destroy what other programs rely on (a device node
    //! replaced by a file).
    static bool IsReplaceable (const std::string& theTarget);

    //! Renames the written file theFrom onto theTarget when IsReplaceable()
    //! allows it. A regular file there that its user may not write (made
    //! read-only) is kept, with errno EACCES; one that is replaced hands its
    //! permissions on, so that a private file does not become readable by
    //! all. False, with errno set, when nothing was renamed.
    static bool Replace (const std::string& theFrom, const std::string& theTarget);

    //! The checks of Replace() without the rename: false, with errno set,
    //! when theFrom may not take theTarget's name; otherwise theFrom has
    //! the permissions of the regular file there, if any.
    static bool PrepareReplace (const std::string& theFrom, const std::string& theTarget);

    //! theSize bytes of theData made theTarget's whole content through a
    //! temporary file beside it; false, with theTarget as it was, when it
    //! may not be replaced or the write fails.
    static bool WriteWhole (const std::string& theTarget, const void* theData, size_t theSize);

    //! Writes theTarget with theWrite, handed an open descriptor: a new
    //! temporary file beside it, returned in theAside for the caller to
    //! Commit() once its whole write is done, or, for an existing target that
    //! is no regular file (a device, a pipe, or a link to one), the target
    //! itself, which has no content to keep; theAside is then empty. A folder is refused. False,
    //! with errno set and nothing left, when no file could be opened or
    //! theWrite failed; theIsOpened says whether theWrite was called.
    static bool WriteAside (const std::string&                theTarget,
                            const std::function<bool (int)>&  theWrite,
                            std::unique_ptr<Base_TemporaryFile>& theAside,
                            bool*                             theIsOpened = nullptr);

    //! Closes the file and renames it onto the target; false, with the
    //! temporary file removed, on an error or when the target may not be
    //! replaced (IsReplaceable()).
    bool Commit();

    //! Renames the file onto the target now and keeps it open, for a file
    //! that is read while it grows (a log): Descriptor() stays valid and the
    //! file is no longer removed. False as for Commit().
    bool Publish();

    //! Closes and removes the file; the target is left as it was.
    void Discard();

    //! The reason a write of thePath (when given) that failed with theErrno
    //! gives in its message: the system's words for a write it refused (no
    //! space, quota, read-only file system, too large, an input/output
    //! error), also when the error was lost on the way but the file tells
    //! it (it reached the size the process may write, its file system is
    //! full); else the question "is the disk full?".
    static std::string WriteFailure (int theErrno, const std::string& thePath = std::string());

    //! The name of a file or folder made beside theName in its folder:
    //! "." + theName + theTail, with theName cut (at a character's start)
    //! so that the whole stays within the longest name a folder may hold.
    //! A target whose own name is as long as that is still written.
    static std::string SiblingName (const std::string& theName, const std::string& theTail);

    //! Removes what processes that are gone (killed, or ended by the
    //! system's out-of-memory killer) left for theTarget in its folder: the
    //! temporary folders of Base_TemporaryFolder ("." + name +
    //! ".<pid>.<n>.tmp") whose process no longer runs, each known by the
    //! marker inside that names theTarget (MarkFolder). Those of running
    //! processes, of other users, of other targets, every file (a user's
    //! hidden file of such a name) and every folder without the marker stay,
    //! and so does the folder of files a commit had put aside, which may hold
    //! the only copy of a file (Base_TemporaryFolder puts those back).
    static void RemoveStale (const std::string& theTarget);

    //! The folders of theKind ("export", "replaced") that processes now gone
    //! left for theTarget in its folder, as RemoveStale finds them.
    static std::vector<std::string> StaleFolders (const std::string& theTarget, const std::string& theKind);

    //! Puts the marker into thePath, a folder just made for theTarget's
    //! name (its last part) of theKind, that tells it this program's own to
    //! the run that finds it left; false when it cannot be written.
    static bool MarkFolder (const std::string& thePath, const std::string& theKind, const std::string& theName);

    //! The name of the marker inside a temporary folder.
    static const char* MarkerName() { return ".velto-temporary"; }

private:
    std::string myTarget;
    std::string myPath;
    int         myDescriptor;
};

} // namespace internal
} // namespace velto

#endif
