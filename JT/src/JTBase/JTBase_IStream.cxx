/*
 * Serves the segments of one file to many threads, from a memory mapping where there is one and
 * otherwise through a shared stream. A thread starts a data segment, may open a compressed section
 * inside it, reads through MemoryBuffer, and then closes the section and the segment. Views,
 * buffers, level and error text are kept per thread; the stream position is shared and guarded by
 * myMutex, and the decompression budget is common to all threads. Failures are returned as false,
 * with the reason left in the thread's Error.
 */
#include <JTBase_IStream.hxx>

#include <JTBase_Compressor.hxx>

#include <Base_IFileStreamProvider.hxx>
#include <Base_Logger.hxx>

#include <algorithm>

namespace velto {
namespace internal {

JTBase_IStream::JTBase_IStream (const ProviderPtr& theProvider)
    : myProvider (theProvider), myStream (nullptr), myMapping (nullptr), myFileSize (0)
{
    // Must come before the budget is made, which is built from the file size found here.
    Open();
    myBudget = std::make_shared<Base_DecompressionBudget> (myFileSize);
}

void JTBase_IStream::Open()
{
    // Without an open provider the stream stays null and the size 0, so every later segment read
    // fails with an error text.
    if (!myProvider || !myProvider->IsOpen()) {
        return;
    }
    myStream = &myProvider->Stream();
    if (Base_IFileStreamProvider* aFile = dynamic_cast<Base_IFileStreamProvider*> (myProvider.get())) {
        myMapping = aFile->FileStream().MMapData();
        if (myMapping) {
            myFileSize = aFile->FileStream().MMapSize();
            return;
        }
    }
    std::lock_guard<std::mutex> aLock (myMutex);
    // Seeking fails on a stream whose fail bit is still set, so the state is cleared before each
    // seek.
    myStream->clear();
    myStream->seekg (0, std::ios::end);
    const std::streamoff anEnd = myStream->tellg();
    // tellg gives -1 on failure, which becomes a size of 0.
    myFileSize = anEnd > 0 ? static_cast<uint64_t> (anEnd) : 0;
    myStream->clear();
    myStream->seekg (0, std::ios::beg);
}

bool JTBase_IStream::ReadSegment (StackData& theData, uint64_t theOffset, uint32_t theLength)
{
    // Written as a subtraction so that offset plus length cannot overflow; the first test keeps
    // the subtraction from wrapping. In a file of 100 bytes, offset 90 with length 20 is refused
    // because 20 exceeds the 10 left.
    if (theOffset > myFileSize || theLength > myFileSize - theOffset) {
        theData.Error = "the data segment at byte " + std::to_string (theOffset) + " of " + std::to_string (theLength)
                      + " bytes passes the end of the file (" + std::to_string (myFileSize) + " bytes)";
        VELTO_LOG_WARNING ("Data segment at " << theOffset << " of " << theLength
                           << " bytes passes the end of the file (" << myFileSize << " bytes)");
        theData.SegmentView.Reset (nullptr, nullptr);
        return false;
    }
    // Stored only once the range is accepted; CheckAndExpandBuffer computes its longer range from
    // these two values.
    theData.SegmentOffset = theOffset;
    theData.SegmentLength = theLength;
    // The view points straight into the mapping, so there is no copy and no lock.
    if (myMapping) {
        theData.SegmentView.Reset (myMapping + theOffset, myMapping + theOffset + theLength);
        return true;
    }
    // The minimum size gives even an empty segment a non-null start, which CheckAndExpandBuffer
    // needs before it extends a view. The view itself still covers just theLength bytes.
    theData.SegmentBuffer.resize (std::max<size_t> (theLength, 4096));
    bool isRead = myStream != nullptr;
    if (isRead) {
        // Seek and read share one lock, since another thread could otherwise move the stream
        // position between them.
        std::lock_guard<std::mutex> aLock (myMutex);
        myStream->clear();
        myStream->seekg (static_cast<std::streamoff> (theOffset), std::ios::beg);
        myStream->read (theData.SegmentBuffer.data(), static_cast<std::streamsize> (theLength));
        // A short read counts as a failure; a partly filled buffer is never shown as a segment.
        isRead = static_cast<uint64_t> (myStream->gcount()) == theLength;
    }
    if (!isRead) {
        theData.Error = "the data segment at byte " + std::to_string (theOffset) + " of " + std::to_string (theLength) + " bytes could not be read";
        VELTO_LOG_WARNING ("Could not read the data segment at " << theOffset << " of " << theLength << " bytes");
        theData.SegmentView.Reset (nullptr, nullptr);
        return false;
    }
    theData.SegmentView.Reset (theData.SegmentBuffer.data(), theData.SegmentBuffer.data() + theLength);
    return true;
}

bool JTBase_IStream::StartDataSegment (uint64_t theOffset, uint32_t theLength)
{
    StackData& aData = myStacks.local();
    // Drops what an earlier segment on this thread may have left, so MemoryBuffer returns the new
    // segment view and Error tells about this segment only.
    aData.Level      = 0;
    aData.SectionView.Reset (nullptr, nullptr);
    aData.Error.clear();
    return ReadSegment (aData, theOffset, theLength);
}

namespace {

//! Empties a buffer of a thread's stack; a large one gives its memory back,
//! since every thread keeps its own and shape data segments run to many
//! megabytes, read once each.
void JTBase_IStream_Release (std::vector<char>& theBuffer)
{
    // Up to 1 MiB of capacity is kept for the next segment. The swap is what frees a larger block,
    // since clear keeps the capacity.
    if (theBuffer.capacity() > (size_t (1) << 20)) {
        std::vector<char>().swap (theBuffer);
    } else {
        theBuffer.clear();
    }
}

} // namespace

void JTBase_IStream::EndDataSegment()
{
    StackData& aData = myStacks.local();
    aData.Level      = 0;
    // The views point into the buffers released below, so they are reset first. Error is left
    // alone and can still be read after the segment has ended.
    aData.SegmentView.Reset (nullptr, nullptr);
    aData.SectionView.Reset (nullptr, nullptr);
    JTBase_IStream_Release (aData.SectionBuffer);
    if (!myMapping) {
        JTBase_IStream_Release (aData.SegmentBuffer);
    }
}

// theTarget must have room for theLength bytes; nothing is written to it when the segment cannot
// be started. The call replaces any segment the thread has open.
bool JTBase_IStream::LoadDataSegment (uint64_t theOffset, uint32_t theLength, char* theTarget)
{
    if (!StartDataSegment (theOffset, theLength)) {
        EndDataSegment();
        return false;
    }
    MemoryBuffer().Read (theTarget, theLength);
    EndDataSegment();
    return true;
}

// Gives no result: the view may still be too short afterwards, so a caller that depends on the
// length must check Remaining, as StartCompressedSection does.
void JTBase_IStream::CheckAndExpandBuffer (int theLength)
{
    StackData& aData = myStacks.local();
    if (aData.Level == 1 || theLength < 0) {
        return;
    }
    binary_memory_ibuffer& aView = aData.SegmentView;
    const size_t aRemaining = aView.Remaining();
    if (static_cast<size_t> (theLength) <= aRemaining || !aView.Begin()) {
        return;
    }
    VELTO_LOG_WARNING ("Invalid data. Real data in data segment exceeds its written length");
    // The position is kept as an offset because reading again may move the buffer. Pointers taken
    // from the old view must not be used afterwards.
    const size_t aDistance = aView.Offset();
    // Grows by the missing bytes only: with a segment of 100 bytes, 10 left and 30 needed, the new
    // length is 120.
    uint64_t aNewLength = static_cast<uint64_t> (aData.SegmentLength) + (static_cast<size_t> (theLength) - aRemaining);
    // never beyond the end of the file
    aNewLength = std::min<uint64_t> (aNewLength, myFileSize - aData.SegmentOffset);
    aNewLength = std::min<uint64_t> (aNewLength, UINT32_MAX);
    if (aNewLength <= aData.SegmentLength) {
        return;
    }
    // Reads the segment again from its start. On failure ReadSegment has already emptied the view
    // and set Error.
    if (!ReadSegment (aData, aData.SegmentOffset, static_cast<uint32_t> (aNewLength))) {
        return;
    }
    aData.SegmentView.SetPosition (aData.SegmentView.Begin() + aDistance);
}

bool JTBase_IStream::StartCompressedSection (int theCompressedLength, JTBase_CompressionLibType theLibrary)
{
    StackData& aData = myStacks.local();
    aData.Error.clear();
    if (theCompressedLength < 0) {
        aData.Error = "negative length of compressed data: " + std::to_string (theCompressedLength) + " before byte "
                    + std::to_string (aData.SegmentOffset + aData.SegmentView.Offset()) + " of the file";
        VELTO_LOG_WARNING ("Negative length of compressed data: " << aData.Error);
        return false;
    }
    // Tried before the bounds test below, so a section that runs past the declared segment length
    // is refused only if the file cannot supply the bytes.
    CheckAndExpandBuffer (theCompressedLength);
    binary_memory_ibuffer& aView = aData.SegmentView;
    if (static_cast<size_t> (theCompressedLength) > aView.Remaining()) {
        aData.Error = "compressed data of " + std::to_string (theCompressedLength) + " bytes at byte "
                    + std::to_string (aData.SegmentOffset + aView.Offset()) + " pass the end of the segment ("
                    + std::to_string (aView.Remaining()) + " bytes left)";
        VELTO_LOG_WARNING ("Compressed data: " << aData.Error);
        return false;
    }
    aData.SectionBuffer.clear();
    const uint64_t anAt    = aData.SegmentOffset + static_cast<uint64_t> (aView.Offset());
    // The budget is only looked at here, not reserved; the bytes are taken from it after
    // inflating, when their real number is known.
    const size_t   aLimit  = static_cast<size_t> (std::min<uint64_t> (MaxSectionSize, myBudget->Left()));
    const auto     aStream = [&] () {
        return "JT: the compressed data at byte " + std::to_string (anAt) + " (" + std::to_string (theCompressedLength)
             + " bytes, in the segment at byte " + std::to_string (aData.SegmentOffset) + ")";
    };
    std::string anError;
    bool        isOverLimit = false;
    const bool  isInflated  = JTBase_Compressor::InflateExact (aView.Position(), static_cast<size_t> (theCompressedLength), theLibrary,
                                                               aLimit, aData.SectionBuffer, anError, isOverLimit);
    // A limit below MaxSectionSize means the budget was the tighter bound, so the refusal names
    // the budget. At the full cap the inflater's own message is kept and prefixed with the place
    // in the file.
    if (!isInflated && isOverLimit && aLimit < MaxSectionSize) {
        anError = myBudget->Refusal (aStream(), aLimit);
    } else if (isInflated && !myBudget->Take (aData.SectionBuffer.size())) {
        // another thread took what was left meanwhile
        anError = myBudget->Refusal (aStream(), aData.SectionBuffer.size());
    } else if (!isInflated) {
        anError = aStream() + ": " + anError;
    }
    if (!anError.empty()) {
        VELTO_LOG_WARNING ("Could not decompress data segment data: " << anError);
        aData.Error = anError;
        JTBase_IStream_Release (aData.SectionBuffer);
        return false;
    }
    // Moves the segment view past the compressed bytes now, so that reading resumes behind them
    // once the section ends.
    aView.Skip (static_cast<size_t> (theCompressedLength));
    // The view refers to SectionBuffer, which must stay unchanged until EndCompressedSection.
    aData.SectionView.Reset (aData.SectionBuffer.data(), aData.SectionBuffer.data() + aData.SectionBuffer.size());
    aData.Level = 1;
    return !aData.SectionBuffer.empty();
}

void JTBase_IStream::EndCompressedSection()
{
    StackData& aData = myStacks.local();
    aData.Level      = 0;
    JTBase_IStream_Release (aData.SectionBuffer);
    aData.SectionView.Reset (nullptr, nullptr);
}

binary_memory_ibuffer& JTBase_IStream::MemoryBuffer()
{
    // The reference belongs to the calling thread and to the level at the time of the call; fetch
    // it again after a section starts or ends.
    StackData& aData = myStacks.local();
    return aData.Level == 1 ? aData.SectionView : aData.SegmentView;
}

int JTBase_IStream::Level()
{
    return myStacks.local().Level;
}

size_t JTBase_IStream::Decompress (const char* theSource, size_t theSourceSize, char* theTarget, size_t theTargetSize, bool theZlib)
{
    return JTBase_Compressor::Decompress (theSource, theSourceSize, theTarget, theTargetSize, theZlib);
}

} // namespace internal
} // namespace velto
