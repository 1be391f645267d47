#include <JTRWM_PrimitiveSetShapeNodeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_PrimitiveSetShapeNodeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_PrimitiveSetShapeNodeElementRMDriver::NewEmpty() const
{
    return new JTE_PrimitiveSetShapeNodeElement();
}

void JTRWM_PrimitiveSetShapeNodeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseShapeNodeElementRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_PrimitiveSetShapeNodeElement& anElement = JTRWM_Cast<JTE_PrimitiveSetShapeNodeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    ParseVersionNumber (theBuffer, theParser);
    if (aVersion < 1000) {
        theParser.Parse (theBuffer, anElement.TextureBinding);
        theParser.Parse (theBuffer, anElement.ColorBinding);
    } else {
        anElement.VertexBindings.Parse (theBuffer, theParser);
    }
    if (aVersion > 899) {
        theParser.Parse (theBuffer, anElement.TextureCoordGenType);
        ParseVersionNumber (theBuffer, theParser);
    }
    anElement.QuantizationParameters.Parse (theBuffer, theParser);
    if (aVersion < 900) {
        short aPrimitiveVersion = 0;
        theParser.Parse (theBuffer, aPrimitiveVersion);
        if (aPrimitiveVersion == 1) {
            theParser.Parse (theBuffer, anElement.TextureCoordGenType);
        }
    }
}

} // namespace internal
} // namespace velto
