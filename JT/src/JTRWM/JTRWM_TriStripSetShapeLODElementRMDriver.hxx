#ifndef _JTRWM_TriStripSetShapeLODElementRMDriver_HeaderFile
#define _JTRWM_TriStripSetShapeLODElementRMDriver_HeaderFile

#include <JTRWM_VertexShapeLODElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a TriStripSetShapeLOD element.
class VELTO_EXPORT JTRWM_TriStripSetShapeLODElementRMDriver : public JTRWM_VertexShapeLODElementRMDriver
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
