#ifndef _JTRWM_PMIDataSegmentWMDriver_HeaderFile
#define _JTRWM_PMIDataSegmentWMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes JTDS_PMIDataSegment objects.
class VELTO_EXPORT JTRWM_PMIDataSegmentWMDriver : public JTRWM_SingleElementSegmentWMDriver
{};

} // namespace internal
} // namespace velto

#endif
