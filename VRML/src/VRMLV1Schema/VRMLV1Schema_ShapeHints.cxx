/*
 * Hands the shape hints to the visitor in one call; they are passed on and not acted upon.
 */
#include <VRMLV1Schema_ShapeHints.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_ShapeHints::~VRMLV1Schema_ShapeHints() {}

void VRMLV1Schema_ShapeHints::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
