#ifndef _JTRWM_PolylineSetShapeNodeElementWMDriver_HeaderFile
#define _JTRWM_PolylineSetShapeNodeElementWMDriver_HeaderFile

#include <JTRWM_PointSetShapeNodeElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a polyline set shape node.
class VELTO_EXPORT JTRWM_PolylineSetShapeNodeElementWMDriver : public JTRWM_PointSetShapeNodeElementWMDriver
{
public:
};

} // namespace internal
} // namespace velto

#endif
