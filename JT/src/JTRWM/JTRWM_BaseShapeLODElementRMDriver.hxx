#ifndef _JTRWM_BaseShapeLODElementRMDriver_HeaderFile
#define _JTRWM_BaseShapeLODElementRMDriver_HeaderFile

#include <JTBase_ElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a shape LOD element: the common part, then its body as it is.
class VELTO_EXPORT JTRWM_BaseShapeLODElementRMDriver : public JTBase_ElementRMDriver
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
