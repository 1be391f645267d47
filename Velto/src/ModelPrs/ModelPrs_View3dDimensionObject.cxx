#include <ModelPrs_View3dDimensionObject.hxx>

#include <Base_Helper.hxx>
#include <ModelPrs_AISLabel.hxx>
#include <ModelPrs_NamedColor.hxx>
#include <ModelPrs_View3dDimensionObjectImpl.hxx>

#include <AIS_MultipleConnectedInteractive.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_TextAspect.hxx>

#include <algorithm>
#include <cmath>

namespace velto {

namespace internal {

namespace {

bool ModelPrs_View3dDimensionObject_IsValid (const Handle(PrsDim_Dimension)& theDimension)
{
    return !theDimension.IsNull() && theDimension->IsValid();
}

Handle(AIS_InteractiveObject) ModelPrs_View3dDimensionObject_Displayed (const Handle(PrsDim_Dimension)& theFirst,
                                                                        const Handle(PrsDim_Dimension)& theSecond)
{
    const bool isFirst = ModelPrs_View3dDimensionObject_IsValid (theFirst);
    const bool isSecond = ModelPrs_View3dDimensionObject_IsValid (theSecond);
    if (isFirst && isSecond) {
        Handle(AIS_MultipleConnectedInteractive) aBoth = new AIS_MultipleConnectedInteractive();
        aBoth->Connect (theFirst);
        aBoth->Connect (theSecond);
        return aBoth;
    }
    if (isFirst) {
        return Handle(AIS_InteractiveObject) (theFirst);
    }
    if (isSecond) {
        return Handle(AIS_InteractiveObject) (theSecond);
    }
    return Handle(AIS_InteractiveObject)();
}

double ModelPrs_View3dDimensionObject_UnitCoef (Base_LengthUnit theUnit) { return Base_Helper::UnitCoef (theUnit); }
double ModelPrs_View3dDimensionObject_UnitCoef (Base_AngleUnit theUnit) { return Base_Helper::UnitCoef (theUnit); }

} // namespace

ModelPrs_View3dDimensionObjectImpl::ModelPrs_View3dDimensionObjectImpl (const Handle(PrsDim_Dimension)& theDimension)
    : ModelPrs_View3dObjectImpl (theDimension), myFlyoutScale (2.5)
{
    if (!theDimension.IsNull()) {
        myDimensions.push_back (theDimension);
        SetDefaultAttributtes();
    }
}

ModelPrs_View3dDimensionObjectImpl::ModelPrs_View3dDimensionObjectImpl (const Handle(PrsDim_Dimension)& theFirst,
                                                                        const Handle(PrsDim_Dimension)& theSecond)
    : ModelPrs_View3dObjectImpl (ModelPrs_View3dDimensionObject_Displayed (theFirst, theSecond)), myFlyoutScale (2.5)
{
    if (ModelPrs_View3dDimensionObject_IsValid (theFirst)) {
        myDimensions.push_back (theFirst);
    }
    if (ModelPrs_View3dDimensionObject_IsValid (theSecond)) {
        myDimensions.push_back (theSecond);
    }
    if (!Object().IsNull()) {
        SetDefaultAttributtes();
        Object()->SetToUpdate();
    }
}

Handle(Prs3d_DimensionAspect) ModelPrs_View3dDimensionObjectImpl::MakeDimensionAspect()
{
    Handle(Prs3d_DimensionAspect) anAspect = new Prs3d_DimensionAspect();
    const Quantity_Color aWhite = ModelPrs_NamedColor::Get (ModelPrs_NamedColor::White);
    anAspect->TextAspect()->SetFont ("ModelPrs_PMIFont");
    anAspect->TextAspect()->SetColor (aWhite);
    anAspect->LineAspect()->SetColor (aWhite);
    anAspect->ArrowAspect()->SetColor (aWhite);
    anAspect->MakeUnitsDisplayed (true);
    // A measurement is read from wherever the camera stands: the value is
    // screen-aligned text and the arrows keep their size on the screen, so
    // both read the same on a small part and on a large one (text and
    // arrows in model units were a wedge larger than the gap on a small
    // part, and the value lay edge-on or out of the view).
    anAspect->MakeText3d (false);
    anAspect->MakeTextShaded (false);
    anAspect->ArrowAspect()->SetZoomable (false);
    // The fit test weighs the text's screen width as model length, so a
    // short distance would throw its value outside the arrows, under
    // whatever lies there: the value stands between them.
    anAspect->SetTextHorizontalPosition (Prs3d_DTHP_Center);
    anAspect->SetArrowOrientation (Prs3d_DAO_Internal);
    return anAspect;
}

void ModelPrs_View3dDimensionObjectImpl::SetDefaultAttributtes()
{
    // A measurement is read over the model: its line and value run between
    // the picked faces, often through or behind other bodies, which would
    // hide them (a value read "6  mm" where it said "60 mm"). Dimensions
    // stand in the topmost layer, drawn over the model.
    for (const Handle(PrsDim_Dimension)& aDimension : myDimensions) {
        aDimension->Attributes()->SetDimLengthModelUnits ("mm");
        aDimension->SetHilightAttributes (ModelPrs_AISLabel::CustomizedHighlightDrawer());
        aDimension->SetDimensionAspect (MakeDimensionAspect());
        aDimension->SetZLayer (Graphic3d_ZLayerId_Topmost);
    }
    const Handle(AIS_InteractiveObject)& aShown = Object();
    if (!aShown.IsNull()) {
        aShown->SetZLayer (Graphic3d_ZLayerId_Topmost);
        for (PrsMgr_ListOfPresentableObjectsIter aChild (aShown->Children()); aChild.More(); aChild.Next()) {
            aChild.Value()->SetZLayer (Graphic3d_ZLayerId_Topmost);
        }
    }
}

void ModelPrs_View3dDimensionObjectImpl::SetFontSize (double theSize)
{
    for (const Handle(PrsDim_Dimension)& aDimension : myDimensions) {
        // Screen text of the size's pixels reads smaller than the panel's
        // text beside it; half as large again matches it at the default.
        aDimension->DimensionAspect()->TextAspect()->SetHeight (theSize * 1.5);
    }
}

void ModelPrs_View3dDimensionObjectImpl::SetFlyout (double theFlyout)
{
    for (const Handle(PrsDim_Dimension)& aDimension : myDimensions) {
        aDimension->SetFlyout (theFlyout);
    }
}

void ModelPrs_View3dDimensionObjectImpl::SetSize (double theSize)
{
    if (myDimensions.empty()) {
        return;
    }
    SetFontSize (theSize);
    const PrsDim_KindOfDimension aKind = myDimensions.front()->KindOfDimension();
    if (aKind == PrsDim_KOD_RADIUS || aKind == PrsDim_KOD_DIAMETER || aKind == PrsDim_KOD_ELLIPSERADIUS) {
        SetFlyout (0.0);
    } else {
        // The size is on the screen now, the flyout in the model: a short
        // distance takes a flyout its own tenth long at most, so the line
        // and its value stay beside the two picked points, inside the view.
        for (const Handle(PrsDim_Dimension)& aDimension : myDimensions) {
            aDimension->SetFlyout (std::min (theSize * myFlyoutScale, std::abs (aDimension->GetValue()) / 10.0));
        }
    }
    for (const Handle(PrsDim_Dimension)& aDimension : myDimensions) {
        const Handle(Prs3d_DimensionAspect)& anAspect = aDimension->DimensionAspect();
        anAspect->ArrowAspect()->SetLength (theSize);
        anAspect->SetExtensionSize (theSize / 3.0);
        anAspect->SetArrowTailSize (theSize / 3.0);
        aDimension->SetToUpdate();
    }
}

template <typename Unit>
void ModelPrs_View3dDimensionObjectImpl::UpdateValue (Unit theUnit)
{
    const double aCoef = ModelPrs_View3dDimensionObject_UnitCoef (theUnit);
    for (const Handle(PrsDim_Dimension)& aDimension : myDimensions) {
        const double aValue = aDimension->GetValue() / aCoef;
        aDimension->DimensionAspect()->SetValueStringFormat (
            aValue > 10000000.0 || std::abs (aValue) < 0.01 ? "%1.3e" : "%g");
    }
}

template VELTO_EXPORT void ModelPrs_View3dDimensionObjectImpl::UpdateValue<Base_LengthUnit> (Base_LengthUnit);
template VELTO_EXPORT void ModelPrs_View3dDimensionObjectImpl::UpdateValue<Base_AngleUnit> (Base_AngleUnit);

void ModelPrs_View3dDimensionObjectImpl::SetLengthDisplayUnits (Base_LengthUnit theUnit)
{
    const TCollection_AsciiString aSymbol (Base_Helper::UnitSymbol (theUnit).ToUTF8().Data());
    for (const Handle(PrsDim_Dimension)& aDimension : myDimensions) {
        aDimension->Attributes()->SetDimLengthDisplayUnits (aSymbol);
        aDimension->SetToUpdate();
    }
    UpdateValue (theUnit);
    if (!Object().IsNull()) {
        Object()->SetToUpdate();
    }
}

void ModelPrs_View3dDimensionObjectImpl::SetAngleDisplayUnits (Base_AngleUnit theUnit)
{
    const TCollection_AsciiString aSymbol (Base_Helper::UnitSymbol (theUnit).ToUTF8().Data());
    for (const Handle(PrsDim_Dimension)& aDimension : myDimensions) {
        aDimension->Attributes()->SetDimAngleDisplayUnits (aSymbol);
        if (theUnit == Base_AU_Radian) {
            aDimension->SetDisplaySpecialSymbol (PrsDim_DisplaySpecialSymbol_No);
        } else if (theUnit == Base_AU_Degree) {
            aDimension->SetDisplaySpecialSymbol (PrsDim_DisplaySpecialSymbol_After);
        }
        aDimension->SetToUpdate();
    }
    UpdateValue (theUnit);
    if (!Object().IsNull()) {
        Object()->SetToUpdate();
    }
}

void ModelPrs_View3dDimensionObjectImpl::SetUnitsDisplayed (bool theOn)
{
    for (const Handle(PrsDim_Dimension)& aDimension : myDimensions) {
        aDimension->DimensionAspect()->MakeUnitsDisplayed (theOn);
    }
}

void ModelPrs_View3dDimensionObjectImpl::SetColor (const Quantity_Color& theColor)
{
    for (const Handle(PrsDim_Dimension)& aDimension : myDimensions) {
        const Handle(Prs3d_DimensionAspect)& anAspect = aDimension->DimensionAspect();
        if (anAspect.IsNull()) {
            continue;
        }
        if (!anAspect->TextAspect().IsNull()) {
            anAspect->TextAspect()->SetColor (theColor);
        }
        if (!anAspect->LineAspect().IsNull()) {
            anAspect->LineAspect()->SetColor (theColor);
        }
        if (!anAspect->ArrowAspect().IsNull()) {
            anAspect->ArrowAspect()->SetColor (theColor);
        }
    }
}

} // namespace internal

ModelPrs_View3dDimensionObject::ModelPrs_View3dDimensionObject (const Handle(PrsDim_Dimension)& theDimension)
    : ModelPrs_View3dObject (new internal::ModelPrs_View3dDimensionObjectImpl (theDimension))
{}

ModelPrs_View3dDimensionObject::ModelPrs_View3dDimensionObject (const internal::ModelPrs_View3dDimensionObjectImpl* theImpl)
    : ModelPrs_View3dObject (const_cast<internal::ModelPrs_View3dDimensionObjectImpl*> (theImpl))
{}

internal::ModelPrs_View3dDimensionObjectImpl* ModelPrs_View3dDimensionObject::Impl() const
{
    return static_cast<internal::ModelPrs_View3dDimensionObjectImpl*> (Base_PublicObject::Impl());
}

void ModelPrs_View3dDimensionObject::SetSize (double theSize)
{
    if (Impl()) {
        Impl()->SetSize (theSize);
    }
}

void ModelPrs_View3dDimensionObject::SetFlyout (double theFlyout)
{
    if (Impl()) {
        Impl()->SetFlyout (theFlyout);
    }
}

void ModelPrs_View3dDimensionObject::SetFlyoutScale (double theScale)
{
    if (Impl()) {
        Impl()->SetFlyoutScale (theScale);
    }
}

void ModelPrs_View3dDimensionObject::SetLengthDisplayUnits (Base_LengthUnit theUnit)
{
    if (Impl()) {
        Impl()->SetLengthDisplayUnits (theUnit);
    }
}

void ModelPrs_View3dDimensionObject::SetAngleDisplayUnits (Base_AngleUnit theUnit)
{
    if (Impl()) {
        Impl()->SetAngleDisplayUnits (theUnit);
    }
}

void ModelPrs_View3dDimensionObject::SetUnitsDisplayed (bool theOn)
{
    if (Impl()) {
        Impl()->SetUnitsDisplayed (theOn);
    }
}

} // namespace velto
