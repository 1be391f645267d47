/*
 * Hands a cone to the visitor as its own type, not as a base entity.
 */
#include <VRMLV1Schema_Cone.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Cone::~VRMLV1Schema_Cone() {}

void VRMLV1Schema_Cone::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
