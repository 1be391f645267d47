#ifndef _JTRWM_PrimitiveSetShapeNodeElementRMDriver_HeaderFile
#define _JTRWM_PrimitiveSetShapeNodeElementRMDriver_HeaderFile

#include <JTRWM_BaseShapeNodeElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads the primitive set shape node data.
class VELTO_EXPORT JTRWM_PrimitiveSetShapeNodeElementRMDriver : public JTRWM_BaseShapeNodeElementRMDriver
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
