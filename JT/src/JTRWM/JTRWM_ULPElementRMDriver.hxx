#ifndef _JTRWM_ULPElementRMDriver_HeaderFile
#define _JTRWM_ULPElementRMDriver_HeaderFile

#include <JTBase_ElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads past a ULP element, its materials included.
class VELTO_EXPORT JTRWM_ULPElementRMDriver : public JTBase_ElementRMDriver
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
