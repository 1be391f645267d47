/*
 * Hands the normals to the visitor's overload for their type, without looking at the list.
 */
#include <VRMLV1Schema_Normal.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Normal::~VRMLV1Schema_Normal() {}

void VRMLV1Schema_Normal::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
