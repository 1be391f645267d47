/*
 * Turns integers, reals, texts, dates and unit coefficients into the characters of an IGES file.
 * The Append methods only add characters to a string, while the Format methods that take a free
 * formatter put one parameter into its Current() text and then call FreeFormat() once, in that
 * order. Values that the file cannot carry as they are, such as infinities or line ends in a text,
 * are replaced, with a warning that the formatter's context limits to one per file.
 */
#include <IGESWM_FormatterHelper.hxx>

#include <Base_Logger.hxx>
#include <IGESWM_FormatterContext.hxx>
#include <IGESWM_FreeFormatter.hxx>
#include <P21WM_FormatterHelper.hxx>

#include <cmath>
#include <cstring>

namespace velto {
namespace internal {

namespace IGESWM_FormatterHelperLocal {

//! Reports theWarning once per file (every time without a file).
static bool IsFirst (const IGESWM_FreeFormatter& theFormatter, IGESWM_FormatterContext::Warning theWarning)
{
    // The context marks the warning as given while it answers, so ask only when the message is
    // about to be logged. Without a context there is nowhere to keep the mark, and the answer
    // stays true.
    return !theFormatter.Context() || theFormatter.Context()->IsFirst (theWarning);
}

} // namespace IGESWM_FormatterHelperLocal

// =======================================================================
void IGESWM_FormatterHelper::AppendUnsigned (uint64_t theValue, StringType& theText)
{
    // The largest 64-bit value has 20 digits, so 24 places are enough.
    char aDigits[24];
    size_t aLength = 0;
    // Digits come out lowest first and are copied backwards below: 120 is stored as 0, 2, 1. The
    // test stands at the end so that zero still gives one digit.
    do {
        aDigits[aLength++] = static_cast<char> ('0' + theValue % 10);
        theValue /= 10;
    } while (theValue != 0);
    while (aLength != 0) {
        theText.push_back (aDigits[--aLength]);
    }
}

// =======================================================================
void IGESWM_FormatterHelper::AppendInteger (int64_t theValue, StringType& theText)
{
    if (theValue < 0) {
        theText.push_back ('-');
        // Negating the smallest int64_t would overflow. Adding 1 first avoids it:
        // -9223372036854775808 becomes -9223372036854775807, is negated, and gets its 1 back as an
        // unsigned value.
        AppendUnsigned (static_cast<uint64_t> (-(theValue + 1)) + 1u, theText);
    } else {
        AppendUnsigned (static_cast<uint64_t> (theValue), theText);
    }
}

// =======================================================================
bool IGESWM_FormatterHelper::AppendField (int64_t theValue, size_t theWidth, char theFill, StringType& theText)
{
    StringType aDigits;
    AppendInteger (theValue, aDigits);
    // This test comes before theText is touched, so a refused value leaves it unchanged, and the
    // subtraction below cannot wrap. With width 8 and a blank fill, 42 gives six blanks and "42".
    if (aDigits.size() > theWidth) {
        return false;
    }
    theText.append (theWidth - aDigits.size(), theFill);
    theText.append (aDigits);
    return true;
}

// =======================================================================
void IGESWM_FormatterHelper::FormatInteger (int64_t theValue, IGESWM_FreeFormatter& theFormatter)
{
    AppendInteger (theValue, theFormatter.Current());
    theFormatter.FreeFormat();
}

// =======================================================================
void IGESWM_FormatterHelper::FormatUnsigned (uint64_t theValue, IGESWM_FreeFormatter& theFormatter)
{
    AppendUnsigned (theValue, theFormatter.Current());
    theFormatter.FreeFormat();
}

// =======================================================================
void IGESWM_FormatterHelper::FormatText (const char* theText, IGESWM_FreeFormatter& theFormatter)
{
    theFormatter.Current().append (theText);
    theFormatter.FreeFormat();
}

// =======================================================================
void IGESWM_FormatterHelper::Format (const double& theValue, IGESWM_FreeFormatter& theFormatter)
{
    if (!std::isfinite (theValue)) {
        // Readers refuse "nan" and "inf".
        const char* aText = std::isnan (theValue) ? "0.0" : (theValue < 0.0 ? "-1.0D308" : "1.0D308");
        // The float overload shares this flag, so a file gets one such warning for both kinds of
        // real.
        if (IGESWM_FormatterHelperLocal::IsFirst (theFormatter, IGESWM_FormatterContext::Warning_NotFinite)) {
            VELTO_LOG_WARNING ("A real that is not finite is written as " << aText << " (this and any other)");
        }
        FormatText (aText, theFormatter);
        return;
    }
    // Readers rebuild curves on surfaces from the reals as written: nine
    // decimals turn a direction by up to 1e-9, which lifts an edge a few
    // hundred millimetres away off the plane it lies on.
    P21WM_FormatterHelper::FormatShortestFiniteReal (theValue, { 'D', 1, false }, theFormatter.Current());
    theFormatter.FreeFormat();
}

// =======================================================================
void IGESWM_FormatterHelper::Format (const float& theValue, IGESWM_FreeFormatter& theFormatter)
{
    if (!std::isfinite (theValue)) {
        const char* aText = std::isnan (theValue) ? "0.0" : (theValue < 0.0f ? "-1.0E38" : "1.0E38");
        if (IGESWM_FormatterHelperLocal::IsFirst (theFormatter, IGESWM_FormatterContext::Warning_NotFinite)) {
            VELTO_LOG_WARNING ("A real that is not finite is written as " << aText << " (this and any other)");
        }
        FormatText (aText, theFormatter);
        return;
    }
    P21WM_FormatterHelper::FormatShortestFiniteReal (theValue, { 'E', 1, false }, theFormatter.Current());
    theFormatter.FreeFormat();
}

// =======================================================================
void IGESWM_FormatterHelper::Format (const StringType& theValue, IGESWM_FreeFormatter& theFormatter)
{
    if (!theValue.empty()) {
        StringType& aText = theFormatter.Current();
        // The count is taken before line ends are replaced. It stays right because each one
        // becomes exactly one blank: "AB", a line feed and "C" give "4HAB C".
        AppendUnsigned (theValue.size(), aText);
        aText.push_back ('H');
        const size_t aStart = aText.size();
        aText.append (theValue);
        bool hasLineEnd = false;
        for (size_t i = aStart; i < aText.size(); ++i) {
            if (aText[i] == '\n' || aText[i] == '\r') {
                // Line-based readers would take them for record ends.
                aText[i] = ' ';
                hasLineEnd = true;
            }
        }
        // hasLineEnd has to be tested first, or a text without line ends would use up the file's
        // only warning.
        if (hasLineEnd && IGESWM_FormatterHelperLocal::IsFirst (theFormatter, IGESWM_FormatterContext::Warning_LineEnd)) {
            VELTO_LOG_WARNING ("A text holding line ends is written with blanks in their places (this and any other)");
        }
    }
    // An empty text adds no characters, not even "0H", but the parameter is still closed.
    theFormatter.FreeFormat();
}

// =======================================================================
void IGESWM_FormatterHelper::Format (const std::tm& theValue, IGESWM_FreeFormatter& theFormatter)
{
    char aText[32];
    // The count 15 is fixed: eight date digits, a point and six time digits. The remainders keep
    // fields that are not negative within their widths. tm_year counts from 1900 and tm_mon from
    // 0, so 124, 2, 5 at 14:07:09 gives "15H20240305.140709".
    std::snprintf (aText, sizeof (aText), "15H%04d%02d%02d.%02d%02d%02d", (theValue.tm_year + 1900) % 10000,
                   (theValue.tm_mon + 1) % 100, theValue.tm_mday % 100, theValue.tm_hour % 100,
                   theValue.tm_min % 100, theValue.tm_sec % 100);
    FormatText (aText, theFormatter);
}

// =======================================================================
IGESWM_FormatterHelper::StringType IGESWM_FormatterHelper::FormatSequenceSection (char theLetter, unsigned long theNumber,
                                                                                   unsigned long theBlanks)
{
    StringType aText (theBlanks, ' ');
    aText.push_back (theLetter);
    StringType aDigits;
    AppendUnsigned (theNumber, aDigits);
    // The number is right-aligned in seven columns, so letter and number take eight: 'D' and 12
    // give "D", five blanks and "12". 72 blanks in front make a record of 80 columns.
    if (aDigits.size() < 7) {
        aText.append (7 - aDigits.size(), ' ');
    }
    aText.append (aDigits);
    aText.push_back ('\n');
    return aText;
}

// =======================================================================
std::pair<int, IGESWM_FormatterHelper::StringType> IGESWM_FormatterHelper::UnitFromUnitCoeff (double theCoefficient)
{
    struct Row
    {
        double      Millimetres;
        int         Flag;
        const char* Name;
    };
    // The mile is the reader's: 1609000, so that flag 5 reads back alike.
    static const Row THE_ROWS[] = {
        { 25.4, 1, "IN" }, { 1.0, 2, "MM" }, { 304.8, 4, "FT" }, { 1609000.0, 5, "MI" },
        { 1000.0, 6, "M" }, { 1000000.0, 7, "KM" }, { 0.0254, 8, "MIL" }, { 0.001, 9, "UM" },
        { 10.0, 10, "CM" }, { 2.54e-05, 11, "UIN" },
    };
    for (const Row& aRow : THE_ROWS) {
        // The tolerance is relative because the rows run from 2.54e-05 to 1609000. 25.400001 is
        // off by about 4e-8 and counts as inches; 25.40001 is off by about 4e-7 and does not.
        if (std::fabs (theCoefficient / aRow.Millimetres - 1.0) < 1e-7) {
            return std::make_pair (aRow.Flag, StringType (aRow.Name));
        }
    }
    // Zero, negative and NaN coefficients also end here, since none of them passes the test above.
    return std::make_pair (3, StringType ("CUSTOM"));
}

// =======================================================================
bool IGESWM_FormatterHelper::IsHollerithString (const StringType& theText)
{
    return theText.find ('H') != StringType::npos;
}

// =======================================================================
IGESWM_FormatterHelper::StringType IGESWM_FormatterHelper::CopyBoostPathToVeltoStr (const boost::filesystem::path& thePath)
{
    const std::string& aText = thePath.native();
    // Passing the length keeps the conversion from depending on a terminating null.
    return StringType (aText.data(), aText.size());
}

} // namespace internal
} // namespace velto
