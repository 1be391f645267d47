/*
 * Writes a material in the layout its reader parses: base attribute data, a version field, flags,
 * four colours, shininess and the later additions. The target version picks the version field and
 * the optional fields, and the data flags pick the width of three of the colours.
 */
#include <JTRWM_MaterialAttributeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_MaterialAttributeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseAttributeDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_MaterialAttributeElement& anElement = JTRWM_WriteCast<JTE_MaterialAttributeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    if (aVersion > 999) {
        aFormatter.Format (static_cast<unsigned char> (1), theStream);
    } else if (aVersion > 899) {
        // The value comes from the target version, not from the element's MaterialVersion: 904
        // gets 1 and 905 gets 2. The reader looks for reflectivity just when it finds 2 here.
        aFormatter.Format (static_cast<short> (aVersion > 904 ? 2 : 1), theStream);
    }
    const unsigned short      aFlags    = anElement.DataFlags;
    const ModelData_Material& aMaterial = anElement.Data.Material;
    aFormatter.Format (aFlags, theStream);
    // In the compact form red stands for the whole colour; green, blue and alpha are not written
    // and read back as red, red and 1.
    if ((aFlags & 0x0003) == 0x0003) {
        aFormatter.Format (aMaterial.AmbientColor().R(), theStream);
    } else {
        aFormatter.Format (aMaterial.AmbientColor(), theStream);
    }
    aFormatter.Format (aMaterial.DiffuseColor(), theStream);
    if ((aFlags & 0x0009) == 0x0009) {
        aFormatter.Format (aMaterial.SpecularColor().R(), theStream);
    } else {
        aFormatter.Format (aMaterial.SpecularColor(), theStream);
    }
    if ((aFlags & 0x0005) == 0x0005) {
        aFormatter.Format (aMaterial.EmissionColor().R(), theStream);
    } else {
        aFormatter.Format (aMaterial.EmissionColor(), theStream);
    }
    aFormatter.Format (aMaterial.Shininess(), theStream);
    // This amounts to any version above 904, the same limit that selects material version 2 above.
    if (aVersion > 999 || (aVersion > 899 && aVersion > 904)) {
        aFormatter.Format (anElement.Data.Reflectivity, theStream);
    }
    if (aVersion > 999) {
        aFormatter.Format (anElement.Data.BumpMapNormalScale, theStream);
    }
}

} // namespace internal
} // namespace velto
