#ifndef _JTRWM_PointAndPolylineSetShapeLODElementRMDriver_HeaderFile
#define _JTRWM_PointAndPolylineSetShapeLODElementRMDriver_HeaderFile

#include <JTRWM_VertexShapeLODElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a PointAndPolylineSetShapeLOD element.
class VELTO_EXPORT JTRWM_PointAndPolylineSetShapeLODElementRMDriver : public JTRWM_VertexShapeLODElementRMDriver
{
public:
};

} // namespace internal
} // namespace velto

#endif
