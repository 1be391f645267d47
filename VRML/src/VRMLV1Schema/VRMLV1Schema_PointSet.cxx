/*
 * Hands the point set to the visitor as its own type; its range is not checked here.
 */
#include <VRMLV1Schema_PointSet.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_PointSet::~VRMLV1Schema_PointSet() {}

void VRMLV1Schema_PointSet::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
