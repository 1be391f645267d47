#ifndef _JTRWM_FloatingPointPropertyAtomElementRMDriver_HeaderFile
#define _JTRWM_FloatingPointPropertyAtomElementRMDriver_HeaderFile

#include <JTRWM_BasePropertyAtomDataRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a FloatingPoint property atom.
class VELTO_EXPORT JTRWM_FloatingPointPropertyAtomElementRMDriver : public JTRWM_BasePropertyAtomDataRMDriver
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
