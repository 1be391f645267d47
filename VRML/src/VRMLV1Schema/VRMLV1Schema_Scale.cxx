/*
 * Hands the scale to the visitor's overload for its type; no transformation is computed here.
 */
#include <VRMLV1Schema_Scale.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Scale::~VRMLV1Schema_Scale() {}

void VRMLV1Schema_Scale::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
