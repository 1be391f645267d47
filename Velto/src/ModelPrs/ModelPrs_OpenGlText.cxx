/*
 * Builds a kernel text element from plain values and lets it be laid into a plane. The base class
 * holds the text object created in the constructor, and the other methods read or change that same
 * object through myText.
 */
#include <ModelPrs_OpenGlText.hxx>

#include <Graphic3d_Text.hxx>

namespace velto {
namespace internal {

ModelPrs_OpenGlText::ModelPrs_OpenGlText (const char*                       theText,
                                          const NCollection_Vec3<float>&    theAnchor,
                                          float                             theHeight,
                                          Graphic3d_HorizontalTextAlignment theHAlign,
                                          Graphic3d_VerticalTextAlignment   theVAlign)
    : OpenGl_Text (new Graphic3d_Text (theHeight))
{
    myText->SetText (theText);
    myText->SetPosition (gp_Pnt (theAnchor.x(), theAnchor.y(), theAnchor.z()));
    myText->SetHorizontalAlignment (theHAlign);
    myText->SetVerticalAlignment (theVAlign);
}

ModelPrs_OpenGlText::~ModelPrs_OpenGlText() = default;

int ModelPrs_OpenGlText::FontSize() const
{
    // The fraction is cut off, not rounded: a height of 14.8 gives 14. Without a text object the
    // size is 0.
    return myText.IsNull() ? 0 : static_cast<int> (myText->Height());
}

void ModelPrs_OpenGlText::SetPlane (const gp_Ax2& thePlane)
{
    myText->SetOrientation (thePlane);
    myText->SetOwnAnchorPoint (false);
}

} // namespace internal
} // namespace velto
