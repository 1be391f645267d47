#include <UZQuickOcc_ViewCubeElement.hxx>

#include <Graphic3d_Aspects.hxx>
#include <TCollection_HAsciiString.hxx>

namespace velto {
namespace internal {

namespace {

Handle(Graphic3d_Aspects) UZQuickOcc_CopyOf (const OpenGl_Aspects& theAspect)
{
    return theAspect.Aspect().IsNull() ? new Graphic3d_Aspects() : new Graphic3d_Aspects (*theAspect.Aspect());
}

} // namespace

void UZQuickOcc_ViewCubeElement::SetColor (OpenGl_Aspects& theAspect, const QColor& theColor)
{
    Handle(Graphic3d_Aspects) aCopy = UZQuickOcc_CopyOf (theAspect);
    aCopy->SetInteriorColor (Quantity_Color (theColor.redF(), theColor.greenF(), theColor.blueF(), Quantity_TOC_sRGB));
    theAspect.SetAspect (aCopy);
}

void UZQuickOcc_ViewCubeElement::SetTextFontName (OpenGl_Aspects& theAspect, const char* theName)
{
    Handle(Graphic3d_Aspects) aCopy = UZQuickOcc_CopyOf (theAspect);
    aCopy->SetTextFont (new TCollection_HAsciiString ((theName && *theName) ? theName : "Courier"));
    theAspect.SetAspect (aCopy);
}

void UZQuickOcc_ViewCubeElement::SetTextFontAspect (OpenGl_Aspects& theAspect, Font_FontAspect theFontAspect)
{
    Handle(Graphic3d_Aspects) aCopy = UZQuickOcc_CopyOf (theAspect);
    aCopy->SetTextFontAspect (theFontAspect);
    theAspect.SetAspect (aCopy);
}

} // namespace internal
} // namespace velto
