#ifndef _DXFBase_PairReader_HeaderFile
#define _DXFBase_PairReader_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <string>

namespace velto {
namespace internal {

//! The group code and value pairs of a drawing's text, one line each with
//! the blanks around it (and a carriage return) removed; knows where each
//! pair starts and its line.
class VELTO_EXPORT DXFBase_PairReader
{
public:
    DXFBase_PairReader (const char* theData, size_t theSize) : myData (theData), myPos (theData), myEnd (theData + theSize) {}

    //! Reads the next pair; false at the end of the text.
    bool Next()
    {
        myStart = static_cast<size_t> (myPos - myData);
        myLine  = myNextLine;
        return line (myCode) && line (myValue);
    }

    const std::string& Code() const { return myCode; }
    const std::string& Value() const { return myValue; }

    //! The group code as a number, -1 for a line that is none.
    int GroupCode() const;

    //! Where the pair read last starts, in bytes from the text's start.
    size_t Start() const { return myStart; }

    //! The line of the pair's group code, from 1.
    size_t Line() const { return myLine; }

    //! Where the next pair starts.
    size_t Position() const { return static_cast<size_t> (myPos - myData); }

private:
    bool line (std::string& theLine);

    const char* myData;
    const char* myPos;
    const char* myEnd;
    size_t      myStart    = 0;
    size_t      myLine     = 0;
    size_t      myNextLine = 1;
    std::string myCode;
    std::string myValue;
};

} // namespace internal
} // namespace velto

#endif
