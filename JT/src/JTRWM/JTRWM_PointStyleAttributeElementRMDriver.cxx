/*
 * Reads a point style attribute: base attribute data, a version number, data flags and point size,
 * taken in that order from one buffer.
 */
#include <JTRWM_PointStyleAttributeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PointStyleAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PointStyleAttributeElementRMDriver::NewEmpty() const
{
    return new JTE_PointStyleAttributeElement();
}

void JTRWM_PointStyleAttributeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseAttributeDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_PointStyleAttributeElement& anElement = JTRWM_Cast<JTE_PointStyleAttributeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    // The returned number is ignored, as no field below depends on it, but the call is still
    // needed to move past it in the buffer.
    ParseVersionNumber (theBuffer, theParser);
    theParser.Parse (theBuffer, anElement.DataFlags);
    theParser.Parse (theBuffer, anElement.PointSize);
}

} // namespace internal
} // namespace velto
