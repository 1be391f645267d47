#ifndef _JTRWM_DrawStyleAttributeElementWMDriver_HeaderFile
#define _JTRWM_DrawStyleAttributeElementWMDriver_HeaderFile

#include <JTRWM_BaseAttributeDataWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a draw style.
class VELTO_EXPORT JTRWM_DrawStyleAttributeElementWMDriver : public JTRWM_BaseAttributeDataWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
