/*
 * Hands an XT B-rep segment to a visitor with its concrete static type, so overload resolution
 * works on JTDS_XTBRepSegment.
 */
#include <JTDS_XTBRepSegment.hxx>

#include <JTBase_DataSegmentVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTDS_XTBRepSegment, velto::internal::JTDS_SingleElementSegment)

namespace velto {
namespace internal {

void JTDS_XTBRepSegment::Accept (JTBase_DataSegmentVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
