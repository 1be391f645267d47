/*
 * Presents a node to the visitor as a plain base entity unless its class overrides Accept.
 */
#include <VRMLV1Schema_BaseEntity.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_BaseEntity::~VRMLV1Schema_BaseEntity() {}

void VRMLV1Schema_BaseEntity::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
