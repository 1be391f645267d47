#include <JTRWM_TextureImageAttributeElementRMDriver.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTE_TextureImageAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_Element> JTRWM_TextureImageAttributeElementRMDriver::NewEmpty() const
{
    return new JTE_TextureImageAttributeElement();
}

void JTRWM_TextureImageAttributeElementRMDriver::Paste (binary_memory_ibuffer&                     theBuffer,
                   const JTBase_EntityParser&                 theParser,
                   const opencascade::handle<JTBase_Element>& theElement) const
{
    JTRWM_BaseAttributeDataRMDriver::Paste (theBuffer, theParser, theElement);
    JTE_TextureImageAttributeElement& anElement = JTRWM_Cast<JTE_TextureImageAttributeElement> (theElement);
    const int aVersion = theParser.Version();
    (void) aVersion;
    int aTextureVersion = 0;
    if (aVersion > 999) {
        unsigned char aValue = 0;
        theParser.Parse (theBuffer, aValue);
        aTextureVersion = aValue;
    } else {
        short aValue = 0;
        theParser.Parse (theBuffer, aValue);
        aTextureVersion = aValue;
    }
    const int aMajor = aVersion > 999 ? 10 : aVersion / 100;
    std::shared_ptr<JTE_BaseTextureData> aData = JTE_TextureImageAttributeElement::NewTextureData (aMajor, aTextureVersion);
    if (aData) {
        anElement.TextureData = aData;
        aData->Parse (theBuffer, theParser);
    }
}

} // namespace internal
} // namespace velto
