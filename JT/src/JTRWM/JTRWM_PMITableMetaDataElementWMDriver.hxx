#ifndef _JTRWM_PMITableMetaDataElementWMDriver_HeaderFile
#define _JTRWM_PMITableMetaDataElementWMDriver_HeaderFile

#include <JTBase_ElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a PMI table element: the JT 9 layout into 9.x files, the JT 8
//! layout into 8.x files; JT 10 targets are refused.
class VELTO_EXPORT JTRWM_PMITableMetaDataElementWMDriver : public JTBase_ElementWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
