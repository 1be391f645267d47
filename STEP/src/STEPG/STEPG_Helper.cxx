#include <STEPG_Helper.hxx>

#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPSchema_ColourRgb.hxx>
#include <STEPSchema_CombinedNamedUnit.hxx>
#include <STEPSchema_ConversionBasedUnit.hxx>
#include <STEPSchema_DerivedUnit.hxx>
#include <STEPSchema_DerivedUnitElement.hxx>
#include <STEPSchema_DraughtingPreDefinedColour.hxx>
#include <STEPSchema_MeasureWithUnit.hxx>
#include <STEPSchema_NamedUnit.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>
#include <STEPSchema_SiUnit.hxx>
#include <STEPSchema_StyledItem.hxx>
#include <STEPSchema_SurfaceStyleTransparent.hxx>
#include <STEPSchema_Unit.hxx>

#include <P21Schema_BaseSelect.hxx>
#include <P21Schema_ValueEntity.hxx>

#include <cmath>
#include <cstring>

namespace velto {
namespace internal {

namespace {

//! Conversion-based units are defined through other units; a file may chain
//! them, so the nesting is bounded.
thread_local int STEPG_Helper_UnitDepth = 0;

double STEPG_Helper_PrefixFactor (STEPSchema_SiPrefix thePrefix)
{
    static const double THE_FACTORS[] = { 1e18, 1e15, 1e12, 1e9, 1e6, 1e3, 1e2, 1e1,
                                          1e-1, 1e-2, 1e-3, 1e-6, 1e-9, 1e-12, 1e-15, 1e-18 };
    const int anIndex = static_cast<int> (thePrefix);
    return anIndex >= 0 && anIndex < 16 ? THE_FACTORS[anIndex] : 1.;
}

//! The factor of one unit; sees the unit it is given and nothing below it,
//! but for the parts of a complex unit.
class STEPG_Helper_UnitConverter : public STEPBase_VoidEntityVisitor<false>
{
public:
    using STEPBase_VoidEntityVisitor<false>::VisitEnter;

    bool VisitEnter (const STEPSchema_SiUnit& theUnit) override
    {
        if (theUnit.name == STEPSchema_SiUnitName_METRE) {
            myCoefficient *= 1000.;
            if (theUnit.prefix) {
                myCoefficient *= STEPG_Helper_PrefixFactor (*theUnit.prefix);
            }
        }
        return false;
    }

    bool VisitEnter (const STEPSchema_ConversionBasedUnit& theUnit) override
    {
        double aValue = 0.;
        if (theUnit.conversion_factor && STEPG_Helper::ExtractValue (*theUnit.conversion_factor, aValue)) {
            myCoefficient = aValue;
        }
        return false;
    }

    bool VisitEnter (const STEPSchema_DerivedUnit& theUnit) override
    {
        if (theUnit.elements.size() == 1 && theUnit.elements.front() && theUnit.elements.front()->unit) {
            const STEPSchema_DerivedUnitElement& anElement = *theUnit.elements.front();
            myCoefficient = std::pow (STEPG_Helper::UnitCoefficient (*anElement.unit), anElement.exponent);
        }
        return false;
    }

    bool VisitEnter (const STEPSchema_CombinedNamedUnit&) override { return true; }

    double myCoefficient = 1.;
};

class STEPG_Helper_ColorConverter : public STEPBase_VoidEntityVisitor<true>
{
public:
    using STEPBase_VoidEntityVisitor<true>::VisitEnter;

    bool VisitEnter (const STEPSchema_ColourRgb& theColour) override
    {
        if (!myFound) {
            myColor = STEPG_Helper::ConvertColor (theColour);
            myFound = true;
        }
        return false;
    }

    bool VisitEnter (const STEPSchema_DraughtingPreDefinedColour& theColour) override
    {
        if (!myFound) {
            myColor = STEPG_Helper::ConvertColor (theColour);
            myFound = true;
        }
        return false;
    }

    bool VisitEnter (const STEPSchema_SurfaceStyleTransparent& theStyle) override
    {
        myAlpha = static_cast<float> (1. - theStyle.transparency);
        return false;
    }

    bool            myFound = false;
    ModelData_Color myColor;
    float           myAlpha = 1.f;
};

//! A finite value between 0 and 1: colour components from a file may be
//! anything, a model colour may not.
float STEPG_Helper_Component (double theValue)
{
    if (!std::isfinite (theValue)) {
        return 0.f;
    }
    return static_cast<float> (theValue < 0. ? 0. : (theValue > 1. ? 1. : theValue));
}

} // namespace

double STEPG_Helper::UnitCoefficient (const STEPSchema_NamedUnit& theUnit)
{
    if (STEPG_Helper_UnitDepth >= 32) {
        return 1.;
    }
    ++STEPG_Helper_UnitDepth;
    STEPG_Helper_UnitConverter aConverter;
    try {
        theUnit.Accept (aConverter, true);
    } catch (...) {
        --STEPG_Helper_UnitDepth;
        throw;
    }
    --STEPG_Helper_UnitDepth;
    // A factor the kernel could not scale with stands for no conversion.
    return std::isfinite (aConverter.myCoefficient) && aConverter.myCoefficient > 0. ? aConverter.myCoefficient : 1.;
}

double STEPG_Helper::UnitCoefficient (const STEPSchema_Unit& theUnit)
{
    const STEPSchema_BaseEntity* anEntity = dynamic_cast<const STEPSchema_BaseEntity*> (theUnit.Entity().get());
    if (!anEntity) {
        return 1.;
    }
    if (const STEPSchema_NamedUnit* aNamed = dynamic_cast<const STEPSchema_NamedUnit*> (anEntity)) {
        return UnitCoefficient (*aNamed);
    }
    if (STEPG_Helper_UnitDepth >= 32) {
        return 1.;
    }
    ++STEPG_Helper_UnitDepth;
    STEPG_Helper_UnitConverter aConverter;
    try {
        anEntity->Accept (aConverter, true);
    } catch (...) {
        --STEPG_Helper_UnitDepth;
        throw;
    }
    --STEPG_Helper_UnitDepth;
    return std::isfinite (aConverter.myCoefficient) && aConverter.myCoefficient > 0. ? aConverter.myCoefficient : 1.;
}

const double* STEPG_Helper::TryDoubleValueEntity (const P21Schema_BaseSelect& theSelect)
{
    const P21Schema_ValueEntity<double>* aValue = dynamic_cast<const P21Schema_ValueEntity<double>*> (theSelect.Entity().get());
    return aValue ? &aValue->Value() : nullptr;
}

bool STEPG_Helper::ExtractValue (const STEPSchema_MeasureWithUnit& theMeasure, double& theValue)
{
    const double* aValue = TryDoubleValueEntity (theMeasure.value_component);
    if (!aValue) {
        return false;
    }
    theValue = *aValue * UnitCoefficient (theMeasure.unit_component);
    return true;
}

ModelData_Color STEPG_Helper::ConvertColor (const STEPSchema_ColourRgb& theColour)
{
    return ModelData_Color (STEPG_Helper_Component (theColour.red), STEPG_Helper_Component (theColour.green),
                            STEPG_Helper_Component (theColour.blue), 1.f);
}

ModelData_Color STEPG_Helper::ConvertColor (const STEPSchema_DraughtingPreDefinedColour& theColour)
{
    struct Named
    {
        const char* myName;
        float       myRed, myGreen, myBlue;
    };
    static const Named THE_COLOURS[] = { { "black", 0.f, 0.f, 0.f },   { "white", 1.f, 1.f, 1.f },
                                         { "red", 1.f, 0.f, 0.f },     { "green", 0.f, 1.f, 0.f },
                                         { "blue", 0.f, 0.f, 1.f },    { "yellow", 1.f, 1.f, 0.f },
                                         { "cyan", 0.f, 1.f, 1.f },    { "magenta", 1.f, 0.f, 1.f },
                                         { "grey", 0.5f, 0.5f, 0.5f } };
    for (const Named& aColour : THE_COLOURS) {
        if (theColour.name == aColour.myName) {
            return ModelData_Color (aColour.myRed, aColour.myGreen, aColour.myBlue, 1.f);
        }
    }
    return ModelData_Color (0.f, 0.f, 0.f, 1.f);
}

bool STEPG_Helper::FindAndConvertColor (const STEPSchema_PresentationStyleAssignment& theStyle, ModelData_Color& theColor)
{
    STEPG_Helper_ColorConverter aConverter;
    theStyle.Accept (aConverter, true);
    if (!aConverter.myFound) {
        return false;
    }
    theColor = aConverter.myColor;
    theColor.SetValue (3, STEPG_Helper_Component (aConverter.myAlpha));
    return true;
}

bool STEPG_Helper::FindAndConvertColor (const STEPSchema_StyledItem& theItem, ModelData_Color& theColor)
{
    if (theItem.styles.empty() || !theItem.styles.front()) {
        return false;
    }
    return FindAndConvertColor (*theItem.styles.front(), theColor);
}

} // namespace internal
} // namespace velto
