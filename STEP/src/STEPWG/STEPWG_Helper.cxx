/*
 * Converts model-side values into what STEP entities hold: UTF-16 text into encoded strings,
 * kernel arrays into lists, and length units into unit entities. CreateLengthUnit picks a table
 * row by the enumerator's value and builds either an SI unit or a conversion-based one. UnitsPack
 * takes such a length unit and derives area and volume from it, adding seconds for time, so that
 * its length, area and volume all rest on the same length entity.
 */
#include <STEPWG_Helper.hxx>

#include <Base_Helper.hxx>
#include <P21Base_StringCodec.hxx>
#include <STEPSchema_CombinedNamedUnit.hxx>
#include <STEPSchema_ConversionBasedUnit.hxx>
#include <STEPSchema_DerivedUnit.hxx>
#include <STEPSchema_DerivedUnitElement.hxx>
#include <STEPSchema_DimensionalExponents.hxx>
#include <STEPSchema_LengthMeasureEntity.hxx>
#include <STEPSchema_LengthMeasureWithUnit.hxx>
#include <STEPSchema_LengthUnit.hxx>
#include <STEPSchema_SiUnit.hxx>
#include <STEPSchema_TimeUnit.hxx>

#include <Standard_OutOfRange.hxx>

namespace velto {
namespace internal {

namespace STEPWG_HelperLocal {

//! How a length unit is written: an SI prefix of the metre, or the name of a
//! conversion-based unit (its factor is the unit's size in millimetres).
struct LengthUnitRow
{
    bool              IsSI;
    // False means the plain metre; Prefix is then ignored, whatever the row holds.
    bool              HasPrefix;
    STEPSchema_SiPrefix Prefix;
    // Set only in rows that are not SI; null otherwise.
    const char*       Name;
};

// Indexed directly by the value of Base_LengthUnit, so the rows must stay in the enumeration's
// order. A new enumerator needs its row at the matching position.
const LengthUnitRow THE_LENGTH_UNITS[] = {
    { true,  true,  STEPSchema_SiPrefix_MILLI, nullptr }, // millimetre
    { true,  true,  STEPSchema_SiPrefix_CENTI, nullptr }, // centimetre
    { true,  false, STEPSchema_SiPrefix_MILLI, nullptr }, // metre
    { false, false, STEPSchema_SiPrefix_MILLI, "INCH" },
    { false, false, STEPSchema_SiPrefix_MILLI, "FEET" },
    { false, false, STEPSchema_SiPrefix_MILLI, "YARD" },
    { true,  true,  STEPSchema_SiPrefix_MICRO, nullptr }, // micrometre
    { true,  true,  STEPSchema_SiPrefix_DECI,  nullptr }, // decimetre
    { true,  true,  STEPSchema_SiPrefix_KILO,  nullptr }, // kilometre
    { false, false, STEPSchema_SiPrefix_MILLI, "MIL" },
    { false, false, STEPSchema_SiPrefix_MILLI, "MILE" },
};

} // namespace STEPWG_HelperLocal

// =======================================================================
STEPSchema_String STEPWG_Helper::UTF16ToString (const Base_UTF16String& theText)
{
    const Base_UTF16String::StringType& aUnits = theText.String();
    // Text ends at the first null unit: "AB", a null, then "C" is encoded as "AB". A string that
    // starts with a null is encoded as empty text.
    const size_t anEnd = aUnits.find (static_cast<Base_UTF16String::StringType::value_type> (0));
    if (anEnd == Base_UTF16String::StringType::npos) {
        return P21Base_StringCodec::Encode (theText);
    }
    return P21Base_StringCodec::Encode (Base_UTF16String (aUnits.substr (0, anEnd)));
}

// =======================================================================
STEPSchema_List<double> STEPWG_Helper::ArrayToVector (const NCollection_Array1<double>& theArray)
{
    STEPSchema_List<double> aList;
    aList.reserve (static_cast<size_t> (theArray.Length()));
    // The array's own bounds are used, both inclusive, because they need not start at 0 or 1. An
    // array over 3..5 becomes list positions 0..2.
    for (int i = theArray.Lower(); i <= theArray.Upper(); ++i) {
        aList.push_back (theArray (i));
    }
    return aList;
}

STEPSchema_List<int> STEPWG_Helper::ArrayToVector (const NCollection_Array1<int>& theArray)
{
    STEPSchema_List<int> aList;
    aList.reserve (static_cast<size_t> (theArray.Length()));
    for (int i = theArray.Lower(); i <= theArray.Upper(); ++i) {
        aList.push_back (theArray (i));
    }
    return aList;
}

STEPSchema_List<STEPSchema_List<double>> STEPWG_Helper::ArrayToVector (const NCollection_Array2<double>& theArray)
{
    STEPSchema_List<STEPSchema_List<double>> aRows;
    // ColLength is the length of a column, which is the number of rows; RowLength below is
    // likewise the number of columns. The result is row by row: element (i, j) lands in list i -
    // LowerRow, position j - LowerCol.
    aRows.reserve (static_cast<size_t> (theArray.ColLength()));
    for (int i = theArray.LowerRow(); i <= theArray.UpperRow(); ++i) {
        aRows.emplace_back();
        STEPSchema_List<double>& aRow = aRows.back();
        aRow.reserve (static_cast<size_t> (theArray.RowLength()));
        for (int j = theArray.LowerCol(); j <= theArray.UpperCol(); ++j) {
            aRow.push_back (theArray (i, j));
        }
    }
    return aRows;
}

// =======================================================================
boost::intrusive_ptr<STEPSchema_NamedUnit> STEPWG_Helper::CreateLengthUnit (Base_LengthUnit theUnit)
{
    const int anIndex = static_cast<int> (theUnit);
    // The table size is taken from the array itself, so the check follows added rows. A negative
    // or too large value throws before the table is read.
    if (anIndex < 0 || anIndex >= static_cast<int> (sizeof (STEPWG_HelperLocal::THE_LENGTH_UNITS) / sizeof (STEPWG_HelperLocal::THE_LENGTH_UNITS[0]))) {
        throw Standard_OutOfRange ("STEPWG_Helper::CreateLengthUnit: not a length unit");
    }
    const STEPWG_HelperLocal::LengthUnitRow& aRow = STEPWG_HelperLocal::THE_LENGTH_UNITS[anIndex];

    boost::intrusive_ptr<STEPSchema_CombinedNamedUnit> aUnit = make_intrusive<STEPSchema_CombinedNamedUnit>();
    // The unit is a combined instance: this part marks it as a length, and the part added below
    // says how its size is defined.
    aUnit->myParts.push_back (make_intrusive<STEPSchema_LengthUnit>());

    boost::intrusive_ptr<STEPSchema_SiUnit> anSI = make_intrusive<STEPSchema_SiUnit>();
    anSI->name = STEPSchema_SiUnitName_METRE;
    if (aRow.IsSI) {
        // Centimetre gets the CENTI prefix on METRE; for metre the prefix stays unset.
        if (aRow.HasPrefix) {
            anSI->prefix = aRow.Prefix;
        }
        aUnit->myParts.push_back (anSI);
        return aUnit;
    }

    // Here the SI unit is not the result but the unit of the conversion factor. It must be the
    // millimetre because the factor is in millimetres: an inch is 25.4 of them.
    anSI->prefix = STEPSchema_SiPrefix_MILLI;
    boost::intrusive_ptr<STEPSchema_LengthMeasureEntity> aFactor = make_intrusive<STEPSchema_LengthMeasureEntity>();
    aFactor->myValue = Base_Helper::UnitCoef (theUnit);
    boost::intrusive_ptr<STEPSchema_LengthMeasureWithUnit> aMeasure = make_intrusive<STEPSchema_LengthMeasureWithUnit>();
    aMeasure->value_component.myEntity = aFactor;
    aMeasure->unit_component.myEntity  = anSI;

    boost::intrusive_ptr<STEPSchema_DimensionalExponents> anExponents = make_intrusive<STEPSchema_DimensionalExponents>();
    anExponents->length_exponent = 1.0;
    // Only the conversion-based path sets dimensions; the SI path has returned by now and leaves
    // them as constructed.
    aUnit->dimensions = anExponents;

    boost::intrusive_ptr<STEPSchema_ConversionBasedUnit> aConversion = make_intrusive<STEPSchema_ConversionBasedUnit>();
    aConversion->name              = aRow.Name;
    aConversion->conversion_factor = aMeasure;
    aUnit->myParts.push_back (aConversion);
    return aUnit;
}

// =======================================================================
STEPWG_Helper::UnitsPack::UnitsPack (const boost::intrusive_ptr<STEPSchema_NamedUnit>& theLength)
: Length (theLength)
{
    // Makes a derived unit with a single element, the length unit raised to the given exponent.
    // With millimetres, 2 gives square and 3 gives cubic millimetres. The element refers to
    // theLength itself, so no second length unit is made.
    const auto aPower = [&theLength] (double theExponent) {
        boost::intrusive_ptr<STEPSchema_DerivedUnitElement> anElement = make_intrusive<STEPSchema_DerivedUnitElement>();
        anElement->unit     = theLength;
        anElement->exponent = theExponent;
        boost::intrusive_ptr<STEPSchema_DerivedUnit> aUnit = make_intrusive<STEPSchema_DerivedUnit>();
        aUnit->elements.push_back (anElement);
        return aUnit;
    };
    Area   = aPower (2.0);
    Volume = aPower (3.0);

    boost::intrusive_ptr<STEPSchema_SiUnit> aSecond = make_intrusive<STEPSchema_SiUnit>();
    // No prefix is set, so time is in whole SI seconds whatever the length unit is.
    aSecond->name = STEPSchema_SiUnitName_SECOND;
    Time = make_intrusive<STEPSchema_CombinedNamedUnit>();
    Time->myParts.push_back (aSecond);
    Time->myParts.push_back (make_intrusive<STEPSchema_TimeUnit>());
}

STEPWG_Helper::UnitsPack::~UnitsPack() {}

} // namespace internal
} // namespace velto
