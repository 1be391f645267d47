#include <FBXRM_AssimpIOSystem.hxx>

#include <Base_Logger.hxx>

#include <assimp/MemoryIOWrapper.h>

#include <cstring>

namespace velto {
namespace internal {

FBXRM_AssimpIOSystem::FBXRM_AssimpIOSystem (const std::string& theName, const char* theData, size_t theSize)
: myName (theName), myData (theData), mySize (theSize)
{}

bool FBXRM_AssimpIOSystem::isServed (const char* theFile) const
{
    return theFile && myName == theFile;
}

bool FBXRM_AssimpIOSystem::Exists (const char* theFile) const
{
    return isServed (theFile);
}

Assimp::IOStream* FBXRM_AssimpIOSystem::Open (const char* theFile, const char* theMode)
{
    // Reading only, and only the buffer.
    if (!isServed (theFile) || !theMode || std::strchr (theMode, 'w') || std::strchr (theMode, 'a')) {
        VELTO_LOG_WARNING ("FBX: the file refers to " << (theFile ? theFile : "") << ", which is not opened");
        return nullptr;
    }
    return new Assimp::MemoryIOStream (reinterpret_cast<const uint8_t*> (myData), mySize, false);
}

void FBXRM_AssimpIOSystem::Close (Assimp::IOStream* theFile)
{
    delete theFile;
}

bool FBXRM_AssimpIOSystem::ComparePaths (const char* theOne, const char* theSecond) const
{
    return theOne && theSecond && std::strcmp (theOne, theSecond) == 0;
}

} // namespace internal
} // namespace velto
