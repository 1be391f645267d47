/*
 * Shows and selects a placed reference through the presentation and the sensitive entities of the
 * object it refers to. Compute links this object's presentation to the referenced one and
 * refreshes that one when it is flagged. Selection in mode 0 regroups the referenced object's
 * entities under new owners that belong to this placement, and mode 4 reuses the entities of mode
 * 0. Because the two modes share owners, ActivateSelectionMode has to tell those owners which of
 * the two is meant.
 */
#include <ModelPrs_ConnectedInteractive.hxx>

#include <ModelPrs_BRepRepresentationObjectBase.hxx>
#include <ModelPrs_MixedSelectBrepOwner.hxx>

#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_List.hxx>
#include <PrsMgr_Presentation.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <StdSelect.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <TopTools_OrientedShapeMapHasher.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_ConnectedInteractive, AIS_ConnectedInteractive)

ModelPrs_ConnectedInteractive::ModelPrs_ConnectedInteractive() : AIS_ConnectedInteractive (PrsMgr_TOP_AllView)
{
    ModelPrs_BRepRepresentationObjectBase::SetupHighlight (*this);
}

void ModelPrs_ConnectedInteractive::Compute (const Handle (PrsMgr_PresentationManager) & theManager,
                                             const Handle (Prs3d_Presentation) & thePrs,
                                             const Standard_Integer theMode)
{
    if (HasConnection()) {
        // The old content and the links to descendants go first, otherwise a second computation
        // would connect on top of the earlier link.
        thePrs->Clear (false);
        thePrs->DisconnectAll (Graphic3d_TOC_DESCENDANT);
        // The referenced object may never have been displayed itself, and then it has no context
        // of its own to be presented in.
        if (!myReference->HasInteractiveContext()) {
            myReference->SetContext (GetContext());
        }
        theManager->Connect (this, myReference, theMode, theMode);
        // Every placement of a part connects to the one presentation of the
        // part: recomputing it for each placement (Update recomputes
        // unconditionally in this kernel) cost 1,000 computations of the part
        // for 1,000 placements. What changes the part flags it for update.
        const Handle (PrsMgr_Presentation) aReferenced = theManager->Presentation (myReference, theMode);
        if (!aReferenced.IsNull() && aReferenced->MustBeUpdated()) {
            theManager->Update (myReference, theMode);
        }
        // The placement takes over the priority of the referenced presentation, so both are drawn
        // in the same layer.
        if (!aReferenced.IsNull()) {
            thePrs->SetDisplayPriority (aReferenced->DisplayPriority());
        }
    }
    if (!thePrs.IsNull()) {
        thePrs->ReCompute();
    }
}

void ModelPrs_ConnectedInteractive::ComputeSelection (const Handle (SelectMgr_Selection) & theSelection,
                                                      const Standard_Integer theMode)
{
    if (!HasConnection()) {
        return;
    }
    // The shared scheme covers modes 0 and 4 of a B-rep representation object. Mode 2, or a
    // reference of another type, goes to the base class.
    if (dynamic_cast<const ModelPrs_BRepRepresentationObjectBase*> (myReference.get()) == nullptr
        || (theMode != 0 && theMode != 4)) {
        AIS_ConnectedInteractive::ComputeSelection (theSelection, theMode);
        return;
    }
    if (theMode == 0) {
        computeSubShapeSelection (theSelection, 0);
        return;
    }
    // Mode 4 depends on the mode 0 selection of this same object, so that one is computed first
    // when it is absent or empty.
    Handle (SelectMgr_Selection) aWhole = Selection (0);
    if (aWhole.IsNull() || aWhole->IsEmpty()) {
        RecomputePrimitives (0);
        aWhole = Selection (0);
    }
    if (!aWhole.IsNull()) {
        for (NCollection_Vector<Handle (SelectMgr_SensitiveEntity)>::Iterator anIt (aWhole->Entities()); anIt.More();
             anIt.Next()) {
            // The entities themselves are added, not connected copies, so both selections lead to
            // the same owners.
            theSelection->Add (anIt.Value()->BaseSensitive());
        }
    }
    ActivateSelectionMode (4);
    StdSelect::SetDrawerForBRepOwner (theSelection, myDrawer);
}

void ModelPrs_ConnectedInteractive::computeSubShapeSelection (const Handle (SelectMgr_Selection) & theSelection,
                                                              const Standard_Integer theMode)
{
    if (theMode != 0) {
        AIS_ConnectedInteractive::computeSubShapeSelection (theSelection, theMode);
        return;
    }
    Handle (SelectMgr_Selection) aReferenced = myReference->Selection (0);
    if (aReferenced.IsNull()) {
        myReference->RecomputePrimitives (0);
        aReferenced = myReference->Selection (0);
    }
    if (aReferenced.IsNull()) {
        return;
    }
    // A selection that exists may still be unusable: empty, or flagged for a full update after the
    // referenced object changed.
    if (aReferenced->IsEmpty() || aReferenced->UpdateStatus() == SelectMgr_TOU_Full) {
        myReference->RecomputePrimitives (0);
    }

    typedef NCollection_List<Handle (Select3D_SensitiveEntity)> EntityList;
    // Groups the entities by the shape they stand for, so that one owner covers all entities of a
    // face. Entities for faces A, B, A give two keys with lists of two and one, hence two owners.
    // The hasher takes orientation into account, so a face and its reversed twin stay apart.
    NCollection_IndexedDataMap<TopoDS_Shape, EntityList, TopTools_OrientedShapeMapHasher> aByShape;
    TopoDS_Shape aMainShape;
    for (NCollection_Vector<Handle (SelectMgr_SensitiveEntity)>::Iterator anIt (aReferenced->Entities()); anIt.More();
         anIt.Next()) {
        const Handle (Select3D_SensitiveEntity)& aSensitive = anIt.Value()->BaseSensitive();
        Handle (StdSelect_BRepOwner) anOwner              = Handle (StdSelect_BRepOwner)::DownCast (aSensitive->OwnerId());
        // Entities without a B-rep owner have no shape to group by and are left out of the
        // placement.
        if (anOwner.IsNull()) {
            continue;
        }
        TopoDS_Shape aKey;
        if (Handle (ModelPrs_MixedSelectBrepOwner) aMixed = Handle (ModelPrs_MixedSelectBrepOwner)::DownCast (anOwner)) {
            aKey = aMixed->GetFaceShape();
            // The main shape comes from the first mixed owner met and then serves for all the
            // owners built below.
            if (aMainShape.IsNull()) {
                aMainShape = aMixed->GetMainShape();
            }
        } else {
            aKey = anOwner->Shape();
        }
        if (EntityList* aList = aByShape.ChangeSeek (aKey)) {
            aList->Append (aSensitive);
        } else {
            EntityList aNew;
            aNew.Append (aSensitive);
            aByShape.Add (aKey, aNew);
        }
    }
    for (int anIndex = 1; anIndex <= aByShape.Extent(); ++anIndex) {
        const TopoDS_Shape& aKey      = aByShape.FindKey (anIndex);
        const EntityList&   aList     = aByShape.FindFromIndex (anIndex);
        // First() is valid because a key enters the map together with its first entity, so no list
        // is empty.
        const int           aPriority = aList.First()->OwnerId()->Priority();
        Handle (StdSelect_BRepOwner) anOwner;
        // Without a main shape no mixed owner was found, and plain owners over the key shape are
        // enough.
        if (!aMainShape.IsNull()) {
            anOwner = new ModelPrs_MixedSelectBrepOwner (aMainShape, aKey, this, aPriority, true);
        } else {
            anOwner = new StdSelect_BRepOwner (aKey, this, aPriority, true);
        }
        for (EntityList::Iterator anIt (aList); anIt.More(); anIt.Next()) {
            // GetConnected gives a separate entity for this placement. Setting the new owner on
            // the original would take it away from the referenced object.
            Handle (Select3D_SensitiveEntity) aConnected = anIt.Value()->GetConnected();
            if (!aConnected.IsNull()) {
                aConnected->Set (anOwner);
                theSelection->Add (aConnected);
            }
        }
    }
    StdSelect::SetDrawerForBRepOwner (theSelection, myDrawer);
}

void ModelPrs_ConnectedInteractive::ActivateSelectionMode (int theMode) const
{
    ModelPrs_BRepRepresentationObjectBase::ActivateSelectionMode (*this, theMode);
}

} // namespace internal
} // namespace velto
