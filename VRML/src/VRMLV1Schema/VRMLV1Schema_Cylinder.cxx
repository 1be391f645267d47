/*
 * Hands a cylinder to the visitor as its own type, not as a base entity.
 */
#include <VRMLV1Schema_Cylinder.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Cylinder::~VRMLV1Schema_Cylinder() {}

void VRMLV1Schema_Cylinder::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
