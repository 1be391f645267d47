/*
 * Passes the segment to a visitor as a JTDS_LWPASegment, the static type by which the visitor's
 * overload is chosen.
 */
#include <JTDS_LWPASegment.hxx>

#include <JTBase_DataSegmentVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTDS_LWPASegment, velto::internal::JTDS_SingleElementSegment)

namespace velto {
namespace internal {

void JTDS_LWPASegment::Accept (JTBase_DataSegmentVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
