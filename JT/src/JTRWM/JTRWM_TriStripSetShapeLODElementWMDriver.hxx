#ifndef _JTRWM_TriStripSetShapeLODElementWMDriver_HeaderFile
#define _JTRWM_TriStripSetShapeLODElementWMDriver_HeaderFile

#include <JTRWM_VertexShapeLODElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a TriStripSetShapeLOD element.
class VELTO_EXPORT JTRWM_TriStripSetShapeLODElementWMDriver : public JTRWM_VertexShapeLODElementWMDriver
{
public:
};

} // namespace internal
} // namespace velto

#endif
