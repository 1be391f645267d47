/*
 * Translates between keywords and enumeration values, in both directions, through one constant
 * table for each enumeration. The Convert overloads only choose the table; the shared searches
 * KeywordToValue and ValueToKeyword do the work on plain integers. Both searches stop at the first
 * matching row, and the first keyword of a row is the one written. The tables are constant, so
 * calls share no changing state.
 */
#include <ACISGeom.hxx>

#include <ACISGeom_EnumStr.hxx>

#include <cctype>
#include <cstdlib>

namespace velto {
namespace internal {
namespace ACISGeom {

namespace {

//! A keyword table: its rows in reading order.
struct EnumTable
{
    // Borrowed, not owned: the array must outlive the table, which holds here because the keyword
    // arrays have static storage.
    const ACISGeom_EnumStr* Rows;
    size_t                  Count;
};

// Taking the array by reference lets the compiler deduce the row count, so a row added to a table
// is picked up without touching any count.
template <size_t N>
EnumTable MakeTable (const ACISGeom_EnumStr (&theRows)[N])
{
    return EnumTable { theRows, N };
}

// Constants: nothing to build at load time, nothing that ever changes.
constexpr ACISGeom_EnumStr THE_APPROX_LEVEL[] = { { "full", 0 }, { "summary", 1 }, { "none", 2 } };
// The rows need not be sorted by value: a search compares the stored values and never uses the
// row's position.
constexpr ACISGeom_EnumStr THE_SPLINE[]       = { { "nubs", 2 }, { "nurbs", 1 }, { "nullbs", 0 } };
constexpr ACISGeom_EnumStr THE_CLOSURE[] = { { "open", 0 }, { "closed", 1 }, { "periodic", 2 }, { "closure_unset", 3 } };
constexpr ACISGeom_EnumStr THE_RATIONAL[] = { { "both", 2 }, { "u", 0 }, { "v", 1 } };
constexpr const char* THE_SING_NONE[]  = { "none", "non_singular" };
constexpr const char* THE_SING_LOW[]   = { "low", "singular_low" };
constexpr const char* THE_SING_HIGH[]  = { "high", "singular_high" };
constexpr const char* THE_SING_BOTH[]  = { "both", "singular_both" };
constexpr const char* THE_SING_UNSET[] = { "unknown", "singularity_unknown" };
// Rows with two keywords give the keyword count, the keyword array and the value. The count must
// match the array's length, since the search reads that many entries.
constexpr ACISGeom_EnumStr THE_SINGULARITY[] = { { 2, THE_SING_NONE, 0 }, { 2, THE_SING_LOW, 1 }, { 2, THE_SING_HIGH, 2 },
                                             { 2, THE_SING_BOTH, 3 }, { 2, THE_SING_UNSET, 4 } };
constexpr const char* THE_RADIUS_ONE[] = { "one_radius", "single_radius" };
constexpr const char* THE_RADIUS_TWO[] = { "two_radii", "double_radius" };
// From text, the row with -1 is found only by its keyword, because a number is recognised only
// when the text starts with a digit.
constexpr ACISGeom_EnumStr THE_RADIUS[] = { { "no_radius", -1 }, { 2, THE_RADIUS_ONE, 0 }, { 2, THE_RADIUS_TWO, 1 } };
constexpr const char* THE_CROSS_ELLIPSE[] = { "rotated_ellipse", "rot_ellipse" };
constexpr ACISGeom_EnumStr THE_CROSS[] = { { "circular", 0 },        { "thumbweights", 1 },  { 2, THE_CROSS_ELLIPSE, 2 },
                                       { "rounded_chamfer", 3 }, { "g2_continuous", 4 }, { "chamfer", 5 } };
constexpr ACISGeom_EnumStr THE_SURFACE[] = { { "cylinder", 0 }, { "torus", 1 }, { "pipe", 2 }, { "given_twist", 3 } };
constexpr ACISGeom_EnumStr THE_EXTENSION[] = { { "curvature", 0 }, { "tangent", 1 } };
constexpr ACISGeom_EnumStr THE_LOOP[]      = { { "unknown", 0 }, { "periphery", 1 }, { "hole", 2 }, { "sep", 3 },
                                           { "u_sep", 4 },   { "v_sep", 5 },     { "uv_sep", 6 } };
constexpr ACISGeom_EnumStr THE_CONVEXITY[] = { { "unknown", 0 }, { "g2", 1 }, { "tangent", 2 }, { "tangent_not_g2", 3 },
                                           { "knife", 4 } };

// No row carries it: a text that does not start with a digit.
const long THE_NO_NUMBER = 9876543;

// Walks the left text to its terminator and then requires the right one to end there too, so a
// mere prefix does not match: "low" against "lowest" stops at i = 3 while the size is 6. The casts
// to unsigned char are needed because std::tolower is undefined for negative values other than
// EOF.
bool SameIgnoringCase (const char* theLeft, const std::string& theRight)
{
    size_t i = 0;
    for (; theLeft[i] != '\0'; ++i) {
        if (i >= theRight.size()
            || std::tolower (static_cast<unsigned char> (theLeft[i]))
                   != std::tolower (static_cast<unsigned char> (theRight[i]))) {
            return false;
        }
    }
    return i == theRight.size();
}

// Tries both readings of the text in a single pass over the rows. With the spline table, "NURBS"
// matches by keyword and "1" by number, and both give 1; "2abc" counts as 2 and gives the value of
// "nubs".
bool KeywordToValue (const EnumTable& theTable, const std::string& theKeyword, int& theValue)
{
    long aNumber = THE_NO_NUMBER;
    if (!theKeyword.empty() && theKeyword[0] >= '0' && theKeyword[0] <= '9') {
        // The leading digits only; a value too large for any row stays so.
        aNumber = 0;
        for (size_t i = 0; i < theKeyword.size() && theKeyword[i] >= '0' && theKeyword[i] <= '9'; ++i) {
            aNumber = aNumber * 10 + (theKeyword[i] - '0');
            if (aNumber > 1000000000L) {
                aNumber = THE_NO_NUMBER;
                break;
            }
        }
    }
    for (size_t aRow = 0; aRow < theTable.Count; ++aRow) {
        const ACISGeom_EnumStr& anEntry = theTable.Rows[aRow];
        bool isMatch = anEntry.Value() == aNumber;
        for (int k = 0; !isMatch && k < anEntry.NbKeywords(); ++k) {
            isMatch = SameIgnoringCase (anEntry.Keyword (k), theKeyword);
        }
        if (isMatch) {
            theValue = anEntry.Value();
            return true;
        }
    }
    // Several tables have a real row with the value 0, such as "open" for closures, so only the
    // returned false tells a miss from a match.
    theValue = 0;
    return false;
}

// Writes the first keyword of the row, so an alias comes back in its canonical form:
// "double_radius" is read as 1, and 1 is written as "two_radii".
bool ValueToKeyword (const EnumTable& theTable, int theValue, std::string& theKeyword)
{
    for (size_t aRow = 0; aRow < theTable.Count; ++aRow) {
        if (theTable.Rows[aRow].Value() == theValue) {
            theKeyword = theTable.Rows[aRow].Keyword (0);
            return true;
        }
    }
    return false;
}

// The search works on int so that one function serves all the tables. The cast is well defined for
// any int, because the enumerations have int as their fixed underlying type.
template <typename E>
bool ToValue (const EnumTable& theTable, const std::string& theKeyword, E& theValue)
{
    int        aValue = 0;
    const bool isOk   = KeywordToValue (theTable, theKeyword, aValue);
    theValue          = static_cast<E> (aValue);
    return isOk;
}

} // namespace

// The type of the second argument selects the overload and with it the table. A new enumeration
// needs a table and an overload in each direction.
bool Convert (const std::string& k, ApproxLevel& v) { return ToValue (MakeTable (THE_APPROX_LEVEL), k, v); }
bool Convert (const std::string& k, Spline& v) { return ToValue (MakeTable (THE_SPLINE), k, v); }
bool Convert (const std::string& k, Closure& v) { return ToValue (MakeTable (THE_CLOSURE), k, v); }
bool Convert (const std::string& k, SplineRationalType& v) { return ToValue (MakeTable (THE_RATIONAL), k, v); }
bool Convert (const std::string& k, Singularity& v) { return ToValue (MakeTable (THE_SINGULARITY), k, v); }
bool Convert (const std::string& k, BlendRadiusType& v) { return ToValue (MakeTable (THE_RADIUS), k, v); }
bool Convert (const std::string& k, CrossSectionFormType& v) { return ToValue (MakeTable (THE_CROSS), k, v); }
bool Convert (const std::string& k, SurfaceType& v) { return ToValue (MakeTable (THE_SURFACE), k, v); }
bool Convert (const std::string& k, ExtensionType& v) { return ToValue (MakeTable (THE_EXTENSION), k, v); }
bool Convert (const std::string& k, LoopType& v) { return ToValue (MakeTable (THE_LOOP), k, v); }
bool Convert (const std::string& k, EdgeConvexityType& v) { return ToValue (MakeTable (THE_CONVEXITY), k, v); }

// The enumerations are unscoped, so the value converts to int by itself.
bool Convert (ApproxLevel v, std::string& k) { return ValueToKeyword (MakeTable (THE_APPROX_LEVEL), v, k); }
bool Convert (Spline v, std::string& k) { return ValueToKeyword (MakeTable (THE_SPLINE), v, k); }
bool Convert (Closure v, std::string& k) { return ValueToKeyword (MakeTable (THE_CLOSURE), v, k); }
bool Convert (SplineRationalType v, std::string& k) { return ValueToKeyword (MakeTable (THE_RATIONAL), v, k); }
bool Convert (Singularity v, std::string& k) { return ValueToKeyword (MakeTable (THE_SINGULARITY), v, k); }
bool Convert (BlendRadiusType v, std::string& k) { return ValueToKeyword (MakeTable (THE_RADIUS), v, k); }
bool Convert (CrossSectionFormType v, std::string& k) { return ValueToKeyword (MakeTable (THE_CROSS), v, k); }
bool Convert (SurfaceType v, std::string& k) { return ValueToKeyword (MakeTable (THE_SURFACE), v, k); }
bool Convert (ExtensionType v, std::string& k) { return ValueToKeyword (MakeTable (THE_EXTENSION), v, k); }
bool Convert (LoopType v, std::string& k) { return ValueToKeyword (MakeTable (THE_LOOP), v, k); }
bool Convert (EdgeConvexityType v, std::string& k) { return ValueToKeyword (MakeTable (THE_CONVEXITY), v, k); }

// The flag of the inner call can be dropped: the text starts empty and a miss leaves it untouched.
std::string Convert (EdgeConvexityType theValue)
{
    std::string aKeyword;
    Convert (theValue, aKeyword);
    return aKeyword;
}

} // namespace ACISGeom
} // namespace internal
} // namespace velto
