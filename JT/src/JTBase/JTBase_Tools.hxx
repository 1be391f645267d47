#ifndef _JTBase_Tools_HeaderFile
#define _JTBase_Tools_HeaderFile

#include <JTBase_GUID.hxx>
#include <JTBase_Units.hxx>

#include <TCollection_ExtendedString.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {

//! Units with their names and millimetre factors, identifiers, and the
//! split of floats into exponent and mantissa arrays.
class VELTO_EXPORT JTBase_Tools
{
public:
    static const TCollection_ExtendedString& Units (JTBase_Units theUnits);
    static const TCollection_ExtendedString& SmallCaseUnits (JTBase_Units theUnits);

    //! The first unit whose name equals theName regardless of the case of
    //! its letters (characters above 255 must match exactly); Unknown when
    //! none does.
    static JTBase_Units Units (const TCollection_ExtendedString& theName);

    static JTBase_Units DefaultUnits() { return JTBase_Units_Millimeters; }

    static double UnitCoef (JTBase_Units theUnits);

    static JTBase_GUID GenerateGUID();

    //! floats[i] gets the bits exponents[i] << 23 | mantissas[i].
    static void Combine (const std::vector<unsigned int>& theExponents,
                         const std::vector<unsigned int>& theMantissas,
                         std::vector<float>&              theFloats);

    //! The sign and exponent (9 bits) and the mantissa (23 bits) of each float.
    static void Uncombine (const std::vector<float>& theFloats,
                           std::vector<unsigned int>& theMantissas,
                           std::vector<unsigned int>& theExponents);

    //! The same, and the smallest and largest value (NaN changes neither).
    static void Uncombine (const std::vector<float>& theFloats,
                           std::vector<unsigned int>& theMantissas,
                           std::vector<unsigned int>& theExponents,
                           float&                     theMin,
                           float&                     theMax);

    //! UTF-8 of a kernel text, for log messages.
    static std::string ToUTF8 (const TCollection_ExtendedString& theText);
};

} // namespace internal
} // namespace velto

#endif
