/*
 * Keeps one process-wide map from a file's device and inode to a path, so that different spellings
 * of the same file meet in one entry. Note and Find both resolve the path with stat before taking
 * the lock, so a slow file system does not hold up other threads, and they touch the map only
 * under that lock.
 */
#include <Base_ReadFiles.hxx>

#include <map>
#include <mutex>
#include <utility>

#include <sys/stat.h>

namespace velto {
namespace internal {

namespace {

typedef std::pair<unsigned long long, unsigned long long> Base_ReadFiles_Id;

std::mutex& Base_ReadFiles_Lock()
{
    static std::mutex aLock;
    return aLock;
}

//! Each file by its device and inode, with the first name it was read by.
std::map<Base_ReadFiles_Id, std::string>& Base_ReadFiles_Files()
{
    static std::map<Base_ReadFiles_Id, std::string> aFiles;
    return aFiles;
}

bool Base_ReadFiles_IdOf (const std::string& thePath, Base_ReadFiles_Id& theId)
{
    struct stat aStat;
    // stat follows symbolic links, so a link and its target share one identity.
    if (thePath.empty() || ::stat (thePath.c_str(), &aStat) != 0 || !S_ISREG (aStat.st_mode)) {
        return false;
    }
    theId = Base_ReadFiles_Id (static_cast<unsigned long long> (aStat.st_dev), static_cast<unsigned long long> (aStat.st_ino));
    return true;
}

} // namespace

void Base_ReadFiles::Note (const std::string& thePath)
{
    Base_ReadFiles_Id anId;
    if (!Base_ReadFiles_IdOf (thePath, anId)) {
        return;
    }
    const std::lock_guard<std::mutex> aLock (Base_ReadFiles_Lock());
    // emplace leaves an existing entry alone: a second name for the same inode is dropped.
    Base_ReadFiles_Files().emplace (anId, thePath);
}

std::string Base_ReadFiles::Find (const std::string& thePath)
{
    Base_ReadFiles_Id anId;
    if (!Base_ReadFiles_IdOf (thePath, anId)) {
        return std::string();
    }
    const std::lock_guard<std::mutex> aLock (Base_ReadFiles_Lock());
    const auto anIt = Base_ReadFiles_Files().find (anId);
    return anIt == Base_ReadFiles_Files().end() ? std::string() : anIt->second;
}

} // namespace internal
} // namespace velto
