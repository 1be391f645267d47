#include <JTRWM_GeometricTransformAttributeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_GeometricTransformAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_GeometricTransformAttributeElementRMDriver::NewEmpty() const
{
    return new JTE_GeometricTransformAttributeElement();
}

void JTRWM_GeometricTransformAttributeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseAttributeDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_GeometricTransformAttributeElement& anElement = JTRWM_Cast<JTE_GeometricTransformAttributeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    unsigned short aMask = 0;
    theParser.Parse (theBuffer, aMask);
    for (int i = 15; i >= 0; --i) {
        if ((aMask & (1u << i)) == 0) {
            continue;
        }
        if (aVersion < 900) {
            float aValue = 0.f;
            theParser.Parse (theBuffer, aValue);
            anElement.Matrix[i] = aValue;
        } else {
            theParser.Parse (theBuffer, anElement.Matrix[i]);
        }
    }
}

} // namespace internal
} // namespace velto
