#ifndef _Base_TemporaryFolder_HeaderFile
#define _Base_TemporaryFolder_HeaderFile

#include <Base_Macro.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {

//! A folder made beside an export's target under a name no other file has,
//! for a writer that writes the target and files beside it (a material
//! library, a buffer, a folder of parts): everything is written into it
//! under the names it will bear, and only a complete write is moved onto
//! the target's folder. A failed or cancelled export leaves the files that
//! were there as they were, and so does a commit that cannot put one of
//! the names in place: the files replaced wait aside until every name is
//! in place, and are put back otherwise. Each file is moved as
//! Base_TemporaryFile moves one: by name, a link replaced, never its
//! target, and what is no regular file left alone.
class VELTO_EXPORT Base_TemporaryFolder
{
public:
    //! theTarget is a file-system path (UTF-8 bytes). What exists there is
    //! mirrored inside as an empty file or folder, so that the writer finds
    //! the target of the kind it is; a name the folder cannot hold (longer
    //! than a name may be) is found here, before any writer runs. What
    //! processes that are gone left for the target is removed first
    //! (Base_TemporaryFile::RemoveStale). On failure IsMade() is false and
    //! errno tells why.
    explicit Base_TemporaryFolder (const std::string& theTarget);

    ~Base_TemporaryFolder();

    Base_TemporaryFolder (const Base_TemporaryFolder&) = delete;
    Base_TemporaryFolder& operator= (const Base_TemporaryFolder&) = delete;

    bool IsMade() const { return !myPath.empty(); }

    //! The folder, empty when it was not made.
    const std::string& Path() const { return myPath; }

    //! Where the writer writes the target: the folder and the target's name.
    std::string StagedTarget() const;

    //! Moves what the folder holds onto the target's folder, into folders
    //! that exist there, the target first, and removes it; false, with
    //! errno set and the name that could not be moved in Failed(), on an
    //! error, and then what was moved before it is taken back and what it
    //! replaced put back. A process about to end at once (DiscardAll)
    //! waits for a commit under way to end, folders removed; a commit
    //! asked for after that is refused (errno EINTR).
    bool Commit();

    //! Why a writer that failed could not write into the folder, as the
    //! system says it: EFBIG when a write went past the largest size the
    //! process may write (ulimit -f) since the folder was made, or one of
    //! its files reached it; ENOSPC when the file system has no room left
    //! for it; else theErrno, the error the writer's thread was left with,
    //! when it is one of a write refused (no space, quota, read-only file
    //! system, too large); 0 otherwise.
    int WriteError (int theErrno) const;

    //! Notes that a write went past the largest size the process may write
    //! (from a handler of SIGXFSZ: safe in a signal handler).
    static void NoteFileTooLarge();

    //! theText with the paths of the files written into folders that exist
    //! now spelt as where they go (Final): a writer's message names the
    //! file the user asked for, not the folder it is written in.
    static std::string FinalText (const std::string& theText);

    //! Of the files written into the folder, the first (in name order) that
    //! would replace a file the process read (Base_ReadFiles: an input, its
    //! material library, a part file of an assembly), as where it goes, and
    //! in theRead the name by which that file was read; empty when none
    //! would.
    std::string ReplacesRead (std::string& theRead) const;

    //! Removes the folder and all in it; the target is left as it was.
    void Discard();

    const std::string& Failed() const { return myFailed; }

    //! Removes every folder of the process not committed yet, from any
    //! thread, for a process about to end at once (asked to twice): its
    //! owner may still be writing into it. A commit under way is first let
    //! end, so that the names it replaces are all new or all as they were.
    static void DiscardAll();

    //! For a process about to end on its own: waits for a DiscardAll under
    //! way (which ends the process), and keeps any from starting, so that
    //! the process never ends midway through the removal of a folder.
    static void Close();

    //! Of the files thePaths (written into folders that exist now), where
    //! those go that would replace a file this process did not write there.
    static std::vector<std::string> Replacing (const std::vector<std::string>& thePaths);

    //! Notes the files thePaths (as for Replacing) as written by this
    //! process: written again, they replace nobody else's file.
    static void NoteWritten (const std::vector<std::string>& thePaths);

    //! Tells theReplaced (Replacing) in one WARNING: theWriter ("JT
    //! writer") and the first five names.
    static void TellReplaced (const std::string& theWriter, const std::vector<std::string>& theReplaced);

    //! Where a file written into a folder that exists now will go: a
    //! writer names that in its messages, and looks there for a file it
    //! would replace. Any other path is returned as it is.
    static std::string Final (const std::string& thePath);

private:
    struct Move;

    //! Appends theLine to the journal of the folder of replaced files;
    //! false when it cannot be written.
    bool Journal (const std::string& theLine);

    //! Puts back the files that runs now gone, killed while they put
    //! theTarget in place, had set aside, by their journals, or removes the
    //! folder of a commit that had put every name in place; tells each.
    static void PutBackStale (const std::string& theTarget);

    //! Moves what theFrom holds to theTo (a folder's path ending in a slash,
    //! or empty), each move in theMoves as it is made; false at the first
    //! name that cannot be moved.
    bool Merge (const std::string& theFrom, const std::string& theTo, std::vector<Move>& theMoves);

private:
    std::string myTarget;
    std::string myFolder; //!< of the target
    std::string myName;   //!< of the target
    std::string myPath;
    std::string myFailed;
    std::string myAside; //!< the folder of the files replaced, while a commit runs
    int         myJournal = -1; //!< of myAside: where each file in it belongs
    unsigned long long myPlaceholder = 0; //!< the inode of the empty stand-in of an existing file
    unsigned           myTooLarge    = 0; //!< the writes past the size limit before the folder was made
};

} // namespace internal
} // namespace velto

#endif
