#ifndef _JTRWM_MetaDataSegmentWMDriver_HeaderFile
#define _JTRWM_MetaDataSegmentWMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentWMDriver.hxx>

namespace velto {
namespace internal {

//! Writes JTDS_MetaDataSegment objects.
class VELTO_EXPORT JTRWM_MetaDataSegmentWMDriver : public JTRWM_SingleElementSegmentWMDriver
{};

} // namespace internal
} // namespace velto

#endif
