#ifndef _JTRWM_StringPropertyAtomElementRMDriver_HeaderFile
#define _JTRWM_StringPropertyAtomElementRMDriver_HeaderFile

#include <JTRWM_BasePropertyAtomDataRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a String property atom.
class VELTO_EXPORT JTRWM_StringPropertyAtomElementRMDriver : public JTRWM_BasePropertyAtomDataRMDriver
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
