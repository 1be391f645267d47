/*
 * Hands the matrix node to the visitor as its own type; the numbers are neither checked nor
 * applied here.
 */
#include <VRMLV1Schema_MatrixTransform.hxx>

#include <VRMLV1RM_EntityVisitor.hxx>

namespace velto {
namespace internal {

VRMLV1Schema_MatrixTransform::~VRMLV1Schema_MatrixTransform() {}

void VRMLV1Schema_MatrixTransform::Accept (VRMLV1RM_EntityVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
