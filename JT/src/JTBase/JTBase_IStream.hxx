#ifndef _JTBase_IStream_HeaderFile
#define _JTBase_IStream_HeaderFile

#include <JTBase_CompressionLibType.hxx>
#include <JTBase_MemoryBuffer.hxx>

#include <Base_DecompressionBudget.hxx>
#include <Base_StreamProvider.hxx>

#include <tbb/enumerable_thread_specific.h>

#include <cstdint>
#include <istream>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! The byte source of one open JT file, shared by every thread that decodes
//! its segments. Each thread gets its own view of the segment it reads (the
//! file's mapping, or a copy read under the stream's lock) and its own
//! buffer of inflated bytes. No view ever reaches past the end of the file,
//! and the compressed sections of all segments, read on any thread and at
//! any time, inflate together within one budget for the file.
class VELTO_EXPORT JTBase_IStream
{
public:
    //! Bytes one compressed section may inflate to (1 GiB), within what the
    //! file's budget leaves: a section that would grow beyond it fails its
    //! segment.
    static constexpr size_t MaxSectionSize = size_t (1) << 30;

    //! One thread's state.
    struct StackData
    {
        uint64_t              SegmentOffset = 0;
        uint32_t              SegmentLength = 0;
        std::vector<char>     SegmentBuffer;
        std::vector<char>     SectionBuffer;
        binary_memory_ibuffer SegmentView;
        binary_memory_ibuffer SectionView;
        int                   Level = 0;
        std::string           Error;
    };

    typedef std::shared_ptr<Base_StreamProvider<std::istream> > ProviderPtr;

    //! Takes the provider's stream and, for a file provider, its mapping.
    explicit JTBase_IStream (const ProviderPtr& theProvider);

    JTBase_IStream (const JTBase_IStream&) = delete;
    JTBase_IStream& operator= (const JTBase_IStream&) = delete;

    //! The size of the file (its mapping, or the stream's end).
    uint64_t FileSize() const { return myFileSize; }
    bool     IsMapped() const { return myMapping != nullptr; }

    //! What the file's compressed sections may still inflate to.
    Base_DecompressionBudget& Budget() { return *myBudget; }
    const std::shared_ptr<Base_DecompressionBudget>& SharedBudget() const { return myBudget; }

    //! Takes the budget of an earlier opening of the same file: a file
    //! opened again for a late load inflates within the budget it had.
    void ShareBudget (const std::shared_ptr<Base_DecompressionBudget>& theBudget) { myBudget = theBudget; }

    //! Makes [offset, offset + length) this thread's segment view; false
    //! (with a WARNING) when it passes the end of the file or cannot be read.
    bool StartDataSegment (uint64_t theOffset, uint32_t theLength);
    void EndDataSegment();

    //! Copies a whole segment into theTarget; false as StartDataSegment.
    bool LoadDataSegment (uint64_t theOffset, uint32_t theLength, char* theTarget);

    void StartElement (int theLength) { CheckAndExpandBuffer (theLength); }
    void EndElement() {}

    //! Makes sure theLength bytes are left in the segment view: a segment
    //! whose elements run past its declared length is read further, as far
    //! as the file goes (WARNING). Inside a compressed section nothing
    //! happens.
    void CheckAndExpandBuffer (int theLength);

    //! Inflates the next theCompressedLength bytes of the segment view and
    //! reads on from them. False (WARNING with the reason) on corrupt data,
    //! data past the segment or the cap, or nothing inflated; Error() then
    //! holds the reason.
    bool StartCompressedSection (int theCompressedLength, JTBase_CompressionLibType theLibrary);
    void EndCompressedSection();

    //! The calling thread's view of the current level.
    binary_memory_ibuffer& MemoryBuffer();

    int Level();

    //! Why the calling thread's last segment or compressed section failed
    //! (empty after a success).
    const std::string& Error() { return myStacks.local().Error; }

    //! Keeps why the calling thread's segment failed, for the message of the
    //! caller that gives up on it.
    void SetError (const std::string& theReason) { myStacks.local().Error = theReason; }

    //! Inflates an element's compressed block into a buffer of fixed size.
    static size_t Decompress (const char* theSource, size_t theSourceSize, char* theTarget, size_t theTargetSize, bool theZlib);

private:
    void Open();
    bool ReadSegment (StackData& theData, uint64_t theOffset, uint32_t theLength);

private:
    ProviderPtr                                     myProvider;
    std::istream*                                   myStream;
    const char*                                     myMapping;
    uint64_t                                        myFileSize;
    std::shared_ptr<Base_DecompressionBudget>       myBudget;
    tbb::enumerable_thread_specific<StackData>      myStacks;
    std::mutex                                      myMutex;
};

} // namespace internal
} // namespace velto

#endif
