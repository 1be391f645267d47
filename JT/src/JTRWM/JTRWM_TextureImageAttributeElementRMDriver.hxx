#ifndef _JTRWM_TextureImageAttributeElementRMDriver_HeaderFile
#define _JTRWM_TextureImageAttributeElementRMDriver_HeaderFile

#include <JTRWM_BaseAttributeDataRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a texture image: the texture version chooses the body.
class VELTO_EXPORT JTRWM_TextureImageAttributeElementRMDriver : public JTRWM_BaseAttributeDataRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
