/*
 * Hands the transformation to the visitor as its own type; its fields are not combined into a
 * matrix here.
 */
#include <VRMLV1Schema_Transform.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Transform::~VRMLV1Schema_Transform() {}

void VRMLV1Schema_Transform::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
