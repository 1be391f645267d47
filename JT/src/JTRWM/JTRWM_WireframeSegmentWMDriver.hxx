#ifndef _JTRWM_WireframeSegmentWMDriver_HeaderFile
#define _JTRWM_WireframeSegmentWMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes JTDS_WireframeSegment objects.
class VELTO_EXPORT JTRWM_WireframeSegmentWMDriver : public JTRWM_SingleElementSegmentWMDriver
{};

} // namespace internal
} // namespace velto

#endif
