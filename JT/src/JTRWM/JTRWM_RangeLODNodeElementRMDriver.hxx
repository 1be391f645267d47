#ifndef _JTRWM_RangeLODNodeElementRMDriver_HeaderFile
#define _JTRWM_RangeLODNodeElementRMDriver_HeaderFile

#include <JTRWM_LODNodeElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the range LOD node data.
class VELTO_EXPORT JTRWM_RangeLODNodeElementRMDriver : public JTRWM_LODNodeElementRMDriver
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
