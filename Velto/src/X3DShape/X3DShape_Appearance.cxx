/*
 * Passes visitors through an appearance and its child nodes, and compares two appearances by line
 * properties and material.
 */
#include <X3DShape_Appearance.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_Appearance, X3DShape_X3DAppearanceNode)

void X3DShape_Appearance::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    // A false return skips the children but not the leave call below.
    if (theVisitor.VisitEnter (*this)) {
        DoAccept (theVisitor);
        if (!myFillProperties.IsNull()) {
            myFillProperties->Accept (theVisitor);
        }
        if (!myLineProperties.IsNull()) {
            myLineProperties->Accept (theVisitor);
        }
        if (!myMaterial.IsNull()) {
            myMaterial->Accept (theVisitor);
        }
        if (!myTexture.IsNull()) {
            myTexture->Accept (theVisitor);
        }
        if (!myTextureTransform.IsNull()) {
            myTextureTransform->Accept (theVisitor);
        }
    }
    theVisitor.VisitLeave (*this);
}

namespace {

template <typename T>
bool X3DShape_AppearanceSameOrEqual (const opencascade::handle<T>& theLeft, const opencascade::handle<T>& theRight)
{
    // Also makes two null handles equal and spares the deep comparison for a shared node.
    if (theLeft == theRight) {
        return true;
    }
    // One null handle beside a set one compares unequal; the null tests come first because both
    // handles are dereferenced after them.
    return !theLeft.IsNull() && !theRight.IsNull() && *theLeft == *theRight;
}

} // namespace

// X3DShape_AppearanceHash covers the same two members; change them together, or equal appearances
// could hash differently.
bool operator== (const X3DShape_Appearance& theLeft, const X3DShape_Appearance& theRight)
{
    return X3DShape_AppearanceSameOrEqual (theLeft.LineProperties(), theRight.LineProperties())
        && X3DShape_AppearanceSameOrEqual (theLeft.Material(), theRight.Material());
}

} // namespace internal
} // namespace velto
