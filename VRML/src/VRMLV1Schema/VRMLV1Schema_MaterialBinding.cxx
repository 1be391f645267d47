/*
 * Hands the material binding to the visitor in one call; applying it to later shapes is the
 * visitor's part.
 */
#include <VRMLV1Schema_MaterialBinding.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_MaterialBinding::~VRMLV1Schema_MaterialBinding() {}

void VRMLV1Schema_MaterialBinding::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
