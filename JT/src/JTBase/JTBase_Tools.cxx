/*
 * Converts between length units, their names and their millimetre factors, and splits floats into
 * bit fields and joins them again. The lookups by unit share one range check, and the name and
 * factor tables run parallel to the JTBase_Units values, so a new unit needs an entry at the same
 * place in each table. Combine restores the exact bits that Uncombine split.
 */
#include <JTBase_Tools.hxx>

#include <Base_Tools.hxx>
#include <Base_UTF16String.hxx>

#include <cfloat>
#include <cstring>

namespace velto {
namespace internal {

namespace {

// Includes Unknown, the last entry of each table.
const int JTBase_Tools_NbUnits = 12;

const TCollection_ExtendedString* JTBase_Tools_Names (bool theSmallCase)
{
    // Built on first use and kept until program exit, so the references handed out by Units and
    // SmallCaseUnits stay valid.
    static const TCollection_ExtendedString THE_NAMES[JTBase_Tools_NbUnits] = {
        "Millimeters", "Centimeters", "Meters", "Inches", "Feet", "Yards",
        "Micrometers", "Decimeters", "Kilometers", "Mils", "Miles", "Unknown"};
    static const TCollection_ExtendedString THE_SMALL_NAMES[JTBase_Tools_NbUnits] = {
        "millimeters", "centimeters", "meters", "inches", "feet", "yards",
        "micrometers", "decimeters", "kilometers", "mils", "miles", "unknown"};
    return theSmallCase ? THE_SMALL_NAMES : THE_NAMES;
}

int JTBase_Tools_Index (JTBase_Units theUnits)
{
    const int anIndex = static_cast<int> (theUnits);
    // An out-of-range value such as 12 becomes Unknown (11), so no table is read past its end.
    return anIndex >= 0 && anIndex < JTBase_Tools_NbUnits ? anIndex : static_cast<int> (JTBase_Units_Unknown);
}

Standard_ExtCharacter JTBase_Tools_Lower (Standard_ExtCharacter theChar)
{
    // Changes ASCII letters only, whatever the locale.
    return theChar >= 'A' && theChar <= 'Z' ? static_cast<Standard_ExtCharacter> (theChar - 'A' + 'a') : theChar;
}

} // namespace

const TCollection_ExtendedString& JTBase_Tools::Units (JTBase_Units theUnits)
{
    return JTBase_Tools_Names (false)[JTBase_Tools_Index (theUnits)];
}

const TCollection_ExtendedString& JTBase_Tools::SmallCaseUnits (JTBase_Units theUnits)
{
    return JTBase_Tools_Names (true)[JTBase_Tools_Index (theUnits)];
}

JTBase_Units JTBase_Tools::Units (const TCollection_ExtendedString& theName)
{
    const TCollection_ExtendedString* aNames = JTBase_Tools_Names (false);
    for (int anIndex = 0; anIndex < JTBase_Tools_NbUnits; ++anIndex) {
        const TCollection_ExtendedString& aName = aNames[anIndex];
        if (aName.Length() != theName.Length()) {
            continue;
        }
        bool isEqual = true;
        // Value counts characters from 1, not 0.
        for (int i = 1; i <= aName.Length() && isEqual; ++i) {
            const Standard_ExtCharacter aLeft  = aName.Value (i);
            const Standard_ExtCharacter aRight = theName.Value (i);
            if (aRight > 255) {
                isEqual = aLeft == aRight;
            } else {
                isEqual = JTBase_Tools_Lower (aLeft) == JTBase_Tools_Lower (aRight);
            }
        }
        if (isEqual) {
            return static_cast<JTBase_Units> (anIndex);
        }
    }
    return JTBase_Units_Unknown;
}

double JTBase_Tools::UnitCoef (JTBase_Units theUnits)
{
    // Millimetres in one unit, in enum order: 5 inches are 5 * 25.4 = 127 mm. Unknown has the
    // factor of millimetres.
    static const double THE_COEFS[JTBase_Tools_NbUnits] = {
        1.0, 10.0, 1000.0, 25.4, 304.8, 914.4, 0.001, 100.0, 1000000.0, 0.0254, 1609344.0, 1.0};
    return THE_COEFS[JTBase_Tools_Index (theUnits)];
}

JTBase_GUID JTBase_Tools::GenerateGUID()
{
    const boost::uuids::uuid anId = Base_Tools::GenerateGUID();
    return JTBase_GUID::FromBytes (anId.data);
}

void JTBase_Tools::Combine (const std::vector<unsigned int>& theExponents,
                            const std::vector<unsigned int>& theMantissas,
                            std::vector<float>&              theFloats)
{
    theFloats.resize (theMantissas.size());
    for (size_t i = 0; i < theMantissas.size(); ++i) {
        // The mantissas set the length: a missing exponent counts as 0 and surplus ones are
        // ignored.
        const unsigned int anExponent = i < theExponents.size() ? theExponents[i] : 0u;
        // Exponent 127 and mantissa 0x400000 give 0x3FC00000, which is 1.5. A mantissa wider than
        // 23 bits would spill into the exponent.
        const unsigned int aBits      = (anExponent << 23) | theMantissas[i];
        std::memcpy (&theFloats[i], &aBits, sizeof (aBits));
    }
}

void JTBase_Tools::Uncombine (const std::vector<float>& theFloats,
                              std::vector<unsigned int>& theMantissas,
                              std::vector<unsigned int>& theExponents)
{
    float aMin = 0.f, aMax = 0.f;
    Uncombine (theFloats, theMantissas, theExponents, aMin, aMax);
}

void JTBase_Tools::Uncombine (const std::vector<float>& theFloats,
                              std::vector<unsigned int>& theMantissas,
                              std::vector<unsigned int>& theExponents,
                              float&                     theMin,
                              float&                     theMax)
{
    theMantissas.resize (theFloats.size());
    theExponents.resize (theFloats.size());
    // With no floats, or only NaN, these starting values remain and theMin is above theMax.
    theMin = FLT_MAX;
    theMax = -FLT_MAX;
    for (size_t i = 0; i < theFloats.size(); ++i) {
        unsigned int aBits;
        std::memcpy (&aBits, &theFloats[i], sizeof (aBits));
        // The sign stays as bit 8: -1.5 (0xBFC00000) gives 383 here and 0x400000 as mantissa.
        theExponents[i] = aBits >> 23;
        theMantissas[i] = aBits & 0x7fffffu;
        if (theFloats[i] < theMin) {
            theMin = theFloats[i];
        }
        if (theFloats[i] > theMax) {
            theMax = theFloats[i];
        }
    }
}

std::string JTBase_Tools::ToUTF8 (const TCollection_ExtendedString& theText)
{
    return std::string (Base_UTF16String (theText).ToUTF8().Data());
}

} // namespace internal
} // namespace velto
