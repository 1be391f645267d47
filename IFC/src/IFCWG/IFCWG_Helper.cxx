/*
 * Builds the unit entities and value lists that the IFC writer's entities take. CreateLengthUnit
 * turns a length unit into an SI unit with a prefix, or into a conversion-based unit over the
 * millimetre. UnitsPack starts from that result and derives the matching area and volume units, so
 * the length unit has to exist first. Factors that are squared or cubed on the way pass through
 * IFCWG_Decimal, which drops the rounding noise of the products. The remaining functions encode
 * text and copy kernel arrays into entity lists; no state is kept between calls.
 */
#include <IFCWG_Helper.hxx>

#include <Base_Helper.hxx>
#include <Base_UTF16String.hxx>
#include <IFC4Schema_IfcAreaMeasureEntity.hxx>
#include <IFC4Schema_IfcConversionBasedUnit.hxx>
#include <IFC4Schema_IfcDimensionalExponents.hxx>
#include <IFC4Schema_IfcLengthMeasureEntity.hxx>
#include <IFC4Schema_IfcMeasureWithUnit.hxx>
#include <IFC4Schema_IfcSIUnit.hxx>
#include <IFC4Schema_IfcVolumeMeasureEntity.hxx>
#include <P21Base_StringCodec.hxx>

#include <cstdio>
#include <cstdlib>

namespace velto {
namespace internal {

namespace {

// Prefix is left as the entity's constructor sets it: callers that need MILLI, KILO and so on set
// it on the returned unit, and the metre and the second go without.
boost::intrusive_ptr<IFC4Schema_IfcSIUnit> IFCWG_SIUnit (IFC4Schema_IfcUnitEnum theType, IFC4Schema_IfcSIUnitName theName)
{
    boost::intrusive_ptr<IFC4Schema_IfcSIUnit> aUnit = make_intrusive<IFC4Schema_IfcSIUnit>();
    aUnit->UnitType = theType;
    aUnit->Name = theName;
    return aUnit;
}

//! A conversion-based unit of theExponent-th power of length: theFactor of
//! the millimetre unit of that power.
//! theValue as the nearest double of its first 15 digits: the powers of the
//! short decimal factors of the non-metric units (304.8 mm a foot) are exact
//! decimals that the products in doubles miss in the last bit.
inline double IFCWG_Decimal (double theValue)
{
    // The longest "%.15g" result is 22 characters (sign, 15 digits, point, exponent such as
    // e+308), so 32 bytes hold it with its terminator.
    char aText[32];
    std::snprintf (aText, sizeof (aText), "%.15g", theValue);
    // Both calls follow the same C locale, so a decimal comma written by snprintf is read back by
    // strtod. For a foot squared, 304.8 * 304.8 comes back as the double nearest to 92903.04.
    return std::strtod (aText, nullptr);
}

// Measure is the entity type that carries the factor and has to agree with theExponent and
// theType: length with 1, area with 2, volume with 3. theFactor counts milli-units of theSIName,
// so an inch is 25.4 as a length and 645.16 as an area.
template <typename Measure>
boost::intrusive_ptr<IFC4Schema_IfcNamedUnit> IFCWG_ConvertedUnit (int theExponent, IFC4Schema_IfcUnitEnum theType,
                                                                   IFC4Schema_IfcSIUnitName theSIName, const char* theName,
                                                                   double theFactor)
{
    // The base unit has the same unit type as the converted one. Its MILLI prefix is what makes
    // theFactor a count of millimetres, square millimetres or cubic millimetres; another prefix
    // would need other factors.
    boost::intrusive_ptr<IFC4Schema_IfcSIUnit> aMilli = IFCWG_SIUnit (theType, theSIName);
    aMilli->Prefix = IFC4Schema_IfcSIPrefix_MILLI;
    boost::intrusive_ptr<IFC4Schema_IfcDimensionalExponents> anExponents = make_intrusive<IFC4Schema_IfcDimensionalExponents>();
    anExponents->LengthExponent = theExponent;
    boost::intrusive_ptr<Measure> aValue = make_intrusive<Measure>();
    aValue->myValue = theFactor;
    // The measure stands in the value select itself: a select is no typed
    // value of its own, so a wrapper would write IFCMEASUREVALUE(...).
    boost::intrusive_ptr<IFC4Schema_IfcMeasureWithUnit> aFactor = make_intrusive<IFC4Schema_IfcMeasureWithUnit>();
    aFactor->ValueComponent.myEntity = aValue;
    aFactor->UnitComponent.myEntity = aMilli;
    boost::intrusive_ptr<IFC4Schema_IfcConversionBasedUnit> aUnit = make_intrusive<IFC4Schema_IfcConversionBasedUnit>();
    aUnit->Dimensions = anExponents;
    aUnit->UnitType = theType;
    aUnit->Name = theName;
    aUnit->ConversionFactor = aFactor;
    return aUnit;
}

} // namespace

boost::intrusive_ptr<IFC4Schema_IfcNamedUnit> IFCWG_Helper::CreateLengthUnit (Base_LengthUnit theUnit)
{
    boost::intrusive_ptr<IFC4Schema_IfcSIUnit> aUnit = IFCWG_SIUnit (IFC4Schema_IfcUnitEnum_LENGTHUNIT, IFC4Schema_IfcSIUnitName_METRE);
    // Stays null for the metric units and so also serves as the switch between the two kinds of
    // result. A value matched by no case ends as the plain metre.
    const char* aName = nullptr;
    switch (theUnit) {
        case Base_LU_Millimeter: aUnit->Prefix = IFC4Schema_IfcSIPrefix_MILLI; break;
        case Base_LU_Centimeter: aUnit->Prefix = IFC4Schema_IfcSIPrefix_CENTI; break;
        case Base_LU_Meter: break;
        case Base_LU_Micrometer: aUnit->Prefix = IFC4Schema_IfcSIPrefix_MICRO; break;
        case Base_LU_Decimeter: aUnit->Prefix = IFC4Schema_IfcSIPrefix_DECI; break;
        case Base_LU_Kilometer: aUnit->Prefix = IFC4Schema_IfcSIPrefix_KILO; break;
        case Base_LU_Inch: aName = "INCH"; break;
        case Base_LU_Foot: aName = "FOOT"; break;
        case Base_LU_Yard: aName = "YARD"; break;
        case Base_LU_Mil: aName = "MIL"; break;
        case Base_LU_Mile: aName = "MILE"; break;
    }
    if (!aName) {
        return aUnit;
    }
    // The prepared SI unit is dropped here, since the converted unit brings its own millimetre
    // base. The coefficient is the unit's length in millimetres, 304.8 for a foot.
    return IFCWG_ConvertedUnit<IFC4Schema_IfcLengthMeasureEntity> (1, IFC4Schema_IfcUnitEnum_LENGTHUNIT, IFC4Schema_IfcSIUnitName_METRE,
                                                                   aName, Base_Helper::UnitCoef (theUnit));
}

IFCWG_Helper::UnitsPack::UnitsPack (const boost::intrusive_ptr<IFC4Schema_IfcNamedUnit>& theLengthUnit) : LengthUnit (theLengthUnit)
{
    // At most one of the casts succeeds. With a null length unit both give null, AreaUnit and
    // VolumeUnit stay null, and TimeUnit alone is still made.
    const IFC4Schema_IfcSIUnit*           anSI = dynamic_cast<const IFC4Schema_IfcSIUnit*> (theLengthUnit.get());
    const IFC4Schema_IfcConversionBasedUnit* aConverted = dynamic_cast<const IFC4Schema_IfcConversionBasedUnit*> (theLengthUnit.get());
    if (anSI) {
        // A prefix of SQUARE_METRE and CUBIC_METRE applies to the metre:
        // MILLI SQUARE_METRE is the square millimetre.
        boost::intrusive_ptr<IFC4Schema_IfcSIUnit> anArea = IFCWG_SIUnit (IFC4Schema_IfcUnitEnum_AREAUNIT, IFC4Schema_IfcSIUnitName_SQUARE_METRE);
        boost::intrusive_ptr<IFC4Schema_IfcSIUnit> aVolume = IFCWG_SIUnit (IFC4Schema_IfcUnitEnum_VOLUMEUNIT, IFC4Schema_IfcSIUnitName_CUBIC_METRE);
        anArea->Prefix = anSI->Prefix;
        aVolume->Prefix = anSI->Prefix;
        AreaUnit = anArea;
        VolumeUnit = aVolume;
    } else if (aConverted) {
        // A factor of 1 stands in when the unit has no conversion factor or its value is not a
        // length measure; area and volume are then one square and one cubic millimetre.
        double aFactor = 1.;
        if (aConverted->ConversionFactor) {
            const IFC4Schema_IfcLengthMeasureEntity* aLength =
                dynamic_cast<const IFC4Schema_IfcLengthMeasureEntity*> (aConverted->ConversionFactor->ValueComponent.myEntity.get());
            aFactor = aLength ? aLength->myValue : 1.;
        }
        const std::string aName (aConverted->Name.c_str());
        // The temporary string behind c_str() lives until the whole call has ended, which is long
        // enough for the name to be taken. A length unit FOOT gives SQUARE FOOT with 92903.04 and
        // CUBIC FOOT with 28316846.592.
        AreaUnit = IFCWG_ConvertedUnit<IFC4Schema_IfcAreaMeasureEntity> (2, IFC4Schema_IfcUnitEnum_AREAUNIT, IFC4Schema_IfcSIUnitName_SQUARE_METRE,
                                                                         ("SQUARE " + aName).c_str(), IFCWG_Decimal (aFactor * aFactor));
        VolumeUnit = IFCWG_ConvertedUnit<IFC4Schema_IfcVolumeMeasureEntity> (
            3, IFC4Schema_IfcUnitEnum_VOLUMEUNIT, IFC4Schema_IfcSIUnitName_CUBIC_METRE, ("CUBIC " + aName).c_str(),
            IFCWG_Decimal (aFactor * aFactor * aFactor));
    }
    TimeUnit = IFCWG_SIUnit (IFC4Schema_IfcUnitEnum_TIMEUNIT, IFC4Schema_IfcSIUnitName_SECOND);
}

Base_String::StringType IFCWG_Helper::UTF16ToString (const Base_UTF16String& theText)
{
    // The result is already escaped. Encoding it a second time would double its backslashes again
    // and change the text.
    return P21Base_StringCodec::Encode (theText);
}

IFC4Schema_List<double> IFCWG_Helper::ArrayToVector (const NCollection_Array1<double>& theArray)
{
    // The kernel array may start at any lower bound; the list keeps the order only and counts from
    // zero.
    return IFC4Schema_List<double> (theArray.begin(), theArray.end());
}

IFC4Schema_List<int> IFCWG_Helper::ArrayToVector (const NCollection_Array1<int>& theArray)
{
    return IFC4Schema_List<int> (theArray.begin(), theArray.end());
}

IFC4Schema_List<IFC4Schema_List<double>> IFCWG_Helper::ArrayToVector (const NCollection_Array2<double>& theArray)
{
    IFC4Schema_List<IFC4Schema_List<double>> aRows;
    // In the kernel's terms the length of a column is the number of rows, and the length of a row
    // the number of columns. A grid of 3 rows and 4 columns gives 3 lists of 4 values.
    aRows.reserve (static_cast<size_t> (theArray.ColLength()));
    // The loops run over the array's own bounds, which need not begin at 1.
    for (int aRow = theArray.LowerRow(); aRow <= theArray.UpperRow(); ++aRow) {
        IFC4Schema_List<double> aValues;
        aValues.reserve (static_cast<size_t> (theArray.RowLength()));
        for (int aCol = theArray.LowerCol(); aCol <= theArray.UpperCol(); ++aCol) {
            aValues.push_back (theArray (aRow, aCol));
        }
        aRows.push_back (std::move (aValues));
    }
    return aRows;
}

} // namespace internal
} // namespace velto
