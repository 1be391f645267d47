#ifndef _JTRWM_JTBRepSegmentRMDriver_HeaderFile
#define _JTRWM_JTBRepSegmentRMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentRMDriver.hxx>

namespace velto {
namespace internal {

//! Makes and reads JTDS_JTBRepSegment objects.
class VELTO_EXPORT JTRWM_JTBRepSegmentRMDriver : public JTRWM_SingleElementSegmentRMDriver
{
public:
    opencascade::handle<JTBase_DataSegment> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
