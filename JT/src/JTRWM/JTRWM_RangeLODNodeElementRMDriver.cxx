#include <JTRWM_RangeLODNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_RangeLODNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_RangeLODNodeElementRMDriver::NewEmpty() const
{
    return new JTE_RangeLODNodeElement();
}

void JTRWM_RangeLODNodeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_LODNodeElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_RangeLODNodeElement& anElement = JTRWM_Cast<JTE_RangeLODNodeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    theParser.DataParser().ParsePODVector (theBuffer, anElement.RangeLimits);
    theParser.Parse (theBuffer, anElement.Center);
}

} // namespace internal
} // namespace velto
