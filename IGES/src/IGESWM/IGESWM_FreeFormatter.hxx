#ifndef _IGESWM_FreeFormatter_HeaderFile
#define _IGESWM_FreeFormatter_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <iterator>

namespace velto {
namespace internal {

class IGESWM_FormatterContext;

//! Lays out the free-format parameters of one record (an entity's
//! Parameter Data, or the Global section) into lines of a fixed number of
//! data columns. A writer builds one parameter in Current() and calls
//! FreeFormat(), which appends the delimiter "," and places the parameter
//! on the current line or, when it does not fit, on the next one (a
//! Hollerith string is split over lines instead). FinalizeRecord() turns
//! the last delimiter into ";" and closes the last line. What follows the
//! data columns of each line comes from the end-of-line callback.
class VELTO_EXPORT IGESWM_FreeFormatter
{
public:
    typedef Base_String::StringType      StringType;
    typedef std::function<StringType()> EndOfLine;

    //! theResult belongs to the caller and receives the lines; it is not
    //! cleared.
    IGESWM_FreeFormatter (unsigned int theWidth, StringType& theResult, const EndOfLine& theEndOfLine);

    IGESWM_FreeFormatter (const IGESWM_FreeFormatter&) = delete;
    IGESWM_FreeFormatter& operator= (const IGESWM_FreeFormatter&) = delete;

    //! The parameter being built.
    StringType& Current() { return myCurrent; }

    //! Appends to the parameter being built.
    std::back_insert_iterator<StringType> Iterator() { return std::back_inserter (myCurrent); }

    //! Ends the current parameter: delimiter and placement.
    void FreeFormat();

    //! Places a string parameter (with its delimiter) that does not fit on
    //! the current line: the count and the "H" stay on one line, every line
    //! it touches but its last is filled.
    void HandleOverflowingString (const StringType& theParameter);

    //! Turns the last delimiter into ";" and closes the last line.
    void FinalizeRecord();

    const StringType& Result() const { return myResult; }

    //! The file being written, for the warnings that are given once per file;
    //! may be null.
    void SetContext (const IGESWM_FormatterContext* theContext) { myContext = theContext; }
    const IGESWM_FormatterContext* Context() const { return myContext; }

private:
    //! Pads the current line and ends it.
    void CloseLine();

private:
    unsigned int                   myWidth;
    EndOfLine                      myEndOfLine;
    StringType                     myCurrent;
    uint64_t                       myColumn;
    StringType&                    myResult;
    const IGESWM_FormatterContext* myContext;
    bool                           myHasParameter;
};

//! Finalises the record and writes the whole result to theStream.
VELTO_EXPORT std::ostream& operator<< (std::ostream& theStream, IGESWM_FreeFormatter& theFormatter);

} // namespace internal
} // namespace velto

#endif
