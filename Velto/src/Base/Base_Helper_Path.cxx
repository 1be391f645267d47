/*
 * Splits path text, cleans file names, finds files, and makes the directories and the temporary
 * location used for writing. The splitting functions work on the text alone and share one search
 * for the last separator; the functions that touch the disk mostly convert to Boost paths first.
 * The two searches build an ordered list of candidates and take the first that passes: FindFile
 * asks only that it exists, FindFileInside also that it is a regular file whose real location lies
 * in the given folder. Both temporary paths are kept in function-local statics once found.
 */
#include <Base_Helper.hxx>

#include <Base_BoostHelper.hxx>
#include <Base_Logger.hxx>

#include <TCollection_ExtendedString.hxx>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace velto {
namespace internal {

namespace Base_HelperPath {

// Both separators, on every platform: paths come from files written anywhere.
static const Base_UTF16String THE_SEPARATORS ("/\\");

// Part of the temporary directory's name, so changing it moves VELTOTempPath() to another
// directory.
const char THE_VERSION[] = "3.7.0";

inline bool IsSeparator (unsigned short theChar)
{
    return theChar == '/' || theChar == '\\';
}

inline size_t LastSeparator (const Base_UTF16String& thePath)
{
    return thePath.String().find_last_of (THE_SEPARATORS.String());
}

// A path that ends in a separator has an empty name: in "a/b/" the last separator is at 3, and
// substr (4) starts exactly at the end, which is allowed.
inline Base_UTF16String::StringType NamePart (const Base_UTF16String& thePath)
{
    const size_t aPos = LastSeparator (thePath);
    return aPos == Base_UTF16String::StringType::npos ? thePath.String() : thePath.String().substr (aPos + 1);
}

inline bool IsBlank (Standard_ExtCharacter theChar)
{
    return theChar == ' ' || theChar == '\t' || theChar == '\n' || theChar == '\v' || theChar == '\f' || theChar == '\r';
}

// Control characters and the characters Windows forbids in file names. Both separators are among
// them, so a name cleaned with this test stays a single path component.
inline bool IsReserved (Standard_ExtCharacter theChar)
{
    if (theChar < 32) {
        return true;
    }
    switch (theChar) {
        case '"': case '*': case '/': case ':': case '<': case '>': case '?': case '\\': case '|':
            return true;
        default:
            return false;
    }
}

inline bool Exists (const boost::filesystem::path& thePath)
{
    // Only a missing file counts as absent; other errors reach the caller.
    return boost::filesystem::status (thePath).type() != boost::filesystem::file_not_found;
}

//! Makes theDir owner-only, creating it when missing. False when a
//! directory of that name exists but is not safe to use: a symbolic link,
//! not a directory, or another user's.
inline bool SecureDirectory (const std::string& theDir)
{
    std::string aDir (theDir);
    // With a trailing slash, lstat() would follow a symbolic link and describe its target, and the
    // link test below would not see it. The size check keeps "/" itself intact.
    while (aDir.size() > 1 && aDir.back() == '/') {
        aDir.pop_back();
    }
    if (::mkdir (aDir.c_str(), 0700) == 0) {
        return true;
    }
    if (errno != EEXIST) {
        return true; // cannot be created: writers will fail on their own
    }
    struct stat aStat;
    // EEXIST says only that the name is taken, so what holds it is checked here. lstat() describes
    // a link and not its target, so a link is refused even when it leads to a directory of this
    // user.
    if (::lstat (aDir.c_str(), &aStat) != 0 || S_ISLNK (aStat.st_mode) || !S_ISDIR (aStat.st_mode)
        || aStat.st_uid != ::geteuid()) {
        return false;
    }
    // Any permission for group or others counts: 0755 & 077 is 055, so the mode is cut to 0700,
    // while 0700 & 077 is 0 and nothing changes.
    if ((aStat.st_mode & 077) != 0) {
        ::chmod (aDir.c_str(), 0700);
    }
    return true;
}

} // namespace Base_HelperPath

// The separator stays on the result, so a file name can be appended directly: "a/b.txt" gives
// "a/". A path without a separator gives an empty directory, and the return value is true either
// way.
bool Base_Helper::FileDir (const Base_UTF16String& thePath, Base_UTF16String& theDir)
{
    const size_t aPos = Base_HelperPath::LastSeparator (thePath);
    theDir = aPos == Base_UTF16String::StringType::npos ? Base_UTF16String() : Base_UTF16String (thePath.String().substr (0, aPos + 1));
    return true;
}

bool Base_Helper::FileName (const Base_UTF16String& thePath, Base_UTF16String& theName)
{
    theName = Base_UTF16String (Base_HelperPath::NamePart (thePath));
    return true;
}

// Cuts at the last dot of the name, so "a/b.tar.gz" gives "b.tar". A dot in a directory name plays
// no part, because NamePart() has removed the directories first.
bool Base_Helper::BaseName (const Base_UTF16String& thePath, Base_UTF16String& theBase)
{
    const Base_UTF16String::StringType aName = Base_HelperPath::NamePart (thePath);
    const size_t                       aDot  = aName.rfind ('.');
    theBase = aDot == Base_UTF16String::StringType::npos ? Base_UTF16String() : Base_UTF16String (aName.substr (0, aDot));
    return true;
}

// The text after the last dot, without the dot: "a/b.tar.gz" gives "gz".
bool Base_Helper::Extension (const Base_UTF16String& thePath, Base_UTF16String& theExtension)
{
    const Base_UTF16String::StringType aName = Base_HelperPath::NamePart (thePath);
    const size_t                       aDot  = aName.rfind ('.');
    theExtension = Base_UTF16String (aDot == Base_UTF16String::StringType::npos ? aName : aName.substr (aDot + 1));
    return true;
}

// Follows Boost's rules and not those of the overload above: a name without a dot is returned
// whole, and only the platform's own separators count.
std::string Base_Helper::BaseName (const std::string& thePath)
{
    return boost::filesystem::path (thePath).stem().string();
}

bool Base_Helper::IsPath (const Base_UTF16String& theText)
{
    return Base_HelperPath::LastSeparator (theText) != Base_UTF16String::StringType::npos;
}

bool Base_Helper::IsRelativePath (const Base_UTF16String& thePath)
{
    return !Base_BoostHelper::ToBoostPath (thePath).has_root_directory();
}

// False for a directory as well as for a missing file. Errors are taken through the error code, so
// file-system failures do not throw.
bool Base_Helper::FileExists (const Base_UTF16String& thePath)
{
    boost::system::error_code anError;
    return boost::filesystem::is_regular_file (Base_BoostHelper::ToBoostPath (thePath), anError) && !anError;
}

// Turns arbitrary text into a file name of at most 128 characters, keeping the extension where it
// fits. The length is cut first; replacements are one for one and cannot lengthen the name again.
TCollection_ExtendedString Base_Helper::FileName (const TCollection_ExtendedString& theText)
{
    const int THE_MAX = 128;
    TCollection_ExtendedString aName (theText);
    if (aName.Length() > THE_MAX) {
        const int aDot = aName.SearchFromEnd ('.');
        const int e    = aDot > 0 ? aName.Length() - aDot + 1 : 0; // from the "." to the end
        if (aDot <= 0 || e > THE_MAX - 1) {
            aName.Trunc (THE_MAX);
        } else {
            // Keep the extension and the character just before the dot.
            TCollection_ExtendedString aHead = aName;
            // Head and tail add up to 128: with 200 characters ending in ".txt", the dot is at 197
            // and e is 4, so the head keeps 123 and the tail takes the last 5. Split() also
            // shortens aName, which is why the head is copied before it.
            aHead.Trunc (THE_MAX - 1 - e);
            const TCollection_ExtendedString aTail = aName.Split (aName.Length() - (e + 1));
            aName = aHead;
            aName += aTail;
        }
    }
    const int n = aName.Length();
    if (n > 0) {
        // Positions count from 1. Only the two ends are tested for blanks, so a space inside the
        // name survives; an inner tab or line break is below 32 and is replaced by the loop below.
        if (Base_HelperPath::IsBlank (aName.Value (1))) {
            aName.SetValue (1, '_');
        }
        if (Base_HelperPath::IsBlank (aName.Value (n))) {
            aName.SetValue (n, '_');
        }
    }
    for (int i = 1; i <= n; ++i) {
        if (Base_HelperPath::IsReserved (aName.Value (i))) {
            aName.SetValue (i, '_');
        }
    }
    return aName;
}

const Base_UTF16String& Base_Helper::TempPath()
{
    static std::mutex       aMutex;
    static Base_UTF16String aPath;
    std::lock_guard<std::mutex> aLock (aMutex);
    // A failed lookup leaves the path empty, so the next call tries again. Once set it is not
    // written again, so the returned reference can be read after the lock is released.
    if (aPath.IsEmpty()) {
        boost::system::error_code anError;
        const boost::filesystem::path aTemp = boost::filesystem::temp_directory_path (anError);
        if (!anError) {
            aPath = Base_UTF16String (aTemp.string().c_str());
        }
    }
    return aPath;
}

const Base_UTF16String& Base_Helper::VELTOTempPath()
{
    // Runs once per process, on the first call. A refusal is therefore final too: later calls
    // return the same empty string, which callers have to check for.
    static const Base_UTF16String aPath = []() {
        const Base_UTF16String aCandidate =
            TempPath() + Base_UTF16String ((std::string ("/velto-") + Base_HelperPath::THE_VERSION + "/").c_str());
        // The name is fixed and predictable in a folder shared by all users:
        // another user must not be able to plant it, or a link in its place.
        if (!Base_HelperPath::SecureDirectory (aCandidate.ToUTF8().Data())) {
            VELTO_LOG_ERROR ("Refusing unsafe temporary directory " << aCandidate);
            return Base_UTF16String();
        }
        return aCandidate;
    }();
    return aPath;
}

// Replaces an existing target. The target's directory must already exist; PrepareWritingLocation()
// can make it. Errors thrown by Boost become false.
bool Base_Helper::CopyFile (const Base_UTF16String& theSource, const Base_UTF16String& theTarget)
{
    try {
        if (theSource.IsEmpty() || theTarget.IsEmpty() || !FileExists (theSource)) {
            return false;
        }
        // Compares the text only, after the source is known to exist, so copying a file to itself
        // succeeds without touching it.
        if (theSource == theTarget) {
            return true;
        }
        boost::filesystem::copy_file (Base_BoostHelper::ToBoostPath (theSource), Base_BoostHelper::ToBoostPath (theTarget),
                                      boost::filesystem::copy_option::overwrite_if_exists);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Base_Helper::CreateDir (const Base_UTF16String& thePath)
{
    // An empty path stands for the current directory, so there is nothing to make.
    if (thePath.IsEmpty()) {
        return true;
    }
    try {
        const boost::filesystem::path aPath = Base_BoostHelper::ToBoostPath (thePath);
        if (boost::filesystem::is_directory (aPath)) {
            return true;
        }
        boost::filesystem::create_directories (aPath);
        // The directory is tested again because create_directories() returns false when it made
        // nothing, which also happens if another process created the directory in the meantime.
        return boost::filesystem::is_directory (aPath);
    } catch (const std::exception&) {
        return false;
    }
}

// Deletes the whole tree. The result is true only if something was removed, so a directory that
// was not there gives false.
bool Base_Helper::RemoveDir (const Base_UTF16String& thePath)
{
    try {
        return boost::filesystem::remove_all (Base_BoostHelper::ToBoostPath (thePath)) > 0;
    } catch (const std::exception&) {
        return false;
    }
}

// The caller owns the returned file and closes it; null means it could not be opened.
FILE* Base_Helper::OpenFile (const Base_UTF16String& thePath, const char* theMode)
{
    return std::fopen (Base_BoostHelper::ToBoostPath (thePath).c_str(), theMode);
}

bool Base_Helper::PrepareWritingLocation (const Base_UTF16String& thePath)
{
    Base_UTF16String aDir;
    FileDir (thePath, aDir);
    // A bare file name has no directory part and needs no preparation.
    if (aDir.IsEmpty() || CreateDir (aDir)) {
        return true;
    }
    VELTO_LOG_ERROR ("Could not create directory " << aDir);
    return false;
}

// On success thePath is replaced by the candidate found; otherwise it keeps its value. Any
// existing entry matches, including a directory.
bool Base_Helper::FindFile (const Base_UTF16String&              theBase,
                            Base_UTF16String&                    thePath,
                            int                                  theDepth,
                            const std::vector<Base_UTF16String>& theDirectories)
{
    Base_UTF16String::StringType aText = thePath.String();
    const Base_UTF16String::StringType aDouble (2, '\\');
    if (aText.find (aDouble) != Base_UTF16String::StringType::npos) {
        Base_UTF16String::StringType aFixed;
        for (size_t i = 0; i < aText.size(); ++i) {
            // A doubled backslash becomes one slash, so "a\\b" and "a\b" both end up as "a/b". The
            // extra increment skips the second of the pair.
            if (aText[i] == '\\' && i + 1 < aText.size() && aText[i + 1] == '\\') {
                aFixed.push_back ('/');
                ++i;
            } else {
                aFixed.push_back (aText[i]);
            }
        }
        aText = aFixed;
    }
    for (unsigned short& aChar : aText) {
        if (aChar == '\\') {
            aChar = '/';
        }
    }
    const boost::filesystem::path aBase = Base_BoostHelper::ToBoostPath (theBase);
    const boost::filesystem::path aPath = Base_BoostHelper::ToBoostPath (Base_UTF16String (aText));

    std::vector<boost::filesystem::path> aCandidates;
    const boost::filesystem::path        aFirst =
        (aPath.has_root_name() && aPath.has_root_directory()) ? aPath : aBase / aPath;
    aCandidates.push_back (aFirst);

    std::vector<boost::filesystem::path> aComponents;
    for (const boost::filesystem::path& aPart : aFirst.relative_path()) {
        aComponents.push_back (aPart);
    }
    // Tries the last k components directly under the base, shortest first. For a path ending in
    // "x/y/a.stp" and a depth of 2, these are "a.stp" and then "y/a.stp".
    for (int k = 1; k <= theDepth && k <= static_cast<int> (aComponents.size()); ++k) {
        boost::filesystem::path aTail;
        for (size_t i = aComponents.size() - k; i < aComponents.size(); ++i) {
            aTail /= aComponents[i];
        }
        aCandidates.push_back (aBase / aTail);
    }
    for (const Base_UTF16String& aDir : theDirectories) {
        aCandidates.push_back (aBase / Base_BoostHelper::ToBoostPath (aDir) / aFirst.filename());
    }

    for (const boost::filesystem::path& aCandidate : aCandidates) {
        if (Base_HelperPath::Exists (aCandidate)) {
            thePath = Base_UTF16String (Base_BoostHelper::FromBoostPath (aCandidate));
            return true;
        }
    }
    return false;
}

// Tells whether the real location of thePath, with links and ".." resolved, is outside theFolder.
// A path that does not exist gives false, so callers test existence first.
bool Base_Helper::LeadsOutOf (const Base_UTF16String& thePath, const Base_UTF16String& theFolder)
{
    namespace fs = boost::filesystem;
    boost::system::error_code anError;
    const fs::path            aPath = Base_BoostHelper::ToBoostPath (thePath);
    if (!fs::exists (aPath, anError)) {
        return false;
    }
    const fs::path aRealFolder =
        fs::canonical (theFolder.IsEmpty() ? fs::path (".") : Base_BoostHelper::ToBoostPath (theFolder), anError);
    // If either side cannot be resolved, the answer is true: the path is treated as outside.
    if (anError) {
        return true;
    }
    const fs::path aReal = fs::canonical (aPath, anError);
    if (anError) {
        return true;
    }
    // Compares whole components, not characters, so "/data/ab/x" is outside "/data/a" although the
    // text begins the same. The folder contains the path only if all its components were matched.
    const auto aMismatch = std::mismatch (aRealFolder.begin(), aRealFolder.end(), aReal.begin(), aReal.end());
    return aMismatch.first != aRealFolder.end();
}

bool Base_Helper::FindFileInside (const Base_UTF16String&              theFolder,
                                  Base_UTF16String&                    thePath,
                                  int                                  theDepth,
                                  const std::vector<Base_UTF16String>& theDirectories)
{
    namespace fs = boost::filesystem;
    if (theFolder.IsEmpty() || thePath.IsEmpty()) {
        return false;
    }
    // The name's components, whatever system wrote it: both separators,
    // a drive letter makes it absolute, empty and "." parts say nothing.
    const std::string        aName (thePath.ToUTF8().Data());
    std::vector<std::string> aParts;
    bool                     isAbsolute = !aName.empty() && (aName[0] == '/' || aName[0] == '\\');
    bool                     isClimbing = false;
    std::string              aPart;
    // Runs one step past the end so that the last component, which has no separator after it, is
    // stored too.
    for (size_t i = 0; i <= aName.size(); ++i) {
        if (i < aName.size() && aName[i] != '/' && aName[i] != '\\') {
            aPart.push_back (aName[i]);
            continue;
        }
        if (aParts.empty() && aPart.size() == 2 && aPart[1] == ':') {
            isAbsolute = true;
        } else if (!aPart.empty() && aPart != ".") {
            isClimbing = isClimbing || aPart == "..";
            aParts.push_back (aPart);
        }
        aPart.clear();
    }
    if (aParts.empty()) {
        return false;
    }
    const fs::path        aFolder = Base_BoostHelper::ToBoostPath (theFolder);
    std::vector<fs::path> aCandidates;
    // An absolute or climbing name is not tried as written; only its trailing components are
    // looked for below. "C:\parts\a.stp" with a depth of 2 tries "a.stp", then "parts/a.stp".
    if (!isAbsolute && !isClimbing) {
        fs::path aJoined = aFolder;
        for (const std::string& aComponent : aParts) {
            aJoined /= aComponent;
        }
        aCandidates.push_back (aJoined);
    }
    for (int k = 1; k <= theDepth && k <= static_cast<int> (aParts.size()); ++k) {
        fs::path aTail;
        bool     isInside = true;
        for (size_t i = aParts.size() - static_cast<size_t> (k); i < aParts.size(); ++i) {
            isInside = isInside && aParts[i] != "..";
            aTail /= aParts[i];
        }
        // Longer tails would contain the same "..", so the loop can end: "../lib/a.stp" yields
        // "a.stp" and "lib/a.stp" at most.
        if (!isInside) {
            break;
        }
        aCandidates.push_back (aFolder / aTail);
        for (const Base_UTF16String& aDir : theDirectories) {
            aCandidates.push_back (aFolder / Base_BoostHelper::ToBoostPath (aDir) / aTail);
        }
    }
    for (const fs::path& aCandidate : aCandidates) {
        boost::system::error_code anError;
        if (!fs::is_regular_file (aCandidate, anError) || anError) {
            continue;
        }
        const Base_UTF16String aFound (Base_BoostHelper::FromBoostPath (aCandidate));
        // The tails have no "..", but a link or an entry of theDirectories can still lead
        // elsewhere, so the resolved location decides. A rejected candidate does not end the
        // search.
        if (!LeadsOutOf (aFound, theFolder)) {
            thePath = aFound;
            return true;
        }
    }
    return false;
}

} // namespace internal
} // namespace velto
