#ifndef _JTRWM_XTBRepSegmentRMDriver_HeaderFile
#define _JTRWM_XTBRepSegmentRMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentRMDriver.hxx>

namespace velto {
namespace internal {

//! Makes and reads JTDS_XTBRepSegment objects.
class VELTO_EXPORT JTRWM_XTBRepSegmentRMDriver : public JTRWM_SingleElementSegmentRMDriver
{
public:
    opencascade::handle<JTBase_DataSegment> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
