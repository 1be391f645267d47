#ifndef _JTRWM_LWPASegmentRMDriver_HeaderFile
#define _JTRWM_LWPASegmentRMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentRMDriver.hxx>

namespace velto {
namespace internal {

//! Makes and reads JTDS_LWPASegment objects.
class VELTO_EXPORT JTRWM_LWPASegmentRMDriver : public JTRWM_SingleElementSegmentRMDriver
{
public:
    opencascade::handle<JTBase_DataSegment> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
