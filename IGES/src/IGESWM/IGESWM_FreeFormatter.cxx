/*
 * Packs delimited parameters into lines of myWidth data columns, appending straight to the
 * caller's string. Text gathers in myCurrent until FreeFormat adds the comma and places it, while
 * myColumn holds how many columns of the open line are taken. A line is closed only when the next
 * parameter does not fit, so once a parameter is placed the result ends with its comma, and
 * FinalizeRecord can overwrite that character. FinalizeRecord must therefore run once, after the
 * last parameter; operator<< runs it itself.
 */
#include <IGESWM_FreeFormatter.hxx>

#include <IGESWM_FormatterHelper.hxx>

#include <ostream>

namespace velto {
namespace internal {

// =======================================================================
IGESWM_FreeFormatter::IGESWM_FreeFormatter (unsigned int theWidth, StringType& theResult, const EndOfLine& theEndOfLine)
: myWidth (theWidth),
  myEndOfLine (theEndOfLine),
  myColumn (0),
  myResult (theResult),
  myContext (nullptr),
  myHasParameter (false)
{
    myCurrent.reserve (theWidth);
}

// =======================================================================
void IGESWM_FreeFormatter::CloseLine()
{
    myResult.append (myWidth - myColumn, ' ');
    myResult.append (myEndOfLine());
    myColumn = 0;
}

// =======================================================================
void IGESWM_FreeFormatter::FreeFormat()
{
    myCurrent.push_back (',');
    myHasParameter = true;
    if (myColumn + myCurrent.size() <= myWidth) {
        myResult.append (myCurrent);
        myColumn += myCurrent.size();
    } else if (IGESWM_FormatterHelper::IsHollerithString (myCurrent)) {
        HandleOverflowingString (myCurrent);
    } else {
        CloseLine();
        myResult.append (myCurrent);
        myColumn = myCurrent.size();
    }
    myCurrent.clear();
}

// =======================================================================
void IGESWM_FreeFormatter::HandleOverflowingString (const StringType& theParameter)
{
    const size_t aCountEnd = theParameter.find ('H');
    const size_t aRoom = myWidth - myColumn;
    size_t aPos = 0;
    if (aCountEnd == StringType::npos || aRoom < aCountEnd + 1) {
        // The count and the H would be torn apart: the string starts the next line.
        myResult.append (aRoom, ' ');
    } else {
        // With width 64 and myColumn 60, "6HCUSTOM," finds 4 columns: "6HCU" ends this line,
        // "STOM," opens the next and myColumn becomes 5.
        aPos = std::min (aRoom, theParameter.size());
        myResult.append (theParameter, 0, aPos);
    }
    myResult.append (myEndOfLine());
    // The strict comparison leaves 1 to myWidth characters for the last line, so the delimiter
    // always ends up on a line that is still open.
    while (theParameter.size() - aPos > myWidth) {
        myResult.append (theParameter, aPos, myWidth);
        myResult.append (myEndOfLine());
        aPos += myWidth;
    }
    myResult.append (theParameter, aPos, StringType::npos);
    myColumn = theParameter.size() - aPos;
}

// =======================================================================
void IGESWM_FreeFormatter::FinalizeRecord()
{
    if (!myHasParameter) {
        // A record holds at least one (empty) parameter.
        FreeFormat();
    }
    myResult.back() = ';';
    CloseLine();
}

// =======================================================================
std::ostream& operator<< (std::ostream& theStream, IGESWM_FreeFormatter& theFormatter)
{
    theFormatter.FinalizeRecord();
    const IGESWM_FreeFormatter::StringType& aResult = theFormatter.Result();
    return theStream.write (aResult.data(), static_cast<std::streamsize> (aResult.size()));
}

} // namespace internal
} // namespace velto
