#include <JTRWM_JTBRepSegmentRMDriver.hxx>

#include <JTDS_JTBRepSegment.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_DataSegment> JTRWM_JTBRepSegmentRMDriver::NewEmpty() const
{
    return new JTDS_JTBRepSegment();
}

} // namespace internal
} // namespace velto
