/*
 * Hands the material to the visitor's overload for its type; the node changes nothing itself.
 */
#include <VRMLV1Schema_Material.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Material::~VRMLV1Schema_Material() {}

void VRMLV1Schema_Material::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
