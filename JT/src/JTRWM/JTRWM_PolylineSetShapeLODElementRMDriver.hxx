/*
 * Declares the polyline set reader, which takes its whole Paste from the base it shares with point
 * sets.
 */
#ifndef _JTRWM_PolylineSetShapeLODElementRMDriver_HeaderFile
#define _JTRWM_PolylineSetShapeLODElementRMDriver_HeaderFile

#include <JTRWM_PointAndPolylineSetShapeLODElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a PolylineSetShapeLOD element.
class VELTO_EXPORT JTRWM_PolylineSetShapeLODElementRMDriver : public JTRWM_PointAndPolylineSetShapeLODElementRMDriver
{
public:
    // Selects the element type, the sole difference from the base.
    opencascade::handle<JTBase_Element> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
