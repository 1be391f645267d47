/*
 * Presents a caller's byte range as a standard input stream, with the get area laid directly over
 * the bytes. Reads and seeks only move the current pointer inside that range, so the bytes must
 * outlive the stream.
 */
#include <ModelData_MemoryInputStream.hxx>

#include <algorithm>
#include <cstring>

namespace velto {
namespace internal {

const char* ModelData_MemoryInputStream::Rest (std::istream& theStream, std::string& theCopy, size_t& theSize)
{
    theSize = 0;
    if (ModelData_MemoryInputStream* aMemory = dynamic_cast<ModelData_MemoryInputStream*> (&theStream)) {
        // A stream that merely reached its end is still accepted, with what remains from the
        // current position, possibly zero bytes. Other failures give null.
        if (!aMemory->good() && !aMemory->eof()) {
            return nullptr;
        }
        theSize = static_cast<size_t> (aMemory->myBuffer.End() - aMemory->myBuffer.Current());
        return aMemory->myBuffer.Current();
    }
    theCopy.clear();
    char aChunk[65536];
    // The last short read sets the fail state but still delivers bytes, hence the gcount() test.
    // For 70000 bytes the reads give 65536, then 4464, then 0, which ends the loop.
    while (theStream.read (aChunk, sizeof (aChunk)) || theStream.gcount() > 0) {
        theCopy.append (aChunk, static_cast<size_t> (theStream.gcount()));
    }
    if (theStream.bad()) {
        return nullptr;
    }
    theSize = theCopy.size();
    return theCopy.data();
}

ModelData_MemoryInputStream::Buffer::Buffer (const char* theData, size_t theSize)
{
    // The get area is never written through: the cast only satisfies the
    // streambuf interface.
    char* aBegin = const_cast<char*> (theData);
    setg (aBegin, aBegin, aBegin + theSize);
}

std::streambuf::pos_type ModelData_MemoryInputStream::Buffer::seekoff (off_type theOffset, std::ios_base::seekdir theDir,
                                                                       std::ios_base::openmode theMode)
{
    if ((theMode & std::ios_base::in) == 0) {
        return pos_type (off_type (-1));
    }
    off_type aBase = 0;
    if (theDir == std::ios_base::cur) {
        aBase = gptr() - eback();
    } else if (theDir == std::ios_base::end) {
        aBase = egptr() - eback();
    }
    const off_type aTarget = aBase + theOffset;
    // The position just past the last byte is valid. With 10 bytes, an offset of 0 from the end
    // gives 10, and 1 from the end is refused without moving.
    if (aTarget < 0 || aTarget > egptr() - eback()) {
        return pos_type (off_type (-1));
    }
    setg (eback(), eback() + aTarget, egptr());
    return pos_type (aTarget);
}

std::streambuf::pos_type ModelData_MemoryInputStream::Buffer::seekpos (pos_type thePos, std::ios_base::openmode theMode)
{
    return seekoff (off_type (thePos), std::ios_base::beg, theMode);
}

std::streamsize ModelData_MemoryInputStream::Buffer::xsgetn (char* theDest, std::streamsize theCount)
{
    const std::streamsize aTake = std::min<std::streamsize> (theCount, egptr() - gptr());
    if (aTake > 0) {
        std::memcpy (theDest, gptr(), static_cast<size_t> (aTake));
        setg (eback(), gptr() + aTake, egptr()); // gbump takes an int, payloads can be larger
    }
    return aTake;
}

ModelData_MemoryInputStream::ModelData_MemoryInputStream (const char* theData, size_t theSize)
: std::istream (nullptr),
  myBuffer (theData, theSize)
{
    // The base class is constructed before myBuffer exists, so it starts with a null buffer.
    // Attaching the real one here also clears the bad state which that null buffer caused.
    rdbuf (&myBuffer);
}

} // namespace internal
} // namespace velto
