/*
 * Hands the translation to the visitor's overload for its type; the node does not move anything
 * itself.
 */
#include <VRMLV1Schema_Translation.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Translation::~VRMLV1Schema_Translation() {}

void VRMLV1Schema_Translation::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
