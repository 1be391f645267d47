/*
 * Hands a meta data segment to a visitor under its own type, so overload resolution does not see
 * just the base.
 */
#include <JTDS_MetaDataSegment.hxx>

#include <JTBase_DataSegmentVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTDS_MetaDataSegment, velto::internal::JTDS_SingleElementSegment)

namespace velto {
namespace internal {

void JTDS_MetaDataSegment::Accept (JTBase_DataSegmentVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
