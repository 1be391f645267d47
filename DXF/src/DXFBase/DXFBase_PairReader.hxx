#ifndef _DXFBase_PairReader_HeaderFile
#define _DXFBase_PairReader_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <string>
#include <string_view>

namespace velto {
namespace internal {

//! The group code and value pairs of a drawing, text or binary, read in
//! place: no value is copied but those of a binary drawing, which are made
//! text (numbers in shortest round-trip form, binary chunks in hexadecimal
//! digits, as a text drawing writes them).
//! A text drawing holds one line each (lines ending in a line feed, or in
//! a carriage return alone), the blanks around it (and a carriage return)
//! removed; a binary one ("AutoCAD Binary DXF" and its two control
//! bytes) holds codes of one byte up to R12 (255 then two bytes for a larger
//! one) and of two bytes from R13, each value of the type its code has.
class VELTO_EXPORT DXFBase_PairReader
{
public:
    //! The most bytes a name (of a layer or a block, a handle) may have:
    //! 255 characters, each as long as its \U+XXXX escape, and room over.
    static constexpr size_t MaxNameLength = 4096;

    //! The bytes that open a binary drawing.
    static constexpr std::string_view BinarySentinel() { return std::string_view ("AutoCAD Binary DXF\r\n\x1a\0", 22); }

    //! Whether theData opens with the binary sentinel.
    static bool IsBinary (const char* theData, size_t theSize);

    DXFBase_PairReader (const char* theData, size_t theSize);

    //! Reads the next pair; false at the end of the drawing, and at a pair a
    //! binary drawing cuts short (IsCut() then tells it).
    bool Next();

    //! The group code as a number, -1 for a line that is none.
    int GroupCode() const { return myCode; }

    //! The group code's line as written (text drawings; the code's digits in
    //! a binary one).
    std::string_view Code() const { return myCodeText; }

    //! The value, blanks around it removed.
    std::string_view Value() const { return myValue; }

    //! The value's line as written, only a carriage return at its end
    //! removed (the value itself in a binary drawing).
    std::string_view RawValue() const { return myRawValue; }

    //! Where the pair read last starts, in bytes from the drawing's start.
    size_t Start() const { return myStart; }

    //! The line of the pair's group code, from 1; in a binary drawing the
    //! number of the pair, as many lines as a text drawing would take
    //! before it.
    size_t Line() const { return myLine; }

    //! Where the pair read last is, for messages: "line N", or "byte N" of a
    //! binary drawing.
    std::string Place() const;

    //! Where the next pair starts.
    size_t Position() const { return static_cast<size_t> (myPos - myData); }

    //! Whether the drawing is binary.
    bool IsBinary() const { return myIsBinary; }

    //! Whether the last Next() met a group code of a binary drawing whose
    //! value the drawing cuts short.
    bool IsCut() const { return myIsCut; }

private:
    bool nextText();
    bool nextBinary();
    bool line (std::string_view& theLine, std::string_view& theRaw);

    const char*      myData;
    const char*      myPos;
    const char*      myEnd;
    size_t           myStart    = 0;
    size_t           myLine     = 0;
    size_t           myNextLine = 1;
    int              myCode     = -1;
    std::string_view myCodeText;
    std::string_view myValue;
    std::string_view myRawValue;
    bool             myIsBinary  = false;
    bool             myIsR12     = true; //!< a binary drawing of one-byte codes
    bool             myIsCut     = false;
    char             myBreak     = '\n'; //!< what ends a line of a text drawing
    std::string      myCodeBuffer;  //!< binary: the code's digits
    std::string      myValueBuffer; //!< binary: the value as text
};

} // namespace internal
} // namespace velto

#endif
