/*
 * Turns the entries of a property table into IFC4 property entities while the table is visited.
 * The overload for the value's type picks the IFC value entity, then one of the two AddProperty
 * forms, or CreatePoint for points and box corners, wraps it, and the result goes to the end of
 * one shared list. Entries whose name matches a predefined validation property get a fixed English
 * name, a description and a division by the unit coefficient. The list is not emptied here, so a
 * converter used for a second table would append to the first one's properties.
 */
#include <IFCModelWG_PropertyTableConverter.hxx>

#include <Base_Logger.hxx>
#include <IFC4Schema_IfcAreaMeasureEntity.hxx>
#include <IFC4Schema_IfcComplexProperty.hxx>
#include <IFC4Schema_IfcIntegerEntity.hxx>
#include <IFC4Schema_IfcNamedUnit.hxx>
#include <IFC4Schema_IfcPropertySingleValue.hxx>
#include <IFC4Schema_IfcRealEntity.hxx>
#include <IFC4Schema_IfcTextEntity.hxx>
#include <IFC4Schema_IfcTimeStampEntity.hxx>
#include <IFC4Schema_IfcVolumeMeasureEntity.hxx>
#include <IFC_WriterParameters.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Point.hxx>

#include <boost/lexical_cast.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <limits>

namespace velto {
namespace internal {

namespace {

// Shared by volume, surface area, centroid and bounding box; it sets them apart from user
// properties, which get no description.
const char IFCModelWG_ValidationDescription[] = "geometric validation property";

// V is named by the caller and T deduced, so the value converts to the entity's own type at the
// assignment below.
template <typename V, typename T>
boost::intrusive_ptr<V> IFCModelWG_Value (const T& theValue)
{
    boost::intrusive_ptr<V> aValue = make_intrusive<V>();
    aValue->myValue = theValue;
    return aValue;
}

//! theTime (seconds since the epoch, UTC) as ISO 8601 text; the plain
//! number when the calendar cannot hold it.
std::string IFCModelWG_IsoTime (std::time_t theTime)
{
    std::tm aTime {};
    char    aText[64];
    // The null test comes first because aTime is meaningful only when the conversion succeeded.
    // tm_year counts from 1900, so the limits admit years 0 to 999999, which also keeps the text
    // well within the buffer.
    if (::gmtime_r (&theTime, &aTime) && aTime.tm_year < 1000000 - 1900 && aTime.tm_year >= -1900) {
        // tm_mon starts at 0, hence the + 1. Time 0 gives 1970-01-01T00:00:00Z.
        std::snprintf (aText, sizeof (aText), "%04d-%02d-%02dT%02d:%02d:%02dZ", aTime.tm_year + 1900, aTime.tm_mon + 1,
                       aTime.tm_mday, aTime.tm_hour, aTime.tm_min, aTime.tm_sec);
        return aText;
    }
    return std::to_string (static_cast<long long> (theTime));
}

} // namespace

// The units pack may be null, as it is tested before use. The parameters may not: the double
// overload reads the coefficient for every value.
IFCModelWG_PropertyTableConverter::IFCModelWG_PropertyTableConverter (
    const std::shared_ptr<IFCWG_Helper::UnitsPack>&  theUnits,
    const std::shared_ptr<IFC_WriterParametersImpl>& theParameters)
: myUnits (theUnits),
  myParameters (theParameters)
{}

IFCModelWG_PropertyTableConverter::~IFCModelWG_PropertyTableConverter() = default;

// For ordinary entries: the name is the table's own, and neither description nor unit is set.
void IFCModelWG_PropertyTableConverter::AddProperty (const Base_UTF16String&                           theName,
                                                     const boost::intrusive_ptr<IFC4Schema_BaseEntity>& theValue)
{
    boost::intrusive_ptr<IFC4Schema_IfcPropertySingleValue> aProperty = make_intrusive<IFC4Schema_IfcPropertySingleValue>();
    aProperty->Name = IFCWG_Helper::UTF16ToString (theName);
    IFC4Schema_IfcValue aValue;
    aValue.myEntity = theValue;
    aProperty->NominalValue = aValue;
    myProperties.push_back (aProperty);
}

void IFCModelWG_PropertyTableConverter::AddProperty (const char*                                        theName,
                                                     const boost::intrusive_ptr<IFC4Schema_BaseEntity>& theValue,
                                                     const boost::intrusive_ptr<IFC4Schema_BaseEntity>& theUnit)
{
    boost::intrusive_ptr<IFC4Schema_IfcPropertySingleValue> aProperty = make_intrusive<IFC4Schema_IfcPropertySingleValue>();
    aProperty->Name = IFC4Schema_String (theName);
    aProperty->Description = IFC4Schema_String (IFCModelWG_ValidationDescription);
    IFC4Schema_IfcValue aValue;
    aValue.myEntity = theValue;
    aProperty->NominalValue = aValue;
    // The unit is null when there is no units pack or the pack lacks that unit; the attribute then
    // stays unset instead of holding an empty select.
    if (theUnit) {
        IFC4Schema_IfcUnit aUnit;
        aUnit.myEntity = theUnit;
        aProperty->Unit = aUnit;
    }
    myProperties.push_back (aProperty);
}

// Builds the point without adding it to the list, since a box nests two of them. The caller
// decides on the description and where the point goes.
boost::intrusive_ptr<IFC4Schema_IfcComplexProperty> IFCModelWG_PropertyTableConverter::CreatePoint (
    const Base_UTF16String& theName, const ModelData_Point& thePoint, double theDivisor) const
{
    boost::intrusive_ptr<IFC4Schema_IfcComplexProperty> aPoint = make_intrusive<IFC4Schema_IfcComplexProperty>();
    const char*  aNames[] = { "X", "Y", "Z" };
    const double aCoords[] = { thePoint.X(), thePoint.Y(), thePoint.Z() };
    for (int i = 0; i < 3; ++i) {
        boost::intrusive_ptr<IFC4Schema_IfcPropertySingleValue> aCoord = make_intrusive<IFC4Schema_IfcPropertySingleValue>();
        aCoord->Name = IFC4Schema_String (aNames[i]);
        IFC4Schema_IfcValue aValue;
        // The divisor is the unit coefficient for validation points and 1 otherwise. With a
        // coefficient of 1000, an X of 2500 is written as 2.5.
        aValue.myEntity = IFCModelWG_Value<IFC4Schema_IfcRealEntity> (aCoords[i] / theDivisor);
        aCoord->NominalValue = aValue;
        if (myUnits && myUnits->LengthUnit) {
            IFC4Schema_IfcUnit aUnit;
            aUnit.myEntity = myUnits->LengthUnit;
            aCoord->Unit = aUnit;
        }
        aPoint->HasProperties.push_back (aCoord);
    }
    aPoint->Name = IFCWG_Helper::UTF16ToString (theName);
    aPoint->UsageName = IFC4Schema_String();
    return aPoint;
}

void IFCModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, int theValue)
{
    AddProperty (theName, IFCModelWG_Value<IFC4Schema_IfcIntegerEntity> (theValue));
}

void IFCModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, long theValue)
{
    // Goes through the text overload, so a long becomes a text value even when it would fit an
    // integer: 7 is written as the text 7.
    const std::string aText = boost::lexical_cast<std::string> (theValue);
    (*this) (theName, Base_UTF16String (aText.c_str()));
}

// Widened and passed to the double overload, so a float under the volume or surface area name is
// recognised and scaled as well.
void IFCModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, float theValue)
{
    (*this) (theName, static_cast<double> (theValue));
}

void IFCModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, double theValue)
{
    const double aCoef = myParameters->UnitCoef();
    // The name alone decides whether a number is a validation measure. Volume scales with the cube
    // of the length coefficient and area with its square: at a coefficient of 10, a volume of 5000
    // becomes 5 and an area of 500 also becomes 5.
    if (theName == ModelData_PropertyTable::VolumePropertyName()) {
        AddProperty ("volume", IFCModelWG_Value<IFC4Schema_IfcVolumeMeasureEntity> (theValue / std::pow (aCoef, 3.0)),
                     myUnits ? myUnits->VolumeUnit : nullptr);
    } else if (theName == ModelData_PropertyTable::SurfaceAreaPropertyName()) {
        AddProperty ("surface area", IFCModelWG_Value<IFC4Schema_IfcAreaMeasureEntity> (theValue / (aCoef * aCoef)),
                     myUnits ? myUnits->AreaUnit : nullptr);
    } else {
        // Other numbers are written unscaled and without a unit, because nothing tells whether
        // they are lengths.
        AddProperty (theName, IFCModelWG_Value<IFC4Schema_IfcRealEntity> (theValue));
    }
}

void IFCModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, ModelData_PropertyTable::TimeType theValue)
{
    const int64_t aSeconds = static_cast<int64_t> (theValue.myValue);
    // Compared in 64 bits, before anything is narrowed. 2147483647 (2038-01-19T03:14:07Z) is still
    // a time stamp; one second more is written as the text 2038-01-19T03:14:08Z.
    if (aSeconds < std::numeric_limits<int32_t>::min() || aSeconds > std::numeric_limits<int32_t>::max()) {
        // An IFC time stamp has 32 bits: cutting would write another date.
        const std::string aText = IFCModelWG_IsoTime (theValue.myValue);
        VELTO_LOG_WARNING ("The date and time of property " << theName.ToUTF8().Data()
                                                           << " does not fit a time stamp; it is written as text " << aText);
        AddProperty (theName, IFCModelWG_Value<IFC4Schema_IfcTextEntity> (IFC4Schema_String (aText.c_str())));
        return;
    }
    // The range check above makes this cast lossless.
    AddProperty (theName, IFCModelWG_Value<IFC4Schema_IfcTimeStampEntity> (static_cast<int> (aSeconds)));
}

void IFCModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const Base_UTF16String& theValue)
{
    AddProperty (theName, IFCModelWG_Value<IFC4Schema_IfcTextEntity> (IFCWG_Helper::UTF16ToString (theValue)));
}

void IFCModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const ModelData_Point& theValue)
{
    boost::intrusive_ptr<IFC4Schema_IfcComplexProperty> aPoint;
    if (theName == ModelData_PropertyTable::CentroidPropertyName()) {
        aPoint = CreatePoint (Base_UTF16String ("centroid"), theValue, myParameters->UnitCoef());
        // Set here and not in CreatePoint, so that the corners of a box stay without a
        // description.
        aPoint->Description = IFC4Schema_String (IFCModelWG_ValidationDescription);
    } else {
        aPoint = CreatePoint (theName, theValue, 1.);
    }
    myProperties.push_back (aPoint);
}

void IFCModelWG_PropertyTableConverter::operator() (const Base_UTF16String& theName, const ModelData_Box& theValue)
{
    const bool   isValidation = theName == ModelData_PropertyTable::BoundingBoxPropertyName();
    // One divisor serves both corners, so the box keeps its proportions. With a coefficient of 10,
    // corners at X 20 and 250 become 2 and 25; a box under another name keeps 20 and 250.
    const double aDivisor = isValidation ? myParameters->UnitCoef() : 1.;
    boost::intrusive_ptr<IFC4Schema_IfcComplexProperty> aBox = make_intrusive<IFC4Schema_IfcComplexProperty>();
    // The corners are nested in the box and never reach the list themselves: a box adds one
    // property, its minimum corner first.
    aBox->HasProperties.push_back (CreatePoint (Base_UTF16String ("bounding box min corner point"), theValue.MinCorner(), aDivisor));
    aBox->HasProperties.push_back (CreatePoint (Base_UTF16String ("bounding box max corner point"), theValue.MaxCorner(), aDivisor));
    if (isValidation) {
        // The description belongs to the whole box, not to its corners.
        aBox->Description = IFC4Schema_String (IFCModelWG_ValidationDescription);
    }
    aBox->Name = isValidation ? IFC4Schema_String ("bounding box") : IFCWG_Helper::UTF16ToString (theName);
    aBox->UsageName = IFC4Schema_String();
    myProperties.push_back (aBox);
}

} // namespace internal
} // namespace velto
