/*
 * Makes and reads light set attributes: base attribute data, a version number, then a list of
 * references to the lights. The layout below the base data is the same for every file version.
 */
#include <JTRWM_LightSetAttributeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_LightSetAttributeElement.hxx>
#include <JTRWM_BaseNodeElementRMDriver.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_LightSetAttributeElementRMDriver::NewEmpty() const
{
    return new JTE_LightSetAttributeElement();
}

void JTRWM_LightSetAttributeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseAttributeDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_LightSetAttributeElement& anElement = JTRWM_Cast<JTE_LightSetAttributeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    // The list is parsed by the helper of the node reader, so a change to how nodes store their
    // references also changes how light sets are read.
    JTRWM_BaseNodeElementRMDriver::ParseRefs (theBuffer, theParser, anElement.Lights);
}

} // namespace internal
} // namespace velto
