#include <JTRWM_InfiniteLightAttributeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_InfiniteLightAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_InfiniteLightAttributeElementRMDriver::NewEmpty() const
{
    return new JTE_InfiniteLightAttributeElement();
}

void JTRWM_InfiniteLightAttributeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseLightDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_InfiniteLightAttributeElement& anElement = JTRWM_Cast<JTE_InfiniteLightAttributeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseLightVersion (theBuffer, theParser, anElement);
    theParser.Parse (theBuffer, anElement.Direction);
    ParseTrailer (theBuffer, theParser, anElement);
}

} // namespace internal
} // namespace velto
