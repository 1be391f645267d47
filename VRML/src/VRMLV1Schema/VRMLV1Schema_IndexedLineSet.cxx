/*
 * Hands the line set to the visitor as its own type, in a single call with no children to walk.
 */
#include <VRMLV1Schema_IndexedLineSet.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_IndexedLineSet::~VRMLV1Schema_IndexedLineSet() {}

void VRMLV1Schema_IndexedLineSet::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
