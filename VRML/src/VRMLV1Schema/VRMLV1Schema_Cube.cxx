/*
 * Hands a cube to the visitor as its own type, not as a base entity.
 */
#include <VRMLV1Schema_Cube.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Cube::~VRMLV1Schema_Cube() {}

void VRMLV1Schema_Cube::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
