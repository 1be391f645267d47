#include <JTRWM_JTOTSegmentRMDriver.hxx>

#include <JTDS_JTOTSegment.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_DataSegment> JTRWM_JTOTSegmentRMDriver::NewEmpty() const
{
    return new JTDS_JTOTSegment();
}

} // namespace internal
} // namespace velto
