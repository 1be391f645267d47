#ifndef _JTRWM_TriStripSetShapeNodeElementWMDriver_HeaderFile
#define _JTRWM_TriStripSetShapeNodeElementWMDriver_HeaderFile

#include <JTRWM_VertexShapeNodeElementWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes a tri-strip set shape node.
class VELTO_EXPORT JTRWM_TriStripSetShapeNodeElementWMDriver : public JTRWM_VertexShapeNodeElementWMDriver
{
public:
};

} // namespace internal
} // namespace velto

#endif
