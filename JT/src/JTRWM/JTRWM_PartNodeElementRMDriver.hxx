/*
 * Declares the part node reader, which extends the meta data node reader with its own element type
 * and extra trailing fields.
 */
#ifndef _JTRWM_PartNodeElementRMDriver_HeaderFile
#define _JTRWM_PartNodeElementRMDriver_HeaderFile

#include <JTRWM_MetaDataNodeElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the part node data.
class VELTO_EXPORT JTRWM_PartNodeElementRMDriver : public JTRWM_MetaDataNodeElementRMDriver
{
public:
    // Returns a JTE_PartNodeElement, the type Paste casts to.
    opencascade::handle<JTBase_Element> NewEmpty() const override;
    void Paste (binary_memory_ibuffer&                     theBuffer,
                const JTBase_EntityParser&                 theParser,
                const opencascade::handle<JTBase_Element>& theElement) const override;
};

} // namespace internal
} // namespace velto

#endif
