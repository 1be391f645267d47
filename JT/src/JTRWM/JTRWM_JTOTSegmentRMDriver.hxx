#ifndef _JTRWM_JTOTSegmentRMDriver_HeaderFile
#define _JTRWM_JTOTSegmentRMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentRMDriver.hxx>

namespace velto {
namespace internal {

//! Makes and reads JTDS_JTOTSegment objects.
class VELTO_EXPORT JTRWM_JTOTSegmentRMDriver : public JTRWM_SingleElementSegmentRMDriver
{
public:
    opencascade::handle<JTBase_DataSegment> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
