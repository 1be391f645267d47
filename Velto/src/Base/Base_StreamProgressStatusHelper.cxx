/*
 * Turns the read position of a stream into progress and a cancel check for a parser's record loop.
 * The constructor measures the bytes from the current position to the end and makes them the
 * scope's range. CheckAndUpdate then reports the bytes consumed since the last update.
 */
#include <Base_StreamProgressStatusHelper.hxx>

namespace velto {
namespace internal {

// A record count of 0 becomes 1, since CheckAndUpdate takes a remainder by it.
Base_StreamProgressStatusHelper::Base_StreamProgressStatusHelper (std::istream& theStream,
                                                                  const Base_ProgressStatus& theStatus,
                                                                  size_t theRecordsPerUpdate)
    : myStream (theStream),
      myStatus (theStatus),
      myScope (theStatus, -1.f),
      myLastPos (0),
      myCount (0),
      myEnd (0),
      myRecordsPerUpdate (theRecordsPerUpdate == 0 ? 1 : theRecordsPerUpdate)
{
    const std::streampos aStart = myStream.tellg();
    myLastPos                   = aStart < 0 ? 0 : static_cast<std::streamoff> (aStart);
    if (aStart >= 0) {
        myStream.seekg (0, std::ios_base::end);
        const std::streampos anEnd = myStream.tellg();
        myEnd                      = anEnd < 0 ? myLastPos : static_cast<std::streamoff> (anEnd);
        // Puts the stream back where the parser left it, after the jump that measured the end.
        myStream.seekg (aStart);
    } else {
        myEnd = myLastPos;
    }
    myScope.SetRange (static_cast<float> (myLastPos), static_cast<float> (myEnd));
}

bool Base_StreamProgressStatusHelper::CheckAndUpdate()
{
    ++myCount;
    // With 100 records per update, calls 1 to 99 return true at once, and a cancellation shows at
    // call 100.
    if (myCount % myRecordsPerUpdate != 0) {
        return true;
    }
    const std::streampos aPos = myStream.tellg();
    // tellg gives -1 on a failed stream: progress then stands still, but the cancel check still
    // runs.
    if (aPos >= 0) {
        const std::streamoff aCurrent = static_cast<std::streamoff> (aPos);
        if (aCurrent > myLastPos) {
            Base_ProgressScope aStep (myScope, static_cast<float> (aCurrent - myLastPos));
        }
        myLastPos = aCurrent;
    }
    return !myStatus.WasCanceled();
}

} // namespace internal
} // namespace velto
