#ifndef _JTRWM_InfiniteLightAttributeElementRMDriver_HeaderFile
#define _JTRWM_InfiniteLightAttributeElementRMDriver_HeaderFile

#include <JTRWM_BaseLightDataRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads an infinite light.
class VELTO_EXPORT JTRWM_InfiniteLightAttributeElementRMDriver : public JTRWM_BaseLightDataRMDriver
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
