/*
 * Turns text properties into one semantic PMI component. The property table calls the visitor once
 * per key and value; the calls store a value, label, scale and kind in the shared data and gather
 * attributes in a list. Component is called after the table has been visited: it builds the object
 * that the kind asks for and attaches the attributes. Scaling waits until then, so the keys may
 * arrive in any order as far as the scale is concerned. The two integer parsers are strict and
 * return 0 for text they do not accept.
 */
#include <JTModelXDEG_PMISemanticAttributeCollector.hxx>

#include <Base_Helper.hxx>
#include <ModelData_PMIAngleUnitAttribute.hxx>
#include <ModelData_PMIDatumComponent.hxx>
#include <ModelData_PMIDatumRefAttribute.hxx>
#include <ModelData_PMIDatumTargetAttribute.hxx>
#include <ModelData_PMIDimensionComponent.hxx>
#include <ModelData_PMIGeometricToleranceComponent.hxx>
#include <ModelData_PMILengthUnitAttribute.hxx>
#include <ModelData_PMIModifierAttribute.hxx>
#include <ModelData_PMIPlusMinusBoundsAttribute.hxx>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <regex>
#include <string>

namespace velto {
namespace internal {

namespace {

std::string JTModelXDEG_PMISemanticAttributeCollector_Text (const Base_UTF16String& theText)
{
    return std::string (theText.ToUTF8().Data());
}

double JTModelXDEG_PMISemanticAttributeCollector_Double (const Base_UTF16String& theText)
{
    return Base_Helper::ConvertStringTo<double> (theText);
}

} // namespace

// Accepts digits with at most one leading sign and nothing else: "+12" gives 12, while "12 ",
// "1.5" and "-" give 0. A result of 0 therefore does not tell a real zero from rejected text.
int JTModelXDEG_PMISemanticAttributeCollector::ToInt (const Base_UTF16String& theText)
{
    const std::string aText = JTModelXDEG_PMISemanticAttributeCollector_Text (theText);
    const size_t      aStart = (!aText.empty() && (aText[0] == '+' || aText[0] == '-')) ? 1 : 0;
    // Checking the characters first keeps out what strtoll would let through, such as leading
    // blanks or a number followed by other text.
    if (aText.size() <= aStart || aText.find_first_not_of ("0123456789", aStart) != std::string::npos) {
        return 0;
    }
    // errno is cleared because strtoll sets it on overflow but leaves an older value alone on
    // success.
    errno                  = 0;
    const long long aValue = std::strtoll (aText.c_str(), nullptr, 10);
    return errno == ERANGE || aValue < INT_MIN || aValue > INT_MAX ? 0 : static_cast<int> (aValue);
}

// Follows the same syntax as ToInt over the full 64-bit range. strtoull negates after a minus
// sign, so "-1" gives 18446744073709551615.
uint64_t JTModelXDEG_PMISemanticAttributeCollector::ToUInt64 (const Base_UTF16String& theText)
{
    const std::string aText = JTModelXDEG_PMISemanticAttributeCollector_Text (theText);
    const size_t      aStart = (!aText.empty() && (aText[0] == '+' || aText[0] == '-')) ? 1 : 0;
    if (aText.size() <= aStart || aText.find_first_not_of ("0123456789", aStart) != std::string::npos) {
        return 0;
    }
    errno                         = 0;
    const unsigned long long aValue = std::strtoull (aText.c_str(), nullptr, 10);
    return errno == ERANGE ? 0 : static_cast<uint64_t> (aValue);
}

// Key length separates two families before any text is converted or matched. Keys that match
// nothing are ignored.
void JTModelXDEG_PMISemanticAttributeCollector::operator() (const Base_UTF16String& theKey, const Base_UTF16String& theValue)
{
    ComponentInitData& aData = *myData;
    // "ToleranceCompartment" alone has 20 characters, so a key with an index and a field is always
    // longer, and no short key reaches the regular expression.
    if (theKey.Length() > 20) {
        // Splits a key into name, index, field and an ignored rest:
        // "ToleranceCompartment[0].value" gives the field "value". The index is matched but not
        // used, so compartments write to the same data and a later value replaces an earlier one.
        // Being static, the expression is compiled once.
        static const std::regex THE_COMPARTMENT ("(\\w+)\\[(\\d+)\\]\\.(\\w+)(.*)", std::regex::ECMAScript);
        const std::string       aKey = JTModelXDEG_PMISemanticAttributeCollector_Text (theKey);
        std::smatch             aMatch;
        if (!std::regex_match (aKey, aMatch, THE_COMPARTMENT) || aMatch[1].str() != "ToleranceCompartment") {
            return;
        }
        const std::string aField = aMatch[3].str();
        if (aField == "value") {
            aData.Value = JTModelXDEG_PMISemanticAttributeCollector_Double (theValue);
            aData.Kind  = 1;
        } else if (aField == "modifier") {
            static const char* const THE_MODIFIERS[] = {"lmc", "mmc", "rfs"};
            const int                aCode           = ToInt (theValue);
            // Codes 0 to 2 index the array, so 1 becomes "mmc"; a number outside that range keeps
            // its original text.
            myAttributes.push_back (ModelData_PMIModifierAttribute (aCode >= 0 && aCode <= 2 ? Base_UTF16String (THE_MODIFIERS[aCode]) : theValue));
        } else if ((aField == "PrimaryDatum" || aField == "SecondaryDatum" || aField == "TertiaryDatum") && !theValue.IsEmpty()) {
            // Precedence follows the field name, not the order of the keys: primary is 1,
            // secondary 2, tertiary 3. An empty datum was filtered out above and adds no
            // reference.
            const uint64_t aPrecedence = aField == "PrimaryDatum" ? 1 : (aField == "SecondaryDatum" ? 2 : 3);
            myAttributes.push_back (ModelData_PMIDatumRefAttribute (aPrecedence, theValue));
        }
        return;
    }
    // "angleFormat", the longest key handled below, has 11 characters, so longer ones can be left
    // at once.
    if (theKey.Length() > 11) {
        return;
    }
    const std::string aKey = JTModelXDEG_PMISemanticAttributeCollector_Text (theKey);
    if ((aKey == "value" || aKey == "angle") && myType == ModelData_PMIT_Dimension) {
        aData.Value = JTModelXDEG_PMISemanticAttributeCollector_Double (theValue);
        aData.Kind  = 0;
    }
    // Both deltas belong to one attribute. Whichever key comes first adds it to the list, and the
    // other finds it there by its type, so the order of the two does not matter.
    if (aKey == "upperDelta" || aKey == "lowerDelta") {
        ModelData_PMIPlusMinusBoundsAttribute aBounds;
        bool                                  isFound = false;
        for (const ModelData_PMISemanticAttribute& anAttribute : myAttributes) {
            if (!anAttribute.IsNull() && anAttribute.TypeId() == ModelData_PMIPlusMinusBoundsAttribute::GetTypeId()) {
                aBounds = static_cast<const ModelData_PMIPlusMinusBoundsAttribute&> (anAttribute);
                isFound = true;
                break;
            }
        }
        if (!isFound) {
            aBounds = ModelData_PMIPlusMinusBoundsAttribute();
            myAttributes.push_back (aBounds);
        }
        const double aValue = JTModelXDEG_PMISemanticAttributeCollector_Double (theValue);
        if (aKey == "upperDelta") {
            aBounds.SetUpperBound (aValue);
        } else {
            aBounds.SetLowerBound (aValue);
        }
    }
    if (aKey == "units"
        && (myType == ModelData_PMIT_Dimension || myType == ModelData_PMIT_Tolerance || myType == ModelData_PMIT_FeatureControlFrame
            || myType == ModelData_PMIT_Weld || myType == ModelData_PMIT_SurfaceFinish)) {
        const int       aCode = ToInt (theValue);
        // Code 0 means metres and 2 inches; other codes fall back to millimetres.
        Base_LengthUnit aUnit = aCode == 0 ? Base_LU_Meter : (aCode == 2 ? Base_LU_Inch : Base_LU_Millimeter);
        myAttributes.push_back (ModelData_PMILengthUnitAttribute (aUnit));
    }
    if (aKey == "angleFormat") {
        const int aCode = ToInt (theValue);
        // Brings the value to degrees, the unit declared on the next line: with code 1 a value of
        // 30 is multiplied by 1/60 and becomes 0.5. The factor is only stored here and applied in
        // MakeComponent.
        aData.Scale     = aCode == 1 ? 1.0 / 60.0 : (aCode == 2 ? 1.0 / 3600.0 : 1.0);
        myAttributes.push_back (ModelData_PMIAngleUnitAttribute (Base_AU_Degree));
    }
    if (aKey == "label") {
        aData.Label = theValue;
        aData.Kind  = 2;
    }
    if (aKey == "index" && myType == ModelData_PMIT_Datum) {
        myAttributes.push_back (ModelData_PMIDatumTargetAttribute (ToUInt64 (theValue), Base_UTF16String()));
    }
}

// Kind holds the choice of the last key that set it. It stays -1 when none did, and the result is
// then a null component.
ModelData_PMISemanticElementComponent JTModelXDEG_PMISemanticAttributeCollector::ComponentInitData::MakeComponent() const
{
    switch (Kind) {
        case 0: return ModelData_PMIDimensionComponent (Scale * Value);
        case 1: return ModelData_PMIGeometricToleranceComponent (Scale * Value);
        case 2: return ModelData_PMIDatumComponent (Label);
        default: return ModelData_PMISemanticElementComponent (nullptr);
    }
}

// Expects the properties to have been visited already. The attribute list is emptied on each call,
// also when the component is null, while the value, label and kind stay.
ModelData_PMISemanticElementComponent JTModelXDEG_PMISemanticAttributeCollector::Component()
{
    ModelData_PMISemanticElementComponent aComponent = myData->MakeComponent();
    if (!aComponent.IsNull()) {
        for (const ModelData_PMISemanticAttribute& anAttribute : myAttributes) {
            aComponent.AddAttribute (anAttribute);
        }
    }
    myAttributes.clear();
    return aComponent;
}

} // namespace internal
} // namespace velto
