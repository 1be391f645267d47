#ifndef _JTRWM_XTBRepSegmentWMDriver_HeaderFile
#define _JTRWM_XTBRepSegmentWMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes JTDS_XTBRepSegment objects.
class VELTO_EXPORT JTRWM_XTBRepSegmentWMDriver : public JTRWM_SingleElementSegmentWMDriver
{};

} // namespace internal
} // namespace velto

#endif
