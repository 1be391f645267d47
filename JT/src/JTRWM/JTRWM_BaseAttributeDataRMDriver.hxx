/*
 * Declares an element reader that overrides only Paste and adds no fields: what it reads goes into
 * the element passed in, so the const driver itself stays unchanged.
 */
#ifndef _JTRWM_BaseAttributeDataRMDriver_HeaderFile
#define _JTRWM_BaseAttributeDataRMDriver_HeaderFile

#include <JTBase_ElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the base attribute data.
class VELTO_EXPORT JTRWM_BaseAttributeDataRMDriver : public JTBase_ElementRMDriver
{
public:
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
