#ifndef _JTRWM_PolylineSetShapeLODElementWMDriver_HeaderFile
#define _JTRWM_PolylineSetShapeLODElementWMDriver_HeaderFile

#include <JTRWM_PointAndPolylineSetShapeLODElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a PolylineSetShapeLOD element.
class VELTO_EXPORT JTRWM_PolylineSetShapeLODElementWMDriver : public JTRWM_PointAndPolylineSetShapeLODElementWMDriver
{
public:
};

} // namespace internal
} // namespace velto

#endif
