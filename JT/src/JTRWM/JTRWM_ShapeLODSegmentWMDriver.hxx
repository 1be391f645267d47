#ifndef _JTRWM_ShapeLODSegmentWMDriver_HeaderFile
#define _JTRWM_ShapeLODSegmentWMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes JTDS_ShapeLODSegment objects.
class VELTO_EXPORT JTRWM_ShapeLODSegmentWMDriver : public JTRWM_SingleElementSegmentWMDriver
{};

} // namespace internal
} // namespace velto

#endif
