/*
 * Parses a material from the buffer into an element and then repairs numbers that are not finite.
 * The file version, the material version and the data flags decide which fields are present and
 * how wide the colours are, so each of them is read before the fields it governs. The repair runs
 * last, over the complete material, and reports what it replaced in one warning.
 */
#include <JTRWM_MaterialAttributeElementRMDriverHelper.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTRWM_BaseAttributeDataRMDriverHelper.hxx>
#include <JTRWM_Cast.hxx>
#include <Base_Logger.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

void JTRWM_MaterialAttributeElementRMDriverHelper_Color (binary_memory_ibuffer&     theBuffer,
                                                         const JTBase_EntityParser& theParser,
                                                         bool                       theIsCompact,
                                                         ModelData_Color&           theColor)
{
    // The compact form is one float for a grey: 0.5 gives red, green and blue 0.5 with alpha 1.
    // Otherwise the whole colour is read.
    if (theIsCompact) {
        float aValue = 0.f;
        theParser.Parse (theBuffer, aValue);
        theColor.R() = theColor.G() = theColor.B() = aValue;
        theColor.A() = 1.f;
    } else {
        theParser.Parse (theBuffer, theColor);
    }
}

//! Replaces what is not a finite number in theValue: NaN by theDefault,
//! an infinity by the bound on its side. True when something was replaced.
bool JTRWM_MaterialAttributeElementRMDriverHelper_Clamp (float& theValue, float theDefault, float theLow, float theHigh)
{
    // A finite value passes unchanged even outside the bounds, so a shininess of 500 stays 500.
    if (std::isfinite (theValue)) {
        return false;
    }
    // NaN has to be tested first: it compares false with 0 and would otherwise end up as the high
    // bound.
    theValue = std::isnan (theValue) ? theDefault : (theValue < 0.f ? theLow : theHigh);
    return true;
}

//! Colours and shininess that are not numbers would reach every output
//! (OBJ writes "nan", STEP zeros): each such value gets the default
//! material's, an infinity the end of the range on its side, with one
//! WARNING naming the element and the values.
void JTRWM_MaterialAttributeElementRMDriverHelper_MakeFinite (JTE_MaterialAttributeElement& theElement, size_t theOffset)
{
    // A freshly built data block supplies the replacement values, so they follow whatever defaults
    // the element type defines.
    const JTE_MaterialAttributeElement::Data_type aDefault;
    ModelData_Material&                           aMaterial = theElement.Data.Material;
    // Value refers to the element's own colour, so a repair made through it changes the material
    // directly.
    struct Colour
    {
        const char*            Name;
        ModelData_Color&       Value;
        const ModelData_Color& Default;
    } aColours[] = {{"ambient", aMaterial.AmbientColor(), aDefault.Material.AmbientColor()},
                    {"diffuse", aMaterial.DiffuseColor(), aDefault.Material.DiffuseColor()},
                    {"specular", aMaterial.SpecularColor(), aDefault.Material.SpecularColor()},
                    {"emission", aMaterial.EmissionColor(), aDefault.Material.EmissionColor()}};
    std::string aReplaced;
    for (Colour& aColour : aColours) {
        float* const      aValues[4]   = {&aColour.Value.R(), &aColour.Value.G(), &aColour.Value.B(), &aColour.Value.A()};
        const float       aDefaults[4] = {aColour.Default.R(), aColour.Default.G(), aColour.Default.B(), aColour.Default.A()};
        bool              isReplaced   = false;
        for (int c = 0; c < 4; ++c) {
            // The call stands to the left of the or, so it runs for all four channels. The other
            // way round, the first replaced channel would stop the rest from being repaired.
            isReplaced = JTRWM_MaterialAttributeElementRMDriverHelper_Clamp (*aValues[c], aDefaults[c], 0.f, 1.f) || isReplaced;
        }
        if (isReplaced) {
            aReplaced += std::string (aReplaced.empty() ? "" : ", ") + aColour.Name + " colour";
        }
    }
    const float aHuge = 1e30f;
    if (JTRWM_MaterialAttributeElementRMDriverHelper_Clamp (aMaterial.Shininess(), aDefault.Material.Shininess(), 0.f, 128.f)) {
        aReplaced += std::string (aReplaced.empty() ? "" : ", ") + "shininess";
    }
    // The single bar makes both calls run; with a double bar, a replaced reflectivity would leave
    // a NaN bump scale in place. For both, NaN becomes 0.
    if (JTRWM_MaterialAttributeElementRMDriverHelper_Clamp (theElement.Data.Reflectivity, 0.f, 0.f, 1.f)
        | JTRWM_MaterialAttributeElementRMDriverHelper_Clamp (theElement.Data.BumpMapNormalScale, 0.f, -aHuge, aHuge)) {
        aReplaced += std::string (aReplaced.empty() ? "" : ", ") + "reflectivity or bump scale";
    }
    if (!aReplaced.empty()) {
        VELTO_LOG_WARNING ("Material attribute element " << theElement.ObjectId() << " (ending at byte " << theOffset
                                                         << " of its segment's data) holds values that are not finite numbers in its "
                                                         << aReplaced << "; they are replaced by the default material's or clamped");
    }
}

} // namespace

void JTRWM_MaterialAttributeElementRMDriverHelper::Parse (binary_memory_ibuffer&                     theBuffer,
                                                          const JTBase_EntityParser&                 theParser,
                                                          const opencascade::handle<JTBase_Element>& theElement)
{
    JTRWM_BaseAttributeDataRMDriverHelper::Parse (theBuffer, theParser, theElement);
    JTE_MaterialAttributeElement& anElement = JTRWM_Cast<JTE_MaterialAttributeElement> (theElement);
    const int                     aVersion  = theParser.Version();
    // From version 1000 on a single byte stands here and is dropped; from 900 to 999 the material
    // version is kept, because it decides below whether reflectivity follows. Older files have
    // neither.
    if (aVersion > 999) {
        unsigned char anIgnored = 0;
        theParser.Parse (theBuffer, anIgnored);
    } else if (aVersion > 899) {
        theParser.Parse (theBuffer, anElement.MaterialVersion);
    }
    theParser.Parse (theBuffer, anElement.DataFlags);
    const unsigned short aFlags = anElement.DataFlags;
    ModelData_Material&  aMaterial = anElement.Data.Material;
    // Both bits of a mask must be set for the compact form. Flags 0x000B make ambient and specular
    // compact but leave emission full, since 0x000B & 0x0005 is 1. Diffuse is read in full
    // whatever the flags say.
    JTRWM_MaterialAttributeElementRMDriverHelper_Color (theBuffer, theParser, (aFlags & 0x0003) == 0x0003, aMaterial.AmbientColor());
    theParser.Parse (theBuffer, aMaterial.DiffuseColor());
    JTRWM_MaterialAttributeElementRMDriverHelper_Color (theBuffer, theParser, (aFlags & 0x0009) == 0x0009, aMaterial.SpecularColor());
    JTRWM_MaterialAttributeElementRMDriverHelper_Color (theBuffer, theParser, (aFlags & 0x0005) == 0x0005, aMaterial.EmissionColor());
    theParser.Parse (theBuffer, aMaterial.Shininess());
    // At version 905 reflectivity is present if the material version is 2 and absent if it is 1.
    // The bump scale needs version 1000 or later.
    if (aVersion > 999 || (aVersion > 899 && anElement.MaterialVersion == 2)) {
        theParser.Parse (theBuffer, anElement.Data.Reflectivity);
    }
    if (aVersion > 999) {
        theParser.Parse (theBuffer, anElement.Data.BumpMapNormalScale);
    }
    // A diffuse alpha of exactly 100 is taken as fully opaque. The repair below would not catch
    // it, because 100 is finite.
    if (aMaterial.DiffuseColor().A() == 100.f) {
        aMaterial.DiffuseColor().A() = 1.f;
    }
    // The offset is taken after the last field, which is why the warning speaks of where the
    // element ends.
    JTRWM_MaterialAttributeElementRMDriverHelper_MakeFinite (anElement, theBuffer.Offset());
}

} // namespace internal
} // namespace velto
