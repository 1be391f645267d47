#include <IFCG_Helper.hxx>

#include <IFCSchema_IfcConversionBasedUnit.hxx>
#include <IFCSchema_IfcDerivedUnit.hxx>
#include <IFCSchema_IfcDerivedUnitElement.hxx>
#include <IFCSchema_IfcMeasureWithUnit.hxx>
#include <IFCSchema_IfcSIUnit.hxx>
#include <IFCSchema_IfcUnit.hxx>
#include <IFCSchema_IfcUnitAssignment.hxx>
#include <P21Schema_ValueEntity.hxx>

#include <cctype>
#include <cmath>
#include <string>

namespace velto {
namespace internal {

namespace IFCG_HelperLocal {

const double THE_DEGREE = 0.0174532925199432;

std::string Upper (const IFCSchema_String& theText)
{
    std::string aText (theText.begin(), theText.end());
    for (char& c : aText) {
        c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
    }
    return aText;
}

std::pair<IFCG_Helper::UnitMarker, double> Convert (const P21Schema_BaseEntity* theUnit);

std::pair<IFCG_Helper::UnitMarker, double> ConvertSI (const IFCSchema_IfcSIUnit& theUnit)
{
    static const double THE_PREFIXES[] = {1e18, 1e15, 1e12, 1e9, 1e6, 1e3, 1e2, 1e1, 1e-1, 1e-2, 1e-3, 1e-6, 1e-9, 1e-12, 1e-15, 1e-18};
    double f = 1.0;
    if (theUnit.Prefix && static_cast<int> (*theUnit.Prefix) >= 0 && static_cast<int> (*theUnit.Prefix) <= 15) {
        f = THE_PREFIXES[static_cast<int> (*theUnit.Prefix)];
    }
    std::pair<IFCG_Helper::UnitMarker, double> aResult (IFCG_Helper::THE_UNKNOWN_UNIT, 1.0);
    switch (theUnit.Name) {
    case IFCSchema_IfcSIUnitName_AMPERE: aResult = {263, f}; break;
    case IFCSchema_IfcSIUnitName_CUBIC_METRE: aResult = {284, f * f * f * 1e9}; break;
    case IFCSchema_IfcSIUnitName_DEGREE_CELSIUS: aResult = {282, f}; break;
    case IFCSchema_IfcSIUnitName_GRAM: aResult = {276, f}; break;
    case IFCSchema_IfcSIUnitName_HERTZ: aResult = {268, f}; break;
    case IFCSchema_IfcSIUnitName_KELVIN: aResult = {282, f}; break;
    case IFCSchema_IfcSIUnitName_LUX: aResult = {269, f}; break;
    case IFCSchema_IfcSIUnitName_METRE: aResult = {271, f * 1000.}; break;
    case IFCSchema_IfcSIUnitName_PASCAL: aResult = {279, f}; break;
    case IFCSchema_IfcSIUnitName_RADIAN: aResult = {277, f}; break;
    case IFCSchema_IfcSIUnitName_SQUARE_METRE: aResult = {258, f * f * 1e6}; break;
    case IFCSchema_IfcSIUnitName_VOLT: aResult = {265, f}; break;
    case IFCSchema_IfcSIUnitName_WATT: aResult = {278, f}; break;
    default: break;
    }
    return aResult;
}

std::pair<IFCG_Helper::UnitMarker, double> ConvertConversionBased (const IFCSchema_IfcConversionBasedUnit& theUnit)
{
    const IFCG_Helper::UnitMarker aMarker = 256 + static_cast<IFCG_Helper::UnitMarker> (theUnit.UnitType);
    double aCoef = 1.0;
    bool   hasFactor = false;
    if (theUnit.ConversionFactor) {
        aCoef = Convert (theUnit.ConversionFactor->UnitComponent.Entity().get()).second;
        // A factor of a type that holds no real counts 1.
        if (const P21Schema_ValueEntity<double>* aValue = IFCG_Helper::TryDoubleValueEntity (theUnit.ConversionFactor->ValueComponent)) {
            aCoef *= aValue->Value();
            hasFactor = true;
        }
    }
    if (aMarker == IFCG_Helper::THE_PLANE_ANGLE_UNIT) {
        const std::string aName = Upper (theUnit.Name);
        if (aName == "DEGREE") {
            // Files write the degree with every kind of factor and rely on it.
            return {aMarker, THE_DEGREE};
        }
        if ((aName == "GRAD" || aName == "GON") && (!hasFactor || std::abs (aCoef - 1.0) < 1e-12)) {
            return {aMarker, M_PI / 200.};
        }
        return {aMarker, aCoef};
    }
    if (std::abs (aCoef - THE_DEGREE) < 0.001) {
        aCoef = THE_DEGREE;
    }
    return {aMarker, aCoef};
}

std::pair<IFCG_Helper::UnitMarker, double> ConvertDerived (const IFCSchema_IfcDerivedUnit& theUnit)
{
    double aCoef = 1.0;
    for (size_t i = 0; i < theUnit.Elements.size(); ++i) {
        const boost::intrusive_ptr<IFCSchema_IfcDerivedUnitElement>& anElement = theUnit.Elements[i];
        if (anElement && anElement->Unit) {
            aCoef *= std::pow (Convert (anElement->Unit.get()).second, anElement->Exponent);
        }
    }
    return {512 + static_cast<IFCG_Helper::UnitMarker> (theUnit.UnitType), aCoef};
}

//! Units refer to units: a cycle among them (a conversion-based unit whose
//! factor is given in itself) is cut at this depth.
thread_local int IFCG_HelperLocal_Depth = 0;

std::pair<IFCG_Helper::UnitMarker, double> Convert (const P21Schema_BaseEntity* theUnit)
{
    std::pair<IFCG_Helper::UnitMarker, double> aResult (IFCG_Helper::THE_UNKNOWN_UNIT, 1.0);
    if (!theUnit || IFCG_HelperLocal_Depth > 16) {
        return aResult;
    }
    ++IFCG_HelperLocal_Depth;
    if (const IFCSchema_IfcSIUnit* anSI = dynamic_cast<const IFCSchema_IfcSIUnit*> (theUnit)) {
        aResult = ConvertSI (*anSI);
    } else if (const IFCSchema_IfcConversionBasedUnit* aBased = dynamic_cast<const IFCSchema_IfcConversionBasedUnit*> (theUnit)) {
        aResult = ConvertConversionBased (*aBased);
    } else if (const IFCSchema_IfcDerivedUnit* aDerived = dynamic_cast<const IFCSchema_IfcDerivedUnit*> (theUnit)) {
        aResult = ConvertDerived (*aDerived);
    }
    --IFCG_HelperLocal_Depth;
    return aResult;
}

} // namespace IFCG_HelperLocal

std::pair<IFCG_Helper::UnitMarker, double> IFCG_Helper::ExtractUnitAndUnitCoef (const IFCSchema_IfcUnit& theUnit)
{
    return IFCG_HelperLocal::Convert (theUnit.Entity().get());
}

std::pair<double, double> IFCG_Helper::LengthAndAngleCoefficients (const IFCSchema_IfcUnitAssignment& theUnits)
{
    std::pair<double, double> aResult (1.0, IFCG_HelperLocal::THE_DEGREE);
    for (const IFCSchema_IfcUnit& aUnit : theUnits.Units) {
        const std::pair<UnitMarker, double> aPair = ExtractUnitAndUnitCoef (aUnit);
        if (aPair.first == THE_LENGTH_UNIT) {
            aResult.first = aPair.second;
        } else if (aPair.first == THE_PLANE_ANGLE_UNIT) {
            aResult.second = aPair.second;
        }
    }
    return aResult;
}

const P21Schema_ValueEntity<double>* IFCG_Helper::TryDoubleValueEntity (const P21Schema_BaseSelect& theSelect)
{
    return dynamic_cast<const P21Schema_ValueEntity<double>*> (theSelect.Entity().get());
}

} // namespace internal
} // namespace velto
