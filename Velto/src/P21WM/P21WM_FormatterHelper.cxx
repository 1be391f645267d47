/*
 * Turns attribute values into the text of exchange file records, appending to a string the caller
 * owns, so a record grows in the order of the calls. References and selects first look their
 * entity up in the context's model; a select whose entity has no number there is written in place
 * by the context's applier. Reals take one of two paths: rounding to a fixed count of decimals
 * with own arithmetic, or the shortest text of to_chars, taken apart into digits and exponent and
 * laid out again. Both paths expect finite values, so NaN and infinities are replaced before
 * either starts. The count of dangling references is the one thing changed in the context.
 */
#include <P21WM_FormatterHelper.hxx>

#include <Base_Logger.hxx>
#include <P21Base_Model.hxx>
#include <P21Schema_BaseSelect.hxx>
#include <P21Schema_UnknownEntity.hxx>
#include <P21Schema_ValueEntity.hxx>
#include <P21WM_DriverApplier.hxx>
#include <P21WM_EnumGrammar.hxx>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velto {
namespace internal {

namespace P21WM_FormatterHelperLocal {

// Built when the library is loaded: false first, then true.
static const P21WM_EnumGrammar<bool> THE_BOOL_GRAMMAR { { false, "F" }, { true, "T" } };

inline void AppendUnsigned (uint64_t theValue, P21WM_FormatterHelper::StringType& theOut)
{
    // The largest 64-bit value, 18446744073709551615, has 20 digits, so to_chars cannot run out of
    // room and its error code needs no check.
    char aBuffer[24];
    const std::to_chars_result aResult = std::to_chars (aBuffer, aBuffer + sizeof (aBuffer), theValue);
    // to_chars writes no terminating zero; only aResult.ptr tells where the digits end.
    theOut.append (aBuffer, aResult.ptr);
}

//! Appends exactly theCount digits of theValue, with leading zeros.
inline void AppendDigits (uint64_t theValue, int theCount, P21WM_FormatterHelper::StringType& theOut)
{
    // theCount must not exceed the 24 characters here. Filling from the back puts the zeros in
    // front: 5 with a count of 2 gives "05", which FormatFiniteReal needs for the fraction of
    // 0.05.
    char aBuffer[24];
    for (int i = theCount - 1; i >= 0; --i) {
        aBuffer[i] = static_cast<char> ('0' + theValue % 10);
        theValue /= 10;
    }
    theOut.append (aBuffer, static_cast<size_t> (theCount));
}

//! The exponent part: theLetter, a minus sign if any, and the magnitude
//! with leading zeros to theDigits digits.
inline void AppendExponent (int theExponent, char theLetter, int theDigits, P21WM_FormatterHelper::StringType& theOut)
{
    theOut.push_back (theLetter);
    if (theExponent < 0) {
        theOut.push_back ('-');
    }
    const int aMagnitude = theExponent < 0 ? -theExponent : theExponent;
    for (int aLimit = 10, i = 1; i < theDigits && aMagnitude < aLimit; ++i, aLimit *= 10) {
        theOut.push_back ('0');
    }
    AppendUnsigned (static_cast<uint64_t> (aMagnitude), theOut);
}

//! Lays out to_chars' text [theFirst, theLast) of a finite value whose
//! magnitude is theMagnitude as theSpelling writes reals: to_chars' own
//! choice of notation, in fixed notation when it wrote no exponent.
inline void LayOut (const char* theFirst, const char* theLast, double theMagnitude,
                    const P21WM_FormatterHelper::RealSpelling& theSpelling, P21WM_FormatterHelper::StringType& theOut)
{
    // Zero has to leave here: it has no significant digit, so the scan below would collect none
    // and aDigits[0] would be read unset.
    if (theMagnitude == 0.0) {
        theOut.append ("0.0"); // no sign: a negative zero is no different length
        return;
    }
    const char* anExponentText = std::find (theFirst, theLast, 'e');
    int anExponent = 0;
    if (anExponentText != theLast) {
        // from_chars accepts a minus sign but no plus sign, so "e+20" is read from the 2 and
        // "e-07" from the minus.
        std::from_chars (anExponentText + (anExponentText[1] == '+' ? 2 : 1), theLast, anExponent);
    }
    // The significant digits without sign and point, leading and trailing
    // zeros dropped; the exponent is that of the first.
    char   aDigits[40];
    // The scan starts from the written exponent and corrects it by where the first significant
    // digit stands. Each significant digit before the point adds one, each zero between the point
    // and the first significant digit takes one off. "28316846.592" counts 8, "0.00125" counts -2,
    // and "1.5e-07" goes from -7 to -6.
    size_t aNbDigits = 0;
    bool   isBeforePoint = true;
    for (const char* aChar = theFirst; aChar != anExponentText; ++aChar) {
        if (*aChar == '.') {
            isBeforePoint = false;
        } else if (*aChar >= '0' && *aChar <= '9') {
            if (aNbDigits > 0 || *aChar != '0') {
                aDigits[aNbDigits++] = *aChar;
                anExponent += isBeforePoint ? 1 : 0;
            } else {
                anExponent -= isBeforePoint ? 0 : 1;
            }
        }
    }
    // The count so far is one more than the power of ten of the first digit: 8 becomes 7 for
    // 28316846.592, and -2 becomes -3 for 0.00125.
    --anExponent;
    // Whole numbers in fixed notation bring trailing zeros along: 1200 shrinks to the digits "12"
    // with exponent 3. The zeros come back below from the exponent, and at least one digit is
    // kept.
    while (aNbDigits > 1 && aDigits[aNbDigits - 1] == '0') {
        --aNbDigits;
    }
    if (*theFirst == '-') {
        theOut.push_back ('-');
    }
    // With to_chars' own notation, a missing 'e' is what marks fixed notation. Otherwise the text
    // was asked for in scientific form, so its 'e' says nothing and the magnitude decides: 0.25
    // arrives as "2.5e-01" and leaves as "0.25".
    const bool isFixed = theSpelling.IsToCharsNotation ? anExponentText == theLast
                                                       : theMagnitude >= 0.001 && theMagnitude < 100000.0;
    if (!isFixed) {
        // One digit goes before the point and the rest after it, with a "0" when there is no rest:
        // the single digit 1 with exponent -7 gives "1.0E-07" in P21's spelling.
        theOut.push_back (aDigits[0]);
        theOut.push_back ('.');
        if (aNbDigits > 1) {
            theOut.append (aDigits + 1, aNbDigits - 1);
        } else {
            theOut.push_back ('0');
        }
        AppendExponent (anExponent, theSpelling.ExponentLetter, theSpelling.ExponentDigits, theOut);
    } else if (anExponent < 0) {
        theOut.append ("0.");
        // The first significant digit stands at place -anExponent after the point, so one zero
        // fewer precedes it: exponent -3 and digits "125" give "0.00125".
        theOut.append (static_cast<size_t> (-anExponent - 1), '0');
        theOut.append (aDigits, aNbDigits);
    } else {
        // An exponent of 7 means 8 digits before the point. When fewer are held, zeros fill up to
        // the point, so "12" with exponent 3 gives "1200.0"; otherwise the point splits the
        // digits, as in "28316846.592".
        const size_t anIntegerDigits = static_cast<size_t> (anExponent) + 1;
        if (aNbDigits <= anIntegerDigits) {
            theOut.append (aDigits, aNbDigits);
            theOut.append (anIntegerDigits - aNbDigits, '0');
            theOut.append (".0");
        } else {
            theOut.append (aDigits, anIntegerDigits);
            theOut.push_back ('.');
            theOut.append (aDigits + anIntegerDigits, aNbDigits - anIntegerDigits);
        }
    }
}

//! to_chars' shortest text of theValue, in its own choice of notation or
//! scientific, laid out as theSpelling writes reals.
template <typename Real>
void FormatShortest (Real theValue, const P21WM_FormatterHelper::RealSpelling& theSpelling, P21WM_FormatterHelper::StringType& theOut)
{
    // The shortest text of a double takes at most 24 characters, as in "-2.2250738585072014e-308",
    // so the conversion cannot fail for lack of room.
    char                       aBuffer[40];
    // The overload for Real sets how many digits are needed: the float nearest 0.1 gives "0.1",
    // while the same value widened to double would give "0.10000000149011612". Only the magnitude
    // passed to LayOut is widened, which is exact.
    const std::to_chars_result aResult =
        theSpelling.IsToCharsNotation ? std::to_chars (aBuffer, aBuffer + sizeof (aBuffer), theValue)
                                      : std::to_chars (aBuffer, aBuffer + sizeof (aBuffer), theValue, std::chars_format::scientific);
    LayOut (aBuffer, aResult.ptr, std::fabs (static_cast<double> (theValue)), theSpelling, theOut);
}

} // namespace P21WM_FormatterHelperLocal

// =======================================================================
template <>
const P21WM_EnumGrammar<bool>& P21WM_EnumGrammar<bool>::Global()
{
    return P21WM_FormatterHelperLocal::THE_BOOL_GRAMMAR;
}

// =======================================================================
void P21WM_FormatterHelper::Format (uint64_t theValue, StringType& theOut, const P21WM_FormatterContext&)
{
    P21WM_FormatterHelperLocal::AppendUnsigned (theValue, theOut);
}

// =======================================================================
void P21WM_FormatterHelper::Format (int theValue, StringType& theOut, const P21WM_FormatterContext&)
{
    if (theValue < 0) {
        theOut.push_back ('-');
    }
    // Widened before it is negated, because the smallest int, -2147483648, has no positive
    // counterpart in an int.
    const uint64_t aMagnitude = theValue < 0 ? static_cast<uint64_t> (-static_cast<int64_t> (theValue))
                                             : static_cast<uint64_t> (theValue);
    P21WM_FormatterHelperLocal::AppendUnsigned (aMagnitude, theOut);
}

// =======================================================================
void P21WM_FormatterHelper::Format (bool theValue, StringType& theOut, const P21WM_FormatterContext&)
{
    P21WM_EnumGrammar<bool>::Global().Generate (theValue, theOut);
}

// =======================================================================
void P21WM_FormatterHelper::Format (const StringType& theValue, StringType& theOut, const P21WM_FormatterContext&)
{
    // Nothing is escaped here: an apostrophe inside theValue has to be in its encoded form
    // already, or it would end the string early.
    theOut.push_back ('\'');
    theOut.append (theValue);
    theOut.push_back ('\'');
}

// =======================================================================
void P21WM_FormatterHelper::FormatEntity (const P21Schema_BaseEntity*   theValue,
                                          StringType&                   theOut,
                                          const P21WM_FormatterContext& theContext)
{
    if (!theValue) {
        theOut.push_back ('*');
        return;
    }
    theOut.push_back ('#');
    // Zero stands for "not numbered", and a context without a model gives it for every entity. The
    // record stays complete with "#0" in it; the count in the context is what tells the caller
    // that the output does not hold together.
    const uint64_t aNumber = theContext.Model() ? theContext.Model()->FindNumber (theValue) : 0;
    if (aNumber == 0) {
        theContext.NoteDangling();
    }
    P21WM_FormatterHelperLocal::AppendUnsigned (aNumber, theOut);
}

// =======================================================================
void P21WM_FormatterHelper::Format (const P21Schema_EntityPtr&    theValue,
                                    StringType&                   theOut,
                                    const P21WM_FormatterContext& theContext)
{
    FormatEntity (theValue.get(), theOut, theContext);
}

// =======================================================================
void P21WM_FormatterHelper::Format (const P21Schema_BaseSelect&   theValue,
                                    StringType&                   theOut,
                                    const P21WM_FormatterContext& theContext)
{
    const P21Schema_BaseEntity* anEntity = theValue.myEntity.get();
    if (!anEntity) {
        theOut.push_back ('*');
        return;
    }
    // The number is looked up before the kind of entity, so whatever the model numbers is written
    // as a reference, even a typed value.
    const uint64_t aNumber = theContext.Model() ? theContext.Model()->FindNumber (anEntity) : 0;
    if (aNumber != 0) {
        theOut.push_back ('#');
        P21WM_FormatterHelperLocal::AppendUnsigned (aNumber, theOut);
    } else {
        // A value, typed or not, stands in place; so does one whose type the
        // reader did not know. An entity has to be a record of the file.
        const P21Schema_UnknownEntity* anUnknown = dynamic_cast<const P21Schema_UnknownEntity*> (anEntity);
        // For an entity of unknown type IsComplex alone decides: a complex one counts as dangling,
        // a simple one passes as a value. The cast to a typed value is tried only for the other
        // entities.
        if (anUnknown ? anUnknown->IsComplex() : !dynamic_cast<const P21Schema_TypedValue*> (anEntity)) {
            theContext.NoteDangling();
        }
        if (theContext.Applier()) {
            (*theContext.Applier()) (*anEntity, theOut, theContext, true);
        } else {
            // Without an applier "*" holds the attribute's place, as for an empty select; a
            // dangling entity has been counted by then.
            theOut.push_back ('*');
        }
    }
}

// =======================================================================
void P21WM_FormatterHelper::Format (double theValue, StringType& theOut, const P21WM_FormatterContext& theContext)
{
    // The two paths can differ in the digits kept: 28316846.592 becomes "28316846.592" in
    // round-trip form but "2.831684659E07" when rounded to nine decimals.
    if (theContext.IsRoundTripReals()) {
        FormatRoundTripReal (theValue, theOut);
    } else {
        FormatReal (theValue, theOut);
    }
}

// =======================================================================
void P21WM_FormatterHelper::FormatRoundTripReal (double theValue, StringType& theOut)
{
    // to_chars would write "inf" or "nan", in which LayOut finds no digits, so these values take
    // FormatReal's replacement texts.
    if (!std::isfinite (theValue)) {
        FormatReal (theValue, theOut);
        return;
    }
    FormatShortestFiniteReal (theValue, THE_P21_ROUND_TRIP, theOut);
}

// =======================================================================
void P21WM_FormatterHelper::FormatReal (double theValue, StringType& theOut)
{
    if (!std::isfinite (theValue)) {
        // NaN is tested first, since comparing it with zero is false and it would otherwise be
        // written as positive infinity is.
        const char* aText = std::isnan (theValue) ? "0.0" : (theValue < 0.0 ? "-1.0E308" : "1.0E308");
        VELTO_LOG_WARNING ("A real that is not finite is written as " << aText);
        theOut.append (aText);
        return;
    }
    FormatFiniteReal (theValue, 9, 'E', 2, theOut); // exchange files know no lower-case exponent
}

// =======================================================================
void P21WM_FormatterHelper::FormatFiniteReal (double theValue, int thePrecision, char theExponentLetter,
                                              int theExponentDigits, StringType& theOut)
{
    const bool isNegative = std::signbit (theValue);
    double aValue = std::fabs (theValue);
    // Zero counts as fixed because its logarithm is minus infinity, which gives no usable
    // exponent.
    const bool isFixed = aValue == 0.0 || (aValue >= 0.001 && aValue < 100000.0);

    // The notation is chosen before rounding: 99999.9999999999 stays fixed.
    int anExponent = 0;
    if (!isFixed) {
        const double aLog = std::log10 (aValue);
        if (aLog > 0.0) {
            // Truncating a positive logarithm rounds it down: 250000 has 5.39, so the exponent is
            // 5 and the value becomes 2.5.
            anExponent = static_cast<int> (aLog);
            aValue /= std::pow (10.0, anExponent);
        } else {
            int aShift = static_cast<int> (-aLog);
            // A negative logarithm has to be rounded away from zero to leave a digit before the
            // point: 0.0005 has -3.3, so the shift becomes 4 and the value 5. A whole logarithm,
            // as for 0.00001, keeps its shift of 5.
            if (static_cast<double> (aShift) != -aLog) {
                ++aShift;
            }
            anExponent = -aShift;
            // Ten to a power above 308 overflows a double, so the smallest values are scaled in
            // two steps: for a shift of 324, by 1e308 and then by 1e16.
            if (aShift > 308) {
                aValue *= 1e308;
                aValue *= std::pow (10.0, aShift - 308);
            } else {
                aValue *= std::pow (10.0, aShift);
            }
        }
    }

    // Ten to the 19th is the largest power of ten that fits 64 bits, so thePrecision must not
    // exceed 19.
    uint64_t aScale = 1;
    for (int i = 0; i < thePrecision; ++i) {
        aScale *= 10;
    }
    double anIntPart = 0.0;
    const double aFraction = std::modf (aValue, &anIntPart);
    uint64_t anInteger = static_cast<uint64_t> (anIntPart);
    uint64_t aDigits = static_cast<uint64_t> (std::floor (aFraction * static_cast<double> (aScale) + 0.5));
    // Rounding the fraction can reach a whole unit, which is carried over: with 9 decimals,
    // 1.9999999999 gives 1000000000 here and is written as "2.0".
    if (aDigits >= aScale) {
        aDigits -= aScale;
        ++anInteger;
    }

    // The sign waits for the rounded digits, so that a negative zero, or -0.001 at a precision of
    // 2, is written "0.0" and not "-0.0".
    if (isNegative && (anInteger != 0 || aDigits != 0)) {
        theOut.push_back ('-');
    }
    P21WM_FormatterHelperLocal::AppendUnsigned (anInteger, theOut);
    theOut.push_back ('.');
    if (aDigits == 0) {
        theOut.push_back ('0');
    } else {
        // Each dropped trailing zero shortens the count as well, which preserves the leading ones:
        // 0.05 starts as 50000000 with 9 places and ends as 5 with 2, written "05". The loop ends
        // because aDigits is not zero here.
        int aCount = thePrecision;
        while (aDigits % 10 == 0) {
            aDigits /= 10;
            --aCount;
        }
        P21WM_FormatterHelperLocal::AppendDigits (aDigits, aCount, theOut);
    }

    if (!isFixed) {
        P21WM_FormatterHelperLocal::AppendExponent (anExponent, theExponentLetter, theExponentDigits, theOut);
    }
}

// =======================================================================
void P21WM_FormatterHelper::FormatShortestFiniteReal (double theValue, const RealSpelling& theSpelling, StringType& theOut)
{
    // theValue must be finite; unlike FormatRoundTripReal, nothing on this way replaces other
    // values.
    P21WM_FormatterHelperLocal::FormatShortest (theValue, theSpelling, theOut);
}

// =======================================================================
void P21WM_FormatterHelper::FormatShortestFiniteReal (float theValue, const RealSpelling& theSpelling, StringType& theOut)
{
    // The float goes on without widening, so that to_chars looks for the digits a float needs.
    P21WM_FormatterHelperLocal::FormatShortest (theValue, theSpelling, theOut);
}

} // namespace internal
} // namespace velto
