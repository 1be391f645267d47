#ifndef _ACISBase_Decoder_HeaderFile
#define _ACISBase_Decoder_HeaderFile

#include <Base_Macro.hxx>
#include <Base_UTF16String.hxx>

#include <istream>
#include <string>

namespace velto {
namespace internal {

//! Turns the ACIS text DXF files embed back into SAT text: every character
//! but white space is mapped to another. The input is group-code/value
//! pairs (code 1 starts a line, code 3 continues the line before it) or
//! bare lines.
class VELTO_EXPORT ACISBase_Decoder
{
public:
    //! The longest value line a pair may have.
    static const int THE_MAX_VALUE = 271;

    ACISBase_Decoder();

    //! Decodes theInput up to its terminator into theOutput (room for as
    //! many characters) and terminates it; returns the terminator's place.
    static char* Decode (const char* theInput, char* theOutput);

    //! Decodes the whole stream; in pair mode false when a pair of another
    //! group code or a broken last line ends it.
    bool Parse (std::istream& theStream);
    //! The same from a file; false when it cannot be opened.
    bool Parse (const Base_UTF16String& thePath);

    //! One line (line mode) or one pair (pair mode); whether to go on.
    bool ParseLine (std::istream& theStream, bool& theAtEnd);
    bool ParsePair (std::istream& theStream, bool& theAtEnd);

    //! The decoded SAT text.
    const std::string& Output() const { return myOutput; }
    int  NbLinesRead() const { return myLinesRead; }
    bool IsPairMode() const { return myIsPairMode; }

private:
    //! Reads one line of at most THE_MAX_VALUE characters; false when the
    //! stream fails (a longer line fails it).
    bool ReadValueLine (std::istream& theStream, std::string& theLine, bool& theIsEmpty);
    //! Ends the line being built, with its carriage returns held back.
    void EndLine();
    std::string DecodeText (const std::string& theText) const;

private:
    std::string myOutput;
    int         myLinesRead;
    bool        myIsPairMode;
    bool        myLineOpen;      //!< a decoded line waits for its end
    bool        myContinues;     //!< the open line is a full-length value going on
    int         myHeldReturns;   //!< carriage returns that ended the last code 1 value
};

} // namespace internal
} // namespace velto

#endif
