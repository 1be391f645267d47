/*
 * Hands a wireframe segment to a visitor with its concrete static type, so overload resolution
 * works on JTDS_WireframeSegment.
 */
#include <JTDS_WireframeSegment.hxx>

#include <JTBase_DataSegmentVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTDS_WireframeSegment, velto::internal::JTDS_SingleElementSegment)

namespace velto {
namespace internal {

void JTDS_WireframeSegment::Accept (JTBase_DataSegmentVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
