/*
 * Lets a visitor receive a PMI segment by its concrete type, which is known only in this override.
 */
#include <JTDS_PMIDataSegment.hxx>

#include <JTBase_DataSegmentVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTDS_PMIDataSegment, velto::internal::JTDS_SingleElementSegment)

namespace velto {
namespace internal {

void JTDS_PMIDataSegment::Accept (JTBase_DataSegmentVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
