/*
 * Visits a fill properties node as a leaf: inherited DoAccept first, then the visitor's call
 * operator.
 */
#include <X3DShape_FillProperties.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_FillProperties, X3DShape_X3DAppearanceChildNode)

void X3DShape_FillProperties::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
