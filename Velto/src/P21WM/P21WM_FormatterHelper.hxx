#ifndef _P21WM_FormatterHelper_HeaderFile
#define _P21WM_FormatterHelper_HeaderFile

#include <Base_String.hxx>
#include <P21Schema_BaseEntity.hxx>
#include <P21WM_FormatterContext.hxx>

#include <cstdint>

namespace velto {
namespace internal {

class P21Schema_BaseSelect;

//! The value writers that write drivers call for each attribute; each
//! appends the value's text to theOut and never fails.
class VELTO_EXPORT P21WM_FormatterHelper
{
public:
    typedef Base_String::StringType StringType;

    //! Decimal digits.
    static void Format (uint64_t theValue, StringType& theOut, const P21WM_FormatterContext& theContext);

    //! "-" for a negative value, then the digits.
    static void Format (int theValue, StringType& theOut, const P21WM_FormatterContext& theContext);

    //! ".T." or ".F.".
    static void Format (bool theValue, StringType& theOut, const P21WM_FormatterContext& theContext);

    //! "'" + the text + "'": the text is written as held (entities keep it
    //! as the file or the encoder gave it).
    static void Format (const StringType& theValue, StringType& theOut, const P21WM_FormatterContext& theContext);

    //! "*" for null, else "#" and the entity's number in the model; "#0",
    //! counted in the context as dangling, when the model does not hold it.
    static void Format (const P21Schema_EntityPtr& theValue, StringType& theOut, const P21WM_FormatterContext& theContext);

    template <typename T>
    static void Format (const boost::intrusive_ptr<T>& theValue, StringType& theOut, const P21WM_FormatterContext& theContext)
    {
        FormatEntity (theValue.get(), theOut, theContext);
    }

    //! "*" when empty, "#n" for an entity of the model, otherwise the
    //! applier's text for the typed value it holds. Only typed values stand
    //! in place: an entity the model does not number is counted in the
    //! context as dangling (and written in place all the same).
    static void Format (const P21Schema_BaseSelect& theValue, StringType& theOut, const P21WM_FormatterContext& theContext);

    //! A real with up to 9 decimals: fixed notation from 0.001 to below
    //! 100000, scientific otherwise ("1.0E-05", the upper-case exponent of exchange files); always a digit after the
    //! point. A NaN is written 0.0 and an infinity +-1.0e308, with a
    //! warning, since exchange files have no text for them. With a context
    //! that asks for round-trip reals, FormatRoundTripReal.
    static void Format (double theValue, StringType& theOut, const P21WM_FormatterContext& theContext);

    //! The same without a context.
    static void FormatReal (double theValue, StringType& theOut);

    //! The shortest text that reads back as exactly theValue ("0.1",
    //! "28316846.592", "1.0E-07", "1.0E20"), always with a point and an
    //! upper-case exponent; not finite values as FormatReal writes them.
    static void FormatRoundTripReal (double theValue, StringType& theOut);

    //! A finite real with at most thePrecision fractional digits (trailing
    //! zeros dropped), in fixed notation from 0.001 to 100000 (the notation
    //! is chosen before rounding) and otherwise scientific, the exponent
    //! written after theExponentLetter with at least theExponentDigits digits.
    static void FormatFiniteReal (double theValue, int thePrecision, char theExponentLetter,
                                  int theExponentDigits, StringType& theOut);

    //! How a format writes a real with the fewest digits that read back:
    //! its exponent's letter and least number of digits (leading zeros
    //! added; never a plus sign), and where it writes no exponent.
    struct RealSpelling
    {
        char ExponentLetter;
        int  ExponentDigits;
        //! The notation to_chars chooses (fixed where it is no longer than
        //! scientific, a large whole number with all its digits); otherwise
        //! fixed from 0.001 to below 100000, as FormatFiniteReal chooses.
        bool IsToCharsNotation;
    };

    //! P21's round-trip reals: "0.1", "28316846.592", "1.0E-07", "1.0E20".
    static constexpr RealSpelling THE_P21_ROUND_TRIP { 'E', 2, true };

    //! A finite real with the fewest significant digits that read back as
    //! exactly theValue, always with a point, as theSpelling writes reals
    //! (IGES: "0.3333333333333333", "1.23456789D5", "1.0D-310").
    static void FormatShortestFiniteReal (double theValue, const RealSpelling& theSpelling, StringType& theOut);

    //! The same for a float: the digits that read back as exactly theValue
    //! once the value read is taken as a float.
    static void FormatShortestFiniteReal (float theValue, const RealSpelling& theSpelling, StringType& theOut);

    static void FormatEntity (const P21Schema_BaseEntity* theValue, StringType& theOut, const P21WM_FormatterContext& theContext);
};

} // namespace internal
} // namespace velto

#endif
