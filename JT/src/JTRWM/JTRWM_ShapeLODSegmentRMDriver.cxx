#include <JTRWM_ShapeLODSegmentRMDriver.hxx>

#include <JTDS_ShapeLODSegment.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_DataSegment> JTRWM_ShapeLODSegmentRMDriver::NewEmpty() const
{
    return new JTDS_ShapeLODSegment();
}

} // namespace internal
} // namespace velto
