/*
 * Hands the face set to the visitor's overload for this type; a leaf, it has no enter and leave.
 */
#include <VRMLV1Schema_IndexedFaceSet.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_IndexedFaceSet::~VRMLV1Schema_IndexedFaceSet() {}

void VRMLV1Schema_IndexedFaceSet::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
