#include <FBXRM_AssimpIOSystem.hxx>

#include <Base_Logger.hxx>

#include <assimp/MemoryIOWrapper.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace velto {
namespace internal {

namespace FBXRM_AssimpIOSystemTools {

//! The bytes of a mapped file as the importer's stream: what it reads is
//! copied in pieces and each piece's pages are let go once copied, so the
//! mapping never adds the whole file to the importer's own copy of it.
class MappedStream : public Assimp::IOStream
{
public:
    MappedStream (const char* theData, size_t theSize)
    : myData (theData), mySize (theSize), myPosition (0)
    {}

    size_t Read (void* theBuffer, size_t theSize, size_t theCount) override
    {
        if (!theBuffer || theSize == 0 || myPosition >= mySize) {
            return 0;
        }
        const size_t aCount = std::min (theCount, (mySize - myPosition) / theSize);
        const size_t aPieceSize = size_t (1) << 20;
        char*        aTarget    = static_cast<char*> (theBuffer);
        for (size_t aLeft = aCount * theSize; aLeft > 0;) {
            const size_t aPiece = std::min (aLeft, aPieceSize);
            std::memcpy (aTarget, myData + myPosition, aPiece);
            FBXRM_AssimpIOSystem::Release (myData + myPosition, aPiece);
            aTarget += aPiece;
            myPosition += aPiece;
            aLeft -= aPiece;
        }
        return aCount;
    }

    size_t Write (const void*, size_t, size_t) override { return 0; }

    aiReturn Seek (size_t theOffset, aiOrigin theOrigin) override
    {
        const size_t aBase = theOrigin == aiOrigin_SET ? 0 : theOrigin == aiOrigin_CUR ? myPosition : mySize;
        if (theOrigin == aiOrigin_END ? theOffset > mySize : theOffset > mySize - aBase) {
            return aiReturn_FAILURE;
        }
        myPosition = theOrigin == aiOrigin_END ? mySize - theOffset : aBase + theOffset;
        return aiReturn_SUCCESS;
    }

    size_t Tell() const override { return myPosition; }
    size_t FileSize() const override { return mySize; }
    void   Flush() override {}

private:
    const char* myData;
    size_t      mySize;
    size_t      myPosition;
};

} // namespace FBXRM_AssimpIOSystemTools

FBXRM_AssimpIOSystem::FBXRM_AssimpIOSystem (const std::string& theName, const char* theData, size_t theSize, bool theIsFileMapping)
: myName (theName), myData (theData), mySize (theSize), myIsFileMapping (theIsFileMapping)
{}

void FBXRM_AssimpIOSystem::Release (const char* theData, size_t theSize)
{
#if defined(__linux__)
    // Whole pages only; those at both ends lie inside the same mapping, and
    // a file's pages come back from the file when touched again.
    static const uintptr_t THE_PAGE = static_cast<uintptr_t> (::sysconf (_SC_PAGESIZE));
    if (!theData || theSize == 0 || THE_PAGE == 0 || (THE_PAGE & (THE_PAGE - 1)) != 0) {
        return;
    }
    const uintptr_t aStart = reinterpret_cast<uintptr_t> (theData) & ~(THE_PAGE - 1);
    const uintptr_t anEnd  = (reinterpret_cast<uintptr_t> (theData) + theSize + THE_PAGE - 1) & ~(THE_PAGE - 1);
    ::madvise (reinterpret_cast<void*> (aStart), anEnd - aStart, MADV_DONTNEED);
#else
    (void) theData;
    (void) theSize;
#endif
}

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
    if (myIsFileMapping) {
        return new FBXRM_AssimpIOSystemTools::MappedStream (myData, mySize);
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
