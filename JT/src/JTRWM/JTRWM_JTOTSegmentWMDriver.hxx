#ifndef _JTRWM_JTOTSegmentWMDriver_HeaderFile
#define _JTRWM_JTOTSegmentWMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes JTDS_JTOTSegment objects.
class VELTO_EXPORT JTRWM_JTOTSegmentWMDriver : public JTRWM_SingleElementSegmentWMDriver
{};

} // namespace internal
} // namespace velto

#endif
