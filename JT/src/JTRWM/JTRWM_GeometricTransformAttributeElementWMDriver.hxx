#ifndef _JTRWM_GeometricTransformAttributeElementWMDriver_HeaderFile
#define _JTRWM_GeometricTransformAttributeElementWMDriver_HeaderFile

#include <JTRWM_BaseAttributeDataWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a transform: only the entries that differ from identity.
class VELTO_EXPORT JTRWM_GeometricTransformAttributeElementWMDriver : public JTRWM_BaseAttributeDataWMDriver
{
public:
    void Paste (const opencascade::handle<JTBase_Element>& theElement,
                const JTBase_Formatter&                    theFormatter,
                std::ostream&                              theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
