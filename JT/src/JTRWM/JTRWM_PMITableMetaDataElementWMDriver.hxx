#ifndef _JTRWM_PMITableMetaDataElementWMDriver_HeaderFile
#define _JTRWM_PMITableMetaDataElementWMDriver_HeaderFile

#include <JTBase_ElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a PMITableMetaData element: its body as read.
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
