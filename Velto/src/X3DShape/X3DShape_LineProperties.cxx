/*
 * Visits line properties as a leaf node and compares them with a small tolerance on the width.
 */
#include <X3DShape_LineProperties.hxx>

#include <X3DBase_NodeVisitor.hxx>

#include <cmath>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_LineProperties, X3DShape_X3DAppearanceChildNode)

void X3DShape_LineProperties::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    theVisitor (*this);
}

bool operator== (const X3DShape_LineProperties& theLeft, const X3DShape_LineProperties& theRight)
{
    // Width factors 1.0 and 1.00005 compare equal, 1.0 and 1.001 do not. The applied flag counts
    // too, so equal values with different flags differ.
    return theLeft.Applied() == theRight.Applied()
        && theLeft.Value().Type() == theRight.Value().Type()
        && std::abs (theLeft.Value().WidthScaleFactor() - theRight.Value().WidthScaleFactor()) <= 1e-4f;
}

} // namespace internal
} // namespace velto
