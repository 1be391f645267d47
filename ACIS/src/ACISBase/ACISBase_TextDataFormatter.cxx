/*
 * Turns single fields into SAT text and appends them to the caller's stream. Numbers are first
 * built in a small local buffer, then handed to the three Put helpers, which write straight into
 * the stream buffer and set badbit on failure. Since a failed stream takes nothing more, several
 * methods ignore the results of their inner calls and report the stream's state at the end. The
 * order of calls is the order of fields in the file, and the reading rules of
 * ACISBase_TextDataParser (counts, blanks, "$", "#", braces) depend on these exact forms.
 */
#include <ACISBase_TextDataFormatter.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>

#include <ACISBase_Entity.hxx>

#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>

namespace velto {
namespace internal {

namespace {

// Straight into the stream's buffer: a record is some twenty fields, and the
// stream's own write and put set up and take down a sentry for each one.
// What they would do to a stream that fails is kept: nothing more is written
// to it and its state tells.
inline bool ACISBase_PutText (std::ostream& theStream, const char* theText, size_t theLength)
{
    std::streambuf* aBuffer = theStream.rdbuf();
    // Once badbit is set this test fails for every later call, so a caller may chain several puts
    // and look at the stream only once at the end.
    if (!theStream.good() || !aBuffer) {
        theStream.setstate (std::ios_base::badbit);
        return false;
    }
    // A short count means the buffer took only part of the text; that part stays written, and
    // badbit stops whatever would follow it.
    if (aBuffer->sputn (theText, static_cast<std::streamsize> (theLength)) != static_cast<std::streamsize> (theLength)) {
        theStream.setstate (std::ios_base::badbit);
        return false;
    }
    return true;
}

// The result of sputc has to be compared as an int_type with eof, since a char alone could not
// tell a written byte from a failure.
inline bool ACISBase_PutChar (std::ostream& theStream, char theChar)
{
    std::streambuf* aBuffer = theStream.rdbuf();
    if (!theStream.good() || !aBuffer || std::streambuf::traits_type::eq_int_type (aBuffer->sputc (theChar), std::streambuf::traits_type::eof())) {
        theStream.setstate (std::ios_base::badbit);
        return false;
    }
    return true;
}

// Number and suffix go out in one put. The longest long long takes 20 characters with its sign,
// and to_chars is given one character less than the buffer so that the suffix always fits.
inline bool ACISBase_PutInteger (std::ostream& theStream, long long theValue, char theSuffix)
{
    char       aText[32];
    const auto aRes = std::to_chars (aText, aText + sizeof (aText) - 1, theValue);
    char*      anEnd = aRes.ptr;
    *anEnd++         = theSuffix;
    return ACISBase_PutText (theStream, aText, static_cast<size_t> (anEnd - aText));
}

} // namespace

// Gives at most 24 characters, as in "-1.7976931348623157e+308", and no terminating zero: the
// caller must use the returned length. With 17 digits a finite double reads back as the same
// value: 0.1 becomes "0.10000000000000001", while 1.0 is just "1".
size_t ACISBase_TextDataFormatter::RealText (double theValue, char* theBuffer)
{
    // The general form with 17 significant digits is "%.17g" of the C locale.
    const auto aRes = std::to_chars (theBuffer, theBuffer + 31, theValue, std::chars_format::general, 17);
    return static_cast<size_t> (aRes.ptr - theBuffer);
}

// Writes the length in bytes, a blank, the text and a closing blank: "hello" gives "5 hello ", or
// "@5 hello " with theWithAt.
bool ACISBase_TextDataFormatter::FormatString (std::ostream& theStream, const std::string& theValue, bool theWithAt)
{
    if (theWithAt) {
        ACISBase_PutChar (theStream, '@');
    }
    if (!ACISBase_PutInteger (theStream, static_cast<long long> (theValue.size()), ' ')) {
        return false;
    }
    // An empty string is its count alone, "0 ": the blank behind the count is already the field's
    // separator.
    if (theValue.empty()) {
        return theStream.good();
    }
    // Readers take a line end inside a string for the text's own line
    // breaks and drop it, so that the count no longer fits: it is written
    // as a blank, told once a file.
    std::string aValue = theValue;
    // BlankLineEnds has to stay the first operand: it must run for every string, while the flag
    // only silences the message. The count is already written, so the replacement must keep the
    // text's length.
    if (Base_Helper::BlankLineEnds (aValue) && !myIsLineEndTold) {
        myIsLineEndTold = true;
        VELTO_LOG_WARNING ("SAT writer: a text holding line ends is written with blanks in their places (this and any other)");
    }
    ACISBase_PutText (theStream, aValue.data(), aValue.size());
    ACISBase_PutChar (theStream, ' ');
    return theStream.good();
}

// No count goes ahead of the text, so the reader takes it up to the next white space; a value with
// a blank inside would come back as two words.
bool ACISBase_TextDataFormatter::FormatIdent (std::ostream& theStream, const std::string& theValue)
{
    ACISBase_PutText (theStream, theValue.data(), theValue.size());
    ACISBase_PutChar (theStream, ' ');
    return theStream.good();
}

// 12 gives "$12 " and -1 gives "$-1 ". The number is written as passed, whereas ParsePointer
// returns the number it reads plus one.
bool ACISBase_TextDataFormatter::FormatPointer (std::ostream& theStream, int theNumber)
{
    ACISBase_PutChar (theStream, '$');
    return ACISBase_PutInteger (theStream, theNumber, ' ');
}

bool ACISBase_TextDataFormatter::FormatInteger (std::ostream& theStream, int theValue)
{
    return ACISBase_PutInteger (theStream, theValue, ' ');
}

// Text has no field width, so a long looks the same as an integer.
bool ACISBase_TextDataFormatter::FormatLong (std::ostream& theStream, int theValue)
{
    return ACISBase_PutInteger (theStream, theValue, ' ');
}

// The buffer is larger than the 32 characters RealText asks for, which leaves room to add the
// blank and write both in one put.
bool ACISBase_TextDataFormatter::FormatReal (std::ostream& theStream, double theValue)
{
    char         aText[40];
    const size_t aLength = RealText (theValue, aText);
    aText[aLength]       = ' ';
    return ACISBase_PutText (theStream, aText, aLength + 1);
}

// The caller supplies the two words, which must be zero-terminated for strlen.
bool ACISBase_TextDataFormatter::FormatLogical (std::ostream& theStream, bool theValue, const char* theFalse,
                                                const char* theTrue)
{
    const char* aText = theValue ? theTrue : theFalse;
    ACISBase_PutText (theStream, aText, std::strlen (aText));
    ACISBase_PutChar (theStream, ' ');
    return theStream.good();
}

// An end of magnitude 1e100 or more counts as unbounded and is written as "I" without a number:
// (-2e100, 5) gives "I F 5 ". ParseInterval turns "I" back into -2e100 or 2e100, which lie beyond
// this limit and so are written as "I" again.
bool ACISBase_TextDataFormatter::FormatInterval (std::ostream& theStream, double theLow, double theHigh)
{
    for (const double anEnd : { theLow, theHigh }) {
        if (std::fabs (anEnd) >= 1e100) {
            ACISBase_PutText (theStream, "I ", 2);
        } else {
            ACISBase_PutText (theStream, "F ", 2);
            FormatReal (theStream, anEnd);
        }
    }
    return theStream.good();
}

// The coordinates are gathered in one buffer and written at once, with a blank behind each: (1, 0,
// 2.5) gives "1 0 2.5 ".
bool ACISBase_TextDataFormatter::FormatCoordinate (std::ostream& theStream, const gp_XYZ& theValue)
{
    char   aText[3 * 40];
    size_t aLength = 0;
    for (int i = 1; i <= 3; ++i) {
        aLength += RealText (theValue.Coord (i), aText + aLength);
        aText[aLength++] = ' ';
    }
    return ACISBase_PutText (theStream, aText, aLength);
}

// Positions, like vectors below, have no mark of their own in text and look like plain
// coordinates.
bool ACISBase_TextDataFormatter::FormatPosition (std::ostream& theStream, const gp_XYZ& theValue)
{
    return FormatCoordinate (theStream, theValue);
}

bool ACISBase_TextDataFormatter::FormatCoordinate (std::ostream& theStream, const gp_XY& theValue)
{
    char   aText[2 * 40];
    size_t aLength = 0;
    for (int i = 1; i <= 2; ++i) {
        aLength += RealText (theValue.Coord (i), aText + aLength);
        aText[aLength++] = ' ';
    }
    return ACISBase_PutText (theStream, aText, aLength);
}

bool ACISBase_TextDataFormatter::FormatVector (std::ostream& theStream, const gp_XYZ& theValue)
{
    return FormatCoordinate (theStream, theValue);
}

// The "-" is a mark ahead of the record number, not a sign: record 3 starts with "-3 ". A negative
// theNumber leaves the number out, and the record starts with its type name.
bool ACISBase_TextDataFormatter::FormatEntityHeader (std::ostream& theStream, int theNumber,
                                                     const ACISBase_Entity& theEntity)
{
    if (theNumber >= 0) {
        ACISBase_PutChar (theStream, '-');
        ACISBase_PutInteger (theStream, theNumber, ' ');
    }
    return FormatIdent (theStream, theEntity.CumulativeSaveType());
}

// The line break belongs to the mark: a careful IgnoreUntilEntityEnd accepts a "#" as the end of a
// record only when a line break follows it.
bool ACISBase_TextDataFormatter::FormatEntityEnd (std::ostream& theStream)
{
    return ACISBase_PutText (theStream, "#\n", 2);
}

bool ACISBase_TextDataFormatter::FormatSubTypeStart (std::ostream& theStream)
{
    return ACISBase_PutText (theStream, "{ ", 2);
}

bool ACISBase_TextDataFormatter::FormatSubTypeEnd (std::ostream& theStream)
{
    return ACISBase_PutText (theStream, "} ", 2);
}

// The indent is held within 0 to 80, and one more character is added for the line break: -3 writes
// the break alone, 100 writes it with 80 blanks. THE_LINE must therefore hold at least 80 blanks.
bool ACISBase_TextDataFormatter::WriteEOL (std::ostream& theStream, int theIndent)
{
    static const char THE_LINE[] = "\n                                                                                ";
    const int         anIndent   = theIndent < 0 ? 0 : (theIndent > 79 ? 80 : theIndent);
    return ACISBase_PutText (theStream, THE_LINE, static_cast<size_t> (anIndent) + 1);
}

bool ACISBase_TextDataFormatter::WriteEOF (std::ostream& theStream)
{
    static const char THE_END[] = "End-of-ACIS-data ";
    // The size of the array counts the terminating zero, which must not reach the file.
    return ACISBase_PutText (theStream, THE_END, sizeof (THE_END) - 1);
}

// The type of theValue picks the Convert overload. A value without a keyword writes nothing and
// leaves the stream good, so here only the returned false tells that a field is absent.
template <typename E>
bool ACISBase_TextDataFormatter::FormatKeyword (std::ostream& theStream, E theValue)
{
    std::string aKeyword;
    if (!ACISGeom::Convert (theValue, aKeyword)) {
        return false;
    }
    return FormatIdent (theStream, aKeyword);
}

bool ACISBase_TextDataFormatter::Format (std::ostream& s, ACISGeom::ApproxLevel v) { return FormatKeyword (s, v); }
bool ACISBase_TextDataFormatter::Format (std::ostream& s, ACISGeom::Spline v) { return FormatKeyword (s, v); }
bool ACISBase_TextDataFormatter::Format (std::ostream& s, ACISGeom::Closure v) { return FormatKeyword (s, v); }
bool ACISBase_TextDataFormatter::Format (std::ostream& s, ACISGeom::SplineRationalType v) { return FormatKeyword (s, v); }
bool ACISBase_TextDataFormatter::Format (std::ostream& s, ACISGeom::Singularity v) { return FormatKeyword (s, v); }
bool ACISBase_TextDataFormatter::Format (std::ostream& s, ACISGeom::BlendRadiusType v) { return FormatKeyword (s, v); }
bool ACISBase_TextDataFormatter::Format (std::ostream& s, ACISGeom::CrossSectionFormType v) { return FormatKeyword (s, v); }
bool ACISBase_TextDataFormatter::Format (std::ostream& s, ACISGeom::SurfaceType v) { return FormatKeyword (s, v); }
bool ACISBase_TextDataFormatter::Format (std::ostream& s, ACISGeom::ExtensionType v) { return FormatKeyword (s, v); }
bool ACISBase_TextDataFormatter::Format (std::ostream& s, ACISGeom::LoopType v) { return FormatKeyword (s, v); }

// Each flag is widened to int and so written as a number, not as a character: a flag of 1 gives "1
// ". Writing stops at the first failure.
bool ACISBase_TextDataFormatter::FormatAttribFlags (const AttribFlags& theFlags, std::ostream& theStream)
{
    for (const unsigned char aFlag : theFlags) {
        if (!FormatInteger (theStream, aFlag)) {
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
