#include <IGESBase_EntityHelper.hxx>

#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_GenericData.hxx>
#include <IGESSchema_Line.hxx>
#include <IGESSchema_OffsetCurve.hxx>
#include <IGESSchema_Point.hxx>
#include <IGESSchema_SubfigureDefinition.hxx>

#include <ModelData_Box.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PropertyTable.hxx>

#include <TCollection_HAsciiString.hxx>

#include <cmath>

namespace velto {
namespace internal {

std::string IGESBase_EntityHelper::MessageName (uint64_t theNumber, int theType)
{
    std::string aName = "Entity ";
    if (theNumber != 0) {
        aName += "#" + std::to_string (static_cast<unsigned long> (theNumber)) + " ";
    }
    return aName + "(type " + std::to_string (theType) + ")";
}

bool IGESBase_EntityHelper::IsPoint (int theType)
{
    return theType == 116 || theType == 132;
}

bool IGESBase_EntityHelper::IsCurve (int theType)
{
    switch (theType) {
        case 100: case 102: case 104: case 106: case 110: case 112: case 126: case 130: case 141: case 142:
            return true;
        default:
            return false;
    }
}

bool IGESBase_EntityHelper::IsSurface (int theType)
{
    switch (theType) {
        case 108: case 114: case 118: case 120: case 122: case 128: case 140: case 143: case 144:
            return true;
        default:
            return false;
    }
}

bool IGESBase_EntityHelper::IsBRep (int theType)
{
    return theType == 186 || theType == 510 || theType == 514;
}

bool IGESBase_EntityHelper::IsGeometryOrTopology (int theType)
{
    return IsCurve (theType) || IsSurface (theType) || IsBRep (theType) || IsPoint (theType);
}

bool IGESBase_EntityHelper::IsStructure (int theType, int theForm)
{
    if (theType == 402) {
        return theForm == 1 || theForm == 7 || theForm == 14 || theForm == 15;
    }
    return theType == 308 || theType == 408;
}

bool IGESBase_EntityHelper::IsValidCompositeCurveSegment (int theType)
{
    return (IsCurve (theType) && theType != 102 && theType != 141 && theType != 142) || IsPoint (theType);
}

bool IGESBase_EntityHelper::IsColorNull (const IGESSchema_BaseEntity::ColorType& theColor)
{
    if (const unsigned long* aNumber = boost::get<unsigned long> (&theColor)) {
        return *aNumber == 0;
    }
    return !boost::get<boost::intrusive_ptr<IGESSchema_ColorDefinition> > (theColor);
}

bool IGESBase_EntityHelper::HasColor (const IGESSchema_BaseEntity& theEntity)
{
    return !IsColorNull (theEntity.color);
}

bool IGESBase_EntityHelper::ConvertColor (const IGESSchema_BaseEntity& theEntity, ModelData_Color& theColor)
{
    if (const IGESSchema_ColorDefinition* aDefinition = theEntity.ColorDefinition()) {
        const std::array<double, 3>& aRGB = aDefinition->components;
        if (!std::isfinite (aRGB[0]) || !std::isfinite (aRGB[1]) || !std::isfinite (aRGB[2])) {
            return false;
        }
        theColor = ModelData_Color (static_cast<float> (aRGB[0] / 100.), static_cast<float> (aRGB[1] / 100.),
                                    static_cast<float> (aRGB[2] / 100.), 1.f);
        return true;
    }
    static const float THE_COLORS[8][3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 },
                                            { 1, 1, 0 }, { 1, 0, 1 }, { 0, 1, 1 }, { 1, 1, 1 } };
    const unsigned long aNumber = theEntity.ColorNumber();
    if (aNumber < 1 || aNumber > 8) {
        return false;
    }
    const float* aRGB = THE_COLORS[aNumber - 1];
    theColor = ModelData_Color (aRGB[0], aRGB[1], aRGB[2], 1.f);
    return true;
}

Base_String::StringType IGESBase_EntityHelper::Name (const IGESSchema_BaseEntity& theEntity)
{
    if (const IGESSchema_SubfigureDefinition* aDefinition = dynamic_cast<const IGESSchema_SubfigureDefinition*> (&theEntity)) {
        return aDefinition->subfigureName;
    }
    if (theEntity.nameProperty && !theEntity.nameProperty->name.empty()) {
        return theEntity.nameProperty->name;
    }
    return theEntity.label;
}

Base_UTF16String IGESBase_EntityHelper::ToUTF16 (const Base_String::StringType& theText, bool* theIsLatin1)
{
    Base_UTF16String::StringType aResult;
    aResult.reserve (theText.size());
    const unsigned char* aData = reinterpret_cast<const unsigned char*> (theText.data());
    const size_t         aSize = theText.size();
    bool                 isValid = true;
    for (size_t i = 0; i < aSize && isValid;) {
        const unsigned char aLead = aData[i];
        size_t              aLength = 0;
        uint32_t            aCode = 0;
        if (aLead < 0x80) {
            aLength = 1;
            aCode = aLead;
        } else if ((aLead & 0xE0) == 0xC0) {
            aLength = 2;
            aCode = aLead & 0x1F;
        } else if ((aLead & 0xF0) == 0xE0) {
            aLength = 3;
            aCode = aLead & 0x0F;
        } else if ((aLead & 0xF8) == 0xF0) {
            aLength = 4;
            aCode = aLead & 0x07;
        } else {
            isValid = false;
            break;
        }
        if (i + aLength > aSize) {
            isValid = false;
            break;
        }
        for (size_t k = 1; k < aLength; ++k) {
            if ((aData[i + k] & 0xC0) != 0x80) {
                isValid = false;
                break;
            }
            aCode = (aCode << 6) | (aData[i + k] & 0x3F);
        }
        static const uint32_t THE_MINIMUM[5] = { 0, 0, 0x80, 0x800, 0x10000 };
        if (!isValid || aCode < THE_MINIMUM[aLength] || aCode > 0x10FFFF || (aCode >= 0xD800 && aCode <= 0xDFFF)) {
            isValid = false;
            break;
        }
        if (aCode >= 0x10000) {
            aCode -= 0x10000;
            aResult.push_back (static_cast<Base_UTF16String::CharType> (0xD800 + (aCode >> 10)));
            aResult.push_back (static_cast<Base_UTF16String::CharType> (0xDC00 + (aCode & 0x3FF)));
        } else {
            aResult.push_back (static_cast<Base_UTF16String::CharType> (aCode));
        }
        i += aLength;
    }
    if (theIsLatin1) {
        *theIsLatin1 = !isValid;
    }
    if (!isValid) {
        aResult.clear();
        for (size_t i = 0; i < aSize; ++i) {
            aResult.push_back (aData[i]);
        }
    }
    return Base_UTF16String (aResult);
}

Base_UTF16String IGESBase_EntityHelper::UTF16Name (const IGESSchema_BaseEntity& theEntity)
{
    if (const IGESSchema_SubfigureDefinition* aDefinition = dynamic_cast<const IGESSchema_SubfigureDefinition*> (&theEntity)) {
        return ToUTF16 (aDefinition->subfigureName);
    }
    if (theEntity.nameProperty) {
        return ToUTF16 (theEntity.nameProperty->name);
    }
    return ToUTF16 (theEntity.label);
}

opencascade::handle<TCollection_HAsciiString> IGESBase_EntityHelper::UTF16ToAscii (const Base_UTF16String& theText)
{
    return new TCollection_HAsciiString (theText.ToUTF8().Data());
}

bool IGESBase_EntityHelper::ConvertProperties (const IGESSchema_BaseEntity& theEntity, ModelData_PropertyTable& theTable)
{
    bool isAdded = false;
    for (const boost::intrusive_ptr<IGESSchema_GenericData>& aData : theEntity.properties) {
        if (!aData || aData->values.empty()) {
            continue;
        }
        const Base_UTF16String                    aName = ToUTF16 (aData->name);
        const IGESSchema_GenericData::ValueList&  aValues = aData->values;
        const IGESSchema_GenericData::Value&      aFirst = aValues.front().second;
        // A value whose stored kind disagrees with its code is skipped: a
        // damaged file must not end the conversion.
        switch (aValues.front().first) {
            case 1:
                if (const int32_t* anInt = boost::get<int32_t> (&aFirst)) {
                    theTable.Add (aName, static_cast<int> (*anInt));
                    isAdded = true;
                }
                break;
            case 2:
                if (const double* aReal = boost::get<double> (&aFirst)) {
                    theTable.Add (aName, *aReal);
                    isAdded = true;
                }
                break;
            case 3:
                if (const Base_String::StringType* aText = boost::get<Base_String::StringType> (&aFirst)) {
                    theTable.Add (aName, ToUTF16 (*aText));
                    isAdded = true;
                }
                break;
            case 4: {
                const IGESSchema_Point* aPoints[2] = { nullptr, nullptr };
                if (aValues.size() > 2) {
                    break;
                }
                for (size_t i = 0; i < aValues.size(); ++i) {
                    if (const IGESSchema_EntityPtr* aPointer = boost::get<IGESSchema_EntityPtr> (&aValues[i].second)) {
                        aPoints[i] = dynamic_cast<const IGESSchema_Point*> (aPointer->get());
                    }
                }
                if (aValues.size() == 1 && aPoints[0]) {
                    const std::array<double, 3>& aP = aPoints[0]->point;
                    theTable.Add (aName, ModelData_Point (aP[0], aP[1], aP[2]));
                    isAdded = true;
                } else if (aValues.size() == 2 && aPoints[0] && aPoints[1]) {
                    const std::array<double, 3>& aP = aPoints[0]->point;
                    const std::array<double, 3>& aQ = aPoints[1]->point;
                    theTable.Add (aName, ModelData_Box (ModelData_Point (aP[0], aP[1], aP[2]), ModelData_Point (aQ[0], aQ[1], aQ[2])));
                    isAdded = true;
                }
                break;
            }
            default:
                break;
        }
    }
    return isAdded;
}

bool IGESBase_EntityHelper::ConvertLevel (const IGESSchema_BaseEntity& theEntity, int& theLevel)
{
    theLevel = theEntity.level;
    return theLevel != 0;
}

double IGESBase_EntityHelper::ParamScale (const IGESSchema_BaseEntity* theEntity, double theFactor)
{
    // Offset curves on offset curves: bounded by the model, walked without
    // recursion.
    for (size_t aDepth = 0; theEntity && aDepth < 1000; ++aDepth) {
        if (const IGESSchema_Line* aLine = dynamic_cast<const IGESSchema_Line*> (theEntity)) {
            const double dx = aLine->endPoint[0] - aLine->startPoint[0];
            const double dy = aLine->endPoint[1] - aLine->startPoint[1];
            const double dz = aLine->endPoint[2] - aLine->startPoint[2];
            return std::sqrt (dx * dx + dy * dy + dz * dz) * theFactor;
        }
        const IGESSchema_OffsetCurve* anOffset = dynamic_cast<const IGESSchema_OffsetCurve*> (theEntity);
        if (!anOffset) {
            break;
        }
        theEntity = anOffset->baseCurve.get();
    }
    return 1.0;
}

} // namespace internal
} // namespace velto
