// The document's manipulations: moving selected parts, assemblies or bodies
// with the view's manipulator, live on every place of the moved data, then
// kept in the model or put back; and the items that stand for the same
// data.

#include <TornavellGui_Document.hxx>

#include <TornavellGui_AISInteractiveObjectOwner.hxx>
#include <TornavellGui_ContextMenu.hxx>
#include <TornavellGui_MeasurementManager.hxx>
#include <TornavellGui_PropertiesManager.hxx>
#include <TornavellGui_RepresentationManager.hxx>
#include <TornavellGui_TreeViewAssemblyItem.hxx>
#include <TornavellGui_TreeViewBodyItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewModelObjectItem.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewPolyItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_RepresentationSelector.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_View3d.hxx>
#include <UZQuickOcc_View3dImpl.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>

#include <functional>

namespace velto {

namespace {

//! Places objects on the render side, where their context lives: a fixed
//! place, or a place that follows another object's current one.
class TornavellGui_Document_Placer : public internal::NotifyListener
{
public:
    struct Move
    {
        Handle (AIS_InteractiveObject) myTarget;
        Handle (AIS_InteractiveObject) mySource; //!< null: the fixed place
        gp_Trsf                        myTrsf;   //!< the place, or what goes before the source's place
    };

    void Notify() override
    {
        for (const Move& aMove : myMoves) {
            // The source's place is read when the event runs, not when it was queued, so the
            // target lands by where the manipulator has the source at that moment. A null source
            // leaves myTrsf as the whole place.
            const gp_Trsf aPlace = aMove.mySource.IsNull() ? aMove.myTrsf : aMove.myTrsf * aMove.mySource->LocalTransformation();
            // An object that is in a context is moved through it, so that the context can follow
            // the change; one without a context has only its own transformation to set.
            if (const Handle (AIS_InteractiveContext)& aContext = aMove.myTarget->GetContext()) {
                aContext->SetLocation (aMove.myTarget, TopLoc_Location (aPlace));
            } else {
                aMove.myTarget->SetLocalTransformation (aPlace);
            }
        }
    }

    std::vector<Move> myMoves;
};

//! Runs a function on the render side.
class TornavellGui_Document_Painter : public internal::NotifyListener
{
public:
    // The function runs after the method that queued it may have returned, so it must hold its
    // data by value, as aPaint in onAppearanceChanged does.
    explicit TornavellGui_Document_Painter (std::function<void()> theDo) : myDo (std::move (theDo)) {}
    void Notify() override { myDo(); }

private:
    std::function<void()> myDo;
};

//! The part item a shape item's object belongs to, through its owner.
TornavellGui_TreeViewPartItem* TornavellGui_Document_OwnerPart (const ModelPrs_View3dObject& theObject)
{
    if (theObject.IsNull()) {
        return nullptr;
    }
    // DownCast yields a null handle for a missing owner or one of another type, so the callers get
    // null and skip the object.
    Handle (TornavellGui_AISInteractiveObjectOwner) anOwner =
        Handle (TornavellGui_AISInteractiveObjectOwner)::DownCast (theObject.Impl()->Object()->GetOwner());
    return anOwner.IsNull() || !anOwner->TreeItem() ? nullptr : anOwner->TreeItem()->PartParent();
}

TopLoc_Location TornavellGui_Document_Combined (const UZBase_TreeViewModelItem* theItem)
{
    const auto* anObject = dynamic_cast<const TornavellGui_TreeViewModelObjectItem*> (theItem);
    // An item that is not a model object, or a null item, counts as having the identity place.
    return anObject ? anObject->GetCombinedTrsf() : TopLoc_Location();
}

//! The world move M in the item's own frame.
TopLoc_Location TornavellGui_Document_Conjugated (const UZBase_TreeViewModelItem* theItem, const TopLoc_Location& theMove)
{
    const TopLoc_Location aC = TornavellGui_Document_Combined (theItem);
    // Read from the right: out to the world, move there, back into the item's frame. For an item
    // turned a quarter turn counterclockwise about Z, a world shift of 10 along X becomes -10
    // along Y in its frame; for such a plain shift the item's own offset cancels out.
    return aC.Inverted() * theMove * aC;
}

} // namespace

QList<UZBase_TreeViewModelItem*> TornavellGui_Document::GetSimilarItems (UZBase_TreeViewModelItem* theItem) const
{
    QList<UZBase_TreeViewModelItem*> aSimilar;
    TornavellGui_TreeViewPartItem*   aPart = nullptr;
    // The search starts at the item itself and climbs, so a part is its own answer, while an item
    // above the parts finds none and gives an empty list.
    for (UZBase_TreeViewModelItem* anItem = theItem; anItem && !aPart; anItem = anItem->Parent()) {
        if (anItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
            aPart = static_cast<TornavellGui_TreeViewPartItem*> (anItem);
        }
    }
    if (!aPart) {
        return aSimilar;
    }
    const ModelData_SceneGraphElement aReference = aPart->GetReferenceOrSGE();
    int                               anIndex    = -1;
    RepMode                           aMode      = myRepresentationManager->CurrentRepresentation();
    if (auto* aShape = qobject_cast<TornavellGui_TreeViewShapeItem*> (theItem)) {
        // A shape is matched by position: child 2 of its parent stands for child 2 in the other
        // parts with the same reference. This relies on those parts listing their children in the
        // same order. The shape's own mode is used, which may differ from the one shown.
        anIndex = theItem->Parent() ? theItem->Parent()->Children().indexOf (theItem) : -1;
        aMode   = aShape->FirstRepMode();
    }
    if (!aMode) {
        return aSimilar;
    }
    TornavellGui_TreeViewModelHelper::ForEachPartItem (myTreeModel->RootItem(), [&] (TornavellGui_TreeViewPartItem* theOther) {
        if (theOther->GetReferenceOrSGE() != aReference) {
            return;
        }
        if (anIndex != -1) {
            const ListOfTreeViewModelItems aChildren = theOther->GetSavedChildren (aMode);
            if (anIndex < aChildren.size()) {
                aSimilar.append (aChildren.at (anIndex));
            }
            return;
        }
        // Without a shape index every saved set counts, not just that of the current mode, so a
        // change to a part also reaches representations that are not shown.
        for (size_t aSet = 0; aSet < theOther->NumberOfSavedChildrenSet(); ++aSet) {
            aSimilar.append (theOther->GetSavedChildren (aSet));
        }
    });
    return aSimilar;
}

void TornavellGui_Document::onAppearanceChanged (UZBase_TreeViewModelItem* theItem)
{
    TornavellGui_TreeViewPartItem* aPart = nullptr;
    for (UZBase_TreeViewModelItem* anItem = theItem; anItem && !aPart; anItem = anItem->Parent()) {
        if (anItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
            aPart = static_cast<TornavellGui_TreeViewPartItem*> (anItem);
        }
    }
    if (!aPart) {
        return;
    }
    ModelData_Appearance anAppearance = aPart->Appearance();
    auto*                aShape       = qobject_cast<TornavellGui_TreeViewShapeItem*> (theItem);
    if (aShape) {
        // The body's own look over the part's; a part without one gives it
        // whole.
        const ModelData_Appearance anOwn = aShape->Appearance();
        if (anAppearance.IsNull()) {
            anAppearance = anOwn;
        } else if (!anOwn.IsNull()) {
            anAppearance.CopyAndCombineWith (anOwn);
        }
    }
    QList<UZBase_TreeViewModelItem*> anItems = GetSimilarItems (theItem);
    // A part is covered by its saved sets, but a shape can be absent from the list, for instance
    // when its mode is null, and is therefore added itself. It can then occur twice, which only
    // repeats the same look.
    if (aShape) {
        anItems.append (theItem);
    }
    const RepMode                      aCurrent = myRepresentationManager->CurrentRepresentation();
    UZQuickOcc_View3d::ObjectList      aShown;
    std::vector<ModelPrs_View3dObject> aPainted;
    for (UZBase_TreeViewModelItem* anItem : anItems) {
        TornavellGui_TreeViewModelHelper::ForEachShapeItem (anItem, [&] (TornavellGui_TreeViewShapeItem* theShape) {
            const ModelPrs_View3dObject anObject = theShape->GetAISInteractiveObject();
            if (anObject.IsNull()) {
                return;
            }
            aPainted.push_back (anObject);
            const RepMode aMode = theShape->FirstRepMode();
            // Every object found is painted, but only checked ones of the current representation
            // are redisplayed; the others have the new look ready for when they are next shown.
            if (theShape->state() == UZBase_TreeViewModelItem::Checked && aMode && aCurrent && aMode->IsEqual (*aCurrent)) {
                aShown.push_back (anObject);
            }
        });
    }
    auto aPaint = [aPainted, anAppearance]() {
        for (const ModelPrs_View3dObject& anObject : aPainted) {
            const_cast<internal::ModelPrs_View3dObjectImpl*> (anObject.Impl())->SetAppearance (anAppearance, -1);
        }
    };
    if (!myView) {
        aPaint();
        return;
    }
    // The objects' looks are read while they are drawn: they change on the
    // render side, before the redisplay.
    myView->Impl()->AddNotifyEvent (std::make_shared<TornavellGui_Document_Painter> (aPaint), false);
    if (!aShown.empty()) {
        myView->Display (aShown, myDisplayMode, myView->GetGlobalSelectionMode());
    }
}

void TornavellGui_Document::onManipulatorEnabledChanged (bool theIsEnabled)
{
    // Emptying the lists also disarms onManipulatorMoved and onManipulatorTransactionFinished,
    // which return at once when there are no objects.
    myManipulatorObjects.clear();
    myManipulatorItems.clear();
    if (!theIsEnabled) {
        if (!myMeasurementManager->enabled()) {
            SetHighlightEnabled();
        }
        if (myView) {
            myView->DetachManipulator();
        }
        return;
    }
    const std::list<UZBase_TreeViewModelItem*> aSelected = myTreeModel->Selection();
    for (UZBase_TreeViewModelItem* anItem : aSelected) {
        TornavellGui_TreeViewModelHelper::ForEachShapeItem (anItem, [this] (TornavellGui_TreeViewShapeItem* theShape) {
            const ModelPrs_View3dObject anObject = theShape->GetAISInteractiveObject();
            if (!anObject.IsNull()) {
                // These are the sources the manipulator moves, in the order of the selection and
                // of the shapes below each item. Later code pairs them with myManipulatorItems by
                // position, so this order matters.
                myManipulatorObjects.push_back (anObject);
            }
        });
    }
    // With nothing to move or no view, the manipulator is switched off again in the menu, so it
    // does not stay on with nothing attached.
    if (myManipulatorObjects.empty() || !myView) {
        myManipulatorObjects.clear();
        myContextMenu->setManipulatorEnabled (false);
        return;
    }
    myView->setHighlightEnabled (true);
    myView->AttachManipulator (UZQuickOcc_View3d::ObjectList (myManipulatorObjects.begin(), myManipulatorObjects.end()), 3);
    // Item i is read with object i modulo the number of objects: with 2 objects and 6 items, item
    // 4 goes with object 0 and item 5 with object 1. The order in which the branches below add
    // items is therefore part of the pairing.
    auto aShapesOf = [this] (UZBase_TreeViewModelItem* theItem) {
        TornavellGui_TreeViewModelHelper::ForEachShapeItem (theItem, [this] (TornavellGui_TreeViewShapeItem* theShape) {
            myManipulatorItems.push_back (theShape);
        });
    };
    for (UZBase_TreeViewModelItem* anItem : aSelected) {
        auto* anObject = dynamic_cast<TornavellGui_TreeViewModelObjectItem*> (anItem);
        if (anObject && anItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
            // Parts that share a reference also share a move, so each occurrence adds its shapes,
            // the selected one included.
            const ModelData_SceneGraphElement aReference = anObject->GetReferenceOrSGE();
            TornavellGui_TreeViewModelHelper::ForEachPartItem (myTreeModel->RootItem(), [&] (TornavellGui_TreeViewPartItem* thePart) {
                if (thePart->GetReferenceOrSGE() == aReference) {
                    aShapesOf (thePart);
                }
            });
        } else if (anObject) {
            const ModelData_SceneGraphElement               aReference = anObject->GetReferenceOrSGE();
            std::function<void (UZBase_TreeViewModelItem*)> aWalk      = [&] (UZBase_TreeViewModelItem* theNode) {
                for (UZBase_TreeViewModelItem* aChild : theNode->Children()) {
                    auto* anOther = dynamic_cast<TornavellGui_TreeViewModelObjectItem*> (aChild);
                    if (anOther && anOther->GetReferenceOrSGE() == aReference) {
                        aShapesOf (anOther);
                    }
                    // The descent goes on below a match as well as past it, so occurrences are
                    // found at any depth. The root itself is not compared.
                    aWalk (aChild);
                }
            };
            aWalk (myTreeModel->RootItem());
        } else if (qobject_cast<TornavellGui_TreeViewShapeItem*> (anItem)) {
            for (UZBase_TreeViewModelItem* aSimilar : GetSimilarItems (anItem)) {
                if (auto* aShape = qobject_cast<TornavellGui_TreeViewShapeItem*> (aSimilar)) {
                    myManipulatorItems.push_back (aShape);
                }
            }
        } else {
            aShapesOf (anItem);
        }
    }
}

void TornavellGui_Document::onManipulatorMoved()
{
    if (myManipulatorObjects.empty() || !myView) {
        return;
    }
    myPropertiesManager->SetBndBoxActive (false);
    myPropertiesManager->SetBndBoxEnabled (false);
    const std::vector<ModelPrs_View3dObject> anObjects (myManipulatorObjects.begin(), myManipulatorObjects.end());
    // Whole rounds only: 7 items over 2 objects make 3 rounds, and the last item is left out. The
    // early return keeps the divisor from being zero.
    const size_t                             aRounds = myManipulatorItems.size() / anObjects.size();
    auto                                     aPlacer = std::make_shared<TornavellGui_Document_Placer>();
    UZQuickOcc_View3d::ObjectList            aShown;
    for (size_t aRound = 0; aRound < aRounds; ++aRound) {
        for (size_t anIndex = 0; anIndex < anObjects.size(); ++anIndex) {
            TornavellGui_TreeViewShapeItem* anItem   = myManipulatorItems[aRound * anObjects.size() + anIndex];
            const ModelPrs_View3dObject&    aSource  = anObjects[anIndex];
            const ModelPrs_View3dObject     aTarget  = anItem->GetAISInteractiveObject();
            TornavellGui_TreeViewPartItem*  aSPart   = TornavellGui_Document_OwnerPart (aSource);
            // The source itself is skipped, as the manipulator already moves it. Without the
            // source's part there is no place to measure from.
            if (aTarget.IsNull() || aTarget.IsSame (aSource) || !aSPart) {
                continue;
            }
            // The source's move, seen from the other place.
            const TopLoc_Location aBefore = TornavellGui_Document_Combined (anItem->PartParent()) * aSPart->GetCombinedTrsf().Inverted();
            // aBefore takes the source part's place out and puts the target part's in. With
            // unturned parts at X 100 and X 300 it is a shift of 200, so a source dragged to X 110
            // puts the target at X 310. Reading the source's current place is left to Notify.
            aPlacer->myMoves.push_back ({ aTarget.Impl()->Object(), aSource.Impl()->Object(), aBefore.Transformation() });
            // Unchecked items are placed too, so they stand right when shown later, but they are
            // not displayed now.
            if (anItem->state() != UZBase_TreeViewModelItem::Unchecked) {
                aShown.push_back (aTarget);
            }
        }
    }
    // On the render side, where the manipulator moves the source objects.
    myView->Impl()->AddNotifyEvent (aPlacer, false);
    myView->Display (aShown, myDisplayMode, myView->GetGlobalSelectionMode());
}

void TornavellGui_Document::onManipulatorMoveFinished (ModelData_Transformation theTransformation)
{
    ModelData_Transformation aProduct = theTransformation;
    // The newest step goes on the left and so acts after the earlier ones: a shift of 10 along X
    // followed by a quarter turn about Z takes the origin to (0, 10, 0). The product is kept until
    // onManipulatorTransactionFinished uses and clears it.
    aProduct.Multiply (myManipulatorTrsf);
    myManipulatorTrsf = aProduct;
}

void TornavellGui_Document::onManipulatorTransactionFinished (bool theApplyTrsf)
{
    if (myManipulatorObjects.empty()) {
        return;
    }
    // onManipulatorMoved disabled the box for the drag. A caller that wants it to stay disabled
    // has to say so after this call, as onExplodeViewValueChanged does.
    myPropertiesManager->SetBndBoxEnabled (true);
    const std::vector<ModelPrs_View3dObject> anObjects (myManipulatorObjects.begin(), myManipulatorObjects.end());
    const TopLoc_Location                    aMove ((static_cast<const gp_Trsf&> (myManipulatorTrsf)));
    if (theApplyTrsf) {
        // Where each object stands now: the accumulated move of the source
        // object, seen from the object's own place. Computed before any base
        // changes.
        std::vector<std::pair<ModelPrs_View3dObject, gp_Trsf>> aPlaces;
        // Unlike in onManipulatorMoved, the sources are included: for a source in its own part
        // aBefore is the identity, and the new base is just the move over the old base.
        for (size_t anIndex = 0; anIndex < myManipulatorItems.size(); ++anIndex) {
            TornavellGui_TreeViewShapeItem* anItem  = myManipulatorItems[anIndex];
            const ModelPrs_View3dObject&    aSource = anObjects[anIndex % anObjects.size()];
            const ModelPrs_View3dObject     anObject = anItem->GetAISInteractiveObject();
            TornavellGui_TreeViewPartItem*  aSPart  = TornavellGui_Document_OwnerPart (aSource);
            if (anObject.IsNull() || !aSPart) {
                continue;
            }
            const TopLoc_Location aBefore = TornavellGui_Document_Combined (anItem->PartParent()) * aSPart->GetCombinedTrsf().Inverted();
            // This gives the same place as the live drag. With parts at X 100 and X 300, a move of
            // 10 and a source base at X 100, the target comes to 200 + 10 + 100 = 310.
            aPlaces.emplace_back (anObject, aBefore.Transformation() * aMove.Transformation() * aSource.Impl()->BaseTransformation());
        }
        for (const auto& aPlace : aPlaces) {
            const_cast<internal::ModelPrs_View3dObjectImpl*> (aPlace.first.Impl())->SetBaseTransformation (aPlace.second);
        }
        // Runs after the bases are set, since each box is made for the new base. Only body and
        // poly items have theirs updated here.
        for (TornavellGui_TreeViewShapeItem* anItem : myManipulatorItems) {
            const ModelPrs_View3dObject anObject = anItem->GetAISInteractiveObject();
            if (!anObject.IsNull() && (qobject_cast<TornavellGui_TreeViewBodyItem*> (anItem) || qobject_cast<TornavellGui_TreeViewPolyItem*> (anItem))) {
                anItem->UpdateBndBox (ModelData_Transformation (anObject.Impl()->BaseTransformation()));
            }
        }
        // The model is changed through the selected items, not through each occurrence, because
        // for parts and shapes StoreManipulation itself spreads the move to items with the same
        // data. For shapes it needs myManipulatorItems still filled.
        for (UZBase_TreeViewModelItem* aSelected : myTreeModel->Selection()) {
            StoreManipulation (aSelected, &aMove);
        }
    } else if (myView) {
        auto                          aPlacer = std::make_shared<TornavellGui_Document_Placer>();
        UZQuickOcc_View3d::ObjectList aShown;
        for (TornavellGui_TreeViewShapeItem* anItem : myManipulatorItems) {
            const ModelPrs_View3dObject anObject = anItem->GetAISInteractiveObject();
            if (anObject.IsNull()) {
                continue;
            }
            // With a null source the placer uses the base as it is, which drops the dragged
            // offset. onManipulatorMoved leaves the base alone, so it still holds the place from
            // before the drag.
            aPlacer->myMoves.push_back ({ anObject.Impl()->Object(), Handle (AIS_InteractiveObject)(), anObject.Impl()->BaseTransformation() });
            if (anItem->state() != UZBase_TreeViewModelItem::Unchecked) {
                aShown.push_back (anObject);
            }
        }
        myView->Impl()->AddNotifyEvent (aPlacer, false);
        myView->Display (aShown, myDisplayMode, myView->GetGlobalSelectionMode());
    }
    // Cleared on both ways out, or the next manipulation would start with this move already in it.
    // The manipulator is switched off last, once the lists are no longer needed.
    myManipulatorTrsf = ModelData_Transformation();
    myContextMenu->setManipulatorEnabled (false);
}

void TornavellGui_Document::StorePartMove (const ModelData_SceneGraphElement& thePart, const TopLoc_Location& theMove)
{
    bool isFirst = true;
    TornavellGui_TreeViewModelHelper::ForEachPartItem (myTreeModel->RootItem(), [&] (TornavellGui_TreeViewPartItem* theOther) {
        if (theOther->GetReferenceOrSGE() != thePart) {
            return;
        }
        // The move is in the part's own frame, so one value suits each occurrence wherever it
        // stands. It goes in front of the change already stored: an earlier 5 along X and a new 10
        // make 15. Only the first item passes true.
        theOther->SetChangedLoc (theMove * theOther->GetChangedLoc().first, isFirst);
        isFirst = false;
    });
}

// theMove is the move in world terms and must not be null. It is handed down the tree unchanged,
// because each branch that stores something first converts it to its own frame; converting it
// earlier would apply a frame twice.
void TornavellGui_Document::StoreManipulation (UZBase_TreeViewModelItem* theItem, const TopLoc_Location* theMove)
{
    const TopLoc_Location& aMove     = *theMove;
    auto*                  anObject  = dynamic_cast<TornavellGui_TreeViewModelObjectItem*> (theItem);
    const ModelData_SceneGraphElement anElement = anObject ? anObject->Element() : ModelData_SceneGraphElement();
    auto aMoveInstances = [&] (UZBase_TreeViewModelItem* theParent, UZBase_TreeViewModelItem* theFrame) {
        const gp_Trsf aConjugated = TornavellGui_Document_Conjugated (theFrame, aMove).Transformation();
        for (UZBase_TreeViewModelItem* aChild : theParent->Children()) {
            auto* aChildObject = dynamic_cast<TornavellGui_TreeViewModelObjectItem*> (aChild);
            if (!aChildObject || aChildObject->Element().IsNull() || aChildObject->Element().TypeId() != ModelData_Instance::GetTypeId()) {
                continue;
            }
            ModelData_Instance anInstance = static_cast<const ModelData_Instance&> (aChildObject->Element());
            gp_Trsf            aNew       = aConjugated;
            // The move in the frame's terms goes in front of the old place. In a frame turned a
            // quarter turn counterclockwise about Z, a world move of 10 along X takes an instance
            // from (50, 0, 0) to (50, -10, 0).
            aNew.Multiply (static_cast<const gp_Trsf&> (anInstance.Transformation()));
            anInstance.SetTransformation (ModelData_Transformation (aNew));
        }
    };
    if (theItem->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
        StorePartMove (anObject->GetReferenceOrSGE(), TornavellGui_Document_Conjugated (theItem, aMove));
        return;
    }
    if (!anElement.IsNull() && anElement.TypeId() == ModelData_Assembly::GetTypeId()) {
        aMoveInstances (theItem, theItem);
        return;
    }
    if (!anElement.IsNull() && anElement.TypeId() == ModelData_Instance::GetTypeId()) {
        aMoveInstances (theItem, theItem);
        for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
            // Only direct part and shape children follow here. Child instances were moved just
            // above, and visiting them again would carry the move further down a second time.
            if (aChild->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId() || qobject_cast<TornavellGui_TreeViewShapeItem*> (aChild)) {
                StoreManipulation (aChild, theMove);
            }
        }
        return;
    }
    if (auto* aShape = qobject_cast<TornavellGui_TreeViewShapeItem*> (theItem)) {
        const ModelPrs_View3dObject anItemObject = aShape->GetAISInteractiveObject();
        Handle (TornavellGui_AISInteractiveObjectOwner) anOwner =
            anItemObject.IsNull() ? Handle (TornavellGui_AISInteractiveObjectOwner)()
                                  : Handle (TornavellGui_AISInteractiveObjectOwner)::DownCast (anItemObject.Impl()->Object()->GetOwner());
        // The owner's item, not theItem, decides the frame and the data to compare. An object
        // without such an item stores nothing.
        TornavellGui_TreeViewShapeItem* anOwned = anOwner.IsNull() ? nullptr : anOwner->TreeItem();
        if (!anOwned) {
            return;
        }
        const TopLoc_Location aLocal = TornavellGui_Document_Conjugated (anOwned->PartParent(), aMove);
        bool                  isFirst = true;
        auto*                 aBody   = qobject_cast<TornavellGui_TreeViewBodyItem*> (anOwned);
        auto*                 aPoly   = qobject_cast<TornavellGui_TreeViewPolyItem*> (anOwned);
        for (TornavellGui_TreeViewShapeItem* anItem : myManipulatorItems) {
            auto* anOtherBody = qobject_cast<TornavellGui_TreeViewBodyItem*> (anItem);
            auto* anOtherPoly = qobject_cast<TornavellGui_TreeViewPolyItem*> (anItem);
            // Bodies match by equal body and poly items by the same vertex set, so a body never
            // matches a poly item. The search covers only the items gathered when the manipulator
            // was attached.
            const bool isSame = (aBody && anOtherBody && anOtherBody->Body().IsEqual (aBody->Body()))
                             || (aPoly && anOtherPoly && anOtherPoly->VertexSet() == aPoly->VertexSet());
            if (isSame) {
                // As in StorePartMove, the new move goes in front and only the first match passes
                // true.
                anItem->SetChangedLoc (aLocal * anItem->GetChangedLoc().first, isFirst);
                isFirst = false;
            }
        }
        return;
    }
    // A file or another holder: its children by their kind; a part child
    // moves in its own frame.
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        if (aChild->TypeId() == TornavellGui_TreeViewPartItem::GetTypeId()) {
            auto* aPart = static_cast<TornavellGui_TreeViewPartItem*> (aChild);
            StorePartMove (aPart->GetReferenceOrSGE(), TornavellGui_Document_Conjugated (aChild, aMove));
        } else {
            // Other children get the world move and convert it themselves; a holder without
            // children stores nothing.
            StoreManipulation (aChild, theMove);
        }
    }
}

} // namespace velto
