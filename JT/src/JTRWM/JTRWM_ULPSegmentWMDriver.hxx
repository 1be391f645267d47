#ifndef _JTRWM_ULPSegmentWMDriver_HeaderFile
#define _JTRWM_ULPSegmentWMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes JTDS_ULPSegment objects.
class VELTO_EXPORT JTRWM_ULPSegmentWMDriver : public JTRWM_SingleElementSegmentWMDriver
{};

} // namespace internal
} // namespace velto

#endif
