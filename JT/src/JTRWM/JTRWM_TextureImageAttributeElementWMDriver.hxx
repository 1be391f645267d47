#ifndef _JTRWM_TextureImageAttributeElementWMDriver_HeaderFile
#define _JTRWM_TextureImageAttributeElementWMDriver_HeaderFile

#include <JTRWM_BaseAttributeDataWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a texture image with its body.
class VELTO_EXPORT JTRWM_TextureImageAttributeElementWMDriver : public JTRWM_BaseAttributeDataWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
