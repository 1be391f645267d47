/*
 * Writes VRML fields as text through a VRMLBase_Formatter: lists by the Paste methods, single
 * values, vectors, rotations and colours by the others. Numbers are printed into fixed local
 * buffers, and floating-point ones go through X3DBase_FiniteValues::Written first. Only the
 * MFVec3d list is divided by the formatter's unit coefficient, so other lengths are written just
 * as the caller passes them. IsDifferent() and IsRotated() write nothing and tell a caller whether
 * a value departs from a reference.
 */
#include <VRMLBase_WMDriver.hxx>

#include <ModelData_Color.hxx>
#include <VRMLBase_Formatter.hxx>
#include <X3DBase_FiniteValues.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>

#include <cmath>
#include <cstdio>
#include <string>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::VRMLBase_WMDriver, Standard_Transient)

namespace velto {
namespace internal {

namespace {

//! A list field: the name and " [", one line per element (comma after every
//! element but the last), "]".
template <typename List, typename Element>
void VRMLBase_WMDriver_PasteList (const opencascade::handle<List>& theList,
                                  VRMLBase_Formatter&              theFormatter,
                                  const char*                      theName,
                                  Element                          theElement)
{
    // A null list writes no field at all, while an empty one still writes its name and both
    // brackets.
    if (theList.IsNull()) {
        return;
    }
    const std::string anOpen = std::string (theName) + " [";
    // The last argument is 1 for the opening line and -1 for the closing one; the two have to stay
    // paired, as in the other list writers here.
    theFormatter.FormatString (anOpen.c_str(), nullptr, nullptr, 1);
    const size_t n = theList->size();
    char         aText[160];
    for (size_t i = 0; i < n; ++i) {
        // theElement prints one value and ends it with the character it is given: a comma, or a
        // line break for the last element.
        theElement ((*theList)[i], aText, sizeof (aText), i + 1 < n ? ',' : '\n');
        theFormatter.FormatString (aText, nullptr, nullptr, 0);
    }
    theFormatter.FormatString ("]", nullptr, nullptr, -1);
}

} // namespace

// Writes the indices unchanged on one line, so any -1 that ends a face or polyline has to be in
// the list already.
void VRMLBase_WMDriver::Paste (const opencascade::handle<X3DBase_MFInt32>& theList, VRMLBase_Formatter& theFormatter, const char* theName)
{
    if (theList.IsNull()) {
        return;
    }
    const std::string anOpen = std::string (theName) + " [";
    theFormatter.FormatString (anOpen.c_str(), nullptr, nullptr, 1);
    std::string aLine;
    // The longest value, -2147483648, takes 11 characters, and with the space and the closing null
    // 13 of the 16.
    char        aText[16];
    for (const int aValue : theList->Array()) {
        std::snprintf (aText, sizeof (aText), "%d ", aValue);
        aLine += aText;
    }
    theFormatter.FormatString (aLine.c_str(), nullptr, nullptr, 0);
    theFormatter.FormatString ("]", nullptr, nullptr, -1);
}

// Writes a flat list of triangle corners as faces, adding the -1 that ends each: 0 1 2 2 1 3
// becomes "0 1 2 -1 " and "2 1 3 -1 ".
void VRMLBase_WMDriver::PasteWithSeparator (const opencascade::handle<X3DBase_MFInt32>& theList,
                                            VRMLBase_Formatter&                         theFormatter,
                                            const char*                                 theName)
{
    if (theList.IsNull()) {
        return;
    }
    const std::string anOpen = std::string (theName) + " [";
    theFormatter.FormatString (anOpen.c_str(), nullptr, nullptr, 1);
    // Three indices of 11 characters, their spaces, the -1 and the closing null need 40 bytes. The
    // loop adds to i rather than subtracting from the unsigned size, which would wrap round for a
    // list of fewer than two values.
    char aText[48];
    // Whole triples only: a trailing one or two values make no triangle.
    for (size_t i = 0; i + 2 < theList->size(); i += 3) {
        std::snprintf (aText, sizeof (aText), "%d %d %d -1 ", (*theList)[i], (*theList)[i + 1], (*theList)[i + 2]);
        theFormatter.FormatString (aText, nullptr, nullptr, 0);
    }
    theFormatter.FormatString ("]", nullptr, nullptr, -1);
}

void VRMLBase_WMDriver::Paste (const opencascade::handle<X3DBase_MFColor>& theList, VRMLBase_Formatter& theFormatter, const char* theName)
{
    VRMLBase_WMDriver_PasteList (theList, theFormatter, theName, [] (const ModelData_Color& c, char* s, size_t n, char e) {
        // Eight significant digits suit values held as float: 0.1f is written as 0.1, where twelve
        // would give 0.10000000149.
        std::snprintf (s, n, "%.8g %.8g %.8g%c", X3DBase_FiniteValues::Written (static_cast<double> (c.R())), X3DBase_FiniteValues::Written (static_cast<double> (c.G())), X3DBase_FiniteValues::Written (static_cast<double> (c.B())), e);
    });
}

void VRMLBase_WMDriver::Paste (const opencascade::handle<X3DBase_MFVec2f>& theList, VRMLBase_Formatter& theFormatter, const char* theName)
{
    VRMLBase_WMDriver_PasteList (theList, theFormatter, theName, [] (const ModelData_Point2d& p, char* s, size_t n, char e) {
        std::snprintf (s, n, "%.12g %.12g%c", X3DBase_FiniteValues::Written (p.X()), X3DBase_FiniteValues::Written (p.Y()), e);
    });
}

void VRMLBase_WMDriver::Paste (const opencascade::handle<X3DBase_MFVec3f>& theList, VRMLBase_Formatter& theFormatter, const char* theName)
{
    VRMLBase_WMDriver_PasteList (theList, theFormatter, theName, [] (const ModelData_BaseVector<float>& v, char* s, size_t n, char e) {
        std::snprintf (s, n, "%.8g %.8g %.8g%c", X3DBase_FiniteValues::Written (static_cast<double> (v.X())), X3DBase_FiniteValues::Written (static_cast<double> (v.Y())), X3DBase_FiniteValues::Written (static_cast<double> (v.Z())), e);
    });
}

void VRMLBase_WMDriver::Paste (const opencascade::handle<X3DBase_MFVec3d>& theList, VRMLBase_Formatter& theFormatter, const char* theName)
{
    // Points are divided by the coefficient to return to file units, so it must not be zero: with
    // 1000, a coordinate of 2500 is written as 2.5.
    const double k = theFormatter.UnitCoef;
    VRMLBase_WMDriver_PasteList (theList, theFormatter, theName, [k] (const ModelData_Point& p, char* s, size_t n, char e) {
        std::snprintf (s, n, "%.12g %.12g %.12g%c", X3DBase_FiniteValues::Written (p.X() / k), X3DBase_FiniteValues::Written (p.Y() / k), X3DBase_FiniteValues::Written (p.Z() / k), e);
    });
}

void VRMLBase_WMDriver::PasteValue (VRMLBase_Formatter& theFormatter, const char* theName, double theValue)
{
    char aText[96];
    // A number takes up to 19 characters here, which leaves 75 for the name. A longer name would
    // have snprintf cut the end of the value, with no error.
    std::snprintf (aText, sizeof (aText), "%s %.12g", theName, X3DBase_FiniteValues::Written (theValue));
    theFormatter.FormatString (aText, nullptr, nullptr, 0);
}

void VRMLBase_WMDriver::PasteValue (VRMLBase_Formatter& theFormatter, const char* theName, int theValue)
{
    char aText[96];
    std::snprintf (aText, sizeof (aText), "%s %d", theName, theValue);
    theFormatter.FormatString (aText, nullptr, nullptr, 0);
}

void VRMLBase_WMDriver::PasteVector (VRMLBase_Formatter& theFormatter, const char* theName, double theX, double theY, double theZ)
{
    char aText[160];
    std::snprintf (aText, sizeof (aText), "%s %.12g %.12g %.12g", theName, X3DBase_FiniteValues::Written (theX), X3DBase_FiniteValues::Written (theY), X3DBase_FiniteValues::Written (theZ));
    theFormatter.FormatString (aText, nullptr, nullptr, 0);
}

void VRMLBase_WMDriver::PasteRotation (VRMLBase_Formatter& theFormatter, const char* theName, const double* theRotation)
{
    // The four numbers are the three of the axis and then the angle, the order IsRotated() reads
    // too. With their spaces they need up to 80 characters, which leaves 111 for the name.
    char aText[192];
    std::snprintf (aText, sizeof (aText), "%s %.12g %.12g %.12g %.12g", theName, X3DBase_FiniteValues::Written (theRotation[0]), X3DBase_FiniteValues::Written (theRotation[1]), X3DBase_FiniteValues::Written (theRotation[2]),
                   X3DBase_FiniteValues::Written (theRotation[3]));
    theFormatter.FormatString (aText, nullptr, nullptr, 0);
}

bool VRMLBase_WMDriver::IsDifferent (double theX, double theY, double theZ, double theX0, double theY0, double theZ0)
{
    const double dx = theX - theX0, dy = theY - theY0, dz = theZ - theZ0;
    // Compares squared lengths to spare the root; the limit matches a distance of about 1e-7. A
    // shift of 1e-6 along one axis gives 1e-12 and counts as different, one of 1e-8 gives 1e-16
    // and does not.
    return dx * dx + dy * dy + dz * dz > 9.999999999999998e-15;
}

bool VRMLBase_WMDriver::IsRotated (const double* theRotation)
{
    // This asks whether the rotation departs from 0 0 1 0, not whether it turns anything: 1 0 0 0
    // has no angle but still gives true, because its axis differs.
    return IsDifferent (theRotation[0], theRotation[1], theRotation[2], 0., 0., 1.) || std::abs (theRotation[3]) > 1e-12;
}

void VRMLBase_WMDriver::PasteColor (VRMLBase_Formatter&    theFormatter,
                                    const char*            theName,
                                    const ModelData_Color& theColor,
                                    const ModelData_Color& theDefault)
{
    const float aDiff[4] = { theColor.R() - theDefault.R(), theColor.G() - theDefault.G(), theColor.B() - theDefault.B(),
                             theColor.A() - theDefault.A() };
    bool isDifferent = false;
    for (const float d : aDiff) {
        // One component more than 0.0001 away from the default is enough. With a default of 0.8, a
        // value of 0.80005 leaves the field out and 0.81 writes it. Alpha is compared too, though
        // only three components are written.
        isDifferent = isDifferent || std::abs (d) > 0.0001f;
    }
    if (isDifferent) {
        // PasteVector prints twelve digits, so a float colour shows its widened value here: 0.8f
        // is written as 0.800000011921.
        PasteVector (theFormatter, theName, theColor.R(), theColor.G(), theColor.B());
    }
}

} // namespace internal
} // namespace velto
