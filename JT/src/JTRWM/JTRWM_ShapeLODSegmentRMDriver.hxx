#ifndef _JTRWM_ShapeLODSegmentRMDriver_HeaderFile
#define _JTRWM_ShapeLODSegmentRMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentRMDriver.hxx>

namespace velto {
namespace internal {

//! Makes and reads JTDS_ShapeLODSegment objects.
class VELTO_EXPORT JTRWM_ShapeLODSegmentRMDriver : public JTRWM_SingleElementSegmentRMDriver
{
public:
    opencascade::handle<JTBase_DataSegment> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
