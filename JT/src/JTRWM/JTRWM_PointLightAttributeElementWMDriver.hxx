/*
 * Declares the point light writer, derived from the base light writer.
 */
#ifndef _JTRWM_PointLightAttributeElementWMDriver_HeaderFile
#define _JTRWM_PointLightAttributeElementWMDriver_HeaderFile

#include <JTRWM_BaseLightDataWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a point light.
class VELTO_EXPORT JTRWM_PointLightAttributeElementWMDriver : public JTRWM_BaseLightDataWMDriver
{
public:
    // Base light data goes out first, then the point light fields, then the trailer.
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
