#include <JTRWM_TextureImageAttributeElementWMDriver.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_Formatter.hxx>
#include <JTE_TextureImageAttributeElement.hxx>
#include <JTRWM_Cast.hxx>

namespace velto {
namespace internal {

void JTRWM_TextureImageAttributeElementWMDriver::Paste (const opencascade::handle<JTBase_Element>& theElement,
                   const JTBase_Formatter&                    theFormatter,
                   std::ostream&                              theStream) const
{
    JTRWM_BaseAttributeDataWMDriver::Paste (theElement, theFormatter, theStream);
    const JTE_TextureImageAttributeElement& anElement = JTRWM_WriteCast<JTE_TextureImageAttributeElement> (theElement);
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    const int aVersion = theFormatter.Version();
    (void) aFormatter;
    (void) aVersion;
    if (!anElement.TextureData) {
        throw JTBase_WriteError ("a texture image without texture data cannot be written");
    }
    const int aTextureVersion = anElement.TextureData->Version() & 0x0f;
    if (aVersion > 999) {
        aFormatter.Format (static_cast<unsigned char> (aTextureVersion), theStream);
    } else {
        aFormatter.Format (static_cast<short> (aTextureVersion), theStream);
    }
    anElement.TextureData->Format (theFormatter, theStream);
}

} // namespace internal
} // namespace velto
