/*
 * Hands the sphere to the visitor's overload for its type; no geometry is built here.
 */
#include <VRMLV1Schema_Sphere.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_Sphere::~VRMLV1Schema_Sphere() {}

void VRMLV1Schema_Sphere::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
