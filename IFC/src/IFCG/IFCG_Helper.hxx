#ifndef _IFCG_Helper_HeaderFile
#define _IFCG_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <cstdint>
#include <utility>

namespace velto {
class ModelData_Color;
namespace internal {

class IFCSchema_IfcColourRgb;
class IFCSchema_IfcManifoldSolidBrep;
class IFCSchema_IfcProductRepresentation;
class IFCSchema_IfcRepresentation;
class IFCSchema_IfcRepresentationItem;
class IFCSchema_IfcStyledItem;
class IFCSchema_IfcUnit;
class IFCSchema_IfcUnitAssignment;
class P21Schema_BaseSelect;
template <typename T>
class P21Schema_ValueEntity;

//! Stateless services of the IFC reader: the kind and coefficient of units,
//! colours of styled items and the kinds of representations.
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

    //! The colour's red, green and blue, each clamped to 0..1, opaque.
    static ModelData_Color ConvertColor (const IFCSchema_IfcColourRgb& theColour);

    //! The surface colour of the first shading or rendering in the item's
    //! styles, a rendering's transparency as its alpha; false, theColour
    //! untouched, when there is none.
    static bool FindAndConvertColor (const IFCSchema_IfcStyledItem& theItem, ModelData_Color& theColour);

    //! Whether the representation's type is one the reader does not convert
    //! ("BoundingBox", "Curve2D"; case-sensitive).
    static bool IsUnsupportedRepresentation (const IFCSchema_IfcRepresentation& theRepresentation);

    //! Whether the representation's type is "MappedRepresentation".
    static bool IsMappedRepresentation (const IFCSchema_IfcRepresentation& theRepresentation);

    //! Whether one of the representations is a mapped representation.
    static bool HasMappedRepresentations (const IFCSchema_IfcProductRepresentation& theRepresentation);

    //! The brep the first operands of Boolean results lead to from theItem,
    //! theItem itself when it is a brep: the closed shell that bounds what
    //! the results keep. Null where they lead to any other item, or on past
    //! any real nesting (a result that is its own operand).
    static const IFCSchema_IfcManifoldSolidBrep* FirstBrep (const IFCSchema_IfcRepresentationItem* theItem);
};

} // namespace internal
} // namespace velto

#endif
