/*
 * Converts between units, their factors and their symbols. For lengths, one table serves both
 * directions: a unit's integer value indexes its row, and the reverse lookup scans the factors.
 * Angles are handled by direct cases.
 */
#include <Base_Helper.hxx>

#include <cmath>
#include <limits>

namespace velto {
namespace internal {

namespace Base_HelperUnit {

struct LengthRow
{
    double      myCoef;
    const char* mySymbol;
};

// Rows must stay in the order of the Base_LengthUnit values. Factors are millimetres per unit: 2
// in is 2 * 25.4 = 50.8 mm.
static const LengthRow THE_LENGTH_UNITS[] = {
    { 1.0,       "mm" },
    { 10.0,      "cm" },
    { 1000.0,    "m" },
    { 25.4,      "in" },
    { 304.8,     "ft" },
    { 914.4,     "yd" },
    { 0.001,     "micron" },
    { 100.0,     "dm" },
    { 1000000.0, "km" },
    { 0.0254,    "mil" },
    { 1609344.0, "mile" },
};

const int THE_NB_LENGTH_UNITS = static_cast<int> (sizeof (THE_LENGTH_UNITS) / sizeof (THE_LENGTH_UNITS[0]));

// Radians per degree: 90 degrees times this is about 1.5708.
const double THE_DEGREE = 0.017453292519943295;

} // namespace Base_HelperUnit

double Base_Helper::UnitCoef (Base_LengthUnit theUnit)
{
    const int anIndex = static_cast<int> (theUnit);
    // Guards the array access; an unknown unit leaves lengths unscaled.
    if (anIndex < 0 || anIndex >= Base_HelperUnit::THE_NB_LENGTH_UNITS) {
        return 1.0;
    }
    return Base_HelperUnit::THE_LENGTH_UNITS[anIndex].myCoef;
}

double Base_Helper::UnitCoef (Base_AngleUnit theUnit)
{
    return theUnit == Base_AU_Degree ? Base_HelperUnit::THE_DEGREE : 1.0;
}

Base_UTF16String Base_Helper::UnitSymbol (Base_LengthUnit theUnit)
{
    const int anIndex = static_cast<int> (theUnit);
    if (anIndex < 0 || anIndex >= Base_HelperUnit::THE_NB_LENGTH_UNITS) {
        return Base_UTF16String();
    }
    return Base_UTF16String (Base_HelperUnit::THE_LENGTH_UNITS[anIndex].mySymbol);
}

Base_UTF16String Base_Helper::UnitSymbol (Base_AngleUnit theUnit)
{
    switch (theUnit) {
        case Base_AU_Radian: return Base_UTF16String ("rad");
        case Base_AU_Degree: return Base_UTF16String ("deg");
    }
    return Base_UTF16String();
}

Base_LengthUnit Base_Helper::UnitType (double theCoefficient)
{
    for (int i = 0; i < Base_HelperUnit::THE_NB_LENGTH_UNITS; ++i) {
        // The tolerance is absolute, about 2.2e-16. Near 25.4 neighbouring doubles are further
        // apart than that, so larger factors must match exactly; anything unmatched becomes
        // millimetres.
        if (std::fabs (Base_HelperUnit::THE_LENGTH_UNITS[i].myCoef - theCoefficient)
            < std::numeric_limits<double>::epsilon()) {
            return static_cast<Base_LengthUnit> (i);
        }
    }
    return Base_LU_Millimeter;
}

} // namespace internal
} // namespace velto
