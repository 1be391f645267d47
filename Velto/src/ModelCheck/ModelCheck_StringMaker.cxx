/*
 * Turns enum values and geometry objects into text for markup or for display. Most methods look up
 * a camel-case name by the enum's integer value and pass it to a common styling function; names
 * that styling would spoil are returned directly. Values without a text become "Undefined" in both
 * styles. The tables are indexed by position, so their order must follow the enums.
 */
#include <ModelCheck_StringMaker.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

#include <cctype>

namespace velto {
namespace internal {

namespace {

typedef ModelCheck_StringMaker::StringType ModelCheck_StringMaker_String;

const char THE_ModelCheck_StringMaker_Undefined[] = "Undefined";

//! A camel-case text in markup ("edge-tolerance") or display ("Edge
//! Tolerance") style; a null text is "Undefined", unstyled.
ModelCheck_StringMaker_String ModelCheck_StringMaker_Styled (const char* theText, bool theMarkup)
{
    // Returned before styling, so the capital U stays even in markup.
    if (!theText) {
        return THE_ModelCheck_StringMaker_Undefined;
    }
    ModelCheck_StringMaker_String aResult;
    for (const char* aChar = theText; *aChar; ++aChar) {
        // The character functions are undefined for negative values other than EOF, which a plain
        // char may hold.
        const unsigned char aByte = static_cast<unsigned char> (*aChar);
        // The first character sets the case of the start and gets no separator, so the text never
        // begins with '-' or a space.
        if (aChar == theText) {
            aResult += static_cast<char> (theMarkup ? std::tolower (aByte) : std::toupper (aByte));
        } else if (std::isupper (aByte)) {
            // Each later capital starts a new word, even directly after another capital: "CN"
            // would become "c-n" or "C N". Digits pass unchanged, so "Warning1" gives "warning1".
            aResult += theMarkup ? '-' : ' ';
            aResult += static_cast<char> (theMarkup ? std::tolower (aByte) : aByte);
        } else {
            aResult += *aChar;
        }
    }
    return aResult;
}

//! The text of a value from 0 to theCount - 1, or null.
template <size_t N>
const char* ModelCheck_StringMaker_Find (const char* const (&theTexts)[N], int theValue)
{
    // The length is taken from the array itself, so a longer table widens the accepted range
    // without further changes.
    return theValue >= 0 && static_cast<size_t> (theValue) < N ? theTexts[theValue] : nullptr;
}

} // namespace

ModelCheck_StringMaker::StringType ModelCheck_StringMaker::ProblemLevel (ModelCheck_ErrorLevel theLevel, bool theMarkup)
{
    const char* aText = nullptr;
    // There is no default case: a level equal to none of these, such as a combination of warning
    // bits, leaves the text null and yields "Undefined".
    switch (theLevel) {
        case ModelCheck_ErrorLevel::Error: aText = "Error"; break;
        case ModelCheck_ErrorLevel::Warning1: aText = "Warning1"; break;
        case ModelCheck_ErrorLevel::Warning2: aText = "Warning2"; break;
        case ModelCheck_ErrorLevel::Warning3: aText = "Warning3"; break;
        case ModelCheck_ErrorLevel::Warning4: aText = "Warning4"; break;
    }
    return ModelCheck_StringMaker_Styled (aText, theMarkup);
}

ModelCheck_StringMaker::StringType ModelCheck_StringMaker::ProblemType (ModelCheck_ProblemType theType, bool theMarkup)
{
    // The two null entries are NoProblem (0) and Composite (1), which therefore read "Undefined".
    // They also keep the rest in place: value 3 finds "EdgeTolerance", giving "edge-tolerance" or
    // "Edge Tolerance".
    static const char* const THE_TEXTS[] = { nullptr,        nullptr,   "Continuity", "EdgeTolerance", "Intersection",
                                             "Overlap",      "Size",    "Tolerance",  "Topology",      "VertexTolerance" };
    return ModelCheck_StringMaker_Styled (ModelCheck_StringMaker_Find (THE_TEXTS, static_cast<int> (theType)), theMarkup);
}

ModelCheck_StringMaker::StringType ModelCheck_StringMaker::TopoReason (ModelCheck_TopologyProblem::ReasonEnum theReason, bool theMarkup)
{
    // A new reason needs its text at the same position as in the enum; a missing one at the end
    // reads "Undefined", while one left out in the middle shifts all that follow.
    static const char* const THE_TEXTS[] = { "BadEdgesOrientation", "BadWiresOrientation", "CodirectionalEdges", "NoGeometry",
                                             "NoSubshapes",         "NotClosed",           "RepeatingSubshape" };
    return ModelCheck_StringMaker_Styled (ModelCheck_StringMaker_Find (THE_TEXTS, static_cast<int> (theReason)), theMarkup);
}

ModelCheck_StringMaker::StringType ModelCheck_StringMaker::Continuity (ModelCheck_Continuity theContinuity)
{
    static const char* const THE_TEXTS[] = { "C0", "G1", "C1", "G2", "C2", "C3", "CN" };
    const char* aText = ModelCheck_StringMaker_Find (THE_TEXTS, static_cast<int> (theContinuity));
    // Not styled, because the separator rule would split "CN"; hence there is no markup flag
    // either.
    return aText ? aText : THE_ModelCheck_StringMaker_Undefined;
}

ModelCheck_StringMaker::StringType ModelCheck_StringMaker::ShapeType (ModelData_ShapeType theType, bool theMarkup)
{
    // "BodyList" is the one name here with an inner capital: "body-list" in markup, "Body List"
    // for display.
    static const char* const THE_TEXTS[] = { "BodyList", "Body", "Solid", "Shell", "Face", "Wire", "Edge", "Vertex" };
    return ModelCheck_StringMaker_Styled (ModelCheck_StringMaker_Find (THE_TEXTS, static_cast<int> (theType)), theMarkup);
}

ModelCheck_StringMaker::StringType ModelCheck_StringMaker::ShapeType (TopAbs_ShapeEnum theType, bool theMarkup)
{
    // The kernel's names are upper case: one word each once lowered.
    static const char* const THE_TEXTS[] = { "compound", "compsolid", "solid", "shell", "face", "wire", "edge", "vertex", "shape" };
    return ModelCheck_StringMaker_Styled (ModelCheck_StringMaker_Find (THE_TEXTS, static_cast<int> (theType)), theMarkup);
}

ModelCheck_StringMaker::StringType ModelCheck_StringMaker::SurfaceType (ModelData_SurfaceType theType, bool theMarkup)
{
    // Handled apart from the table because styling "BSpline" for display would give "B Spline",
    // and styling "B-Spline" for markup would give "b--spline".
    if (theType == ModelData_SrfT_BSpline) {
        return theMarkup ? "b-spline" : "B-Spline";
    }
    // The null at index 8 holds a place: without it "Offset" and "Trimmed" would move from 9 and
    // 10 to 8 and 9 and answer for the wrong values.
    static const char* const THE_TEXTS[] = { "Plane",      "Cylinder", "Cone",   "Sphere", "Torus",  "LinearExtrusion",
                                             "Revolution", "Bezier",   nullptr,  "Offset", "Trimmed" };
    return ModelCheck_StringMaker_Styled (ModelCheck_StringMaker_Find (THE_TEXTS, static_cast<int> (theType)), theMarkup);
}

ModelCheck_StringMaker::StringType ModelCheck_StringMaker::CurveType (ModelData_CurveType theType, bool theMarkup)
{
    if (theType == ModelData_CT_BSpline) {
        return theMarkup ? "b-spline" : "B-Spline";
    }
    // Here the null sits at index 6, keeping "Offset" at 7 and "Trimmed" at 8.
    static const char* const THE_TEXTS[] = { "Line", "Circle", "Ellipse", "Hyperbola", "Parabola", "Bezier", nullptr, "Offset", "Trimmed" };
    return ModelCheck_StringMaker_Styled (ModelCheck_StringMaker_Find (THE_TEXTS, static_cast<int> (theType)), theMarkup);
}

ModelCheck_StringMaker::StringType ModelCheck_StringMaker::Geometry (const opencascade::handle<Standard_Transient>& theObject,
                                                                    bool theMarkup)
{
    // Must come first, since IsKind is called through the handle.
    if (theObject.IsNull()) {
        return THE_ModelCheck_StringMaker_Undefined;
    }
    // IsKind accepts derived classes too, so a Geom_Plane is reported as a surface. The three base
    // classes do not derive from one another, so the order of these tests does not affect the
    // answer.
    if (theObject->IsKind (STANDARD_TYPE (Geom_Surface))) {
        return theMarkup ? "surface" : "Surface";
    }
    if (theObject->IsKind (STANDARD_TYPE (Geom_Curve))) {
        return theMarkup ? "curve" : "Curve";
    }
    if (theObject->IsKind (STANDARD_TYPE (Geom2d_Curve))) {
        // Written out in both styles, as styling "PCurve" would give "p-curve" or "P Curve".
        return theMarkup ? "pcurve" : "PCurve";
    }
    return THE_ModelCheck_StringMaker_Undefined;
}

} // namespace internal
} // namespace velto
