#ifndef _IGESWM_FormatterHelper_HeaderFile
#define _IGESWM_FormatterHelper_HeaderFile

#include <Base_Macro.hxx>
#include <Base_String.hxx>

#include <boost/filesystem/path.hpp>

#include <cstdint>
#include <ctime>
#include <utility>

namespace velto {
namespace internal {

class IGESWM_FreeFormatter;

//! Writers of single parameters and of the fixed-width pieces of IGES
//! records. Every Format ends its parameter with FreeFormat.
class VELTO_EXPORT IGESWM_FormatterHelper
{
public:
    typedef Base_String::StringType StringType;

    //! A real: fixed notation from 0.001 to 100000, scientific otherwise,
    //! with the fewest digits that read back as exactly the value, exponent
    //! letter D ("1.0D-7"). A NaN is written 0.0 and an infinity +-1.0D308,
    //! with one warning per file.
    static void Format (const double& theValue, IGESWM_FreeFormatter& theFormatter);

    //! The same in single precision, exponent letter E.
    static void Format (const float& theValue, IGESWM_FreeFormatter& theFormatter);

    //! A Hollerith string ("6HCUSTOM"); an empty string is an empty
    //! parameter. Line ends inside the string are written as blanks, with
    //! one warning per file.
    static void Format (const StringType& theValue, IGESWM_FreeFormatter& theFormatter);

    //! A date: "15H" and YYYYMMDD.HHNNSS.
    static void Format (const std::tm& theValue, IGESWM_FreeFormatter& theFormatter);

    //! An integer parameter.
    static void FormatInteger (int64_t theValue, IGESWM_FreeFormatter& theFormatter);

    //! A count or a pointer.
    static void FormatUnsigned (uint64_t theValue, IGESWM_FreeFormatter& theFormatter);

    //! A parameter of fixed text.
    static void FormatText (const char* theText, IGESWM_FreeFormatter& theFormatter);

    //! theBlanks blanks, the section letter, theNumber right-aligned in 7
    //! columns and a line feed.
    static StringType FormatSequenceSection (char theLetter, unsigned long theNumber, unsigned long theBlanks);

    //! The IGES unit flag and unit name of a unit of theCoefficient
    //! millimetres; flag 3 and "CUSTOM" for a unit of no flag.
    static std::pair<int, StringType> UnitFromUnitCoeff (double theCoefficient);

    //! True when theText holds the letter "H".
    static bool IsHollerithString (const StringType& theText);

    static StringType CopyBoostPathToVeltoStr (const boost::filesystem::path& thePath);

    //! The decimal digits of theValue appended to theText.
    static void AppendUnsigned (uint64_t theValue, StringType& theText);
    static void AppendInteger (int64_t theValue, StringType& theText);

    //! theValue right-aligned in theWidth columns, filled with theFill;
    //! false, and nothing appended, when it needs more columns.
    static bool AppendField (int64_t theValue, size_t theWidth, char theFill, StringType& theText);
};

} // namespace internal
} // namespace velto

#endif
