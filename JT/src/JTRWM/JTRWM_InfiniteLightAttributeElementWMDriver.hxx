#ifndef _JTRWM_InfiniteLightAttributeElementWMDriver_HeaderFile
#define _JTRWM_InfiniteLightAttributeElementWMDriver_HeaderFile

#include <JTRWM_BaseLightDataWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes an infinite light.
class VELTO_EXPORT JTRWM_InfiniteLightAttributeElementWMDriver : public JTRWM_BaseLightDataWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
