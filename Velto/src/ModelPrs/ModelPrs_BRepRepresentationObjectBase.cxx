/*
 * Draws a B-rep representation, or one body of it, and makes it pickable as a whole or by face.
 * Compute hands the drawing to the B-rep helper, while ComputeSelection fills selection mode 0
 * from the shape and lets mode 4 borrow the same entities. Because the two modes share their
 * owners, ActivateSelectionMode has to tell those owners which of the two answers is wanted.
 * SetMaterial and SetWidth patch both the drawer and the presentations that already exist, so the
 * change shows without another Compute.
 */
#include <ModelPrs_BRepRepresentationObjectBase.hxx>

#include <Base_Logger.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelPrs_BRepRepresentationHelper.hxx>
#include <ModelPrs_BRepSelectionTool.hxx>
#include <ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <ModelPrs_MixedSelectBrepOwner.hxx>

#include <AIS_Shape.hxx>
#include <Aspect_AspectLineDefinitionError.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <PrsMgr_Presentation.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <StdPrs_ToolTriangulatedShape.hxx>
#include <StdSelect.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_BRepRepresentationObjectBase, AIS_InteractiveObject)

ModelPrs_BRepRepresentationObjectBase::ModelPrs_BRepRepresentationObjectBase (const ModelData_BRepRepresentation& theRep,
                                                                              const ModelData_Body&               theBody,
                                                                              const ModelData_Appearance& theAppearance)
: AIS_InteractiveObject (PrsMgr_TOP_AllView),
  myRepresentation (theRep),
  myBody (theBody),
  myAppearance (theAppearance),
  myPriority (true)
{
    // The order counts: SetupHighlight installs the highlight drawer, and HilightAttributes() then
    // returns that drawer, so the triangulation flag lands on the installed style.
    SetupHighlight (*this);
    HilightAttributes()->SetAutoTriangulation (false);
}

void ModelPrs_BRepRepresentationObjectBase::SetupHighlight (AIS_InteractiveObject& theObject)
{
    theObject.SetHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::GetHilightStyle());
    theObject.SetDynamicHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightStyle());
    // Highlighting uses the mode 0 presentation even when the object itself is displayed in
    // another mode.
    theObject.HilightAttributes()->SetDisplayMode (0);
    theObject.DynamicHilightAttributes()->SetDisplayMode (0);
}

void ModelPrs_BRepRepresentationObjectBase::SetAppearance (const ModelData_Appearance& theAppearance)
{
    // Compute passes the stored appearance to the helper, so a new one reaches the screen at the
    // next Compute.
    if (!(theAppearance == myAppearance)) {
        myAppearance = theAppearance;
    }
}

void ModelPrs_BRepRepresentationObjectBase::ActivateSelectionMode (int theMode) const
{
    ActivateSelectionMode (*this, theMode);
}

void ModelPrs_BRepRepresentationObjectBase::ActivateSelectionMode (const SelectMgr_SelectableObject& theObject, int theMode)
{
    if (theMode != 0 && theMode != 4) {
        return;
    }
    // Either selection leads to the same owners, since mode 4 is filled with the entities of mode
    // 0, so the first one found is enough. Before either has been computed both are null and the
    // call does nothing.
    Handle (SelectMgr_Selection) aSelection = theObject.Selection (0);
    if (aSelection.IsNull()) {
        aSelection = theObject.Selection (4);
    }
    if (aSelection.IsNull()) {
        return;
    }
    // Mode 0 gives TopAbs_SHAPE and mode 4 gives TopAbs_FACE.
    const int aType = AIS_Shape::SelectionType (theMode);
    for (NCollection_Vector<Handle (SelectMgr_SensitiveEntity)>::Iterator anIt (aSelection->Entities()); anIt.More();
         anIt.Next()) {
        // Owners of another class give a null handle and stay as they are, such as the plain
        // owners the selection tool makes for a shape without faces.
        Handle (ModelPrs_MixedSelectBrepOwner) anOwner =
            Handle (ModelPrs_MixedSelectBrepOwner)::DownCast (anIt.Value()->BaseSensitive()->OwnerId());
        if (!anOwner.IsNull()) {
            anOwner->ActivateMode (aType);
        }
    }
}

void ModelPrs_BRepRepresentationObjectBase::Compute (const Handle (PrsMgr_PresentationManager) &,
                                                     const Handle (Prs3d_Presentation) & thePrs,
                                                     const Standard_Integer theMode)
{
    // Clearing comes before the early return, so a mode above 2 or an empty object leaves a blank
    // presentation, not the previous drawing.
    thePrs->Clear (true);
    if (theMode > 2 || IsEmpty()) {
        return;
    }
    // A null body stands for the whole representation, here and in ComputeSelection.
    if (myBody.IsNull()) {
        ModelPrs_BRepRepresentationHelper::AddPresentation (myRepresentation, myAppearance, myDrawer, thePrs, theMode,
                                                            myPriority);
    } else {
        ModelPrs_BRepRepresentationHelper::AddPresentation (myBody, myRepresentation, myAppearance, myDrawer, thePrs,
                                                            theMode, myPriority);
    }
}

void ModelPrs_BRepRepresentationObjectBase::ComputeSelection (const Handle (SelectMgr_Selection) & theSelection,
                                                              const Standard_Integer theMode)
{
    const TopAbs_ShapeEnum aType = AIS_Shape::SelectionType (theMode);
    if (theMode == 4) {
        Handle (SelectMgr_Selection) aWhole = Selection (0);
        if (aWhole.IsNull() || aWhole->IsEmpty()) {
            // This runs ComputeSelection again with mode 0, which takes the path below the mode 4
            // branch, so the recursion ends after one step.
            RecomputePrimitives (0);
            aWhole = Selection (0);
        }
        if (!aWhole.IsNull()) {
            for (NCollection_Vector<Handle (SelectMgr_SensitiveEntity)>::Iterator anIt (aWhole->Entities()); anIt.More();
                 anIt.Next()) {
                // The underlying entity is added, not a copy, so both selections refer to the same
                // entities and owners.
                theSelection->Add (anIt.Value()->BaseSensitive());
            }
        }
        // The switch also affects the mode 0 selection, because the owners are shared; returning
        // to whole-object picking takes ActivateSelectionMode (0).
        ActivateSelectionMode (4);
        return;
    }
    TopoDS_Shape aShape;
    if (!myBody.IsNull()) {
        aShape = myBody;
    } else {
        const ModelData_BodyList& aBodies = myRepresentation.Get();
        // Without bodies the selection simply stays empty.
        if (aBodies.IsNull()) {
            return;
        }
        aShape = aBodies.ToOCC();
    }
    // The drawer's deviation settings become one absolute deflection for this shape.
    const double aDeflection = StdPrs_ToolTriangulatedShape::GetDeflection (aShape, myDrawer);
    try {
        // Lets kernel signals arrive as Standard_Failure where the platform build converts them. A
        // failure is only traced: entities added before it stay in the selection, and the drawer
        // is still handed to the owners below.
        OCC_CATCH_SIGNALS
        ModelPrs_BRepSelectionTool::Load (theSelection, this, aShape, aType, aDeflection, myDrawer->DeviationAngle(),
                                          false, -1, 9, 500.0);
    } catch (const Standard_Failure&) {
        VELTO_LOG_TRACE ("An exception was caught in " << ClassName() << "::ComputeSelection");
    }
    StdSelect::SetDrawerForBRepOwner (theSelection, myDrawer);
}

void ModelPrs_BRepRepresentationObjectBase::SetMaterial (const Graphic3d_MaterialAspect& theMaterial)
{
    // The shading aspect may be shared with other objects' drawers: a changed
    // copy is installed instead of changing it in place.
    Handle (Graphic3d_AspectFillArea3d) aFill = new Graphic3d_AspectFillArea3d (*myDrawer->ShadingAspect()->Aspect());
    // The shading aspect wraps aFill itself, so the material set next is also in the aspect that
    // the groups receive below.
    Handle (Prs3d_ShadingAspect) aShading     = new Prs3d_ShadingAspect (aFill);
    aShading->SetMaterial (theMaterial, Aspect_TOFM_BOTH_SIDE);
    myDrawer->SetShadingAspect (aShading);
    hasOwnMaterial = true;
    for (PrsMgr_Presentations::Iterator aPrsIt (Presentations()); aPrsIt.More(); aPrsIt.Next()) {
        const Handle (PrsMgr_Presentation)& aPrs = aPrsIt.Value();
        // Presentations of mode 0 keep their aspects; the other modes are searched for filled
        // groups.
        if (aPrs->Mode() == 0) {
            continue;
        }
        for (Graphic3d_SequenceOfGroup::Iterator aGroupIt (aPrs->Groups()); aGroupIt.More(); aGroupIt.Next()) {
            const Handle (Graphic3d_Group)& aGroup = aGroupIt.Value();
            // A group with a line aspect gives null here and is left alone. The groups that match
            // end up sharing one fill aspect with the drawer.
            if (!Handle (Graphic3d_AspectFillArea3d)::DownCast (aGroup->Aspects()).IsNull()) {
                aGroup->SetGroupPrimitivesAspect (aFill);
            }
        }
    }
}

void ModelPrs_BRepRepresentationObjectBase::SetWidth (const Standard_Real theWidth)
{
    // The test runs on the float value and is written as a negation, so NaN is refused, and so is
    // a tiny double such as 1e-60 that becomes 0 as a float. It throws before anything has been
    // changed.
    const float aWidth = static_cast<float> (theWidth);
    if (!(aWidth > 0.0f)) {
        throw Aspect_AspectLineDefinitionError ("Graphic3d_AspectLine3d, Bad value for LineWidth");
    }
    // Returns a widened copy, so other drawers holding the same aspect keep their width; a null
    // aspect stays null.
    auto aWidened = [aWidth] (const Handle (Prs3d_LineAspect) & theAspect) -> Handle (Prs3d_LineAspect) {
        if (theAspect.IsNull()) {
            return theAspect;
        }
        Handle (Graphic3d_AspectLine3d) aCopy = new Graphic3d_AspectLine3d (*theAspect->Aspect());
        aCopy->SetWidth (aWidth);
        return new Prs3d_LineAspect (aCopy);
    };
    myDrawer->SetLineAspect (aWidened (myDrawer->LineAspect()));
    myDrawer->SetWireAspect (aWidened (myDrawer->WireAspect()));
    myDrawer->SetFreeBoundaryAspect (aWidened (myDrawer->FreeBoundaryAspect()));
    myDrawer->SetUnFreeBoundaryAspect (aWidened (myDrawer->UnFreeBoundaryAspect()));
    myDrawer->SetSeenLineAspect (aWidened (myDrawer->SeenLineAspect()));
    myOwnWidth = aWidth;
    for (PrsMgr_Presentations::Iterator aPrsIt (Presentations()); aPrsIt.More(); aPrsIt.Next()) {
        const Handle (PrsMgr_Presentation)& aPrs = aPrsIt.Value();
        if (aPrs->Mode() == 1) {
            continue;
        }
        for (Graphic3d_SequenceOfGroup::Iterator aGroupIt (aPrs->Groups()); aGroupIt.More(); aGroupIt.Next()) {
            const Handle (Graphic3d_Group)& aGroup = aGroupIt.Value();
            Handle (Graphic3d_AspectLine3d) aLine  = Handle (Graphic3d_AspectLine3d)::DownCast (aGroup->Aspects());
            if (!aLine.IsNull()) {
                // Each group gets a copy of its own aspect, so its colour and line type survive
                // and only the width changes.
                Handle (Graphic3d_AspectLine3d) aCopy = new Graphic3d_AspectLine3d (*aLine);
                aCopy->SetWidth (aWidth);
                aGroup->SetGroupPrimitivesAspect (aCopy);
            }
        }
    }
}

} // namespace internal
} // namespace velto
