#include <P21RM_ParserHelper.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <P21RM_EnumGrammar.hxx>
#include <P21RM_MalformedParameters.hxx>
#include <P21RM_ParserContext.hxx>
#include <P21RM_DamagedRecords.hxx>
#include <P21RM_RecordScanner.hxx>
#include <P21RM_ValueEntityDriver.hxx>
#include <P21Schema_BaseSelect.hxx>
#include <P21Schema_CombinedEntity.hxx>
#include <P21Schema_UnknownEntity.hxx>
#include <P21RM_UnknownTypes.hxx>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace velto {
namespace internal {

namespace P21RM_ParserHelperLocal {

//! Whether a reader on this thread found no text left for its value since
//! the last TakeRunOut.
thread_local bool THE_HAS_RUN_OUT = false;

//! Whether a parameter read on this thread did not fit its kind since the
//! last TakeMisfit.
thread_local bool THE_HAS_MISFIT = false;

//! The first malformed reference read on this thread since the last
//! TakeMalformedReference.
thread_local const char* THE_MALFORMED_REFERENCE = nullptr;

//! What is wrong with it, and for a record of a type that cannot stand
//! there, that record.
thread_local P21RM_ParserHelper::ReferenceDamage THE_MALFORMED_KIND   = P21RM_ParserHelper::Reference_NoNumber;
thread_local const P21Schema_BaseEntity*         THE_MALFORMED_TARGET = nullptr;

inline bool IsLetter (char theChar)
{
    return (theChar >= 'A' && theChar <= 'Z') || (theChar >= 'a' && theChar <= 'z');
}

//! A type keyword: a letter, then letters, digits and "_".
inline bool IsKeyword (const Base_String::StringType& theName)
{
    if (theName.empty() || !IsLetter (theName[0])) {
        return false;
    }
    for (char c : theName) {
        if (!IsLetter (c) && !(c >= '0' && c <= '9') && c != '_') {
            return false;
        }
    }
    return true;
}

// Built when the library is loaded: "F" first, then "T".
static const P21RM_EnumGrammar<bool> THE_BOOL_GRAMMAR { { "F", false }, { "T", true } };

static const P21RM_ValueEntityDriver<P21Schema_UnnamedNumericEntity> THE_NUMERIC_DRIVER;
static const P21RM_ValueEntityDriver<P21Schema_UnnamedTextEntity>    THE_TEXT_DRIVER;

//! Typed values inside typed values, and complex instances inside complex
//! instances, are read by recursion; real files nest a few levels, a hostile
//! one could nest deeper than any thread's stack.
static const unsigned THE_MAX_NESTING = 100;

//! The untyped number a thread read last, and the record it stands in (the
//! end of a record's parameter text tells it apart).
struct NumberCache
{
    P21Schema_EntityPtr Entity;
    const char*         RecordEnd = nullptr;
    double              Value = 0.;
};

inline NumberCache& TheNumberCache()
{
    static thread_local NumberCache aCache;
    return aCache;
}
static thread_local unsigned THE_NESTING = 0;

//! Counts one nesting level while it lives; IsAllowed is false (and a
//! warning logged) once the limit is passed, and the value is then skipped.
class NestingGuard
{
public:
    NestingGuard() : myIsAllowed (THE_NESTING < THE_MAX_NESTING)
    {
        if (myIsAllowed) {
            ++THE_NESTING;
        } else {
            VELTO_LOG_WARNING ("Failed to read a value nested deeper than " << THE_MAX_NESTING << " levels");
        }
    }
    ~NestingGuard()
    {
        if (myIsAllowed) {
            --THE_NESTING;
        }
    }
    NestingGuard (const NestingGuard&) = delete;
    NestingGuard& operator= (const NestingGuard&) = delete;
    bool IsAllowed() const { return myIsAllowed; }

private:
    bool myIsAllowed;
};

//! Whether the apostrophe at theQuote ends a string in compact text.
inline bool IsStringEnd (const char* theQuote, const char* theEnd)
{
    return theQuote + 1 >= theEnd || theQuote[1] == ',' || theQuote[1] == ')';
}

//! The first ")" at the depth of theFirst, or with theAtComma also the first
//! "," there; theEnd when there is none. Parentheses are counted outside
//! strings only.
inline const char* FindOutside (const char* theFirst, const char* theEnd, bool theAtComma)
{
    int aDepth = 0;
    for (const char* p = theFirst; p < theEnd;) {
        if (*p == '(') {
            ++aDepth;
        } else if (*p == ')') {
            if (aDepth-- == 0) {
                return p;
            }
        } else if (theAtComma && *p == ',' && aDepth == 0) {
            return p;
        }
        p = P21RM_ParserHelper::StepOver (p, theEnd);
    }
    return theEnd;
}

} // namespace P21RM_ParserHelperLocal

// =======================================================================
template <>
const P21RM_EnumGrammar<bool>& P21RM_EnumGrammar<bool>::Global()
{
    return P21RM_ParserHelperLocal::THE_BOOL_GRAMMAR;
}

// =======================================================================
// Past the run of apostrophes that holds the opening one, every run is
// entered from its start and read in pairs; only the last apostrophe of an
// odd run is looked at alone.
// =======================================================================
const char* P21RM_ParserHelper::FindStringClose (const char* theOpen, const char* theEnd)
{
    const char* p = theOpen + 1;
    for (bool isFirstRun = true; p <= theEnd; isFirstRun = false) {
        const char* aRun = p;
        if (!isFirstRun) {
            while (aRun < theEnd && *aRun != '\'') {
                ++aRun;
            }
            if (aRun >= theEnd) {
                return nullptr;
            }
        }
        const char* anAfter = aRun;
        while (anAfter < theEnd && *anAfter == '\'') {
            ++anAfter;
        }
        if (((anAfter - aRun) & 1) != 0 && P21RM_ParserHelperLocal::IsStringEnd (anAfter - 1, theEnd)) {
            return anAfter - 1;
        }
        if (anAfter >= theEnd) {
            return nullptr;
        }
        p = anAfter;
    }
    return nullptr;
}

// =======================================================================
const char* P21RM_ParserHelper::StepOver (const char* thePos, const char* theEnd)
{
    if (thePos < theEnd && *thePos == '\'') {
        const char* aClose = FindStringClose (thePos, theEnd);
        if (aClose) {
            return aClose + 1;
        }
    }
    return thePos + 1;
}

// =======================================================================
bool P21RM_ParserHelper::SkipIfEmpty (boost::string_view& theText)
{
    if (theText.empty()) {
        // Every reader looks here first: a value whose text has run out is
        // a parameter the record lacks.
        P21RM_ParserHelperLocal::THE_HAS_RUN_OUT = true;
        return false;
    }
    if (theText.front() != '$' && theText.front() != '*') {
        return false;
    }
    theText.remove_prefix (theText.size() < 2 ? theText.size() : 2);
    return true;
}

// =======================================================================
const char* P21RM_ParserHelper::SkipParameter (const char* theFirst, const char* theEnd)
{
    return P21RM_ParserHelperLocal::FindOutside (theFirst, theEnd, true);
}

// =======================================================================
size_t P21RM_ParserHelper::CountElements (const char* theFirst, const char* theEnd)
{
    // Elements end at a "," or the ")" of the list; an empty one ends the
    // list for the readers, so it ends the count too.
    size_t aCount = 0;
    const char* p = theFirst;
    while (p < theEnd && *p != ',' && *p != ')') {
        ++aCount;
        p = P21RM_ParserHelperLocal::FindOutside (p, theEnd, true);
        if (p < theEnd && *p == ',') {
            ++p;
        }
    }
    return aCount;
}

// =======================================================================
void P21RM_ParserHelper::ParseEntity (boost::string_view&        theText,
                                      P21Schema_EntityPtr&       theTarget,
                                      const P21RM_ParserContext& theContext)
{
    // What is no reference "#n" is passed over up to its separator, so that
    // the attributes after it are read from their own places.
    if (theText.empty() || theText.front() != '#') {
        SkipMalformed (theText);
        theTarget.reset();
        return;
    }
    const char* aHash = theText.data();
    theText.remove_prefix (1);
    uint64_t aNumber = 0;
    bool     isNumber = false;
    if (!SkipIfEmpty (theText)) {
        const char* p = theText.data();
        const char* anEnd = p + theText.size();
        isNumber = P21RM_RecordScanner::ReadNumber (p, anEnd, aNumber);
        if (!isNumber) {
            aNumber = 0; // no such instance can exist
        }
        if (IsParameterEnd (p, anEnd)) {
            ConsumeSource (theText, p);
        } else {
            isNumber = false;
            aNumber = 0;
            SkipMalformed (theText);
        }
    }
    // Record numbers start at 1: "#0" names no record, it is damage as a
    // "#" followed by no number is, not an unset value.
    const bool isZero = isNumber && aNumber == 0;
    if ((!isNumber || isZero) && !P21RM_ParserHelperLocal::THE_MALFORMED_REFERENCE) {
        // Damage, not an unset value: told by the parser with its record.
        P21RM_ParserHelperLocal::THE_MALFORMED_REFERENCE = aHash;
        P21RM_ParserHelperLocal::THE_MALFORMED_KIND      = isZero ? Reference_Zero : Reference_NoNumber;
        P21RM_ParserHelperLocal::THE_MALFORMED_TARGET    = nullptr;
    }
    theTarget = aNumber != 0 ? theContext.GetEntity (aNumber) : P21Schema_EntityPtr();
    if (aNumber != 0 && !theTarget && theContext.Unknown()) {
        theContext.Unknown()->AddMissing (aNumber, P21RM_DamagedRecords::FillingNumber());
    }
    if (aNumber != 0 && !theTarget && theContext.Damaged()) {
        theContext.Damaged()->NoteReference (aNumber);
    }
}

// =======================================================================
void P21RM_ParserHelper::ParseImpl (boost::string_view& theText, bool& theValue, const P21RM_ParserContext&)
{
    const char* aFirst = theText.data();
    const char* anEnd = aFirst + theText.size();
    bool aValue = theValue;
    const char* aStop = P21RM_EnumGrammar<bool>::Global().Parse (aFirst, anEnd, aValue);
    if (aStop && IsParameterEnd (aStop, anEnd)) {
        theValue = aValue;
        ConsumeSource (theText, aStop);
    } else {
        P21RM_MalformedParameters::Note();
        SkipMalformed (theText);
    }
}

// =======================================================================
void P21RM_ParserHelper::ParseImpl (boost::string_view& theText, StringType& theValue, const P21RM_ParserContext&)
{
    if (!theText.empty() && theText.front() == '\'') {
        const char* anEnd = theText.data() + theText.size();
        const char* aClose = FindStringClose (theText.data(), anEnd);
        if (aClose) {
            theValue.append (theText.data() + 1, aClose);
            ConsumeSource (theText, aClose + 1);
        } else {
            // A string without end: everything after it would be read from
            // inside the text, so the rest of the record goes with it.
            theText.remove_prefix (theText.size());
        }
    } else {
        // No string: passed over up to its separator.
        SkipMalformed (theText);
    }

    size_t anEnd = theValue.size();
    while (anEnd > 0 && Base_Helper::IsSpace (theValue[anEnd - 1])) {
        --anEnd;
    }
    size_t aBegin = 0;
    while (aBegin < anEnd && Base_Helper::IsSpace (theValue[aBegin])) {
        ++aBegin;
    }
    if (aBegin != 0 || anEnd != theValue.size()) {
        theValue = theValue.substr (aBegin, anEnd - aBegin);
    }
}

// =======================================================================
void P21RM_ParserHelper::ParseImpl (boost::string_view&        theText,
                                    P21Schema_BaseSelect&      theSelect,
                                    const P21RM_ParserContext& theContext)
{
    if (!theText.empty() && theText.front() == '#') {
        ParseEntity (theText, theSelect.myEntity, theContext);
        if (theSelect.myEntity && theContext.Unknown() && theContext.Unknown()->Keeps()) {
            P21RM_UnknownTypes::Note (*theSelect.myEntity);
        }
    } else if (!theText.empty() && theText.front() == '(') {
        // A list where one value stands is no value of a select: passed over
        // whole, with its separator, leaving the select empty (read piece by
        // piece, deep nesting made one element per parenthesis).
        const char* anEnd = theText.data() + theText.size();
        const char* aClose = FindClose (theText.data() + 1, anEnd);
        theText.remove_prefix (std::min<size_t> (static_cast<size_t> (aClose - theText.data()) + 2, theText.size()));
    } else {
        ParseValueEntity (theText, theSelect.myEntity, theContext);
    }
}

// =======================================================================
void P21RM_ParserHelper::ParseName (boost::string_view& theText, StringType& theName)
{
    const size_t anOpen = theText.find ('(');
    const size_t aLength = anOpen == boost::string_view::npos ? theText.size() : anOpen;
    theName.append (theText.data(), aLength);
    theText.remove_prefix (aLength < theText.size() ? aLength + 1 : theText.size());
}

// =======================================================================
void P21RM_ParserHelper::ParseValueEntity (boost::string_view&        theText,
                                           P21Schema_EntityPtr&       theTarget,
                                           const P21RM_ParserContext& theContext)
{
    if (!theText.empty() && P21RM_ParserHelperLocal::IsLetter (theText.front())) {
        StringType aName;
        ParseName (theText, aName);
        const P21RM_BaseDriver* aDriver = theContext.GetDriver (aName);
        const P21RM_ParserHelperLocal::NestingGuard aGuard;
        if (aDriver && aGuard.IsAllowed()) {
            theTarget = aDriver->Paste (theText, theContext, true);
            if (!theText.empty()) {
                theText.remove_prefix (1);
            }
            return;
        }
        if (!aDriver && theContext.Unknown() && theContext.Unknown()->Keeps() && P21RM_ParserHelperLocal::IsKeyword (aName) && theText.data()[-1] == '(') {
            // Kept as it stands: everything up to the ")" that closes it.
            const char* anEnd = theText.data() + theText.size();
            const char* aClose = FindClose (theText.data(), anEnd);
            boost::intrusive_ptr<P21Schema_UnknownEntity> anUnknown = make_intrusive<P21Schema_UnknownEntity>();
            anUnknown->myKeyword = aName;
            anUnknown->myParameters.assign (theText.data(), aClose);
            theContext.Unknown()->Add (aName.data(), aName.size(), true);
            theTarget = anUnknown;
            theText.remove_prefix (static_cast<size_t> (aClose - theText.data()));
            // The ")" and the separator after it.
            theText.remove_prefix (std::min<size_t> (2, theText.size()));
            return;
        }
        // Unknown type (or nested too deep): skip its value up to the ","
        // after its ")".
        const char* p = theText.data();
        const char* anEnd = p + theText.size();
        char aPrevious = 0;
        while (p < anEnd) {
            const char* aNext = StepOver (p, anEnd);
            const bool isSeparator = *p == ',' && aPrevious == ')';
            aPrevious = aNext[-1];
            p = aNext;
            if (isSeparator) {
                break;
            }
        }
        theText.remove_prefix (static_cast<size_t> (p - theText.data()));
        return;
    }
    if (!theText.empty() && theText.front() == '\'') {
        theTarget = P21RM_ParserHelperLocal::THE_TEXT_DRIVER.Paste (theText, theContext, true);
        return;
    }
    // An untyped number. Only text that reads as one makes an entity (any
    // other parameter is passed over and the target left as it is), and equal
    // numbers side by side in one record share one: a list of a million
    // of them costs a million references, not a million entities.
    const char* aRecordEnd = theText.data() + theText.size();
    double aValue = 0.;
    if (P21RM_ParserHelper::SkipIfEmpty (theText)) {
        aValue = 0.;
    } else if (!ReadReal (theText, aValue)) {
        return;
    }
    P21RM_ParserHelperLocal::NumberCache& aCache = P21RM_ParserHelperLocal::TheNumberCache();
    if (aCache.Entity && aCache.RecordEnd == aRecordEnd && std::memcmp (&aCache.Value, &aValue, sizeof (double)) == 0) {
        theTarget = aCache.Entity;
        return;
    }
    boost::intrusive_ptr<P21Schema_UnnamedNumericEntity> aNumber = make_intrusive<P21Schema_UnnamedNumericEntity>();
    aNumber->myValue = aValue;
    aCache.Entity = aNumber;
    aCache.RecordEnd = aRecordEnd;
    aCache.Value = aValue;
    theTarget = aNumber;
}

// =======================================================================
void P21RM_ParserHelper::ParseCombined (boost::string_view&        theText,
                                        P21Schema_BaseEntity&      theEntity,
                                        P21Schema_CombinedEntity&  theCombined,
                                        const KeywordSet&          theBases,
                                        const P21RM_ParserContext& theContext)
{
    StringType aName;
    while (theText.size() > 1) {
        aName.clear();
        ParseName (theText, aName);
        const P21RM_BaseDriver* aDriver = theContext.GetDriver (aName);
        const P21RM_ParserHelperLocal::NestingGuard aGuard;
        if (!aDriver && aGuard.IsAllowed() && theContext.Unknown() && theContext.Unknown()->Keeps() && P21RM_ParserHelperLocal::IsKeyword (aName)) {
            // Kept as a part of its own, as it stands.
            const char* anEnd = theText.data() + theText.size();
            const char* aClose = FindClose (theText.data(), anEnd);
            boost::intrusive_ptr<P21Schema_UnknownEntity> anUnknown = make_intrusive<P21Schema_UnknownEntity>();
            anUnknown->myKeyword = aName;
            anUnknown->myParameters.assign (theText.data(), aClose);
            theContext.Unknown()->Add (aName.data(), aName.size(), true);
            theCombined.myParts.push_back (anUnknown);
            theText.remove_prefix (std::min<size_t> (static_cast<size_t> (aClose - theText.data()) + 1, theText.size()));
            continue;
        }
        if (!aDriver || !aGuard.IsAllowed()) {
            // Skip the unknown part: up to the ")" that a letter (the next
            // part's keyword) follows.
            const char* p = theText.data();
            const char* anEnd = p + theText.size();
            while (p < anEnd) {
                const char* aNext = StepOver (p, anEnd);
                const bool isPartEnd = *p == ')' && aNext < anEnd && P21RM_ParserHelperLocal::IsLetter (*aNext);
                p = aNext;
                if (isPartEnd) {
                    break;
                }
            }
            theText.remove_prefix (static_cast<size_t> (p - theText.data()));
            continue;
        }
        if (theBases.count (aName) != 0) {
            aDriver->Paste (theText, theEntity, theContext, false);
        } else {
            P21Schema_EntityPtr aPart = aDriver->NewEmpty();
            aDriver->Paste (theText, *aPart, theContext, false);
            theCombined.myParts.push_back (aPart);
        }
        // A part's reader stops after its own ")" or, without parameters,
        // before it; anything else is a surplus parameter. Left in place, it
        // would be taken for the next part's keyword and that part lost.
        if (!theText.empty() && theText.front() != ')' && !P21RM_ParserHelperLocal::IsLetter (theText.front())) {
            const char* anEnd = theText.data() + theText.size();
            const char* aClose = FindClose (theText.data(), anEnd);
            VELTO_LOG_WARNING ("Complex instance: the part " << aName.c_str()
                               << " has more parameters than its type; the surplus is passed over");
            theText.remove_prefix (static_cast<size_t> (aClose - theText.data()));
        }
        if (!theText.empty() && theText.front() == ')') {
            theText.remove_prefix (1);
        }
    }
}

namespace P21RM_ParserHelperLocal {

thread_local bool THE_HAS_UNKNOWN_REFERENCE = false;

} // namespace P21RM_ParserHelperLocal

// =======================================================================
void P21RM_ParserHelper::SkipMalformed (boost::string_view& theText)
{
    // A value read where the text has run out is told by TakeRunOut.
    P21RM_ParserHelperLocal::THE_HAS_MISFIT = P21RM_ParserHelperLocal::THE_HAS_MISFIT || !theText.empty();
    ConsumeSource (theText, SkipParameter (theText.data(), theText.data() + theText.size()));
}

// =======================================================================
bool P21RM_ParserHelper::TakeMisfit()
{
    const bool aResult = P21RM_ParserHelperLocal::THE_HAS_MISFIT;
    P21RM_ParserHelperLocal::THE_HAS_MISFIT = false;
    return aResult;
}

// =======================================================================
bool P21RM_ParserHelper::IsKeyword (const char* theName, size_t theLength)
{
    const size_t aFirst = theLength > 0 && theName[0] == '!' ? 1 : 0;
    return P21RM_ParserHelperLocal::IsKeyword (Base_String::StringType (theName + aFirst, theLength - aFirst));
}

// =======================================================================
bool P21RM_ParserHelper::TakeRunOut()
{
    const bool aResult = P21RM_ParserHelperLocal::THE_HAS_RUN_OUT;
    P21RM_ParserHelperLocal::THE_HAS_RUN_OUT = false;
    return aResult;
}

// =======================================================================
void P21RM_ParserHelper::NoteMismatch (const P21Schema_BaseEntity& theEntity, const char* theAt)
{
    if (dynamic_cast<const P21Schema_UnknownEntity*> (&theEntity)) {
        P21RM_ParserHelperLocal::THE_HAS_UNKNOWN_REFERENCE = true;
        P21RM_UnknownTypes::Note (theEntity, P21RM_DamagedRecords::FillingNumber());
    } else if (theAt && !P21RM_ParserHelperLocal::THE_MALFORMED_REFERENCE) {
        // A record of a known type that cannot stand there: read as unset,
        // what the attribute names is lost, as with a malformed reference.
        P21RM_ParserHelperLocal::THE_MALFORMED_REFERENCE = theAt;
        P21RM_ParserHelperLocal::THE_MALFORMED_KIND      = Reference_OtherType;
        P21RM_ParserHelperLocal::THE_MALFORMED_TARGET    = &theEntity;
    }
}

// =======================================================================
bool P21RM_ParserHelper::TakeUnknownReference()
{
    const bool aResult = P21RM_ParserHelperLocal::THE_HAS_UNKNOWN_REFERENCE;
    P21RM_ParserHelperLocal::THE_HAS_UNKNOWN_REFERENCE = false;
    return aResult;
}

// =======================================================================
const char* P21RM_ParserHelper::TakeMalformedReference (ReferenceDamage* theKind, const P21Schema_BaseEntity** theTarget)
{
    const char* aResult = P21RM_ParserHelperLocal::THE_MALFORMED_REFERENCE;
    if (theKind) {
        *theKind = P21RM_ParserHelperLocal::THE_MALFORMED_KIND;
    }
    if (theTarget) {
        *theTarget = P21RM_ParserHelperLocal::THE_MALFORMED_TARGET;
    }
    P21RM_ParserHelperLocal::THE_MALFORMED_REFERENCE = nullptr;
    P21RM_ParserHelperLocal::THE_MALFORMED_KIND      = Reference_NoNumber;
    P21RM_ParserHelperLocal::THE_MALFORMED_TARGET    = nullptr;
    return aResult;
}

// =======================================================================
size_t P21RM_ParserHelper::ParameterIndex (const char* theFirst, const char* theEnd, const char* thePosition)
{
    size_t      anIndex = 0;
    const char* p       = theFirst;
    while (p < theEnd && p < thePosition) {
        p = SkipParameter (p, theEnd);
        if (p >= theEnd || p >= thePosition || *p != ',') {
            break;
        }
        ++p;
        ++anIndex;
    }
    return anIndex;
}

// =======================================================================
const char* P21RM_ParserHelper::FindClose (const char* theFirst, const char* theEnd)
{
    return P21RM_ParserHelperLocal::FindOutside (theFirst, theEnd, false);
}

// =======================================================================
void P21RM_ParserHelper::ParseReal (boost::string_view& theText, double& theValue)
{
    ReadReal (theText, theValue);
}

// =======================================================================
bool P21RM_ParserHelper::ReadReal (boost::string_view& theText, double& theValue)
{
    const char* aFirst = theText.data();
    const char* anEnd = aFirst + theText.size();
    const char* p = aFirst;
    if (p < anEnd && *p == '+') {
        ++p; // from_chars takes no plus sign
    }
    // A real begins with a digit or a point after its sign: from_chars also
    // takes "nan" and "inf", which no exchange file writes as a number, and
    // a coordinate read so would be no place at all.
    const char* aDigit = p < anEnd && *p == '-' ? p + 1 : p;
    const bool isNumeral = aDigit < anEnd && ((*aDigit >= '0' && *aDigit <= '9') || *aDigit == '.');
    double aValue = 0.0;
    std::from_chars_result aResult = std::from_chars (p, anEnd, aValue, std::chars_format::general);
    if (aResult.ec == std::errc::invalid_argument || !isNumeral || (p != aFirst && p < anEnd && *p == '-')
     || !IsParameterEnd (aResult.ptr, anEnd)) {
        P21RM_MalformedParameters::Note();
        SkipMalformed (theText);
        return false;
    }
    if (aResult.ec == std::errc::result_out_of_range) {
        // Decide between overflow and underflow from the digits: a negative
        // exponent or a zero integer part means the value is tiny.
        const bool isNegative = *p == '-';
        const char* q = isNegative ? p + 1 : p;
        while (q < aResult.ptr && *q == '0') {
            ++q;
        }
        bool isTiny = q >= aResult.ptr || *q == '.' || *q == 'e' || *q == 'E';
        for (const char* e = q; e < aResult.ptr; ++e) {
            if (*e == 'e' || *e == 'E') {
                isTiny = e + 1 < aResult.ptr && e[1] == '-';
                break;
            }
        }
        aValue = isTiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (isNegative) {
            aValue = -aValue;
        }
    }
    theValue = aValue;
    ConsumeSource (theText, aResult.ptr);
    return true;
}

// =======================================================================
void P21RM_ParserHelper::ParseInteger (boost::string_view& theText, int& theValue)
{
    const char* aFirst = theText.data();
    const char* anEnd = aFirst + theText.size();
    const char* p = aFirst;
    if (p < anEnd && *p == '+') {
        ++p;
    }
    int aValue = 0;
    std::from_chars_result aResult = std::from_chars (p, anEnd, aValue);
    if (aResult.ec == std::errc::invalid_argument || (p != aFirst && p < anEnd && *p == '-')
     || !IsParameterEnd (aResult.ptr, anEnd)) {
        P21RM_MalformedParameters::Note();
        SkipMalformed (theText);
        return;
    }
    if (aResult.ec == std::errc()) {
        theValue = aValue;
    }
    ConsumeSource (theText, aResult.ptr);
}

// =======================================================================
template <>
void P21RM_ValueEntityDriver<P21Schema_UnnamedNumericEntity>::Paste (boost::string_view&   theText,
                                                                     P21Schema_BaseEntity& theEntity,
                                                                     const P21RM_ParserContext&,
                                                                     bool) const
{
    P21Schema_UnnamedNumericEntity& anEntity = static_cast<P21Schema_UnnamedNumericEntity&> (theEntity);
    if (P21RM_ParserHelper::SkipIfEmpty (theText)) {
        anEntity.myValue = 0.0;
    } else {
        P21RM_ParserHelper::ParseReal (theText, anEntity.myValue);
    }
}

// =======================================================================
template <>
void P21RM_ValueEntityDriver<P21Schema_UnnamedTextEntity>::Paste (boost::string_view&        theText,
                                                                  P21Schema_BaseEntity&      theEntity,
                                                                  const P21RM_ParserContext& theContext,
                                                                  bool) const
{
    P21Schema_UnnamedTextEntity& anEntity = static_cast<P21Schema_UnnamedTextEntity&> (theEntity);
    if (!P21RM_ParserHelper::SkipIfEmpty (theText)) {
        P21RM_ParserHelper::ParseImpl (theText, anEntity.myValue, theContext);
    }
}

} // namespace internal
} // namespace velto
