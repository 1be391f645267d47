#ifndef _JTRWM_PolylineSetShapeNodeElementRMDriver_HeaderFile
#define _JTRWM_PolylineSetShapeNodeElementRMDriver_HeaderFile

#include <JTRWM_PointSetShapeNodeElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a polyline set shape node (the point set data).
class VELTO_EXPORT JTRWM_PolylineSetShapeNodeElementRMDriver : public JTRWM_PointSetShapeNodeElementRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
