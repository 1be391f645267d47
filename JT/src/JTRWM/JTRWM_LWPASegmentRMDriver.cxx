/*
 * Supplies an empty JTDS_LWPASegment; reading it is left to the inherited single element reader.
 */
#include <JTRWM_LWPASegmentRMDriver.hxx>

#include <JTDS_LWPASegment.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_DataSegment> JTRWM_LWPASegmentRMDriver::NewEmpty() const
{
    return new JTDS_LWPASegment();
}

} // namespace internal
} // namespace velto
