#include <ModelPrs_HaloDimension.hxx>

#include <Graphic3d_AspectText3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_Text.hxx>
#include <Quantity_Color.hxx>

namespace velto {
namespace internal {

void ModelPrs_HaloDimension_Draw (const Handle(Prs3d_Presentation)& thePresentation,
                                  const Handle(Prs3d_TextAspect)& theTextAspect,
                                  const TCollection_ExtendedString& theText,
                                  const gp_Pnt& thePosition)
{
    const Handle(Graphic3d_AspectText3d)& aValue = theTextAspect->Aspect();
    // Light behind a dark value, dark behind a light one.
    const Quantity_Color& aColour = aValue->Color();
    const double          aLight  = 0.2126 * aColour.Red() + 0.7152 * aColour.Green() + 0.0722 * aColour.Blue();
    const Quantity_Color  aHalo   = aLight < 0.5 ? Quantity_Color (1., 1., 1., Quantity_TOC_RGB) : Quantity_Color (0., 0., 0., Quantity_TOC_RGB);
    Handle(Graphic3d_AspectText3d) anAspect = new Graphic3d_AspectText3d();
    // The value drawn in its colour over its shape a pixel off in each
    // diagonal direction in the halo's (the value the dimension draws then
    // falls on the same pixels).
    anAspect->SetColor (aColour);
    anAspect->SetColorSubTitle (aHalo);
    anAspect->SetTextDisplayType (Aspect_TODT_DEKALE);
    anAspect->SetFont (aValue->Font());
    anAspect->SetTextFontAspect (aValue->GetTextFontAspect());
    Handle(Prs3d_TextAspect) aText = new Prs3d_TextAspect (anAspect);
    aText->SetHeight (theTextAspect->Height());
    aText->SetAngle (theTextAspect->Angle());
    aText->SetOrientation (theTextAspect->Orientation());
    aText->SetHorizontalJustification (theTextAspect->HorizontalJustification());
    aText->SetVerticalJustification (theTextAspect->VerticalJustification());
    Prs3d_Text::Draw (thePresentation->NewGroup(), aText, theText, thePosition);
}

} // namespace internal
} // namespace velto
