#ifndef _JTRWM_VertexShapeLODElementRMDriver_HeaderFile
#define _JTRWM_VertexShapeLODElementRMDriver_HeaderFile

#include <JTRWM_BaseShapeLODElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a VertexShapeLOD element.
class VELTO_EXPORT JTRWM_VertexShapeLODElementRMDriver : public JTRWM_BaseShapeLODElementRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
