#ifndef _JTRWM_JTBRepSegmentWMDriver_HeaderFile
#define _JTRWM_JTBRepSegmentWMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes JTDS_JTBRepSegment objects.
class VELTO_EXPORT JTRWM_JTBRepSegmentWMDriver : public JTRWM_SingleElementSegmentWMDriver
{};

} // namespace internal
} // namespace velto

#endif
