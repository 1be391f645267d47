#ifndef _JTRWM_PropertyProxyMetaDataElementRMDriver_HeaderFile
#define _JTRWM_PropertyProxyMetaDataElementRMDriver_HeaderFile

#include <JTBase_ElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a property proxy: named, typed values up to an empty name.
class VELTO_EXPORT JTRWM_PropertyProxyMetaDataElementRMDriver : public JTBase_ElementRMDriver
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
