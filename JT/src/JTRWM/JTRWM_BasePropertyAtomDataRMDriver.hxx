#ifndef _JTRWM_BasePropertyAtomDataRMDriver_HeaderFile
#define _JTRWM_BasePropertyAtomDataRMDriver_HeaderFile

#include <JTBase_ElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the common part of a property atom.
class VELTO_EXPORT JTRWM_BasePropertyAtomDataRMDriver : public JTBase_ElementRMDriver
{
public:
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
