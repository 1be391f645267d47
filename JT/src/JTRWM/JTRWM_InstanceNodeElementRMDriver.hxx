#ifndef _JTRWM_InstanceNodeElementRMDriver_HeaderFile
#define _JTRWM_InstanceNodeElementRMDriver_HeaderFile

#include <JTRWM_BaseNodeElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the instance node data.
class VELTO_EXPORT JTRWM_InstanceNodeElementRMDriver : public JTRWM_BaseNodeElementRMDriver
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
