/*
 * Answers small questions about IFC data that need no geometry: what a unit is worth, which colour
 * a styled item has, what kind a representation is and which brep a chain of booleans starts from.
 * Units are converted by a recursive Convert that picks a converter by class, and the converters
 * for composed units call it again for their parts. The only state kept between calls is a nesting
 * counter per thread. Missing or unsuitable input gives a neutral answer, such as a coefficient of
 * 1, false or null.
 */
#include <IFCG_Helper.hxx>

#include <ModelData_Color.hxx>
#include <IFCSchema_IfcBooleanResult.hxx>
#include <IFCSchema_IfcColourRgb.hxx>
#include <IFCSchema_IfcManifoldSolidBrep.hxx>
#include <IFCSchema_IfcPresentationStyleAssignment.hxx>
#include <IFCSchema_IfcProductRepresentation.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcStyledItem.hxx>
#include <IFCSchema_IfcSurfaceStyle.hxx>
#include <IFCSchema_IfcSurfaceStyleRendering.hxx>
#include <IFCSchema_IfcSurfaceStyleShading.hxx>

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

// Radians in one degree. It is both the value of a unit named DEGREE and the angle coefficient of
// a file that states none.
const double THE_DEGREE = 0.0174532925199432;

//! Boolean results nested deeper than this lead to no brep: a result that
//! is its own first operand would lead nowhere for ever.
const int THE_MAX_FIRST_OPERANDS = 100000;

std::string Upper (const IFCSchema_String& theText)
{
    // The cast to unsigned char below matters: toupper is undefined for a negative char, which
    // bytes beyond ASCII may be.
    std::string aText (theText.begin(), theText.end());
    for (char& c : aText) {
        c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
    }
    return aText;
}

// Declared ahead because the converters for conversion-based and derived units call back into it
// for the units they are made of.
std::pair<IFCG_Helper::UnitMarker, double> Convert (const P21Schema_BaseEntity* theUnit);

std::pair<IFCG_Helper::UnitMarker, double> ConvertSI (const IFCSchema_IfcSIUnit& theUnit)
{
    // Indexed by the numeric value of the prefix enumeration, so the order of the entries must
    // follow it. A missing prefix, or one outside 0 to 15, leaves the factor at 1.
    static const double THE_PREFIXES[] = {1e18, 1e15, 1e12, 1e9, 1e6, 1e3, 1e2, 1e1, 1e-1, 1e-2, 1e-3, 1e-6, 1e-9, 1e-12, 1e-15, 1e-18};
    double f = 1.0;
    if (theUnit.Prefix && static_cast<int> (*theUnit.Prefix) >= 0 && static_cast<int> (*theUnit.Prefix) <= 15) {
        f = THE_PREFIXES[static_cast<int> (*theUnit.Prefix)];
    }
    std::pair<IFCG_Helper::UnitMarker, double> aResult (IFCG_Helper::THE_UNKNOWN_UNIT, 1.0);
    // Lengths come out in millimetres, hence the 1000 for a metre, and the prefix is raised to the
    // unit's dimension. With a prefix of 1e-2, a metre gives 10, a square metre 1e-4 * 1e6 = 100
    // and a cubic metre 1e-6 * 1e9 = 1000. A name without a case keeps the unknown marker and the
    // coefficient 1.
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
    // Offset by 256, the unit type falls in the same range as the markers of ConvertSI, so callers
    // compare both kinds of unit with the same constants.
    const IFCG_Helper::UnitMarker aMarker = 256 + static_cast<IFCG_Helper::UnitMarker> (theUnit.UnitType);
    double aCoef = 1.0;
    bool   hasFactor = false;
    if (theUnit.ConversionFactor) {
        // The factor is a value in another unit, so the two coefficients multiply: a foot given as
        // 0.3048 metre becomes 1000 * 0.3048 = 304.8.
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
        // The standard value, about 0.015708, steps in only when no real factor was found or the
        // result is 1 and so says nothing. A grad given as 0.9 of a degree keeps its own product.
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
            // Each part contributes its coefficient to the power of its exponent. Kilogram with
            // exponent 1 and metre with exponent -3 give 1000 * 1000^-3 = 1e-6. A null element or
            // unit is left out, which counts as 1.
            aCoef *= std::pow (Convert (anElement->Unit.get()).second, anElement->Exponent);
        }
    }
    // Derived units start at 512, apart from the markers made with 256, so the two enumerations
    // are told apart.
    return {512 + static_cast<IFCG_Helper::UnitMarker> (theUnit.UnitType), aCoef};
}

//! Units refer to units: a cycle among them (a conversion-based unit whose
//! factor is given in itself) is cut at this depth.
thread_local int IFCG_HelperLocal_Depth = 0;

std::pair<IFCG_Helper::UnitMarker, double> Convert (const P21Schema_BaseEntity* theUnit)
{
    std::pair<IFCG_Helper::UnitMarker, double> aResult (IFCG_Helper::THE_UNKNOWN_UNIT, 1.0);
    // Past the depth limit the unit counts as unknown with coefficient 1, which lets the callers
    // above finish their products normally.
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
    // Every path after the increment must reach this line; a return in between would leave the
    // counter raised for later conversions on the same thread.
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
    // Without a usable unit, lengths are taken as they stand and angles as degrees. Metre and
    // radian turn this into 1000 and 1. If a kind occurs twice, the later one wins.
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
    // Null when the select is empty or holds a value of another type, so callers must test the
    // result.
    return dynamic_cast<const P21Schema_ValueEntity<double>*> (theSelect.Entity().get());
}

// =======================================================================
ModelData_Color IFCG_Helper::ConvertColor (const IFCSchema_IfcColourRgb& theColour)
{
    // A component that is not a number would pass the clamp unchanged.
    auto aComponent = [] (double theValue) { return std::isfinite (theValue) ? static_cast<float> (theValue) : 0.f; };
    ModelData_Color aColor;
    aColor.SetValue (0, aComponent (theColour.Red));
    aColor.SetValue (1, aComponent (theColour.Green));
    aColor.SetValue (2, aComponent (theColour.Blue));
    // The IFC colour has no alpha, so it starts opaque; FindAndConvertColor replaces it for a
    // rendering.
    aColor.SetValue (3, 1.f);
    return aColor;
}

// =======================================================================
bool IFCG_Helper::FindAndConvertColor (const IFCSchema_IfcStyledItem& theItem, ModelData_Color& theColour)
{
    // Surface colours are reached only through style assignments, their
    // surface styles and those styles' elements: walking just that path
    // keeps hostile reference cycles elsewhere out of reach.
    for (size_t i = 0; i < theItem.Styles.size(); ++i) {
        const IFCSchema_IfcPresentationStyleAssignment* anAssignment = theItem.Styles[i].get();
        if (!anAssignment) {
            continue;
        }
        for (size_t j = 0; j < anAssignment->Styles.size(); ++j) {
            // The select may hold other kinds of style, and the cast yields null for those as well
            // as for an empty one.
            const IFCSchema_IfcSurfaceStyle* aStyle = dynamic_cast<const IFCSchema_IfcSurfaceStyle*> (anAssignment->Styles[j].Entity().get());
            if (!aStyle) {
                continue;
            }
            for (size_t k = 0; k < aStyle->Styles.size(); ++k) {
                // A rendering is a shading too: test it first.
                const P21Schema_BaseEntity* anElement = aStyle->Styles[k].Entity().get();
                const IFCSchema_IfcSurfaceStyleShading* aShading = dynamic_cast<const IFCSchema_IfcSurfaceStyleShading*> (anElement);
                if (!aShading || !aShading->SurfaceColour) {
                    continue;
                }
                ModelData_Color aColor = ConvertColor (*aShading->SurfaceColour);
                if (const IFCSchema_IfcSurfaceStyleRendering* aRendering = dynamic_cast<const IFCSchema_IfcSurfaceStyleRendering*> (anElement)) {
                    // Clamped like every other component: a transparency out of
                    // 0..1 must not make an alpha no consumer can use.
                    const double aTransparency = aRendering->Transparency.value_or (0.);
                    // Alpha is the complement of transparency: 0.25 gives 0.75. An absent or
                    // non-finite transparency gives an opaque colour.
                    aColor.SetValue (3, std::isfinite (aTransparency) ? static_cast<float> (1. - aTransparency) : 1.f);
                }
                // The first shading with a colour ends the search, so file order decides. The
                // output is written only here and stays untouched when the answer is false.
                theColour = aColor;
                return true;
            }
        }
    }
    return false;
}

// =======================================================================
bool IFCG_Helper::IsUnsupportedRepresentation (const IFCSchema_IfcRepresentation& theRepresentation)
{
    const IFCSchema_String aType = theRepresentation.RepresentationType.value_or (IFCSchema_String());
    // The comparison is exact, case included. A representation without a type matches neither name
    // and is not reported as unsupported.
    return aType == "BoundingBox" || aType == "Curve2D";
}

bool IFCG_Helper::IsMappedRepresentation (const IFCSchema_IfcRepresentation& theRepresentation)
{
    return theRepresentation.RepresentationType && *theRepresentation.RepresentationType == "MappedRepresentation";
}

bool IFCG_Helper::HasMappedRepresentations (const IFCSchema_IfcProductRepresentation& theRepresentation)
{
    for (size_t i = 0; i < theRepresentation.Representations.size(); ++i) {
        // The null test must come first, since the entry is dereferenced for the call. An empty
        // list answers false.
        if (theRepresentation.Representations[i] && IsMappedRepresentation (*theRepresentation.Representations[i])) {
            return true;
        }
    }
    return false;
}

const IFCSchema_IfcManifoldSolidBrep* IFCG_Helper::FirstBrep (const IFCSchema_IfcRepresentationItem* theItem)
{
    // A loop rather than recursion, so a long chain of booleans costs no stack. For (A - B) - C it
    // steps to A - B, then to A, and returns A if that is a brep; second operands are never looked
    // at.
    for (int i = 0; theItem && i < IFCG_HelperLocal::THE_MAX_FIRST_OPERANDS; ++i) {
        if (const auto* aBrep = dynamic_cast<const IFCSchema_IfcManifoldSolidBrep*> (theItem)) {
            return aBrep;
        }
        const auto* aBoolean = dynamic_cast<const IFCSchema_IfcBooleanResult*> (theItem);
        if (!aBoolean) {
            return nullptr;
        }
        const IFCSchema_IfcBooleanOperand& aFirst = aBoolean->FirstOperand;
        // The solid is preferred, then the nested boolean. If the operand is neither, the pointer
        // becomes null and the loop ends. The casts give both branches the common type that the
        // conditional needs.
        theItem = aFirst.IfcSolidModel() ? static_cast<const IFCSchema_IfcRepresentationItem*> (aFirst.IfcSolidModel().get())
                                         : static_cast<const IFCSchema_IfcRepresentationItem*> (aFirst.IfcBooleanResult().get());
    }
    return nullptr;
}

} // namespace internal
} // namespace velto
