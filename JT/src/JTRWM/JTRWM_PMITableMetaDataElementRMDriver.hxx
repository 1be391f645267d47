#ifndef _JTRWM_PMITableMetaDataElementRMDriver_HeaderFile
#define _JTRWM_PMITableMetaDataElementRMDriver_HeaderFile

#include <JTBase_ElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a PMI table element in the layout of the file's version.
class VELTO_EXPORT JTRWM_PMITableMetaDataElementRMDriver : public JTBase_ElementRMDriver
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
