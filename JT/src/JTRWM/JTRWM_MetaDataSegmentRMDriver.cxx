/*
 * Creates the concrete segment type for meta data; the rest is inherited from the single element
 * segment reader.
 */
#include <JTRWM_MetaDataSegmentRMDriver.hxx>

#include <JTDS_MetaDataSegment.hxx>

namespace velto {
namespace internal {

opencascade::handle<JTBase_DataSegment> JTRWM_MetaDataSegmentRMDriver::NewEmpty() const
{
    return new JTDS_MetaDataSegment();
}

} // namespace internal
} // namespace velto
