#ifndef _ModelPrs_HaloDimension_HeaderFile
#define _ModelPrs_HaloDimension_HeaderFile

#include <Base_Macro.hxx>

#include <PrsDim_Dimension.hxx>
#include <Prs3d_Presentation.hxx>
#include <Prs3d_TextAspect.hxx>
#include <TCollection_ExtendedString.hxx>
#include <gp_Pnt.hxx>

namespace velto {
namespace internal {

//! Draws a dimension's value where the dimension draws it, with a halo a
//! pixel wide in the colour that stands out from the value's.
VELTO_EXPORT void ModelPrs_HaloDimension_Draw (const Handle(Prs3d_Presentation)& thePresentation,
                                               const Handle(Prs3d_TextAspect)& theTextAspect,
                                               const TCollection_ExtendedString& theText,
                                               const gp_Pnt& thePosition);

//! A kernel dimension whose value reads over any colour. The value is
//! screen text over the model, often over a dark face (a radius's value
//! stands inside its circle, on the face measured): drawn alone, the dark
//! value was lost on a dark blue bolt. A halo of the light colour stands
//! behind it; selected, the value and its halo take the selection's colour
//! alike and read as a bold value.
template <class Dimension>
class ModelPrs_HaloDimension : public Dimension
{
public:
    using Dimension::Dimension;

protected:
    void Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                  const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override
    {
        Dimension::Compute (thePrsMgr, thePrs, theMode);
        if (!this->IsValid() || theMode == PrsDim_Dimension::ComputeMode_Line || this->DimensionAspect()->IsText3d()) {
            return;
        }
        // The halo goes where the dimension put its value, which only its
        // drawing tells: a value too long for the span (a thin rod's
        // diameter) stands off the span's middle, where GetTextPosition()
        // would have the halo's copy of the value stand, a second value
        // beside the first. Then the halo first and the dimension again, so
        // that its value lies over the halo.
        const gp_Pnt  aPosition = this->mySelectionGeom.TextPos;
        Standard_Real aWidth    = 0.;
        thePrs->Clear();
        ModelPrs_HaloDimension_Draw (thePrs, this->DimensionAspect()->TextAspect(), this->GetValueString (aWidth), aPosition);
        Dimension::Compute (thePrsMgr, thePrs, theMode);
    }
};

} // namespace internal
} // namespace velto

#endif
