/*
 * Writes a point light as base light data, a version number, the light's own fields and a trailer.
 * The stream has no field names in this sequence, so position alone tells the reader which value
 * is which.
 */
#include <JTRWM_PointLightAttributeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_PointLightAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_PointLightAttributeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseLightDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_PointLightAttributeElement& anElement = JTRWM_WriteCast<JTE_PointLightAttributeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    // The seven values from here to SpotIntensity go out for every target version; leaving one out
    // would shift all that follow it.
    aFormatter.Format (anElement.Position, theStream);
    aFormatter.Format (anElement.ConstantAttenuation, theStream);
    aFormatter.Format (anElement.LinearAttenuation, theStream);
    aFormatter.Format (anElement.QuadraticAttenuation, theStream);
    aFormatter.Format (anElement.SpreadAngle, theStream);
    aFormatter.Format (anElement.SpotDirection, theStream);
    aFormatter.Format (anElement.SpotIntensity, theStream);
    // Closes the element after its last own field, mirroring the ParseTrailer call on the reading
    // side.
    FormatTrailer (theFormatter, theStream, anElement);
}

} // namespace internal
} // namespace velto
