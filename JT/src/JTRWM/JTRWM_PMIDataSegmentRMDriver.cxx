/*
 * Creates the concrete segment type for PMI data; reading is left to the inherited driver.
 */
#include <JTRWM_PMIDataSegmentRMDriver.hxx>

#include <JTDS_PMIDataSegment.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_DataSegment> JTRWM_PMIDataSegmentRMDriver::NewEmpty() const
{
    return new JTDS_PMIDataSegment();
}

} // namespace internal
} // namespace velto
