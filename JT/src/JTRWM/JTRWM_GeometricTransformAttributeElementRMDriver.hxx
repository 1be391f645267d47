#ifndef _JTRWM_GeometricTransformAttributeElementRMDriver_HeaderFile
#define _JTRWM_GeometricTransformAttributeElementRMDriver_HeaderFile

#include <JTRWM_BaseAttributeDataRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a transform: a mask of the entries stored, then those entries, last first.
class VELTO_EXPORT JTRWM_GeometricTransformAttributeElementRMDriver : public JTRWM_BaseAttributeDataRMDriver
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
