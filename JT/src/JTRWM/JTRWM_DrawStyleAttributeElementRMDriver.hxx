#ifndef _JTRWM_DrawStyleAttributeElementRMDriver_HeaderFile
#define _JTRWM_DrawStyleAttributeElementRMDriver_HeaderFile

#include <JTRWM_BaseAttributeDataRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a draw style.
class VELTO_EXPORT JTRWM_DrawStyleAttributeElementRMDriver : public JTRWM_BaseAttributeDataRMDriver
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
