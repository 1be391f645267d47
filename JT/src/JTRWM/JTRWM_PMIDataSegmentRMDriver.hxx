#ifndef _JTRWM_PMIDataSegmentRMDriver_HeaderFile
#define _JTRWM_PMIDataSegmentRMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentRMDriver.hxx>

namespace velto {
namespace internal {

//! Makes and reads JTDS_PMIDataSegment objects.
class VELTO_EXPORT JTRWM_PMIDataSegmentRMDriver : public JTRWM_SingleElementSegmentRMDriver
{
public:
    opencascade::handle<JTBase_DataSegment> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
