#include <JTRWM_ULPSegmentRMDriver.hxx>

#include <JTDS_ULPSegment.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_DataSegment> JTRWM_ULPSegmentRMDriver::NewEmpty() const
{
    return new JTDS_ULPSegment();
}

} // namespace internal
} // namespace velto
