/*
 * Creates a new, empty JTDS_XTBRepSegment on each call; reading it is inherited behaviour.
 */
#include <JTRWM_XTBRepSegmentRMDriver.hxx>

#include <JTDS_XTBRepSegment.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_DataSegment> JTRWM_XTBRepSegmentRMDriver::NewEmpty() const
{
    return new JTDS_XTBRepSegment();
}

} // namespace internal
} // namespace velto
