#ifndef _JTRWM_PointSetShapeLODElementWMDriver_HeaderFile
#define _JTRWM_PointSetShapeLODElementWMDriver_HeaderFile

#include <JTRWM_PointAndPolylineSetShapeLODElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a PointSetShapeLOD element.
class VELTO_EXPORT JTRWM_PointSetShapeLODElementWMDriver : public JTRWM_PointAndPolylineSetShapeLODElementWMDriver
{
public:
};

} // namespace internal
} // namespace velto

#endif
