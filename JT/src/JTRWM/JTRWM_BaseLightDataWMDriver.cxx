/*
 * Writes the common light fields in the order JTRWM_BaseLightDataRMDriver::Paste reads them, with
 * the same version limits. Paste comes before a light's own fields and FormatTrailer after them;
 * for versions 801 to 899 the coordinate system is left to the trailer.
 */
#include <JTRWM_BaseLightDataWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_BaseLightData.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_BaseLightDataWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTBase_ElementWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_BaseLightData& anElement = JTRWM_WriteCast<JTE_BaseLightData> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    if (aVersion < 900) {
        aFormatter.Format (anElement.ObjectId(), theStream);
    }
    // An int must stand here from version 1000 on, because the reader takes one before the
    // colours, though it does not use the value.
    if (aVersion > 999) {
        aFormatter.Format (72, theStream);
    }
    aFormatter.Format (anElement.AmbientColor, theStream);
    aFormatter.Format (anElement.DiffuseColor, theStream);
    aFormatter.Format (anElement.SpecularColor, theStream);
    aFormatter.Format (anElement.Brightness, theStream);
    // Version 850 ends here with the brightness; 950 goes on through the shadow opacity and 1050
    // through the two alpha factors.
    if (aVersion < 900) {
        return;
    }
    aFormatter.Format (anElement.CoordSystem, theStream);
    aFormatter.Format (anElement.ShadowCaster, theStream);
    aFormatter.Format (anElement.ShadowOpacity, theStream);
    if (aVersion > 999) {
        aFormatter.Format (anElement.NonShadowAlphaFactor, theStream);
        aFormatter.Format (anElement.ShadowAlphaFactor, theStream);
    }
}

void JTRWM_BaseLightDataWMDriver::FormatTrailer (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTE_BaseLightData& theLight)
{
    const int aVersion = theFormatter.Version();
    if (aVersion > 800 && aVersion < 900) {
        // The number 1 is what makes ParseTrailer read a coordinate system, so this line and the
        // next belong together. The cast matches the short read there.
        theFormatter.DataFormatter().Format (static_cast<short> (1), theStream);
        theFormatter.DataFormatter().Format (theLight.CoordSystem, theStream);
    }
}

} // namespace internal
} // namespace velto
