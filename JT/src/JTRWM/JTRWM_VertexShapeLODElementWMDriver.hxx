#ifndef _JTRWM_VertexShapeLODElementWMDriver_HeaderFile
#define _JTRWM_VertexShapeLODElementWMDriver_HeaderFile

#include <JTRWM_BaseShapeLODElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a VertexShapeLOD element.
class VELTO_EXPORT JTRWM_VertexShapeLODElementWMDriver : public JTRWM_BaseShapeLODElementWMDriver
{
public:
};

} // namespace internal
} // namespace velto

#endif
