/*
 * Hands the rotation to the visitor as its own type; no transformation is computed here.
 */
#include <VRMLV1Schema_Rotation.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Rotation::~VRMLV1Schema_Rotation() {}

void VRMLV1Schema_Rotation::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
