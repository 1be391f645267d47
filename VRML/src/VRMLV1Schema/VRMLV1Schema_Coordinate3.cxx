/*
 * Hands the point list to the visitor as its own type, not as a base entity.
 */
#include <VRMLV1Schema_Coordinate3.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Coordinate3::~VRMLV1Schema_Coordinate3() {}

void VRMLV1Schema_Coordinate3::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
