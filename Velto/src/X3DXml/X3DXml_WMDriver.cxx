/*
 * Turns the fields of X3D nodes into text attributes of LDOM elements, and holds the part of
 * writing a node that is common to all node types. A list is formatted into a TextBuffer sized
 * beforehand for its longest possible text, while a single value goes through a small fixed array.
 * The member Paste writes the DEF name and then hands the metadata node back to the mapper, so
 * control passes between mapper and drivers once for each level of the tree. The printers are
 * static and keep no state between calls. Those that format floating-point numbers hold a locale
 * sentry while they do so.
 */
#include <X3DXml_WMDriver.hxx>

#include <ModelData_Color.hxx>
#include <X3DBase_FiniteValues.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFDouble.hxx>
#include <X3DBase_MFFloat.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFString.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_PortableName.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DCore_MetadataObjectNode.hxx>
#include <X3DXml_WMapper.hxx>

#include <LDOMString.hxx>
#include <Standard.hxx>
#include <Standard_CLocaleSentry.hxx>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DXml_WMDriver, Standard_Transient)

namespace X3DXml_WMDriverTools {

//! Attribute text built in place: on the stack up to 8 KB, from the kernel's
//! common allocator above, sized once from the element count. The buffer is
//! not cleared: only what is formatted into it is ever read.
class TextBuffer
{
public:
    // One byte is added for the closing zero, so a capacity of 8191 still fits myStack and 8192
    // goes to the allocator. The initializers depend on each other: mySize is needed to choose
    // myData, and myData to set myEnd. Members are initialized in the order of their declaration,
    // so that order has to stay as it is. The zero stored here makes a buffer that nothing is
    // appended to read as an empty text.
    explicit TextBuffer (size_t theCapacity)
    : mySize (theCapacity + 1),
      myData (mySize <= sizeof (myStack) ? myStack : static_cast<char*> (Standard::Allocate (mySize))),
      myEnd (myData)
    {
        *myEnd = '\0';
    }

    ~TextBuffer()
    {
        // Only memory obtained from Standard::Allocate goes back to Standard::Free; the array
        // inside the object goes away with the object.
        if (myData != myStack) {
            Standard::Free (myData);
        }
    }

    // The destructor frees myData, and myData may point into this very object, so a memberwise
    // copy would either free one block twice or point into another object's array.
    TextBuffer (const TextBuffer&) = delete;
    TextBuffer& operator= (const TextBuffer&) = delete;

    //! Appends one formatted item; the capacity was reserved for the longest.
    template <typename... Args>
    void Append (const char* theFormat, Args... theArgs)
    {
        // Here the room left counts the byte for the closing zero, because snprintf takes the full
        // size of the space and writes the zero itself.
        const size_t aLeft = mySize - static_cast<size_t> (myEnd - myData);
        const int    aLen  = std::snprintf (myEnd, aLeft, theFormat, theArgs...);
        // snprintf returns the length the full text would have had, not the length stored. With 5
        // bytes left and a text of 9 characters it stores 4 and returns 9, so myEnd moves by 4 and
        // rests on the closing zero. Later items then find 1 byte left and add nothing. A negative
        // result, which signals a formatting error, leaves myEnd where it was.
        if (aLen > 0) {
            myEnd += (static_cast<size_t> (aLen) < aLeft ? static_cast<size_t> (aLen) : aLeft - 1);
        }
    }

    void Append (const char* theText, size_t theLength)
    {
        // Unlike in the overload above, the byte for the closing zero is taken off first, as
        // memcpy does not write one. A text longer than the room left is cut to fit.
        const size_t aLeft = mySize - static_cast<size_t> (myEnd - myData) - 1;
        const size_t aLen  = theLength < aLeft ? theLength : aLeft;
        std::memcpy (myEnd, theText, aLen);
        myEnd += aLen;
        *myEnd = '\0';
    }

    void SetTo (LDOM_Element& theElement, const LDOMString& theName) const
    {
        theElement.setAttribute (theName, LDOMString (myData));
    }

private:
    // An 8 KB array inside the object means that each printer call uses that much stack, whether
    // or not the text ends up there.
    char   myStack[8192];
    size_t mySize;
    char*  myData;
    char*  myEnd;
};

// Longest text of one element in each list format: "%.12g" of a double is
// at most 19 characters ("-1.23456789012e-308"), "%.8g" of a float 14,
// "%.7g" 13, "%d" 11; then the separators.
const size_t THE_INT_LENGTH      = 12;
const size_t THE_FLOAT_LENGTH    = 14;
const size_t THE_DOUBLE_LENGTH   = 20;
// The 3 covers the blank between the numbers and the comma and blank after them; the three-number
// constants below add 4 for one blank more. A change to a format string must be matched here, or
// the end of a long list is cut off.
const size_t THE_VEC2_LENGTH     = 2 * 19 + 3;
const size_t THE_VEC3F_LENGTH    = 3 * 14 + 4;
const size_t THE_VEC3D_LENGTH    = 3 * 19 + 4;
// Each index takes up to 11 characters and a blank, and the closing "-1 " takes 3, which gives 39
// for a triangle.
const size_t THE_TRIANGLE_LENGTH = 3 * 12 + 3;

} // namespace X3DXml_WMDriverTools

void X3DXml_WMDriver::Paste (const opencascade::handle<X3DCore_X3DNode>& theNode,
                             X3DXml_Persistent&                         theOut,
                             X3DXml_WMapper*                            theMapper) const
{
    static const LDOMString THE_DEF ("DEF");
    if (!theNode->DEF().IsEmpty()) {
        LDOMString aName;
        // The name is converted before it is registered, so two names that become equal by the
        // conversion still end up different. The registered name is the one written, and it may
        // carry a suffix that the node's own name lacks.
        theMapper->RegisterName (theMapper->PortableNames ? Base_String (X3DBase_PortableName::Of (theNode->DEF().Data()).c_str()) : theNode->DEF(),
                                 aName);
        theOut.Element().setAttribute (THE_DEF, aName);
    }
    // The metadata goes in before a derived driver adds anything, which makes it the first child
    // as long as that driver calls this method first.
    if (!theNode->Metadata().IsNull()) {
        PasteChild (theNode->Metadata(), theOut, theMapper);
    }
}

void X3DXml_WMDriver::PasteChild (const opencascade::handle<X3DCore_X3DNode>& theChild,
                                  const X3DXml_Persistent&                   theOut,
                                  X3DXml_WMapper*                            theMapper)
{
    if (theChild.IsNull()) {
        return;
    }
    // The child gets a cursor of its own, with the current element as its parent. The caller's
    // cursor stays on the node's element, which the mapper relies on when it records that element
    // after the driver returns.
    X3DXml_Persistent aChildOut (theOut.Element());
    theMapper->Paste (theChild, aChildOut);
}

void X3DXml_WMDriver::Paste (const opencascade::handle<X3DBase_MFInt32>& theField, LDOM_Element& theElement,
                             const LDOMString& theName)
{
    // A null list leaves the attribute out, but an empty one still sets it, with an empty text.
    // The other list printers do the same.
    if (theField.IsNull()) {
        return;
    }
    Standard_CLocaleSentry            aLocale;
    X3DXml_WMDriverTools::TextBuffer aText (theField->size() * X3DXml_WMDriverTools::THE_INT_LENGTH);
    // A blank follows the last value too: 4, 5, 6 becomes "4 5 6 ".
    for (int aValue : *theField) {
        aText.Append ("%d ", aValue);
    }
    aText.SetTo (theElement, theName);
}

void X3DXml_WMDriver::Paste (const opencascade::handle<X3DBase_MFFloat>& theField, LDOM_Element& theElement,
                             const LDOMString& theName)
{
    if (theField.IsNull()) {
        return;
    }
    // snprintf takes the decimal point from the current locale. The sentry has to be in place
    // before the loop and last until its end, or 0.5 could come out as "0,5" and read as two
    // values.
    Standard_CLocaleSentry            aLocale;
    X3DXml_WMDriverTools::TextBuffer aText (theField->size() * X3DXml_WMDriverTools::THE_FLOAT_LENGTH);
    for (float aValue : *theField) {
        // Each floating-point value in these printers passes through X3DBase_FiniteValues::Written
        // before it is formatted; a new printer should keep to this.
        aText.Append ("%.7g ", X3DBase_FiniteValues::Written (static_cast<double> (aValue)));
    }
    aText.SetTo (theElement, theName);
}

void X3DXml_WMDriver::Paste (const opencascade::handle<X3DBase_MFDouble>& theField, LDOM_Element& theElement,
                             const LDOMString& theName)
{
    if (theField.IsNull()) {
        return;
    }
    Standard_CLocaleSentry            aLocale;
    X3DXml_WMDriverTools::TextBuffer aText (theField->size() * X3DXml_WMDriverTools::THE_DOUBLE_LENGTH);
    for (double aValue : *theField) {
        aText.Append ("%.12g ", X3DBase_FiniteValues::Written (aValue));
    }
    aText.SetTo (theElement, theName);
}

void X3DXml_WMDriver::Paste (const opencascade::handle<X3DBase_MFVec2f>& theField, LDOM_Element& theElement,
                             const LDOMString& theName)
{
    if (theField.IsNull()) {
        return;
    }
    Standard_CLocaleSentry            aLocale;
    X3DXml_WMDriverTools::TextBuffer aText (theField->size() * X3DXml_WMDriverTools::THE_VEC2_LENGTH);
    for (const ModelData_Point2d& aPoint : *theField) {
        // Both coordinates are written as they are, without the unit coefficient that the printer
        // of 3D points applies.
        aText.Append ("%.12g %.12g, ", X3DBase_FiniteValues::Written (aPoint.X()), X3DBase_FiniteValues::Written (aPoint.Y()));
    }
    aText.SetTo (theElement, theName);
}

void X3DXml_WMDriver::Paste (const opencascade::handle<X3DBase_MFVec3f>& theField, LDOM_Element& theElement,
                             const LDOMString& theName)
{
    if (theField.IsNull()) {
        return;
    }
    Standard_CLocaleSentry            aLocale;
    X3DXml_WMDriverTools::TextBuffer aText (theField->size() * X3DXml_WMDriverTools::THE_VEC3F_LENGTH);
    for (const ModelData_BaseVector<float>& aVector : *theField) {
        aText.Append ("%.8g %.8g %.8g, ", X3DBase_FiniteValues::Written (static_cast<double> (aVector.X())), X3DBase_FiniteValues::Written (static_cast<double> (aVector.Y())),
                      X3DBase_FiniteValues::Written (static_cast<double> (aVector.Z())));
    }
    aText.SetTo (theElement, theName);
}

void X3DXml_WMDriver::Paste (const opencascade::handle<X3DBase_MFVec3d>& theField, LDOM_Element& theElement,
                             const LDOMString& theName, X3DXml_WMapper* theMapper)
{
    if (theField.IsNull()) {
        return;
    }
    Standard_CLocaleSentry            aLocale;
    // The mapper is used only once the list is known not to be null, and must then be valid
    // itself. UnitCoef must not be zero, since each coordinate is divided by it. With 1000, the
    // point (1500, 0, 250) is written as "1.5 0 0.25, ".
    const double                      aCoef = theMapper->UnitCoef;
    X3DXml_WMDriverTools::TextBuffer aText (theField->size() * X3DXml_WMDriverTools::THE_VEC3D_LENGTH);
    for (const ModelData_Point& aPoint : *theField) {
        aText.Append ("%.12g %.12g %.12g, ", X3DBase_FiniteValues::Written (aPoint.X() / aCoef), X3DBase_FiniteValues::Written (aPoint.Y() / aCoef), X3DBase_FiniteValues::Written (aPoint.Z() / aCoef));
    }
    aText.SetTo (theElement, theName);
}

void X3DXml_WMDriver::Paste (const opencascade::handle<X3DBase_MFColor>& theField, LDOM_Element& theElement,
                             const LDOMString& theName)
{
    if (theField.IsNull()) {
        return;
    }
    Standard_CLocaleSentry            aLocale;
    X3DXml_WMDriverTools::TextBuffer aText (theField->size() * X3DXml_WMDriverTools::THE_VEC3F_LENGTH);
    for (const ModelData_Color& aColor : *theField) {
        aText.Append ("%.8g %.8g %.8g, ", X3DBase_FiniteValues::Written (static_cast<double> (aColor.R())), X3DBase_FiniteValues::Written (static_cast<double> (aColor.G())),
                      X3DBase_FiniteValues::Written (static_cast<double> (aColor.B())));
    }
    aText.SetTo (theElement, theName);
}

void X3DXml_WMDriver::Paste (const opencascade::handle<X3DBase_MFString>& theField, LDOM_Element& theElement,
                             const LDOMString& theName)
{
    if (theField.IsNull()) {
        return;
    }
    // Each string is counted with one separator, empty ones included, so the sum is an upper bound
    // for the text built below. For "a", "" and "b" it is 2 + 1 + 2 = 5, while the text "a b"
    // needs 3.
    size_t aLength = 0;
    for (const Base_String& aString : *theField) {
        aLength += aString.Length() + 1;
    }
    X3DXml_WMDriverTools::TextBuffer aText (aLength);
    // For an empty list the subtraction wraps around to the largest size_t, which does no harm
    // because the loop then never runs.
    const size_t                      aLast = theField->size() - 1;
    for (size_t i = 0; i < theField->size(); ++i) {
        const Base_String& aString = (*theField)[i];
        if (aString.IsEmpty()) {
            continue;
        }
        aText.Append (aString.Data(), aString.Length());
        if (i != aLast) {
            aText.Append (" ", 1);
        }
    }
    aText.SetTo (theElement, theName);
}

void X3DXml_WMDriver::PasteWithSeparator (const opencascade::handle<X3DBase_MFInt32>& theField,
                                          LDOM_Element& theElement, const LDOMString& theName)
{
    if (theField.IsNull()) {
        return;
    }
    Standard_CLocaleSentry            aLocale;
    // The integer division drops an incomplete triple at the end: 7 values give 2 triangles, and
    // the seventh value is not written. The indices 0 1 2 2 1 3 become "0 1 2 -1 2 1 3 -1 ", where
    // -1 closes each face.
    const size_t                      aCount = theField->size() / 3;
    X3DXml_WMDriverTools::TextBuffer aText (aCount * X3DXml_WMDriverTools::THE_TRIANGLE_LENGTH);
    const int*                        aValues = theField->data();
    for (size_t i = 0; i < aCount; ++i) {
        aText.Append ("%d %d %d -1 ", aValues[3 * i], aValues[3 * i + 1], aValues[3 * i + 2]);
    }
    aText.SetTo (theElement, theName);
}

// Six significant digits are kept, so 0.1234567 is written as "0.123457". This and the other
// single-value printers set their attribute without consulting the omission tests below, so a
// caller that wants defaults left out has to test first.
void X3DXml_WMDriver::PasteScalar (LDOM_Element& theElement, const LDOMString& theName, double theValue)
{
    Standard_CLocaleSentry aLocale;
    char                   aText[64];
    std::snprintf (aText, sizeof (aText), "%.6g", X3DBase_FiniteValues::Written (theValue));
    theElement.setAttribute (theName, LDOMString (aText));
}

// No locale sentry is needed, as "%d" prints no decimal point.
void X3DXml_WMDriver::PasteInteger (LDOM_Element& theElement, const LDOMString& theName, int theValue)
{
    char aText[32];
    std::snprintf (aText, sizeof (aText), "%d", theValue);
    theElement.setAttribute (theName, LDOMString (aText));
}

// Alpha is not passed on. The components are printed with 12 digits here, against 8 in the colour
// list printer.
void X3DXml_WMDriver::PasteColor (LDOM_Element& theElement, const LDOMString& theName, const ModelData_Color& theColor)
{
    PasteVector (theElement, theName, theColor.R(), theColor.G(), theColor.B());
}

void X3DXml_WMDriver::PasteVector (LDOM_Element& theElement, const LDOMString& theName,
                                   double theX, double theY, double theZ)
{
    Standard_CLocaleSentry aLocale;
    char                   aText[128];
    std::snprintf (aText, sizeof (aText), "%.12g %.12g %.12g", X3DBase_FiniteValues::Written (theX), X3DBase_FiniteValues::Written (theY), X3DBase_FiniteValues::Written (theZ));
    theElement.setAttribute (theName, LDOMString (aText));
}

// Reads four consecutive doubles, so theRotation must point to at least that many. At 19
// characters for each number and three blanks the text needs at most 79 characters of the 160.
void X3DXml_WMDriver::PasteRotation (LDOM_Element& theElement, const LDOMString& theName, const double* theRotation)
{
    Standard_CLocaleSentry aLocale;
    char                   aText[160];
    std::snprintf (aText, sizeof (aText), "%.12g %.12g %.12g %.12g",
                   X3DBase_FiniteValues::Written (theRotation[0]), X3DBase_FiniteValues::Written (theRotation[1]), X3DBase_FiniteValues::Written (theRotation[2]), X3DBase_FiniteValues::Written (theRotation[3]));
    theElement.setAttribute (theName, LDOMString (aText));
}

void X3DXml_WMDriver::PasteVector2d (LDOM_Element& theElement, const LDOMString& theName, double theX, double theY)
{
    Standard_CLocaleSentry aLocale;
    char                   aText[96];
    std::snprintf (aText, sizeof (aText), "%.6g %.6g", X3DBase_FiniteValues::Written (theX), X3DBase_FiniteValues::Written (theY));
    theElement.setAttribute (theName, LDOMString (aText));
}

void X3DXml_WMDriver::PasteBool (LDOM_Element& theElement, const LDOMString& theName, bool theValue)
{
    theElement.setAttribute (theName, LDOMString (theValue ? "true" : "false"));
}

void X3DXml_WMDriver::PasteText (LDOM_Element& theElement, const LDOMString& theName, const Base_String& theText)
{
    theElement.setAttribute (theName, LDOMString (theText.Data()));
}

// Each component is compared by itself, so four differences of just under 1e-4 still count as the
// default. Alpha takes part although the colour printers do not write it.
bool X3DXml_WMDriver::IsDefaultColor (const ModelData_Color& theColor, const ModelData_Color& theDefault)
{
    const float aTolerance = 1e-4f;
    for (int i = 0; i < 4; ++i) {
        if (std::abs (theColor.Value (i) - theDefault.Value (i)) > aTolerance) {
            return false;
        }
    }
    return true;
}

// The tolerance applies to the distance as a whole, not to each component: with 1e-7, differences
// of 1e-7 in two components add up to 2e-14, above the limit of 1e-14, and the result is false.
// Comparing squares saves the square root. A count of zero gives true.
bool X3DXml_WMDriver::IsNear (const double* theValue, const double* theReference, int theCount, double theTolerance)
{
    const double aSquare = theTolerance * theTolerance;
    double       aSum    = 0.0;
    for (int i = 0; i < theCount; ++i) {
        const double aDelta = theValue[i] - theReference[i];
        aSum += aDelta * aDelta;
        // The sum of squares can only grow, so the answer is settled as soon as it passes the
        // limit.
        if (aSum > aSquare) {
            return false;
        }
    }
    return !(aSum > aSquare);
}

// Both parts must hold. A zero angle about another axis, such as (1, 0, 0, 0), is therefore not
// the default, though it turns nothing, and neither is a full turn about z. theRotation must hold
// four values.
bool X3DXml_WMDriver::IsDefaultRotation (const double* theRotation)
{
    static const double THE_AXIS[3] = { 0.0, 0.0, 1.0 };
    return IsNear (theRotation, THE_AXIS, 3, 1e-7) && std::abs (theRotation[3]) <= 1e-12;
}

} // namespace internal
} // namespace velto
