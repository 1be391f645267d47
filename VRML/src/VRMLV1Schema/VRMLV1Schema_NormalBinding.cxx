/*
 * Hands the normal binding to the visitor in one call; the value is passed on without being
 * interpreted.
 */
#include <VRMLV1Schema_NormalBinding.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_NormalBinding::~VRMLV1Schema_NormalBinding() {}

void VRMLV1Schema_NormalBinding::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
