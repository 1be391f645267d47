/*
 * Turns XML attribute texts into typed field values for the reader drivers, and reads the DEF name
 * and the metadata link of a node. The Parse overloads fetch their attribute through
 * AttributeText; when it is absent, nothing is read. Numbers are then read under the C locale by
 * helpers that move a cursor over the text. Bad text does not stop the reading: it goes to
 * ReportBadValue, which logs up to a limit counted per thread until ResetReports sets the count
 * back.
 */
#include <X3DXml_RMDriver.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <Base_String.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFDouble.hxx>
#include <X3DBase_MFFloat.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFString.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DCore_MetadataObjectNode.hxx>
#include <X3DXml_RMapper.hxx>

#include <LDOM_Attr.hxx>
#include <LDOM_Element.hxx>
#include <Standard_CLocaleSentry.hxx>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_RMDriver, Standard_Transient)

namespace X3DXml_RMDriverTools {

//! The text of one attribute. The kernel's parser keeps a value whose whole
//! text is one integer in integer form; it is read as its decimal text.
struct AttributeText
{
    // Kept as a member because Text may point into its string.
    LDOMString  Value;
    bool        IsInteger = false;
    int         Integer   = 0;
    // Points to Digits, to the string of Value or to a constant empty text; it is never null, so
    // callers scan it without a check.
    const char* Text      = "";
    // Holds the longest 32-bit number, "-2147483648": 11 characters and the null.
    char        Digits[16];

    AttributeText() { Digits[0] = '\0'; }
    // Copying is ruled out because the Text of a copy would still point into the Digits of the
    // source.
    AttributeText (const AttributeText&) = delete;
    AttributeText& operator= (const AttributeText&) = delete;

    bool Fetch (const LDOM_Element& theElement, const LDOMString& theName)
    {
        LDOM_Attr anAttribute;
        // When the attribute is absent, a fresh object keeps its empty Text and IsInteger stays
        // false.
        if (!X3DXml_RMapper::GetAttributeNode (theElement, theName, anAttribute)) {
            return false;
        }
        Value = anAttribute.getValue();
        if (Value.Type() == LDOMBasicString::LDOM_Integer) {
            IsInteger = true;
            Value.GetInteger (Integer);
            // Gives list and string readers a text to scan, so they need no separate path for the
            // integer form.
            std::snprintf (Digits, sizeof (Digits), "%d", Integer);
            Text = Digits;
        } else {
            Text = Value.GetString();
            if (Text == nullptr) {
                Text = "";
            }
        }
        return true;
    }
};

// Counts errors and warnings together, for the current thread only.
thread_local int THE_REPORT_COUNT = 0;
const int        THE_REPORT_LIMIT = 100;

inline bool IsDigit (char theChar)
{
    // The cast matters for bytes above 127: a negative char passed to isdigit is undefined
    // behaviour.
    return std::isdigit (static_cast<unsigned char> (theChar)) != 0;
}

// True for empty text too. ReadNumbers uses it to tell text that merely ends early from text that
// cannot be read.
inline bool IsBlank (const char* theText)
{
    while (Base_Helper::IsSpace (*theText)) {
        ++theText;
    }
    return *theText == '\0';
}

//! One number at thePos; on success thePos moves past it. Text that does
//! not read, or overflows, leaves thePos where it was.
inline bool ReadDouble (const char*& thePos, double& theValue)
{
    char* anEnd = nullptr;
    // strtod does not clear errno on success, so a value left by an earlier call would look like a
    // failure here.
    errno       = 0;
    const double aValue = std::strtod (thePos, &anEnd);
    // ERANGE refuses an overflow such as 1e999, and also a tiny number where the library reports
    // underflow that way.
    if (anEnd == thePos || errno == ERANGE || errno == EINVAL) {
        return false;
    }
    theValue = aValue;
    thePos   = anEnd;
    return true;
}

//! One decimal integer at thePos. A value outside the 32-bit range is
//! refused (and flagged) rather than narrowed.
inline bool ReadInt (const char*& thePos, int& theValue, bool& theOutOfRange)
{
    char* anEnd = nullptr;
    errno       = 0;
    const long aValue = std::strtol (thePos, &anEnd, 10);
    if (anEnd == thePos) {
        return false;
    }
    // Where long has 64 bits, 3000000000 is read without ERANGE and only the comparison catches
    // it; where long has 32 bits, ERANGE does.
    if (errno == ERANGE || aValue < INT_MIN || aValue > INT_MAX) {
        theOutOfRange = true;
        return false;
    }
    if (errno == EINVAL) {
        return false;
    }
    // Reading ends at the first character that is not part of the integer: "1.5" gives 1 and
    // leaves thePos at ".5".
    theValue = static_cast<int> (aValue);
    thePos   = anEnd;
    return true;
}

//! Reads up to theCount numbers in turn; stops at the first that does not
//! read. Reports text left over after such a stop.
template <typename Store>
void ReadNumbers (const LDOMString& theName, const char* theText, int theCount, Store theStore, bool theIsLoss = false)
{
    const char* aPos = theText;
    for (int i = 0; i < theCount; ++i) {
        double aValue = 0.0;
        // Numbers stored before the stop are kept and the rest of the target is untouched: "1 2"
        // for three numbers sets the first two, and nothing is reported, as only blank text is
        // left.
        if (!ReadDouble (aPos, aValue)) {
            if (!IsBlank (aPos)) {
                X3DXml_RMDriver::ReportBadValue (theName, theText, "a number does not read", theIsLoss);
            }
            return;
        }
        theStore (i, aValue);
    }
}

//! Tokens that hold a digit, separated by commas or white space.
inline size_t CountTokens (const char* theText)
{
    size_t aCount = 0;
    // A sign or point before the digit is stepped over and does not count by itself: "1.0, -2 x
    // 3e5" gives 3, since "x" holds no digit.
    for (const char* aPos = theText; *aPos != '\0';) {
        if (IsDigit (*aPos)) {
            ++aCount;
            // Passes over the rest of the token, so the several digits of "1.5e3" count once.
            while (*aPos != '\0' && *aPos != ',' && !Base_Helper::IsSpace (*aPos)) {
                ++aPos;
            }
        } else {
            ++aPos;
        }
    }
    return aCount;
}

inline void SkipSeparators (const char*& thePos)
{
    while (*thePos == ',' || Base_Helper::IsSpace (*thePos)) {
        ++thePos;
    }
}

//! Fills the list from the text, theArity numbers per element; an element
//! component that does not read stays as the list was created (zero) and
//! so do all later ones, since reading does not advance past it. With
//! theIsLoss the problems are told as errors: the list is data of geometry.
template <typename FieldType, typename Store>
bool ReadList (const LDOMString& theName, const char* theText, size_t theTokens, int theArity,
               const typename FieldType::value_type& theZero, opencascade::handle<FieldType>& theField, bool theIsLoss,
               Store theStore)
{
    // For three numbers per element, 7 tokens are refused and 6 give 2 elements. The check comes
    // before theField is touched, so a refused text leaves the old list in place.
    if (theTokens % static_cast<size_t> (theArity) != 0) {
        X3DXml_RMDriver::ReportBadValue (theName, theText, "the count of numbers does not fit the field; the field is left as it was",
                                         theIsLoss);
        return false;
    }
    const size_t aSize = theTokens / static_cast<size_t> (theArity);
    // The handle gets a new list and the old list object is not changed. No tokens at all give an
    // empty list, not a null handle.
    theField           = new FieldType (aSize, theZero);
    const char* aPos   = theText;
    bool        isOk   = true;
    SkipSeparators (aPos);
    for (size_t i = 0; i < aSize; ++i) {
        for (int j = 0; j < theArity; ++j) {
            double aValue = 0.0;
            // theStore runs only for numbers that were read, so the other components keep the
            // value of theZero.
            if (ReadDouble (aPos, aValue)) {
                theStore ((*theField)[i], j, aValue);
            } else {
                isOk = false;
            }
        }
        // Steps over commas and white space between elements.
        SkipSeparators (aPos);
    }
    if (!isOk) {
        X3DXml_RMDriver::ReportBadValue (theName, theText, "values that do not read are left zero", theIsLoss);
    }
    return isOk;
}

} // namespace X3DXml_RMDriverTools

void X3DXml_RMDriver::Paste (const LDOM_Element&                   theElement,
                             opencascade::handle<X3DCore_X3DNode>& theNode,
                             X3DXml_RMapper*) const
{
    static const LDOMString THE_DEF ("DEF");
    Base_String             aName;
    Parse (theElement, THE_DEF, aName);
    if (!aName.IsEmpty()) {
        // Reached only for a DEF name that is not empty, and theNode must not be null then.
        theNode->SetDEF (aName);
    }
}

bool X3DXml_RMDriver::RecognizeMetadata (const opencascade::handle<X3DCore_X3DNode>& theNode,
                                         const opencascade::handle<X3DCore_X3DNode>& theCandidate) const
{
    // The null test has to come first, since IsKind is called through the handle.
    if (theCandidate.IsNull() || !theCandidate->IsKind (STANDARD_TYPE (X3DCore_MetadataObjectNode))) {
        return false;
    }
    theNode->SetMetadata (opencascade::handle<X3DCore_MetadataObjectNode>::DownCast (theCandidate));
    // True tells the caller that the candidate was taken as metadata.
    return true;
}

void X3DXml_RMDriver::ReportBadValue (const LDOMString& theName, const char* theText, const char* theProblem,
                                      bool theIsError)
{
    // Counted before the check: reports 1 to 100 are logged, the 100th with the closing remark,
    // and later ones return before any text is measured or formatted.
    const int aCount = ++X3DXml_RMDriverTools::THE_REPORT_COUNT;
    if (aCount > X3DXml_RMDriverTools::THE_REPORT_LIMIT) {
        return;
    }
    // Attribute texts may be megabytes long; the head is enough to find it.
    char         aHead[64];
    const size_t aLength = std::strlen (theText);
    // At most 48 characters, three dots and the null, so 52 of the 64 bytes are used.
    std::snprintf (aHead, sizeof (aHead), "%.48s%s", theText, aLength > 48 ? "..." : "");
    const char* aMore = aCount == X3DXml_RMDriverTools::THE_REPORT_LIMIT ? " (further such warnings are not logged)" : "";
    if (theIsError) {
        VELTO_LOG_ERROR ("X3D XML reader: attribute \"" << theName.GetString() << "\"='" << aHead << "': " << theProblem << aMore);
    } else {
        VELTO_LOG_WARNING ("X3D XML reader: attribute \"" << theName.GetString() << "\"='" << aHead << "': " << theProblem << aMore);
    }
}

void X3DXml_RMDriver::ResetReports()
{
    // The count is thread-local, so this resets only the thread that calls it; it has to run on
    // the thread that does the reading.
    X3DXml_RMDriverTools::THE_REPORT_COUNT = 0;
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName, Base_String& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (anAttribute.Fetch (theElement, theName)) {
        // An attribute held as an integer arrives here as its decimal text, so a name made of
        // digits is still read.
        theValue = anAttribute.Text;
    }
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName, X3DBase_SFBool& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    // A value in integer form leaves theValue as it was. Of the other texts only the exact,
    // lower-case "false" gives false.
    if (anAttribute.Fetch (theElement, theName) && !anAttribute.IsInteger) {
        theValue = std::strcmp (anAttribute.Text, "false") != 0;
    }
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName, int& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (!anAttribute.Fetch (theElement, theName)) {
        return;
    }
    // The parser has already converted the number, so there is nothing to scan or to report.
    if (anAttribute.IsInteger) {
        theValue = anAttribute.Integer;
        return;
    }
    Standard_CLocaleSentry aLocale;
    const char*            aPos        = anAttribute.Text;
    bool                   isOutOfRange = false;
    // ReadInt writes theValue only on success, so after a report it still holds what the caller
    // passed in.
    if (!X3DXml_RMDriverTools::ReadInt (aPos, theValue, isOutOfRange)) {
        ReportBadValue (theName, anAttribute.Text, isOutOfRange ? "the integer is outside the 32-bit range"
                                                                : "the integer does not read");
    }
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName, float& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (!anAttribute.Fetch (theElement, theName)) {
        return;
    }
    if (anAttribute.IsInteger) {
        // A whole number such as "2" comes in integer form and is converted directly; "2.5" goes
        // through the text below.
        theValue = static_cast<float> (anAttribute.Integer);
        return;
    }
    // strtod follows the current locale: with a decimal comma, "1.5" would stop at the point and
    // read as 1. The sentry keeps the C locale until the end of the method.
    Standard_CLocaleSentry aLocale;
    const char*            aPos   = anAttribute.Text;
    // Read into a local first, so theValue keeps its old content when the text does not read.
    double                 aValue = 0.0;
    if (X3DXml_RMDriverTools::ReadDouble (aPos, aValue)) {
        theValue = static_cast<float> (aValue);
    } else {
        ReportBadValue (theName, anAttribute.Text, "the number does not read");
    }
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName, ModelData_Color& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    // A single integer is not taken as a colour: theValue is kept and nothing is reported. The
    // overloads for rotations and points do the same.
    if (!anAttribute.Fetch (theElement, theName) || anAttribute.IsInteger) {
        return;
    }
    Standard_CLocaleSentry aLocale;
    // Sets the components 0 to 2 only; a component not reached keeps its old value.
    X3DXml_RMDriverTools::ReadNumbers (theName, anAttribute.Text, 3, [&theValue] (int theIndex, double theNumber) {
        theValue.Value (theIndex) = static_cast<float> (theNumber);
    });
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName, X3DBase_SFRotation& theValue, bool theIsPlacement)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (!anAttribute.Fetch (theElement, theName) || anAttribute.IsInteger) {
        return;
    }
    Standard_CLocaleSentry aLocale;
    // theIsPlacement makes unreadable text an error instead of a warning, as a lost number would
    // put the shape in another place.
    X3DXml_RMDriverTools::ReadNumbers (
        theName, anAttribute.Text, 4, [&theValue] (int theIndex, double theNumber) { theValue.myValue[theIndex] = theNumber; }, theIsPlacement);
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName, ModelData_Point& theValue, bool theIsPlacement)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (!anAttribute.Fetch (theElement, theName) || anAttribute.IsInteger) {
        return;
    }
    Standard_CLocaleSentry aLocale;
    // Stored as read: unlike the list of points, a single point is not multiplied by the mapper's
    // UnitCoef here.
    X3DXml_RMDriverTools::ReadNumbers (
        theName, anAttribute.Text, 3, [&theValue] (int theIndex, double theNumber) { theValue.Access (theIndex) = theNumber; }, theIsPlacement);
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName, ModelData_Point2d& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (!anAttribute.Fetch (theElement, theName) || anAttribute.IsInteger) {
        return;
    }
    Standard_CLocaleSentry aLocale;
    // Index 0 goes to X and index 1 to Y; text after the second number is not looked at.
    X3DXml_RMDriverTools::ReadNumbers (theName, anAttribute.Text, 2, [&theValue] (int theIndex, double theNumber) {
        (theIndex == 0 ? theValue.X() : theValue.Y()) = theNumber;
    });
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName,
                             opencascade::handle<X3DBase_MFInt32>& theValue, bool theIsGeometry)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (!anAttribute.Fetch (theElement, theName)) {
        return;
    }
    Standard_CLocaleSentry aLocale;
    const size_t           aCount = X3DXml_RMDriverTools::CountTokens (anAttribute.Text);
    // The old list is replaced as soon as the attribute exists, even when its text is empty, which
    // gives an empty list.
    theValue                      = new X3DBase_MFInt32 (aCount, 0);
    const char* aPos              = anAttribute.Text;
    bool        isOk              = true;
    bool        isOutOfRange      = false;
    X3DXml_RMDriverTools::SkipSeparators (aPos);
    for (size_t i = 0; i < aCount; ++i) {
        // A failed read does not move aPos, so the later reads fail at the same place: "0 1 x 2"
        // counts 3 tokens and gives 0, 1, 0. The flag stays set once a value was out of range and
        // picks the message below.
        if (!X3DXml_RMDriverTools::ReadInt (aPos, (*theValue)[i], isOutOfRange)) {
            isOk = false;
        }
        X3DXml_RMDriverTools::SkipSeparators (aPos);
    }
    if (!isOk) {
        ReportBadValue (theName, anAttribute.Text,
                        isOutOfRange ? "an integer outside the 32-bit range is refused; it and the values after it are left zero"
                                     : "values that do not read are left zero",
                        theIsGeometry);
    }
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName,
                             opencascade::handle<X3DBase_MFFloat>& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (!anAttribute.Fetch (theElement, theName)) {
        return;
    }
    Standard_CLocaleSentry aLocale;
    // With one number per element any count fits, so the list is always replaced. ReadList reports
    // trouble itself, and its result is not needed here.
    X3DXml_RMDriverTools::ReadList (theName, anAttribute.Text, X3DXml_RMDriverTools::CountTokens (anAttribute.Text), 1,
                                    0.f, theValue, false, [] (float& theItem, int, double theNumber) {
                                        theItem = static_cast<float> (theNumber);
                                    });
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName,
                             opencascade::handle<X3DBase_MFDouble>& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (!anAttribute.Fetch (theElement, theName)) {
        return;
    }
    Standard_CLocaleSentry aLocale;
    // Works as for floats, but the numbers keep their double precision. Trouble is told as a
    // warning.
    X3DXml_RMDriverTools::ReadList (theName, anAttribute.Text, X3DXml_RMDriverTools::CountTokens (anAttribute.Text), 1,
                                    0.0, theValue, false, [] (double& theItem, int, double theNumber) {
                                        theItem = theNumber;
                                    });
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName,
                             opencascade::handle<X3DBase_MFVec2f>& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (!anAttribute.Fetch (theElement, theName)) {
        return;
    }
    Standard_CLocaleSentry aLocale;
    // Two numbers make one element, so an odd count is refused and the old list stays. Trouble is
    // told as an error.
    X3DXml_RMDriverTools::ReadList (theName, anAttribute.Text, X3DXml_RMDriverTools::CountTokens (anAttribute.Text), 2,
                                    ModelData_Point2d (0.0, 0.0), theValue, true,
                                    [] (ModelData_Point2d& theItem, int theIndex, double theNumber) {
                                        (theIndex == 0 ? theItem.X() : theItem.Y()) = theNumber;
                                    });
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName,
                             opencascade::handle<X3DBase_MFVec3d>& theValue, X3DXml_RMapper* theMapper)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (anAttribute.Fetch (theElement, theName)) {
        Standard_CLocaleSentry aLocale;
        X3DXml_RMDriverTools::ReadList (theName, anAttribute.Text, X3DXml_RMDriverTools::CountTokens (anAttribute.Text), 3,
                                        ModelData_Point (0.0, 0.0, 0.0), theValue, true,
                                        [] (ModelData_Point& theItem, int theIndex, double theNumber) {
                                            theItem.Access (theIndex) = theNumber;
                                        });
    }
    // Without a mapper the coordinates stay in the units of the file.
    const double aCoef = theMapper != nullptr ? theMapper->UnitCoef : 1.0;
    // A coefficient within about 1e-9 of 1 is skipped, which leaves the values exactly as read.
    // With 0.001 the point (1000, 0, 2500) becomes (1, 0, 2.5). The scaling is done in place on
    // the list that theValue holds at this point.
    if (!theValue.IsNull() && std::abs (aCoef - 1.0) > 9.999999999999999e-10) {
        for (ModelData_Point& aPoint : *theValue) {
            aPoint.X() *= aCoef;
            aPoint.Y() *= aCoef;
            aPoint.Z() *= aCoef;
        }
    }
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName,
                             opencascade::handle<X3DBase_MFVec3f>& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (!anAttribute.Fetch (theElement, theName)) {
        return;
    }
    Standard_CLocaleSentry aLocale;
    // No mapper is passed to this overload, so no unit scaling takes place.
    X3DXml_RMDriverTools::ReadList (theName, anAttribute.Text, X3DXml_RMDriverTools::CountTokens (anAttribute.Text), 3,
                                    ModelData_BaseVector<float> (0.f, 0.f, 0.f), theValue, true,
                                    [] (ModelData_BaseVector<float>& theItem, int theIndex, double theNumber) {
                                        theItem.Access (theIndex) = static_cast<float> (theNumber);
                                    });
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName,
                             opencascade::handle<X3DBase_MFColor>& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (!anAttribute.Fetch (theElement, theName)) {
        return;
    }
    Standard_CLocaleSentry aLocale;
    // The text gives three numbers per colour; the fourth component keeps the 1 it was created
    // with.
    X3DXml_RMDriverTools::ReadList (theName, anAttribute.Text, X3DXml_RMDriverTools::CountTokens (anAttribute.Text), 3,
                                    ModelData_Color (0.f, 0.f, 0.f, 1.f), theValue, true,
                                    [] (ModelData_Color& theItem, int theIndex, double theNumber) {
                                        theItem.Value (theIndex) = static_cast<float> (theNumber);
                                    });
}

void X3DXml_RMDriver::Parse (const LDOM_Element& theElement, const LDOMString& theName,
                             opencascade::handle<X3DBase_MFString>& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    // The whole text becomes a single entry and is not split at quotes or blanks. Empty text
    // leaves theValue as it was.
    if (anAttribute.Fetch (theElement, theName) && *anAttribute.Text != '\0') {
        theValue = new X3DBase_MFString (1, Base_String (anAttribute.Text));
    }
}

void X3DXml_RMDriver::ParseWithSeparator (const LDOM_Element& theElement, const LDOMString& theName,
                                          opencascade::handle<X3DBase_MFInt32>& theValue)
{
    X3DXml_RMDriverTools::AttributeText anAttribute;
    if (!anAttribute.Fetch (theElement, theName)) {
        return;
    }
    Standard_CLocaleSentry aLocale;
    const char*            aText = anAttribute.Text;

    // One entry per token that holds a digit, and an end mark for a last
    // face without one: X3D lets a list end without "-1".
    theValue = new X3DBase_MFInt32();
    // An upper bound: a value is kept only for a token with a digit, and one more place serves the
    // closing mark. For "0 1 2 -1 3 4 5" that is 8, which is just what the list ends up with.
    theValue->reserve (X3DXml_RMDriverTools::CountTokens (aText) + 1);
    const char* aPos         = aText;
    bool        isOutOfRange = false;
    // Any white space or comma separates values: the writer puts single
    // blanks, other writers line breaks between faces.
    for (X3DXml_RMDriverTools::SkipSeparators (aPos); *aPos != '\0'; X3DXml_RMDriverTools::SkipSeparators (aPos)) {
        // Reading moves a copy, so that aPos still marks the start of the token for the sign test
        // and for the skip below.
        const char* aToken = aPos;
        int         aValue = 0;
        bool        isBeyond = false;
        const bool  isRead = X3DXml_RMDriverTools::ReadInt (aToken, aValue, isBeyond);
        if (isBeyond) {
            // No list holds that many values: the face keeps the corner as
            // one that names nothing, so it is left out and told, rather
            // than read with the corner dropped. A negative one ends a face.
            isOutOfRange = true;
            aValue       = *aPos == '-' ? -1 : INT_MAX;
        }
        // Goes to the end of the token however much of it was read, so a bad token cannot stall
        // the loop: "3.7" gives 3 and the next value starts after ".7".
        while (*aPos != '\0' && *aPos != ',' && !Base_Helper::IsSpace (*aPos)) {
            ++aPos;
        }
        if (isRead || isBeyond) {
            // Every negative number is stored as -1, so the users of the list have one end mark to
            // look for: "0 1 2 -5" gives 0, 1, 2, -1.
            theValue->push_back (aValue < 0 ? -1 : aValue);
        }
    }
    // Comparing with -1 is enough because no other negative value gets into the list. An empty
    // list gets no mark, as it has no face to close.
    if (!theValue->empty() && (*theValue)[theValue->size() - 1] != -1) {
        theValue->push_back (-1);
    }
    // Told once per attribute, however many indexes were out of range.
    if (isOutOfRange) {
        ReportBadValue (theName, aText, "an index outside the 32-bit range is refused");
    }
}

} // namespace internal
} // namespace velto
