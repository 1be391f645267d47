#ifndef _JTRWM_WireframeSegmentRMDriver_HeaderFile
#define _JTRWM_WireframeSegmentRMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentRMDriver.hxx>

namespace velto {
namespace internal {

//! Makes and reads JTDS_WireframeSegment objects.
class VELTO_EXPORT JTRWM_WireframeSegmentRMDriver : public JTRWM_SingleElementSegmentRMDriver
{
public:
    opencascade::handle<JTBase_DataSegment> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
