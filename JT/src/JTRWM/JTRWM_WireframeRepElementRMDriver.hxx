#ifndef _JTRWM_WireframeRepElementRMDriver_HeaderFile
#define _JTRWM_WireframeRepElementRMDriver_HeaderFile

#include <JTBase_ElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a wireframe rep element and builds its B-rep entity model.
class VELTO_EXPORT JTRWM_WireframeRepElementRMDriver : public JTBase_ElementRMDriver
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
