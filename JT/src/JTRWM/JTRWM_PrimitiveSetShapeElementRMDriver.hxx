#ifndef _JTRWM_PrimitiveSetShapeElementRMDriver_HeaderFile
#define _JTRWM_PrimitiveSetShapeElementRMDriver_HeaderFile

#include <JTRWM_BaseShapeLODElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a PrimitiveSetShape element.
class VELTO_EXPORT JTRWM_PrimitiveSetShapeElementRMDriver : public JTRWM_BaseShapeLODElementRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
