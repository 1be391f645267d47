/*
 * Dispatches a shape LOD segment to a visitor with its concrete type, whatever base type the
 * caller holds.
 */
#include <JTDS_ShapeLODSegment.hxx>

#include <JTBase_DataSegmentVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTDS_ShapeLODSegment, velto::internal::JTDS_SingleElementSegment)

namespace velto {
namespace internal {

void JTDS_ShapeLODSegment::Accept (JTBase_DataSegmentVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
