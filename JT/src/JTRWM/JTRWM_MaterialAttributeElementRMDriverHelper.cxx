#include <JTRWM_MaterialAttributeElementRMDriverHelper.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTRWM_BaseAttributeDataRMDriverHelper.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

namespace {

void JTRWM_MaterialAttributeElementRMDriverHelper_Color (binary_memory_ibuffer&     theBuffer,
                                                         const JTBase_EntityParser& theParser,
                                                         bool                       theIsCompact,
                                                         ModelData_Color&           theColor)
{
    if (theIsCompact) {
        float aValue = 0.f;
        theParser.Parse (theBuffer, aValue);
        theColor.R() = theColor.G() = theColor.B() = aValue;
        theColor.A() = 1.f;
    } else {
        theParser.Parse (theBuffer, theColor);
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
    if (aVersion > 999) {
        unsigned char anIgnored = 0;
        theParser.Parse (theBuffer, anIgnored);
    } else if (aVersion > 899) {
        theParser.Parse (theBuffer, anElement.MaterialVersion);
    }
    theParser.Parse (theBuffer, anElement.DataFlags);
    const unsigned short aFlags = anElement.DataFlags;
    ModelData_Material&  aMaterial = anElement.Data.Material;
    JTRWM_MaterialAttributeElementRMDriverHelper_Color (theBuffer, theParser, (aFlags & 0x0003) == 0x0003, aMaterial.AmbientColor());
    theParser.Parse (theBuffer, aMaterial.DiffuseColor());
    JTRWM_MaterialAttributeElementRMDriverHelper_Color (theBuffer, theParser, (aFlags & 0x0009) == 0x0009, aMaterial.SpecularColor());
    JTRWM_MaterialAttributeElementRMDriverHelper_Color (theBuffer, theParser, (aFlags & 0x0005) == 0x0005, aMaterial.EmissionColor());
    theParser.Parse (theBuffer, aMaterial.Shininess());
    if (aVersion > 999 || (aVersion > 899 && anElement.MaterialVersion == 2)) {
        theParser.Parse (theBuffer, anElement.Data.Reflectivity);
    }
    if (aVersion > 999) {
        theParser.Parse (theBuffer, anElement.Data.BumpMapNormalScale);
    }
    if (aMaterial.DiffuseColor().A() == 100.f) {
        aMaterial.DiffuseColor().A() = 1.f;
    }
}

} // namespace internal
} // namespace velto
