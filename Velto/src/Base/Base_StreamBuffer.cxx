/*
 * Collects formatter output in a linked chain of chunks, the first inside the object and later
 * ones from the kernel allocator. The Append overloads end in one copy loop, which fills the last
 * chunk and calls Grow when that is full. Size and Write then walk the chain from the first chunk.
 */
#include <Base_StreamBuffer.hxx>

#include <Standard.hxx>
#include <TCollection_ExtendedString.hxx>

#include <algorithm>
#include <cstring>
#include <ostream>

namespace velto {
namespace internal {

static_assert (sizeof (Base_StreamBuffer::Chunk) == 32, "chunk header of 32 bytes");
// 16384 - 32 - 1 = 16351, so header and data together stay one byte below the block size.
static_assert (Base_StreamBuffer::THE_CHUNK_DATA == 16351, "chunk data of 16351 bytes");

// myLast and the chunk pointers point into the object itself, so a memberwise copy would refer to
// the source's memory.
Base_StreamBuffer::Base_StreamBuffer()
    : myLast (&myFirst)
{
    myFirst.myFirst = myFirstData;
    myFirst.myPos   = myFirstData;
    myFirst.myEnd   = myFirstData + THE_CHUNK_DATA;
    myFirst.myNext  = nullptr;
}

Base_StreamBuffer::~Base_StreamBuffer()
{
    // Starts at the second chunk: the first is a member and was not allocated.
    Chunk* aChunk = myFirst.myNext;
    while (aChunk) {
        Chunk* aNext = aChunk->myNext;
        Standard::Free (aChunk);
        aChunk = aNext;
    }
}

void Base_StreamBuffer::Grow()
{
    Chunk* aChunk   = static_cast<Chunk*> (Standard::Allocate (THE_BLOCK_SIZE));
    char*  aData    = reinterpret_cast<char*> (aChunk + 1);
    aChunk->myFirst = aData;
    aChunk->myPos   = aData;
    aChunk->myEnd   = aData + THE_CHUNK_DATA;
    aChunk->myNext  = nullptr;
    myLast->myNext  = aChunk;
    myLast          = aChunk;
}

// 20000 bytes put into an empty buffer fill the first chunk with 16351 and leave 3649 in a second
// one.
void Base_StreamBuffer::Append (const char* theData, size_t theLength)
{
    while (theLength > 0) {
        if (myLast->myPos == myLast->myEnd) {
            Grow();
        }
        const size_t aCount = std::min (theLength, static_cast<size_t> (myLast->myEnd - myLast->myPos));
        std::memcpy (myLast->myPos, theData, aCount);
        myLast->myPos += aCount;
        theData += aCount;
        theLength -= aCount;
    }
}

void Base_StreamBuffer::Append (char theChar)
{
    Append (&theChar, 1);
}

void Base_StreamBuffer::Append (const TCollection_ExtendedString& theText)
{
    // Kernel strings count their characters from 1.
    for (int i = 1; i <= theText.Length(); ++i) {
        Append (static_cast<char> (theText.Value (i) & 0xFF));
    }
}

size_t Base_StreamBuffer::Size() const
{
    size_t aSize = 0;
    for (const Chunk* aChunk = &myFirst; aChunk; aChunk = aChunk->myNext) {
        aSize += static_cast<size_t> (aChunk->myPos - aChunk->myFirst);
    }
    return aSize;
}

void Base_StreamBuffer::Write (std::ostream& theStream) const
{
    for (const Chunk* aChunk = &myFirst; aChunk; aChunk = aChunk->myNext) {
        theStream.write (aChunk->myFirst, aChunk->myPos - aChunk->myFirst);
    }
}

} // namespace internal
} // namespace velto
