/*
 * Supplies the empty wireframe segment object; the reading itself is inherited from
 * JTRWM_SingleElementSegmentRMDriver.
 */
#include <JTRWM_WireframeSegmentRMDriver.hxx>

#include <JTDS_WireframeSegment.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_DataSegment> JTRWM_WireframeSegmentRMDriver::NewEmpty() const
{
    return new JTDS_WireframeSegment();
}

} // namespace internal
} // namespace velto
