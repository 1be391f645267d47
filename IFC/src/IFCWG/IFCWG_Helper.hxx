#ifndef _IFCWG_Helper_HeaderFile
#define _IFCWG_Helper_HeaderFile

#include <Base_LengthUnit.hxx>
#include <Base_String.hxx>
#include <IFC4Schema_BaseEntity.hxx>

#include <NCollection_Array1.hxx>
#include <NCollection_Array2.hxx>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <vector>

namespace velto {

class Base_UTF16String;

namespace internal {

class IFC4Schema_IfcNamedUnit;
class IFC4Schema_IfcSIUnit;

//! Units and values as the IFC writer's entities take them.
class VELTO_EXPORT IFCWG_Helper
{
public:
    //! The file's length unit: an IfcSIUnit of METRE with the unit's prefix,
    //! or a conversion-based unit over the millimetre for inch, foot, yard,
    //! mil and mile.
    static boost::intrusive_ptr<IFC4Schema_IfcNamedUnit> CreateLengthUnit (Base_LengthUnit theUnit);

    //! The units property values carry, all of the file's length unit: the
    //! square and cube of an SI length unit with its prefix, conversion-based
    //! ones (factor in square and cubic millimetres) for the others.
    struct VELTO_EXPORT UnitsPack
    {
        explicit UnitsPack (const boost::intrusive_ptr<IFC4Schema_IfcNamedUnit>& theLengthUnit);

        boost::intrusive_ptr<IFC4Schema_IfcNamedUnit> LengthUnit;
        boost::intrusive_ptr<IFC4Schema_IfcNamedUnit> AreaUnit;
        boost::intrusive_ptr<IFC4Schema_IfcNamedUnit> VolumeUnit;
        boost::intrusive_ptr<IFC4Schema_IfcSIUnit>    TimeUnit;
    };

    //! The text of a string attribute: apostrophes and backslashes doubled,
    //! characters beyond printable ASCII as \X2\ and \X4\ groups, so that any
    //! name stays inside its string.
    static Base_String::StringType UTF16ToString (const Base_UTF16String& theText);

    //! Kernel arrays as the entities' lists; a grid row by row.
    static IFC4Schema_List<double>                  ArrayToVector (const NCollection_Array1<double>& theArray);
    static IFC4Schema_List<int>                     ArrayToVector (const NCollection_Array1<int>& theArray);
    static IFC4Schema_List<IFC4Schema_List<double>> ArrayToVector (const NCollection_Array2<double>& theArray);
};

} // namespace internal
} // namespace velto

#endif
