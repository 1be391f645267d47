#ifndef _STEPWG_Helper_HeaderFile
#define _STEPWG_Helper_HeaderFile

#include <Base_LengthUnit.hxx>
#include <Base_UTF16String.hxx>
#include <STEPSchema_BaseEntity.hxx>

#include <NCollection_Array1.hxx>
#include <NCollection_Array2.hxx>

namespace velto {
namespace internal {

class STEPSchema_CombinedNamedUnit;
class STEPSchema_DerivedUnit;
class STEPSchema_NamedUnit;

//! Small stateless conversions of the STEP writer: model texts into STEP
//! strings, kernel arrays into STEP lists, and the units of a written file.
class VELTO_EXPORT STEPWG_Helper
{
public:
    //! The length unit of a file with the area, volume and time units that
    //! property values are given in.
    class VELTO_EXPORT UnitsPack
    {
    public:
        //! Shares theLength; the other three units are new.
        explicit UnitsPack (const boost::intrusive_ptr<STEPSchema_NamedUnit>& theLength);
        ~UnitsPack();

        boost::intrusive_ptr<STEPSchema_NamedUnit>         Length;
        boost::intrusive_ptr<STEPSchema_DerivedUnit>       Area;   //!< length squared
        boost::intrusive_ptr<STEPSchema_DerivedUnit>       Volume; //!< length cubed
        boost::intrusive_ptr<STEPSchema_CombinedNamedUnit> Time;   //!< the SI second
    };

    //! The text as a STEP string attribute holds it: apostrophes and
    //! backslashes doubled, printable ASCII kept, every other character in a
    //! "\X2\" or "\X4\" group. Entities keep strings as the file writes them,
    //! and raw model text would break the file at the first apostrophe. The
    //! text ends at an embedded U+0000.
    static STEPSchema_String UTF16ToString (const Base_UTF16String& theText);

    //! The elements from the lower to the upper index.
    static STEPSchema_List<double> ArrayToVector (const NCollection_Array1<double>& theArray);
    static STEPSchema_List<int>    ArrayToVector (const NCollection_Array1<int>& theArray);

    //! One inner list per row, rows and columns from the lower to the upper index.
    static STEPSchema_List<STEPSchema_List<double>> ArrayToVector (const NCollection_Array2<double>& theArray);

    //! A new complex length unit: (LENGTH_UNIT, SI_UNIT) with the prefix of
    //! the unit for the decimal multiples of the metre, (LENGTH_UNIT,
    //! CONVERSION_BASED_UNIT) over the millimetre for the others. Throws
    //! Standard_OutOfRange for a value that is no Base_LengthUnit.
    static boost::intrusive_ptr<STEPSchema_NamedUnit> CreateLengthUnit (Base_LengthUnit theUnit);
};

} // namespace internal
} // namespace velto

#endif
