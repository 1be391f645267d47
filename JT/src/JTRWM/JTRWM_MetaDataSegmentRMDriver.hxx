#ifndef _JTRWM_MetaDataSegmentRMDriver_HeaderFile
#define _JTRWM_MetaDataSegmentRMDriver_HeaderFile

#include <JTRWM_SingleElementSegmentRMDriver.hxx>

namespace velto {
namespace internal {

//! Makes and reads JTDS_MetaDataSegment objects.
class VELTO_EXPORT JTRWM_MetaDataSegmentRMDriver : public JTRWM_SingleElementSegmentRMDriver
{
public:
    opencascade::handle<JTBase_DataSegment> NewEmpty() const override;
};

} // namespace internal
} // namespace velto

#endif
