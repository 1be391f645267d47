#ifndef _JTRWM_ULPSegmentRMDriver_HeaderFile
#define _JTRWM_ULPSegmentRMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentRMDriver.hxx>

namespace velto {
namespace internal {

//! Makes and reads JTDS_ULPSegment objects.
class VELTO_EXPORT JTRWM_ULPSegmentRMDriver : public JTRWM_SingleElementSegmentRMDriver
{
public:
    opencascade::handle<JTBase_DataSegment> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
