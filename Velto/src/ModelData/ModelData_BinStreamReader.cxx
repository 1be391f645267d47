/*
 * Serves byte requests from a look-ahead buffer refilled in chunks of up to 64 KiB. The
 * constructor picks one of two modes: a seekable stream is measured and read on demand, while the
 * rest of any other is loaded whole. Read() advances myPos and refill() lowers myStreamLeft; the
 * buffered span plus myStreamLeft must stay equal to the unread bytes, because the size checks
 * rest on that sum.
 */
#include <ModelData_BinStreamReader.hxx>

#include <algorithm>
#include <cstring>

namespace velto {
namespace internal {

namespace {
// Large enough that small values are served from memory, small enough that a
// reader per record (the curve storage makes one per curve) costs nothing.
const size_t THE_BIN_STREAM_READER_CHUNK = 64 * 1024;
}

ModelData_BinStreamReader::ModelData_BinStreamReader (std::istream& theStream)
: myStream (theStream),
  myPos (nullptr),
  myEnd (nullptr),
  myStreamLeft (0),
  myFailed (false),
  mySeekable (false)
{
    if (!myStream.good()) {
        myFailed = true;
        return;
    }
    std::streambuf* aBuf = myStream.rdbuf();
    const std::streampos aCur = aBuf->pubseekoff (0, std::ios::cur, std::ios::in);
    if (aCur != std::streampos (-1)) {
        const std::streampos anEnd = aBuf->pubseekoff (0, std::ios::end, std::ios::in);
        // Measuring moved the position to the end, so this mode is taken only if the return to the
        // start succeeds.
        if (anEnd != std::streampos (-1) && aBuf->pubseekpos (aCur, std::ios::in) == aCur) {
            mySeekable = true;
            myStreamLeft = anEnd >= aCur ? static_cast<uint64_t> (anEnd - aCur) : 0;
            return;
        }
        aBuf->pubseekpos (aCur, std::ios::in);
    }
    // A pipe or similar: its length can only be learnt by reading it, and what
    // is read is bounded by what the stream really holds.
    char aChunk[4096];
    while (myStream.read (aChunk, sizeof (aChunk)) || myStream.gcount() > 0) {
        myBuffer.append (aChunk, static_cast<size_t> (myStream.gcount()));
    }
    // Reading to the end sets eofbit and failbit; both are cleared again, while badbit is kept.
    myStream.clear (myStream.rdstate() & ~(std::ios::failbit | std::ios::eofbit));
    myPos = myBuffer.data();
    myEnd = myPos + myBuffer.size();
}

ModelData_BinStreamReader::~ModelData_BinStreamReader()
{
    // The stream stands at myEnd, so with 65536 bytes buffered and 100 used it steps back 65436.
    if (mySeekable && myEnd > myPos) {
        const std::streamoff aBack = static_cast<std::streamoff> (myEnd - myPos);
        myStream.rdbuf()->pubseekoff (-aBack, std::ios::cur, std::ios::in);
    }
}

bool ModelData_BinStreamReader::refill()
{
    if (!mySeekable || myStreamLeft == 0) {
        return false;
    }
    const size_t aWant = static_cast<size_t> (std::min<uint64_t> (myStreamLeft, THE_BIN_STREAM_READER_CHUNK));
    myBuffer.resize (aWant);
    myStream.read (&myBuffer[0], static_cast<std::streamsize> (aWant));
    const size_t aGot = static_cast<size_t> (myStream.gcount());
    // A short read disproves the measured size, so the remainder drops to 0 and later refills stop
    // at once.
    myStreamLeft = aGot == aWant ? myStreamLeft - aGot : 0;
    myPos = myBuffer.data();
    myEnd = myPos + aGot;
    return aGot > 0;
}

bool ModelData_BinStreamReader::Read (void* theDest, size_t theSize)
{
    if (myFailed) {
        return false;
    }
    // Refusing here leaves the destination and the cursor untouched.
    if (theSize > Remaining()) {
        myFailed = true;
        return false;
    }
    char* aDest = static_cast<char*> (theDest);
    size_t aLeft = theSize;
    while (aLeft > 0) {
        const size_t aBuffered = static_cast<size_t> (myEnd - myPos);
        if (aBuffered > 0) {
            const size_t aTake = std::min (aBuffered, aLeft);
            std::memcpy (aDest, myPos, aTake);
            myPos += aTake;
            aDest += aTake;
            aLeft -= aTake;
            continue;
        }
        // Reached only with a drained buffer, so byte order holds: for 100000 bytes with 1000
        // buffered, those are copied first and the other 99000 are read directly.
        if (mySeekable && aLeft >= THE_BIN_STREAM_READER_CHUNK) {
            // Bulk arrays go straight into their destination.
            myStream.read (aDest, static_cast<std::streamsize> (aLeft));
            const size_t aGot = static_cast<size_t> (myStream.gcount());
            myStreamLeft = aGot == aLeft ? myStreamLeft - aGot : 0;
            if (aGot != aLeft) {
                myFailed = true;
                return false;
            }
            return true;
        }
        if (!refill()) {
            myFailed = true;
            return false;
        }
    }
    return true;
}

bool ModelData_BinStreamReader::Skip (size_t theSize)
{
    char aSink[256];
    while (theSize > 0) {
        const size_t aStep = std::min (theSize, sizeof (aSink));
        // Skipping 300 bytes with 280 left consumes 256 before the second step fails.
        if (!Read (aSink, aStep)) {
            return false;
        }
        theSize -= aStep;
    }
    return true;
}

} // namespace internal
} // namespace velto
