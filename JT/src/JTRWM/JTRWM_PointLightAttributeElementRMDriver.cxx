/*
 * Reads a point light: base light data, a light version, the light's own fields and a trailer. The
 * parse calls share one buffer, so they must stay in the order the write driver uses.
 */
#include <JTRWM_PointLightAttributeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PointLightAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PointLightAttributeElementRMDriver::NewEmpty() const
{
    return new JTE_PointLightAttributeElement();
}

void JTRWM_PointLightAttributeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseLightDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_PointLightAttributeElement& anElement = JTRWM_Cast<JTE_PointLightAttributeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseLightVersion (theBuffer, theParser, anElement);
    // No version test guards the seven fields from here to SpotIntensity: they are read for every
    // file version, including the spot values.
    theParser.Parse (theBuffer, anElement.Position);
    theParser.Parse (theBuffer, anElement.ConstantAttenuation);
    theParser.Parse (theBuffer, anElement.LinearAttenuation);
    theParser.Parse (theBuffer, anElement.QuadraticAttenuation);
    theParser.Parse (theBuffer, anElement.SpreadAngle);
    theParser.Parse (theBuffer, anElement.SpotDirection);
    theParser.Parse (theBuffer, anElement.SpotIntensity);
    // Has to come last, since the trailer bytes start right after SpotIntensity.
    ParseTrailer (theBuffer, theParser, anElement);
}

} // namespace internal
} // namespace velto
