#ifndef _RhinoBase_Archive_HeaderFile
#define _RhinoBase_Archive_HeaderFile

#include <RhinoBase_Error.hxx>

#include <Base_DecompressionBudget.hxx>
#include <RhinoBase_Types.hxx>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velto {
namespace internal {

//! Reading side of a 3dm archive held in memory: little-endian values and
//! nested chunks. Every read is bounded by the innermost open chunk (its
//! CRC excluded) and so by the bytes that are there; a read past it throws
//! RhinoBase_Error, as does a chunk whose length runs past its parent.
class VELTO_EXPORT RhinoBase_Archive
{
public:
    //! Chunks nest no deeper than this (a file of nested CLASS chunks would
    //! otherwise take the reader's stack).
    static const size_t THE_MAX_DEPTH = 48;

    //! One chunk header: a value chunk has no data.
    struct Chunk
    {
        uint32_t Code     = 0;
        int64_t  Value    = 0;     //!< value chunks only
        size_t   Begin    = 0;     //!< first data byte
        size_t   End      = 0;     //!< after the data (and the CRC)
        bool     IsValue  = false;
        bool     HasCrc   = false;
        size_t   Length() const { return End - Begin; }
    };

    //! Over theSize bytes at theData (kept by the caller), positioned after
    //! the 32-byte header; theVersion as ReadHeader gave it.
    RhinoBase_Archive (const uint8_t* theData, size_t theSize, int theVersion);

    //! The version in a file's header: 1 to 5, 50, 60, 70 or 80; throws when
    //! the bytes are not a 3dm header.
    static int ReadHeader (const uint8_t* theData, size_t theSize);

    int  Version() const { return myVersion; }
    //! The version counted as 1 to 8 (50 is 5, ...).
    int  Generation() const { return myVersion >= 50 ? myVersion / 10 : myVersion; }
    bool HasLongLengths() const { return myVersion >= 50; }

    //! The level of chunks logged at DEBUG while reading (0 none).
    void SetDumpLevel (int theLevel) { myDumpLevel = theLevel; }

    size_t Position() const { return myPos; }
    //! The end of the readable data of the innermost chunk.
    size_t Limit() const { return myLimit; }
    size_t Remaining() const { return myLimit - myPos; }
    bool   AtLimit() const { return myPos >= myLimit; }
    size_t Depth() const { return myStack.size(); }

    uint8_t  U8();
    int16_t  I16();
    uint16_t U16();
    int32_t  I32();
    uint32_t U32();
    int64_t  I64();
    float    F32();
    double   F64();
    bool     Bool() { return U8() != 0; }

    RhinoBase_Point    Point();
    RhinoBase_Interval Interval();
    RhinoBase_Plane    Plane();
    RhinoBase_Xform    Xform();
    RhinoBase_Color    Color();
    RhinoBase_Uuid     Uuid();
    void               BoundingBox() { Skip (48); }

    //! UTF-16 units with the final 0 dropped.
    std::u16string WString();
    //! The same as UTF-8.
    std::string    WStringUtf8();

    //! An i32 count of items of at least theItemSize bytes each; throws
    //! when negative or when the items cannot be in the chunk.
    size_t Count (size_t theItemSize);

    void Skip (size_t theCount);
    //! Skips the rest of the innermost chunk's data.
    void SkipToLimit();

    //! Reads the header of the chunk at the position; a data chunk becomes
    //! the innermost (its data readable up to its CRC).
    Chunk BeginChunk();
    //! Leaves the innermost data chunk: checks its CRC, read to the end or
    //! not (a mismatch is logged, reading goes on), and moves past it.
    void EndChunk();

    //! The chunks whose CRC did not match their data, and the first of them
    //! ("chunk 20008070 at byte 1234"); empty when none.
    size_t             NbCrcMismatches() const { return myNbCrcMismatches; }
    const std::string& FirstCrcMismatch() const { return myFirstCrcMismatch; }
    //! From here on, a mismatch is counted and held for the caller instead
    //! of being logged: the caller knows what the damaged bytes were read
    //! into, and tells the mismatch with that fate.
    void HoldCrcMismatches();
    //! The mismatches held since HoldCrcMismatches() ("chunk 0002FFFC at
    //! byte 6568"), which are then logged again as they come.
    std::vector<std::string> ReleaseCrcMismatches();
    //! The WARNING of a mismatch whose bytes are read on as they are.
    static void WarnCrcMismatch (const std::string& thePlace);
    //! The code of the chunk at the position, not consumed.
    uint32_t PeekCode() const;
    //! Abandons the chunks opened deeper than theDepth (after a failure
    //! inside them): the position moves past the outermost of them.
    void Unwind (size_t theDepth);
    //! Reads a chunk header and throws unless it has the code.
    Chunk BeginChunk (uint32_t theCode);

    //! An ANON chunk starting i32 major, i32 minor; returns the major.
    int  BeginVersionChunk (int* theMinor = nullptr);

    //! A compressed buffer: u32 size, crc, u8 mode and the bytes, raw or in
    //! an ANON chunk of one zlib stream. theItemSize bounds the size from
    //! the caller's side (the size must be a multiple of it).
    std::vector<uint8_t> CompressedBuffer (size_t theItemSize = 1);

    //! The stored bytes of the data of the innermost chunk.
    const uint8_t* Data() const { return myData; }

    //! UTF-16 to UTF-8 (unpaired surrogates become U+FFFD).
    static std::string ToUtf8 (const std::u16string& theText);

private:
    const uint8_t* Take (size_t theCount);
    void           Fail (const char* theWhat) const;
    void           DumpChunk (const Chunk& theChunk) const;

    struct Open
    {
        Chunk                                  Header;
        size_t                                 OuterLimit;
        size_t                                 HeaderBegin;
        std::vector<std::pair<size_t, size_t>> Nested;
        bool                                   Skipped = false;
        size_t                                 Stopped = 0; //!< where reading stopped, when Skipped
    };

    //! Counts the mismatch at thePlace, and holds or logs it.
    void CrcMismatch (const std::string& thePlace);
    //! The CRC of the chunk's own bytes, theNested left out.
    uint32_t OwnCrc (const Chunk& theChunk, const std::vector<std::pair<size_t, size_t>>& theNested) const;
    //! The CRC of 16 bits of Rhino 1 over the chunk's own bytes, theNested
    //! left out, its stored CRC included: 0 when they match or there are
    //! no own bytes.
    uint16_t OwnCrc16 (const Chunk& theChunk, const std::vector<std::pair<size_t, size_t>>& theNested) const;
    //! The chunks that fill [theFrom, theTo) exactly, one after another;
    //! false when the bytes are not such a sequence.
    bool ChunkSequence (size_t theFrom, size_t theTo, std::vector<std::pair<size_t, size_t>>& theChunks) const;
    //! Adds the data chunks that a scan of [theFrom, theTo) finds, each
    //! skipped whole: anonymous chunks and class records, or with
    //! theIsAnyFamily chunks of any code family.
    void ChunksWithin (size_t theFrom, size_t theTo, bool theIsAnyFamily, std::vector<std::pair<size_t, size_t>>& theChunks) const;

    const uint8_t*    myData;
    size_t            myPos;
    size_t            myLimit;
    int               myVersion;
    int               myDumpLevel;
    mutable bool      myIsStructural;
    std::vector<Open> myStack;
    size_t            myNbCrcMismatches = 0;
    std::string       myFirstCrcMismatch;
    bool                     myIsHoldingCrcMismatches = false;
    std::vector<std::string> myHeldCrcMismatches;
    //! What the compressed buffers of the file inflate to, together.
    Base_DecompressionBudget myBudget;
};

} // namespace internal
} // namespace velto

#endif
