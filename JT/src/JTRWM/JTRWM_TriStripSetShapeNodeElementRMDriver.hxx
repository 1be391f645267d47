#ifndef _JTRWM_TriStripSetShapeNodeElementRMDriver_HeaderFile
#define _JTRWM_TriStripSetShapeNodeElementRMDriver_HeaderFile

#include <JTRWM_VertexShapeNodeElementRMDriver.hxx>

namespace velto {
namespace internal {

//! Reads a tri-strip set shape node (the vertex shape node data).
class VELTO_EXPORT JTRWM_TriStripSetShapeNodeElementRMDriver : public JTRWM_VertexShapeNodeElementRMDriver
{
public:
    opencascade::handle<JTBase_Element> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
