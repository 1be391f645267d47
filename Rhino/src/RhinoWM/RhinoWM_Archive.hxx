#ifndef _RhinoWM_Archive_HeaderFile
#define _RhinoWM_Archive_HeaderFile

#include <RhinoBase_Types.hxx>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! Writing side of a 3dm archive held in memory: little-endian values and
//! nested chunks whose lengths and CRCs are filled in when they close, in
//! the form RhinoBase_Archive reads back.
class VELTO_EXPORT RhinoWM_Archive
{
public:
    //! Writes the 32-byte header of theVersion (2, 3, 4, 50, 60, 70, 80).
    explicit RhinoWM_Archive (int theVersion);

    int  Version() const { return myVersion; }
    bool HasLongLengths() const { return myVersion >= 50; }

    void U8 (uint8_t theValue) { myBytes.push_back (theValue); }
    void I16 (int16_t theValue) { U16 (static_cast<uint16_t> (theValue)); }
    void U16 (uint16_t theValue);
    void I32 (int32_t theValue) { U32 (static_cast<uint32_t> (theValue)); }
    void U32 (uint32_t theValue);
    void I64 (int64_t theValue);
    void F32 (float theValue);
    void F64 (double theValue);
    void Bool (bool theValue) { U8 (theValue ? 1 : 0); }
    void Bytes (const uint8_t* theData, size_t theSize);

    void Point (const RhinoBase_Point& thePoint);
    void Xform (const RhinoBase_Xform& theXform);
    void Color (const RhinoBase_Color& theColor);
    void Uuid (const RhinoBase_Uuid& theId);
    //! A UTF-8 text as the file's UTF-16 string with its final 0 (an empty
    //! text is a count of 0).
    void WString (const std::string& theText);

    //! A value chunk (no data, its value in place of the length).
    void ValueChunk (uint32_t theCode, int64_t theValue);
    //! Opens a data chunk; its length (and CRC, when the code asks for one)
    //! is written by EndChunk.
    void BeginChunk (uint32_t theCode);
    void EndChunk();
    //! An ANON chunk starting with i32 major, i32 minor.
    void BeginVersionChunk (int theMajor, int theMinor);

    //! A compressed buffer: u32 size, then (when not empty) crc, mode and
    //! the bytes, deflated in an ANON chunk when there are more than 128.
    //! The bytes are the same whether deflated in parallel or not.
    void CompressedBuffer (const uint8_t* theData, size_t theSize);

    //! Whether large buffers are deflated on several threads.
    void SetParallel (bool theIsParallel) { myIsParallel = theIsParallel; }

    size_t Size() const { return myBytes.size(); }
    //! The bytes written; the chunks must all be closed.
    std::vector<uint8_t>& Bytes() { return myBytes; }

private:
    struct Open
    {
        uint32_t                               Code;
        size_t                                 Header;
        size_t                                 Begin;
        std::vector<std::pair<size_t, size_t>> Nested;
    };

    int                  myVersion;
    bool                 myIsParallel = false;
    std::vector<uint8_t> myBytes;
    std::vector<Open>    myStack;
};

} // namespace internal
} // namespace velto

#endif
