// The document's exploded view: the explode slider's value turned into a
// shift of the parts, moved on the render side, and the tools that are
// unavailable while the model is apart.

#include <TornavellGui_Document.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_ContextMenu.hxx>
#include <TornavellGui_ExplodeNotifyer.hxx>
#include <TornavellGui_MeasurementManager.hxx>
#include <TornavellGui_PropertiesManager.hxx>
#include <TornavellGui_RepresentationManager.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>
#include <TornavellGui_UpdateSelectionsNotifyer.hxx>

#include <ModelPrs_AssemblyExplodeHelper.hxx>
#include <ModelPrs_AssemblyExplodeNode.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_View3d.hxx>
#include <UZQuickOcc_View3dImpl.hxx>

#include <AIS_InteractiveObject.hxx>

#include <cmath>
#include <functional>

namespace velto {

namespace {

//! The node of an item and of everything below it.
internal::ModelPrs_AssemblyExplodeNode* TornavellGui_Document_ExplodeNode (UZBase_TreeViewModelItem*                                   theItem,
                                                                          const TornavellGui_Document::RepMode& theMode)
{
    auto* aNode = new internal::ModelPrs_AssemblyExplodeNode();
    aNode->myBox.Clear();
    if (auto* aShape = qobject_cast<TornavellGui_TreeViewShapeItem*> (theItem)) {
        aNode->myPresentation = aShape->GetAISInteractiveObject();
        aNode->myBox          = aShape->BndBoxWithoutTrsf (theMode);
    }
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        aNode->AddChild (TornavellGui_Document_ExplodeNode (aChild, theMode));
    }
    // A box without finite bounds is rebuilt from the children, whose own boxes are settled by now
    // because the recursion came first. Children that are still infinite are left out, as one of
    // them would stretch the parent's box without limit; if none is finite, the box stays cleared.
    if (aNode->myBox.IsInfinite()) {
        aNode->myBox.Clear();
        for (const internal::ModelPrs_AssemblyExplodeNode* aChild : aNode->myChildren) {
            if (!aChild->myBox.IsInfinite()) {
                aNode->myBox.Add (aChild->myBox);
            }
        }
    }
    return aNode;
}

//! Moves the parts of a helper that is no longer the document's back
//! together on the render side, then lets it go.
class TornavellGui_Document_ExplodeReset : public internal::NotifyListener
{
public:
    explicit TornavellGui_Document_ExplodeReset (const std::shared_ptr<internal::ModelPrs_AssemblyExplodeHelper>& theHelper)
        : myHelper (theHelper)
    {}

    // Good for one event: the helper is released at the end, so each reset queues a new listener.
    // Until then this object keeps the helper alive after the document has let go of it.
    void Notify() override
    {
        myHelper->TransformWithShiftValue (0.0);
        myHelper.reset();
    }

private:
    std::shared_ptr<internal::ModelPrs_AssemblyExplodeHelper> myHelper;
};

} // namespace

void TornavellGui_Document::DoExplode()
{
    // The lock covers only the copy of the pointer. The copy keeps the helper alive through the
    // transform even if ResetExplodeHelper swaps it out meanwhile, and a slow transform does not
    // hold up the slider.
    std::shared_ptr<internal::ModelPrs_AssemblyExplodeHelper> aHelper;
    {
        std::lock_guard<std::mutex> aLock (myExplodeMutex);
        aHelper = myExplodeHelper;
    }
    if (aHelper) {
        aHelper->TransformWithShiftValue (myExplodeShift);
    }
}

void TornavellGui_Document::onExplodeViewValueChanged (double theValue)
{
    if (theValue != 0.0) {
        if (std::abs (myExplodeShift - theValue) < 0.05) {
            return;
        }
        std::lock_guard<std::mutex> aLock (myExplodeMutex);
        // Built at the first non-zero value, for the representation current then, and kept for
        // later values until ResetExplodeHelper takes it away.
        if (!myExplodeHelper) {
            const RepMode aMode = myRepresentationManager->CurrentRepresentation();
            myExplodeHelper     = std::make_shared<internal::ModelPrs_AssemblyExplodeHelper> (
                TornavellGui_Document_ExplodeNode (myTreeModel->RootItem(), aMode), 10.0);
        }
    } else {
        std::lock_guard<std::mutex> aLock (myExplodeMutex);
        // At zero with no helper no part has been shifted, so there is nothing to put back.
        if (!myExplodeHelper) {
            return;
        }
    }
    const double aMax   = 10.0;
    const double anOld  = myExplodeShift;
    // The curve is the value cubed over 100, so small slider values shift gently: 1 gives 0.01, 5
    // gives 1.25 and 10 gives 10. Zero gives exactly 0, which the comparison with 0.0 further down
    // relies on.
    const double aShift = std::pow (theValue / (aMax / std::cbrt (aMax)), 3.0);
    myExplodeShift      = aShift;
    if (myView) {
        // At most one update waits; the one that runs reads the newest shift.
        const auto& aFirst  = myExplodeListeners[0];
        const auto& aSecond = myExplodeListeners[1];
        // A count of 1 means that only myExplodeListeners holds the listener, so it is not queued.
        // A busy first listener may already have read an older shift, so the second is queued
        // behind it; in other cases nothing is added.
        if (aFirst.use_count() == 1 && aSecond.use_count() == 1) {
            myView->Impl()->AddNotifyEvent (aFirst, true);
        } else if (aFirst->IsBusy() && aSecond.use_count() == 1) {
            myView->Impl()->AddNotifyEvent (aSecond, true);
        }
        myView->update();
        if (myView->GetGlobalSelectionMode() == 4) {
            myView->UnSelectAll();
        }
    }
    // The tools change only when the shift leaves zero or returns to it. Going from 1.25 to 0.01
    // enters neither branch.
    if (anOld == 0.0 && aShift > 0.0) {
        ChangeMeasuremenstEnabled (false);
        myPropertiesManager->SetBndBoxActive (false);
        onManipulatorTransactionFinished (false);
        // This has to follow onManipulatorTransactionFinished, which enables the bounding box
        // again when objects are attached to the manipulator.
        myPropertiesManager->SetBndBoxEnabled (false);
    } else if (anOld > 0.0 && aShift == 0.0) {
        ChangeMeasuremenstEnabled (true);
        myPropertiesManager->SetBndBoxEnabled (true);
    }
}

void TornavellGui_Document::onExplodeFinished()
{
    const RepMode aMode = myRepresentationManager->CurrentRepresentation();
    // Children are visited before their holder, so the holders' boxes are updated from the bottom
    // up. Shape items are passed over.
    std::function<void (UZBase_TreeViewModelItem*)> aWalk = [&] (UZBase_TreeViewModelItem* theItem) {
        for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
            aWalk (aChild);
        }
        auto* aProvided = dynamic_cast<TornavellGui_TreeViewPropertyProvidedItem*> (theItem);
        if (aProvided && !qobject_cast<TornavellGui_TreeViewShapeItem*> (theItem)) {
            aProvided->UpdateBndBox (aMode);
        }
    };
    aWalk (myTreeModel->RootItem());
    UpdateCuttingBndBox (aMode);
    const std::list<UZBase_TreeViewModelItem*>& aSelected = myTreeModel->Selection();
    if (aSelected.size() == 1) {
        if (auto* aProvided = dynamic_cast<TornavellGui_TreeViewPropertyProvidedItem*> (aSelected.front())) {
            Q_EMIT aProvided->bndBoxChanged (aMode);
        }
    }
    if (myView) {
        myView->Update (false);
        myView->Impl()->AddNotifyEvent (std::make_shared<TornavellGui_UpdateSelectionsNotifyer> (this), false);
    }
}

void TornavellGui_Document::ResetExplodeHelper()
{
    TornavellGui_Application* anApp = Application();
    if (QObject* aSlider = anApp ? anApp->FindObject (QStringLiteral ("explodeViewSlider")) : nullptr) {
        QMetaObject::invokeMethod (aSlider, "resetSliderValue");
    }
    myExplodeShift = 0.0;
    std::shared_ptr<internal::ModelPrs_AssemblyExplodeHelper> aHelper;
    {
        std::lock_guard<std::mutex> aLock (myExplodeMutex);
        // After the swap the document has no helper: DoExplode does nothing, and the next non-zero
        // slider value builds a fresh one. The old helper lives on in aHelper and in the queued
        // listener.
        aHelper.swap (myExplodeHelper);
    }
    if (aHelper) {
        // The parts move back where they are drawn, after any update still
        // waiting there.
        if (myView) {
            myView->Impl()->AddNotifyEvent (std::make_shared<TornavellGui_Document_ExplodeReset> (aHelper), true);
            myView->update();
        } else {
            aHelper->TransformWithShiftValue (0.0);
        }
    }
    // Needed here because myExplodeShift is already 0: onExplodeViewValueChanged turns measuring
    // back on only when it sees a shift above 0 drop to 0.
    ChangeMeasuremenstEnabled (true);
}

void TornavellGui_Document::UpdateExplodedView3dObjects (int theMode)
{
    {
        std::lock_guard<std::mutex> aLock (myExplodeMutex);
        // The lock guards only this test and is released before the walk over the shape items.
        if (!myExplodeHelper || myExplodeHelper->Shift() <= 0.0) {
            return;
        }
    }
    TornavellGui_TreeViewModelHelper::ForEachShapeItem (myTreeModel->RootItem(), [theMode] (TornavellGui_TreeViewShapeItem* theShape) {
        const ModelPrs_View3dObject anObject = theShape->GetAISInteractiveObject();
        if (!anObject.IsNull()) {
            anObject.Impl()->Object()->UpdateSelection (theMode);
        }
    });
}

void TornavellGui_Document::ChangeMeasuremenstEnabled (bool theIsEnabled)
{
    QObject* aPanel = myRootItem ? myRootItem->findChild<QObject*> (QStringLiteral ("measurementsPanel")) : nullptr;
    if (aPanel) {
        aPanel->setProperty ("assemblyExplodeIsActive", !theIsEnabled);
    }
    // The manager is hidden even when no panel is found, but its enabled state follows only while
    // the panel is active. Leaving the exploded view therefore does not start measuring for a user
    // who had the panel closed.
    myMeasurementManager->setHidden (!theIsEnabled);
    if (aPanel && aPanel->property ("active").toBool()) {
        myMeasurementManager->setEnabled (theIsEnabled);
    }
}

} // namespace velto
