#ifndef _JTRWM_PointAndPolylineSetShapeLODElementWMDriver_HeaderFile
#define _JTRWM_PointAndPolylineSetShapeLODElementWMDriver_HeaderFile

#include <JTRWM_VertexShapeLODElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a PointAndPolylineSetShapeLOD element.
class VELTO_EXPORT JTRWM_PointAndPolylineSetShapeLODElementWMDriver : public JTRWM_VertexShapeLODElementWMDriver
{
public:
};

} // namespace internal
} // namespace velto

#endif
