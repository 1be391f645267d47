/*
 * Presents the node to a visitor as a leaf: DoAccept first, then one call, with no enter and leave
 * pair.
 */
#include <X3DShape_TwoSidedMaterial.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_TwoSidedMaterial, X3DShape_X3DMaterialNode)

void X3DShape_TwoSidedMaterial::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
