/*
 * Hands the texture transformation to the visitor as its own type; no texture coordinates are
 * changed here.
 */
#include <VRMLV1Schema_Texture2Transform.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Texture2Transform::~VRMLV1Schema_Texture2Transform() {}

void VRMLV1Schema_Texture2Transform::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
