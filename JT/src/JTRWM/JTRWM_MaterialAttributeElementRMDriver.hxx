#ifndef _JTRWM_MaterialAttributeElementRMDriver_HeaderFile
#define _JTRWM_MaterialAttributeElementRMDriver_HeaderFile

#include <JTRWM_BaseAttributeDataRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a material.
class VELTO_EXPORT JTRWM_MaterialAttributeElementRMDriver : public JTRWM_BaseAttributeDataRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;
    //! The material layout after the framework's object id.
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
