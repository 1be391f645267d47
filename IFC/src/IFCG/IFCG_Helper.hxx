#ifndef _IFCG_Helper_HeaderFile
#define _IFCG_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <cstdint>
#include <utility>

namespace velto {
namespace internal {

class IFCSchema_IfcUnit;
class IFCSchema_IfcUnitAssignment;
class P21Schema_BaseSelect;
template <typename T>
class P21Schema_ValueEntity;

//! Stateless services of the IFC reader: the kind and coefficient of units.
class VELTO_EXPORT IFCG_Helper
{
public:
    //! The kind of a unit: 256 plus the IfcUnitEnum ordinal for a named
    //! unit, 512 plus the IfcDerivedUnitEnum ordinal for a derived one, 285
    //! (user defined) when nothing tells.
    typedef uint64_t UnitMarker;

    static constexpr UnitMarker THE_LENGTH_UNIT = 271;
    static constexpr UnitMarker THE_PLANE_ANGLE_UNIT = 277;
    static constexpr UnitMarker THE_UNKNOWN_UNIT = 285;

    //! The kind of the unit and the factor from its values to millimetres,
    //! square and cubic millimetres, radians and grams (the SI unit for
    //! other kinds).
    static std::pair<UnitMarker, double> ExtractUnitAndUnitCoef (const IFCSchema_IfcUnit& theUnit);

    //! The length and plane angle coefficients of an assignment: a file
    //! without a length unit is read in millimetres, one without a plane
    //! angle unit in degrees.
    static std::pair<double, double> LengthAndAngleCoefficients (const IFCSchema_IfcUnitAssignment& theUnits);

    //! The real value held by the select, or null.
    static const P21Schema_ValueEntity<double>* TryDoubleValueEntity (const P21Schema_BaseSelect& theSelect);
};

} // namespace internal
} // namespace velto

#endif
