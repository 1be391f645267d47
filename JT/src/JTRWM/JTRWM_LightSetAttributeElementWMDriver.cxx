/*
 * Writes a light set attribute as base attribute data, a version number and the list of light
 * references. It mirrors the light set reader step by step.
 */
#include <JTRWM_LightSetAttributeElementWMDriver.hxx>

#include <JTBase_Formatter.hxx>
#include <JTE_LightSetAttributeElement.hxx>
#include <JTRWM_BaseNodeElementWMDriver.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_LightSetAttributeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseAttributeDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_LightSetAttributeElement& anElement = JTRWM_WriteCast<JTE_LightSetAttributeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    FormatVersionNumber (theFormatter, theStream);
    // The node writer's helper puts out the list, as the node reader's helper takes it in. The two
    // have to stay a pair, or light sets stop reading back.
    JTRWM_BaseNodeElementWMDriver::FormatRefs (theFormatter, theStream, anElement.Lights);
}

} // namespace internal
} // namespace velto
