#ifndef _JTRWM_LWPASegmentWMDriver_HeaderFile
#define _JTRWM_LWPASegmentWMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes JTDS_LWPASegment objects.
class VELTO_EXPORT JTRWM_LWPASegmentWMDriver : public JTRWM_SingleElementSegmentWMDriver
{};

} // namespace internal
} // namespace velto

#endif
