/*
 * Applies a scene's changes to the kernel's interactive context, which one thread at a time may
 * use. Update walks the node tree and queues lists of records; the dispatcher's thread takes them
 * up in OnEvent, where the matching Do method carries them out under myMutex. AttachView makes the
 * viewer and context on the first attach and starts that thread, so before it nothing can be
 * shown. Selection goes both ways: select records are applied to the context, and DetectSelected
 * reads the context's picks back into scene nodes.
 */
#include <ModelPrs_OCCSceneBackend.hxx>

#include <ModelPrs_NotifyListener.hxx>
#include <ModelPrs_OCCSceneDisplayer.hxx>
#include <ModelPrs_OCCSceneEventImpl.hxx>
#include <ModelPrs_OCCSceneNodeData.hxx>
#include <ModelPrs_OCCSceneNodeDataManager.hxx>
#include <ModelPrs_OCCSceneNodeVisitor.hxx>
#include <ModelPrs_OneValueEventImpl.hxx>
#include <ModelPrs_SceneEventType.hxx>
#include <ModelPrs_SceneNodeImpl.hxx>
#include <ModelPrs_SceneNodesCleaner.hxx>
#include <ModelPrs_SelectionImpl.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressStatus.hxx>

#include <AIS_ListOfInteractive.hxx>
#include <Bnd_Box.hxx>

#include <tbb/task_arena.h>

#include <condition_variable>

namespace velto {
namespace internal {

namespace {

//! Releases Wait once the back-end's thread reaches its notify item.
class ModelPrs_OCCSceneBackend_Waiter : public ModelPrs_NotifyListener
{
public:
    // Holds references to locals of Wait, which stay valid because Wait does not return before
    // Notify has run.
    ModelPrs_OCCSceneBackend_Waiter (std::mutex& theMutex, std::condition_variable& theCondition, bool& theDone)
        : myMutex (theMutex), myCondition (theCondition), myDone (theDone)
    {}

    void Notify() override
    {
        // Flag and signal are both given under the mutex: the waiting thread cannot wake, return
        // and destroy the condition variable before notify_one is done.
        std::lock_guard<std::mutex> aLock (myMutex);
        myDone = true;
        myCondition.notify_one();
    }

private:
    std::mutex&              myMutex;
    std::condition_variable& myCondition;
    bool&                    myDone;
};

template <typename L>
void ModelPrs_OCCSceneBackend_Queue (ModelPrs_OCCSceneBackend& theBackend, ModelPrs_SceneEventType theKind, const L& theList)
{
    theBackend.AddEvent (ModelPrs_SceneEvent (theKind, std::make_shared<ModelPrs_OCCSceneEventImpl<L> > (theList)));
}

// The cast inside is not checked, so L must be the type queued for that kind of event:
// ModelPrs_SET_Erase goes with List<ModelPrs_OCCSceneDataToErase> both in Erase and in DoErase.
template <typename L>
const L& ModelPrs_OCCSceneBackend_List (const ModelPrs_Event& theEvent)
{
    return static_cast<const ModelPrs_OCCSceneEventImpl<L>*> (theEvent.Data.get())->List();
}

// Gives a null handle when the record carries no node data of the kernel's kind; callers skip such
// records.
Handle(AIS_InteractiveObject) ModelPrs_OCCSceneBackend_Object (const ModelPrs_OCCSceneData& theRecord)
{
    const ModelPrs_OCCSceneNodeData* aData = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (theRecord.Data().get());
    return aData ? aData->InteractiveObject() : Handle(AIS_InteractiveObject)();
}

}

// The ghost style is built at once because it needs no viewer; viewer, context and the running
// thread come with AttachView.
ModelPrs_OCCSceneBackend::ModelPrs_OCCSceneBackend()
    : myDispatcher (new ModelPrs_AsyncEventDispatcher (*this)),
      myNodeDataManager (new ModelPrs_OCCSceneNodeDataManager())
{
    BuildGhostStyle();
}

ModelPrs_OCCSceneBackend::~ModelPrs_OCCSceneBackend()
{
    // Queued items still reach the context before anything of it goes.
    StopDispatcher();
    // With the dispatcher stopped the members can go: the lights before the viewer that uses them,
    // the context last.
    myGhostStyle.Nullify();
    myNodeDataManager.reset();
    myDispatcher.reset();
    // SetDefaultLights fills four of these six slots; clearing a null handle does nothing.
    for (int i = 5; i >= 0; --i) {
        myLights[i].Nullify();
    }
    myViewer.Nullify();
    myContext.Nullify();
}

void ModelPrs_OCCSceneBackend::AddEvent (const ModelPrs_SceneEvent& theEvent)
{
    myDispatcher->Dispatch (theEvent);
}

void ModelPrs_OCCSceneBackend::StartDispatcher() const
{
    myDispatcher->Start();
}

void ModelPrs_OCCSceneBackend::StopDispatcher() const
{
    myDispatcher->Stop();
}

// Collects what changed in the tree, queues it by kind, runs the displayer on the remaining inputs
// and ends with a redraw request. A null root or a missing context returns before the walk.
void ModelPrs_OCCSceneBackend::Update (const ModelPrs_SceneNode& theRoot, Base_ProgressStatus& theStatus)
{
    ModelPrs_SceneNodeImpl* aRoot = theRoot.NodeImpl();
    // Without a viewport there is no context to show anything in: the
    // change marks stay, and the first update after attaching shows all.
    if (!aRoot || myContext.IsNull()) {
        return;
    }
    ModelPrs_OCCSceneNodeVisitor aVisitor (*myNodeDataManager);
    {
        // The back-end's thread changes node data and the cache while it
        // applies earlier items: the walk must not overlap it.
        std::lock_guard<std::recursive_mutex> aLock (myMutex);
        aRoot->Accept (aVisitor, true);
        ModelPrs_SceneNodesCleaner aCleaner;
        aRoot->Accept (aCleaner, true);
        // Queued in the order they should be applied: objects that go are out of the way first,
        // and one that is displayed has its new transformation and appearance by then.
        if (!aVisitor.myToRemove.empty()) {
            Remove (aVisitor.myToRemove);
        }
        if (!aVisitor.myToErase.empty()) {
            Erase (aVisitor.myToErase);
        }
        if (!aVisitor.myToTransform.empty()) {
            Transform (aVisitor.myToTransform);
        }
        if (!aVisitor.myToUpdateAppearance.empty()) {
            UpdateAppearance (aVisitor.myToUpdateAppearance);
        }
        if (!aVisitor.myToDisplay.empty()) {
            Display (aVisitor.myToDisplay);
        }
    }
    // Never under the mutex: a thread waiting in the pipeline could steal a
    // task that displays and so re-enter the context while it is in use.
    if (!aVisitor.myInputs.empty()) {
        ModelPrs_OCCSceneDisplayer aDisplayer (*this, *myNodeDataManager);
        aDisplayer.Run (aVisitor.myInputs, theStatus, true);
    }
    // Appearance changes alone are left out, since they do not move or resize anything.
    if (!aVisitor.myToRemove.empty() || !aVisitor.myToErase.empty() || !aVisitor.myToTransform.empty()
        || !aVisitor.myToDisplay.empty() || !aVisitor.myInputs.empty()) {
        AddEvent (ModelPrs_SceneEvent (ModelPrs_SET_UpdateBoundingBox));
    }
    // Queued last, so the redraw flag is raised after the items before it are applied; it goes out
    // even when nothing changed.
    AddEvent (ModelPrs_SceneEvent (ModelPrs_SET_Update));
}

// Puts a notify item at the end of the queue and blocks until the thread reaches it, so earlier
// items are done by then. It must not be called from the dispatcher's own thread, nor with myMutex
// held, as OnEvent needs both to get to the item.
void ModelPrs_OCCSceneBackend::Wait()
{
    // With no thread running nobody would ever reach the notify item.
    if (!myDispatcher->IsRunning()) {
        return;
    }
    std::mutex              aMutex;
    std::condition_variable aCondition;
    bool                    isDone = false;
    const std::shared_ptr<ModelPrs_NotifyListener> aWaiter =
        std::make_shared<ModelPrs_OCCSceneBackend_Waiter> (aMutex, aCondition, isDone);
    AddEvent (ModelPrs_SceneEvent (
        ModelPrs_SET_Notify,
        std::make_shared<ModelPrs_OneValueEventImpl<std::shared_ptr<ModelPrs_NotifyListener> > > (aWaiter)));
    std::unique_lock<std::mutex> aLock (aMutex);
    // The predicate covers a Notify that ran before this wait began, and wake-ups without a cause.
    aCondition.wait (aLock, [&isDone] { return isDone; });
}

// The type travels as an int that is read as a bit mask; DoSetFilter casts the data back to
// exactly this value type, so both have to change together.
void ModelPrs_OCCSceneBackend::SetFilter (ModelPrs_SelectionFilterType theFilter)
{
    AddEvent (ModelPrs_SceneEvent (ModelPrs_SET_SetFilter,
                                   std::make_shared<ModelPrs_OneValueEventImpl<int> > (static_cast<int> (theFilter))));
}

void ModelPrs_OCCSceneBackend::OnSelectionChanged()
{
    DetectSelected();
}

// Called for each item with myMutex taken, which keeps it apart from a frame being rendered and
// from Update's walk. The mutex is recursive because DoDisplay goes on to SyncDisplay, which locks
// it again.
void ModelPrs_OCCSceneBackend::OnEvent (const ModelPrs_Event& theEvent)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    bool isChanged = true;
    try {
        // Isolated: rebuilding objects may run parallel work, and this thread
        // must not take up a pipeline task that needs the context meanwhile.
        tbb::this_task_arena::isolate ([&] {
            switch (theEvent.Kind) {
                case ModelPrs_SET_Display: DoDisplay (theEvent); break;
                case ModelPrs_SET_Erase: DoErase (theEvent); break;
                case ModelPrs_SET_Remove: DoRemove (theEvent); break;
                case ModelPrs_SET_Transform: DoTransform (theEvent); break;
                case ModelPrs_SET_UpdateAppearance: DoUpdateAppearance (theEvent); break;
                case ModelPrs_SET_Select: DoSelect (theEvent); break;
                case ModelPrs_SET_Deselect: DoDeselect (theEvent); break;
                case ModelPrs_SET_DeselectAll: DoDeselectAll(); break;
                case ModelPrs_SET_SetFilter: DoSetFilter (theEvent); break;
                case ModelPrs_SET_RemoveFilters: DoRemoveFilters(); break;
                case ModelPrs_SET_Update: DoUpdate(); break;
                case ModelPrs_SET_UpdateBoundingBox: DoUpdateBoundingBox(); break;
                case ModelPrs_SET_Notify: {
                    // A notify item changes nothing in the scene, so no change is reported for it.
                    isChanged = false;
                    typedef ModelPrs_OneValueEventImpl<std::shared_ptr<ModelPrs_NotifyListener> > NotifyData;
                    if (const NotifyData* aData = dynamic_cast<const NotifyData*> (theEvent.Data.get())) {
                        aData->Value()->Notify();
                    }
                    break;
                }
                default: isChanged = false; break;
            }
        });
    } catch (const std::exception& anException) {
        // One failing item must not end the thread: later items (and every
        // Wait) depend on it.
        VELTO_LOG_ERROR ("ModelPrs_Scene: event " << theEvent.Kind << " exception [" << anException.what() << "]");
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_ERROR ("ModelPrs_Scene: event " << theEvent.Kind << " failure [" << aFailure.GetMessageString() << "]");
    } catch (...) {
        VELTO_LOG_ERROR ("ModelPrs_Scene: event " << theEvent.Kind << " exception [unknown]");
    }
    // Also reached after a failed item, which may have been applied in part. SceneChanged runs
    // with the mutex still held.
    if (isChanged) {
        SceneChanged();
    }
}

// Only queues; the context changes later, when DoDisplay takes the item up. SyncDisplay is the way
// to show records before returning.
void ModelPrs_OCCSceneBackend::Display (const List<ModelPrs_OCCSceneDataToDisplay>& theList)
{
    ModelPrs_OCCSceneBackend_Queue (*this, ModelPrs_SET_Display, theList);
}

void ModelPrs_OCCSceneBackend::Erase (const List<ModelPrs_OCCSceneDataToErase>& theList)
{
    ModelPrs_OCCSceneBackend_Queue (*this, ModelPrs_SET_Erase, theList);
}

void ModelPrs_OCCSceneBackend::Remove (const List<ModelPrs_OCCSceneData>& theList)
{
    ModelPrs_OCCSceneBackend_Queue (*this, ModelPrs_SET_Remove, theList);
}

void ModelPrs_OCCSceneBackend::Transform (const List<ModelPrs_OCCSceneDataToTransform>& theList)
{
    ModelPrs_OCCSceneBackend_Queue (*this, ModelPrs_SET_Transform, theList);
}

void ModelPrs_OCCSceneBackend::UpdateAppearance (const List<ModelPrs_OCCSceneDataToUpdateAppearance>& theList)
{
    ModelPrs_OCCSceneBackend_Queue (*this, ModelPrs_SET_UpdateAppearance, theList);
}

void ModelPrs_OCCSceneBackend::Select (const List<ModelPrs_OCCSceneDataToSelect>& theList, bool)
{
    ModelPrs_OCCSceneBackend_Queue (*this, ModelPrs_SET_Select, theList);
}

void ModelPrs_OCCSceneBackend::Deselect (const List<ModelPrs_OCCSceneDataToSelect>& theList)
{
    ModelPrs_OCCSceneBackend_Queue (*this, ModelPrs_SET_Deselect, theList);
}

void ModelPrs_OCCSceneBackend::DeselectAll()
{
    AddEvent (ModelPrs_SceneEvent (ModelPrs_SET_DeselectAll));
}

void ModelPrs_OCCSceneBackend::EraseAll()
{
    AddEvent (ModelPrs_SceneEvent (ModelPrs_SET_EraseAll));
}

void ModelPrs_OCCSceneBackend::RemoveAll()
{
    AddEvent (ModelPrs_SceneEvent (ModelPrs_SET_RemoveAll));
}

void ModelPrs_OCCSceneBackend::DoUpdate()
{
    // The frame loop redraws at once for the value 2, while the value 1 has to wait for the frame
    // time.
    mySharedData.myFlags |= 2;
}

// Needs no context: the transformation is set through the node data alone.
void ModelPrs_OCCSceneBackend::DoTransform (const ModelPrs_Event& theEvent)
{
    for (const ModelPrs_OCCSceneDataToTransform& aRecord :
         ModelPrs_OCCSceneBackend_List<List<ModelPrs_OCCSceneDataToTransform> > (theEvent)) {
        if (ModelPrs_OCCSceneNodeData* aData = dynamic_cast<ModelPrs_OCCSceneNodeData*> (aRecord.Data().get())) {
            aData->SetTransformation (aRecord.Transformation());
        }
    }
}

void ModelPrs_OCCSceneBackend::DoUpdateAppearance (const ModelPrs_Event& theEvent)
{
    for (const ModelPrs_OCCSceneDataToUpdateAppearance& aRecord :
         ModelPrs_OCCSceneBackend_List<List<ModelPrs_OCCSceneDataToUpdateAppearance> > (theEvent)) {
        // At this call the node data still holds its previous appearance; it takes the new one
        // only afterwards.
        myNodeDataManager->Update (aRecord.Data(), aRecord.Appearance());
        if (ModelPrs_OCCSceneNodeData* aData = dynamic_cast<ModelPrs_OCCSceneNodeData*> (aRecord.Data().get())) {
            aData->SetAppearance (aRecord.Appearance());
        }
    }
}

void ModelPrs_OCCSceneBackend::DoSetFilter (const ModelPrs_Event& theEvent)
{
    if (myContext.IsNull()) {
        return;
    }
    // Filter masks replace each other rather than add up: a mask of 0 leaves no filter in the
    // context.
    myContext->RemoveFilters();
    const int aBits = static_cast<const ModelPrs_OneValueEventImpl<int>*> (theEvent.Data.get())->Value();
    AddFilters (aBits);
}

void ModelPrs_OCCSceneBackend::DoRemoveFilters()
{
    if (!myContext.IsNull()) {
        myContext->RemoveFilters();
    }
}

// Joins the boxes of displayed objects only, so hidden objects do not count, even with a ghost
// showing. With nothing displayed the kernel box stays void.
void ModelPrs_OCCSceneBackend::DoUpdateBoundingBox()
{
    if (myContext.IsNull()) {
        return;
    }
    AIS_ListOfInteractive anObjects;
    myContext->DisplayedObjects (anObjects);
    Bnd_Box aBox;
    for (AIS_ListOfInteractive::Iterator anIter (anObjects); anIter.More(); anIter.Next()) {
        Bnd_Box anObjectBox;
        anIter.Value()->BoundingBox (anObjectBox);
        aBox.Add (anObjectBox);
    }
    mySharedData.myBoundingBox = ModelData_Box (aBox);
}

} // namespace internal
} // namespace velto

// Display, ghosts and selection --------------------------------------------

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <TopoDS_Shape.hxx>

#include <ModelData_ShapeFactory.hxx>

#include <Base_IntrusiveTransient.hxx>

#include <algorithm>

namespace velto {
namespace internal {

namespace {

const int THE_MODELPRS_KIND_DATUM     = 1; // AIS_KindOfInteractive_Datum
const int THE_MODELPRS_KIND_DIMENSION = 5; // AIS_KindOfInteractive_Dimension

//! Kernel selection modes of the scene's bits, in the order they are tested.
const std::pair<int, int> THE_MODELPRS_SELECTION_MODES[] = {
    { ModelPrs_SM_Node, 0 },  { ModelPrs_SM_Vertex, 1 }, { ModelPrs_SM_Edge, 2 }, { ModelPrs_SM_Wire, 3 },
    { ModelPrs_SM_Face, 4 },  { ModelPrs_SM_Shell, 5 },  { ModelPrs_SM_Solid, 6 } };

// Looks through one level of connection, so a connected copy of a dimension counts too. DisplayOne
// calls Display in mode 0 for these, whatever mode the record asks for.
bool ModelPrs_OCCSceneBackend_IsDimension (const Handle(AIS_InteractiveObject)& theObject)
{
    if (theObject->Type() == THE_MODELPRS_KIND_DIMENSION) {
        return true;
    }
    const Handle(AIS_ConnectedInteractive) aConnected = Handle(AIS_ConnectedInteractive)::DownCast (theObject);
    return !aConnected.IsNull() && !aConnected->ConnectedTo().IsNull()
           && aConnected->ConnectedTo()->Type() == THE_MODELPRS_KIND_DIMENSION;
}

void ModelPrs_OCCSceneBackend_ShowGhost (const Handle(AIS_InteractiveContext)& theContext,
                                         const Handle(AIS_InteractiveObject)& theObject,
                                         const Handle(Prs3d_Drawer)& theStyle)
{
    // Has to be the mode that hiding uses, or the ghost is not found again; both sides fall back
    // to 1 without a style.
    const int aMode = theStyle.IsNull() ? 1 : theStyle->DisplayMode();
    theContext->MainPrsMgr()->Color (theObject, theStyle, aMode, Handle(PrsMgr_PresentableObject)(), Graphic3d_ZLayerId_Topmost);
    // The kernel puts a highlight into the layer given only in its immediate
    // mode; otherwise the ghost would stay in the object's layer, hidden by
    // whatever stands in front of it. Its presentation moves to the topmost
    // layer itself and back when the ghost goes.
    const Handle(PrsMgr_Presentation) aPresentation = theContext->MainPrsMgr()->Presentation (theObject, aMode);
    if (!aPresentation.IsNull()) {
        aPresentation->SetZLayer (Graphic3d_ZLayerId_Topmost);
    }
}

void ModelPrs_OCCSceneBackend_HideGhost (const Handle(AIS_InteractiveContext)& theContext,
                                         const Handle(AIS_InteractiveObject)& theObject,
                                         int theMode)
{
    if (theMode == -1) {
        return;
    }
    // Objects without a ghost fail this test, so the function may be called for them too; a ghost
    // shown in another mode would be missed.
    if (theContext->MainPrsMgr()->IsHighlighted (theObject, theMode)) {
        theContext->MainPrsMgr()->Unhighlight (theObject);
        const Handle(PrsMgr_Presentation) aPresentation = theContext->MainPrsMgr()->Presentation (theObject, theMode);
        if (!aPresentation.IsNull()) {
            aPresentation->SetZLayer (theObject->ZLayer());
        }
        theObject->UpdateTransformation();
    }
}

}

// Shows the records on the calling thread before it returns; without a context it does nothing.
void ModelPrs_OCCSceneBackend::SyncDisplay (const List<ModelPrs_OCCSceneDataToDisplay>& theList)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    const std::thread::id aSelf = std::this_thread::get_id();
    // The recursive mutex lets the same thread in again, so re-entry is recognised by the thread's
    // id instead.
    if (mySyncDisplayThread.load() == aSelf) {
        // A display started while another one was under way on this thread:
        // the context is in use further up the stack.
        VELTO_LOG_ERROR ("ModelPrs_Scene: display re-entered [" << theList.size() << " records]");
        throw Standard_Failure ("ModelPrs_OCCSceneBackend::SyncDisplay re-entered");
    }
    if (myContext.IsNull()) {
        return;
    }
    mySyncDisplayThread.store (aSelf);
    // Clears the id however the function is left; otherwise the next display on this thread would
    // be taken for a re-entry. The guard is declared after the lock and so runs before the mutex
    // is freed.
    struct ModelPrs_SyncDisplayGuard
    {
        std::atomic<std::thread::id>& myThread;
        ~ModelPrs_SyncDisplayGuard() { myThread.store (std::thread::id()); }
    } aGuard { mySyncDisplayThread };
    tbb::this_task_arena::isolate ([&] {
        for (const ModelPrs_OCCSceneDataToDisplay& aRecord : theList) {
            DisplayOne (aRecord);
        }
    });
}

void ModelPrs_OCCSceneBackend::DisplayOne (const ModelPrs_OCCSceneDataToDisplay& theRecord)
{
    const Handle(AIS_InteractiveObject) anObject = ModelPrs_OCCSceneBackend_Object (theRecord);
    if (anObject.IsNull()) {
        return;
    }
    // Mode -1 stands for all modes: what an earlier display activated is switched off, so that
    // only the record's modes remain.
    myContext->SetSelectionModeActive (anObject, -1, false, AIS_SelectionModesConcurrency_Single, false);

    const int aBits = theRecord.SelectionMode();
    // Node with Face gives {0, 4}, Edge with Face gives {2, 4}. No bits, or the Undefined bit,
    // leave the list empty.
    std::vector<int> aModes;
    if (aBits != ModelPrs_SM_None && !(aBits & ModelPrs_SM_Undefined)) {
        for (const std::pair<int, int>& aMode : THE_MODELPRS_SELECTION_MODES) {
            if (aBits & aMode.first) {
                aModes.push_back (aMode.second);
            }
        }
    }
    // The mode passed to Display: 0 if the whole object can be picked, else the highest one, so
    // {2, 4} gives 4. An empty list keeps -1, and Display then activates nothing.
    int aDisplaySelectionMode = -1;
    if (std::find (aModes.begin(), aModes.end(), 0) != aModes.end()) {
        aDisplaySelectionMode = 0;
    } else if (!aModes.empty()) {
        aDisplaySelectionMode = *std::max_element (aModes.begin(), aModes.end());
    }

    const int aDisplayMode = ModelPrs_OCCSceneBackend_IsDimension (anObject) ? 0 : static_cast<int> (theRecord.DisplayMode());
    if (theRecord.VisibilityMode() == ModelPrs_VM_Hidden) {
        // Shown and then erased, so that the context knows the object: it counts as erased from
        // then on, and ErasedObjects, which the ghost methods walk, lists it.
        myContext->Display (anObject, aDisplayMode, -1, false, PrsMgr_DisplayStatus_None);
        myContext->Erase (anObject, false);
    } else {
        myContext->Display (anObject, aDisplayMode, aDisplaySelectionMode, false, PrsMgr_DisplayStatus_None);
    }
    DoSetSelectionMode (anObject, aModes);

    anObject->SetDisplayMode (theRecord.DisplayMode());
    // Children of a multiple connection have presentations of their own, so each needs the mode
    // too.
    if (const Handle(AIS_MultipleConnectedInteractive) aMultiple = Handle(AIS_MultipleConnectedInteractive)::DownCast (anObject)) {
        for (PrsMgr_ListOfPresentableObjectsIter anIter (aMultiple->Children()); anIter.More(); anIter.Next()) {
            if (const Handle(AIS_InteractiveObject) aChild = Handle(AIS_InteractiveObject)::DownCast (anIter.Value())) {
                aChild->SetDisplayMode (theRecord.DisplayMode());
            }
        }
    }
    // Comes after Display and Erase because it asks the context whether the object is displayed.
    InvertGhostMode (anObject, theRecord.VisibilityMode());
    ActivateMixedSelection (anObject, aBits);
}

void ModelPrs_OCCSceneBackend::DoSetSelectionMode (const Handle(AIS_InteractiveObject)& theObject,
                                                   const std::vector<int>& theModes)
{
    // Local modes may be active together, but the global mode and local ones exclude each other
    // here: {2, 4} keeps both, while in {0, 4} activating 4 ends 0, if 0 is the object's global
    // mode.
    for (const int aMode : theModes) {
        myContext->SetSelectionModeActive (theObject, aMode, true, AIS_SelectionModesConcurrency_GlobalOrLocal, true);
    }
}

void ModelPrs_OCCSceneBackend::DoDisplay (const ModelPrs_Event& theEvent)
{
    SyncDisplay (ModelPrs_OCCSceneBackend_List<List<ModelPrs_OCCSceneDataToDisplay> > (theEvent));
}

void ModelPrs_OCCSceneBackend::DoErase (const ModelPrs_Event& theEvent)
{
    if (myContext.IsNull()) {
        return;
    }
    for (const ModelPrs_OCCSceneDataToErase& aRecord : ModelPrs_OCCSceneBackend_List<List<ModelPrs_OCCSceneDataToErase> > (theEvent)) {
        const Handle(AIS_InteractiveObject) anObject = ModelPrs_OCCSceneBackend_Object (aRecord);
        if (!anObject.IsNull()) {
            // Erase goes first: InvertGhostMode shows a ghost only for an object that is no longer
            // displayed.
            myContext->Erase (anObject, false);
            InvertGhostMode (anObject, aRecord.VisibilityMode());
        }
    }
}

void ModelPrs_OCCSceneBackend::DoRemove (const ModelPrs_Event& theEvent)
{
    if (myContext.IsNull()) {
        return;
    }
    for (const ModelPrs_OCCSceneData& aRecord : ModelPrs_OCCSceneBackend_List<List<ModelPrs_OCCSceneData> > (theEvent)) {
        const Handle(AIS_InteractiveObject) anObject = ModelPrs_OCCSceneBackend_Object (aRecord);
        if (!anObject.IsNull()) {
            // The ghost goes while the context still holds the object and its presentation.
            DisableGhostModeForHiddenObject (anObject);
            myContext->Remove (anObject, false);
            // Drops the computed sensitive entities, which the object would otherwise keep after
            // leaving the context.
            anObject->ClearSelections (true);
        }
    }
}

// Makes the ghost fit the visibility: an object that is both erased and hidden gets one, unless it
// is a datum or there is no ghost style; every other combination of the two takes the ghost away.
void ModelPrs_OCCSceneBackend::InvertGhostMode (const Handle(AIS_InteractiveObject)& theObject,
                                                ModelPrs_VisibilityMode theVisibility)
{
    if (!myContext->IsDisplayed (theObject) && theVisibility == ModelPrs_VM_Hidden) {
        if (!myGhostStyle.IsNull() && theObject->Type() != THE_MODELPRS_KIND_DATUM) {
            ModelPrs_OCCSceneBackend_ShowGhost (myContext, theObject, myGhostStyle);
        }
        return;
    }
    DisableGhostModeForHiddenObject (theObject);
}

void ModelPrs_OCCSceneBackend::DisableGhostModeForHiddenObject (const Handle(AIS_InteractiveObject)& theObject)
{
    const int aMode = myGhostStyle.IsNull() ? 1 : myGhostStyle->DisplayMode();
    if (theObject->Type() != THE_MODELPRS_KIND_DATUM) {
        ModelPrs_OCCSceneBackend_HideGhost (myContext, theObject, aMode);
    }
}

void ModelPrs_OCCSceneBackend::EnableGhostModeForHiddenObjects()
{
    if (myGhostStyle.IsNull() || myContext.IsNull()) {
        return;
    }
    AIS_ListOfInteractive anObjects;
    myContext->ErasedObjects (anObjects);
    for (AIS_ListOfInteractive::Iterator anIter (anObjects); anIter.More(); anIter.Next()) {
        const Handle(AIS_InteractiveObject)& anObject = anIter.Value();
        if (myContext->MainPrsMgr()->IsHighlighted (anObject, myGhostStyle->DisplayMode())
            && anObject->Type() != THE_MODELPRS_KIND_DATUM) {
            ModelPrs_OCCSceneBackend_ShowGhost (myContext, anObject, myGhostStyle);
        }
    }
}

// Only the ghosts go; the objects stay erased, and those without a ghost are passed over by
// HideGhost's own test.
void ModelPrs_OCCSceneBackend::DisableGhostModeForHiddenObjects()
{
    if (myGhostStyle.IsNull() || myContext.IsNull()) {
        return;
    }
    AIS_ListOfInteractive anObjects;
    myContext->ErasedObjects (anObjects);
    for (AIS_ListOfInteractive::Iterator anIter (anObjects); anIter.More(); anIter.Next()) {
        if (anIter.Value()->Type() != THE_MODELPRS_KIND_DATUM) {
            ModelPrs_OCCSceneBackend_HideGhost (myContext, anIter.Value(), myGhostStyle->DisplayMode());
        }
    }
}

void ModelPrs_OCCSceneBackend::DoSelect (const ModelPrs_Event& theEvent)
{
    ApplySelection (theEvent, true);
}

void ModelPrs_OCCSceneBackend::DoDeselect (const ModelPrs_Event& theEvent)
{
    ApplySelection (theEvent, false);
}

void ModelPrs_OCCSceneBackend::DoDeselectAll()
{
    if (!myContext.IsNull()) {
        myContext->ClearSelected (false);
    }
}

void ModelPrs_OCCSceneBackend::ApplySelection (const ModelPrs_Event& theEvent, bool theSelect)
{
    // A counted reference of its own keeps the context alive until the call ends.
    const boost::intrusive_ptr<AIS_InteractiveContext> aContext (myContext.get());
    const List<ModelPrs_OCCSceneDataToSelect>& aList = ModelPrs_OCCSceneBackend_List<List<ModelPrs_OCCSceneDataToSelect> > (theEvent);
    if (!aContext || aList.empty()) {
        return;
    }
    // An empty list has returned before this, leaving the selection alone; a selecting list
    // replaces what was selected.
    aContext->ClearSelected (false);
    for (const ModelPrs_OCCSceneDataToSelect& aRecord : aList) {
        const Handle(AIS_InteractiveObject) anObject = ModelPrs_OCCSceneBackend_Object (aRecord);
        if (anObject.IsNull()) {
            continue;
        }
        const Handle(SelectMgr_EntityOwner) aGlobal = anObject->GlobalSelOwner();
        const bool isSelected = !aGlobal.IsNull() && aContext->IsSelected (aGlobal);
        if (aRecord.Shapes().empty()) {
            // AddOrRemoveSelected toggles, so it is called only when the state differs: an object
            // listed twice is selected by its first record and left alone by the second, instead
            // of being deselected again.
            if (isSelected != theSelect) {
                aContext->AddOrRemoveSelected (anObject, false);
            }
            continue;
        }
        // With sub-shapes given, the object as a whole must not stay selected beside them.
        if (isSelected) {
            aContext->AddOrRemoveSelected (anObject, false);
        }
        for (const ModelData_Shape& aShape : aRecord.Shapes()) {
            const TopoDS_Shape& aSubShape = aShape;
            Handle(StdSelect_BRepOwner) aFound;
            for (SelectMgr_SequenceOfSelection::Iterator aSel (anObject->Selections()); aSel.More() && aFound.IsNull(); aSel.Next()) {
                for (NCollection_Vector<Handle(SelectMgr_SensitiveEntity)>::Iterator anEntity (aSel.Value()->Entities());
                     anEntity.More() && aFound.IsNull(); anEntity.Next()) {
                    const Handle(StdSelect_BRepOwner) anOwner =
                        Handle(StdSelect_BRepOwner)::DownCast (anEntity.Value()->BaseSensitive()->OwnerId());
                    // Comparing the TShape ignores location and orientation, so a sub-shape is
                    // found wherever its object is placed; the first owner that matches wins.
                    // Owners exist only for selection modes already computed, and a shape without
                    // one is skipped.
                    if (!anOwner.IsNull() && anOwner->Shape().TShape() == aSubShape.TShape()) {
                        aFound = anOwner;
                    }
                }
            }
            if (!aFound.IsNull() && aContext->IsSelected (aFound) != theSelect) {
                aContext->AddOrRemoveSelected (aFound, false);
            }
        }
    }
}

} // namespace internal
} // namespace velto

// Selection read-back, viewport attachment and styles -----------------------

#include <ModelPrs_AppearanceHelper.hxx>
#include <ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_ColorObject.hxx>
#include <ModelPrs_ConnectedInteractive.hxx>
#include <ModelPrs_MixedSelectBrepOwner.hxx>
#include <ModelPrs_NamedColor.hxx>
#include <ModelPrs_OCCCircularEdgeFilter.hxx>
#include <ModelPrs_OCCInteractiveObjectOwner.hxx>
#include <ModelPrs_OCCPlanarFaceFilter.hxx>
#include <ModelPrs_OCCRevolFaceFilter.hxx>

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <V3d_AmbientLight.hxx>
#include <V3d_DirectionalLight.hxx>
#include <V3d_View.hxx>

namespace velto {
namespace internal {

namespace {

//! The object that a kernel owner belongs to, climbed to its top-most
//! interactive parent (connected copies pick through their references).
Handle(AIS_InteractiveObject) ModelPrs_OCCSceneBackend_PickedObject (const Handle(SelectMgr_EntityOwner)& theOwner)
{
    if (theOwner.IsNull()) {
        return Handle(AIS_InteractiveObject)();
    }
    Handle(AIS_InteractiveObject) anObject = Handle(AIS_InteractiveObject)::DownCast (theOwner->Selectable());
    if (anObject.IsNull()) {
        return anObject;
    }
    Handle(AIS_InteractiveObject) aTop = anObject;
    for (PrsMgr_PresentableObject* aParent = anObject->Parent(); aParent; aParent = aParent->Parent()) {
        AIS_InteractiveObject* anInteractive = dynamic_cast<AIS_InteractiveObject*> (aParent);
        if (!anInteractive) {
            // A parent that is not interactive ends the climb, and the object first picked is
            // returned rather than the ancestor reached so far.
            return anObject;
        }
        aTop = anInteractive;
    }
    return aTop;
}

//! A one-colour style: the colour and material of every aspect.
void ModelPrs_OCCSceneBackend_BuildStyle (const ModelData_Color& theModelColor, Handle(Prs3d_Drawer)& theDrawer)
{
    const Quantity_Color aColor = ModelPrs_AppearanceHelper::ToColor (theModelColor);
    const float          anAlpha = theModelColor.A();
    Graphic3d_MaterialAspect aMaterial;
    ModelPrs_AppearanceHelper::Convert (ModelData_ColorObject (theModelColor), aMaterial, 0.2f);

    // Aspects are made only where missing, so a drawer passed in keeps its own and has them
    // recoloured.
    if (theDrawer.IsNull()) {
        theDrawer = new Prs3d_Drawer();
    }
    if (!theDrawer->HasOwnShadingAspect()) {
        theDrawer->SetShadingAspect (new Prs3d_ShadingAspect());
    }
    theDrawer->ShadingAspect()->SetMaterial (aMaterial, Aspect_TOFM_BOTH_SIDE);
    if (!theDrawer->HasOwnPointAspect()) {
        theDrawer->SetPointAspect (new Prs3d_PointAspect (Aspect_TOM_POINT, aColor, 1.0));
    }
    theDrawer->PointAspect()->SetColor (aColor);
    // When made here, line and wire share one aspect, so the line colour set below reaches both.
    if (!theDrawer->HasOwnLineAspect() || !theDrawer->HasOwnWireAspect()) {
        const Handle(Prs3d_LineAspect) aLine = new Prs3d_LineAspect (aColor, Aspect_TOL_SOLID, 1.0);
        theDrawer->SetLineAspect (aLine);
        theDrawer->SetWireAspect (aLine);
    }
    theDrawer->LineAspect()->SetColor (aColor);
    if (theDrawer->BasicFillAreaAspect().IsNull()) {
        theDrawer->SetBasicFillAreaAspect (new Graphic3d_AspectFillArea3d());
    }
    theDrawer->BasicFillAreaAspect()->SetFrontMaterial (aMaterial);
    theDrawer->BasicFillAreaAspect()->SetBackMaterial (aMaterial);
    theDrawer->SetColor (aColor);
    // Alpha counts opacity, transparency the reverse: the ghost's 0.15 gives 0.85.
    theDrawer->SetTransparency (1.f - anAlpha);
    theDrawer->SetZLayer (Graphic3d_ZLayerId_Default);
    theDrawer->SetMethod (Aspect_TOHM_COLOR);
    // ShowGhost reads this mode back to choose the presentation to highlight, and hiding looks for
    // the ghost in the same mode.
    theDrawer->SetDisplayMode (1);
}

// Dynamic and selected highlighting share this builder and differ only in the colour index.
Handle(Prs3d_Drawer) ModelPrs_OCCSceneBackend_HighlightStyle (int theColor73)
{
    const Handle(Prs3d_Drawer) aStyle = new Prs3d_Drawer();
    aStyle->SetColor (ModelPrs_NamedColor::Get (theColor73));
    aStyle->SetZLayer (Graphic3d_ZLayerId_Top);
    aStyle->SetMethod (Aspect_TOHM_COLOR);
    return aStyle;
}

}

void ModelPrs_OCCSceneBackend::BuildGhostStyle()
{
    ModelPrs_OCCSceneBackend_BuildStyle (ModelData_Color (0.f, 0.f, 0.f, 0.15f), myGhostStyle);
}

// Switches on the mixed picking of the two object classes that offer it. Face goes before Node, so
// Node with Face gives mode 4 and Node alone 0; Edge alone leaves -1 and nothing happens.
void ModelPrs_OCCSceneBackend::ActivateMixedSelection (const Handle(AIS_InteractiveObject)& theObject, int theBits)
{
    int aMode = -1;
    if (theBits & ModelPrs_SM_Face) {
        aMode = 4;
    } else if (theBits & ModelPrs_SM_Node) {
        aMode = 0;
    }
    if (aMode < 0 || (theBits & ModelPrs_SM_Undefined)) {
        return;
    }
    if (const Handle(ModelPrs_BRepRepresentationInteractiveObject) aBRep =
            Handle(ModelPrs_BRepRepresentationInteractiveObject)::DownCast (theObject)) {
        aBRep->ActivateSelectionMode (aMode);
    } else if (const Handle(ModelPrs_ConnectedInteractive) aConnected = Handle(ModelPrs_ConnectedInteractive)::DownCast (theObject)) {
        aConnected->ActivateSelectionMode (aMode);
    }
}

// Bits combine, and the context joins its filters with OR by default: PlanarFace with RevolFace
// lets through a face that passes either. The context must exist, which DoSetFilter checks.
void ModelPrs_OCCSceneBackend::AddFilters (int theBits)
{
    if (theBits & ModelPrs_SFT_CircularEdge) {
        myContext->AddFilter (new ModelPrs_OCCCircularEdgeFilter());
    }
    if (theBits & ModelPrs_SFT_PlanarFace) {
        myContext->AddFilter (new ModelPrs_OCCPlanarFaceFilter());
    }
    if (theBits & ModelPrs_SFT_RevolFace) {
        myContext->AddFilter (new ModelPrs_OCCRevolFaceFilter());
    }
}

// Rebuilds the scene's selection from the context's. It starts by clearing, so without a context
// the result is an empty selection, which is still announced.
void ModelPrs_OCCSceneBackend::DetectSelected()
{
    ModelPrs_SelectionImpl* aSelection = mySelection.SelectionImpl();
    aSelection->Clear();
    if (!myContext.IsNull()) {
        for (myContext->InitSelected(); myContext->MoreSelected(); myContext->NextSelected()) {
            const Handle(SelectMgr_EntityOwner) anOwner = myContext->SelectedOwner();
            const Handle(AIS_InteractiveObject) anObject = ModelPrs_OCCSceneBackend_PickedObject (anOwner);
            if (anObject.IsNull()) {
                continue;
            }
            ModelData_Shape aSubShape;
            const Handle(StdSelect_BRepOwner) aBRepOwner = Handle(StdSelect_BRepOwner)::DownCast (anOwner);
            if (!aBRepOwner.IsNull() && aBRepOwner->HasShape() && IsSubShapePick (aBRepOwner)) {
                TopoDS_Shape aShape = aBRepOwner->Shape();
                // The owner's location is put before the shape's own, which places the sub-shape
                // where it was picked; the copy is moved, the owner's shape is not. With false, a
                // location that has a scale raises no exception.
                aShape.Location (aBRepOwner->Location() * aShape.Location(), false);
                aSubShape = ModelData_ShapeFactory::Create (aShape);
            }
            const ModelPrs_SceneNode aNode = SceneNodeOf (anObject);
            // An object that leads to no scene node is left out of the selection.
            if (aNode.IsNull()) {
                continue;
            }
            // The node is added for a whole pick and a sub-shape pick alike; the sub-shape then
            // follows under it.
            aSelection->Append (aNode);
            if (!aSubShape.IsNull()) {
                aSelection->Append (aNode, aSubShape);
            }
        }
    }
    SelectionChanged();
}

// False only for a mixed owner that stands for the whole object: its face shape is the main shape
// itself and its mode is TopAbs_SHAPE. An ordinary BRep owner counts as a sub-shape pick.
bool ModelPrs_OCCSceneBackend::IsSubShapePick (const Handle(StdSelect_BRepOwner)& theOwner) const
{
    const Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (theOwner);
    return aMixed.IsNull() || !(aMixed->GetFaceShape().IsEqual (aMixed->GetMainShape()) && aMixed->Mode() == TopAbs_SHAPE);
}

ModelPrs_SceneNode ModelPrs_OCCSceneBackend::SceneNodeOf (const Handle(AIS_InteractiveObject)& theObject) const
{
    const Handle(ModelPrs_OCCInteractiveObjectOwner) anOwner =
        Handle(ModelPrs_OCCInteractiveObjectOwner)::DownCast (theObject->GetOwner());
    return anOwner.IsNull() ? ModelPrs_SceneNode() : anOwner->SceneNode();
}


// Gives the viewport a view of its own on the shared viewer. The viewer keeps the driver of the
// attach that made it; later calls only have theirs checked for null.
bool ModelPrs_OCCSceneBackend::AttachView (const Handle(OpenGl_GraphicDriver)& theDriver, Handle(V3d_View)& theView)
{
    if (theDriver.IsNull()) {
        return false;
    }
    // Another viewport may be rendering, or the back-end's thread applying
    // items, while this one attaches.
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    try {
        if (myViewer.IsNull()) {
            myViewer = new V3d_Viewer (theDriver);
            SetDefaultLights();
        }
        if (myContext.IsNull()) {
            myContext = new AIS_InteractiveContext (myViewer);
            // The context no longer highlights detected and selected entities by itself.
            myContext->SetAutomaticHilight (false);
            myContext->SetHighlightStyle (Prs3d_TypeOfHighlight_Dynamic, ModelPrs_OCCSceneBackend_HighlightStyle (46));
            myContext->SetHighlightStyle (Prs3d_TypeOfHighlight_Selected, ModelPrs_OCCSceneBackend_HighlightStyle (45));
        }
        theView = myContext->CurrentViewer()->CreateView();
    } catch (const std::exception& anException) {
        VELTO_LOG_ERROR ("ModelPrs_Scene: attach exception [" << anException.what() << "].");
        return false;
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_ERROR ("ModelPrs_Scene: attach failure [" << aFailure.GetMessageString() << "].");
        return false;
    } catch (...) {
        VELTO_LOG_ERROR ("ModelPrs_Scene: attach unknown exception.");
        return false;
    }
    // Reached only with a view in hand: a failed attach does not start the thread, and Wait
    // returns at once while it is not running.
    StartDispatcher();
    return true;
}

void ModelPrs_OCCSceneBackend::SetDefaultLights()
{
    if (myViewer.IsNull()) {
        return;
    }
    struct LightDef
    {
        // A negative value asks for an ambient light, which has no direction.
        int                    myOrientation;
        unsigned               myArgb;
    };
    // Orientations by number (the same in every kernel version): 25 is
    // V3d_XnegYnegZneg, 22 V3d_XposYnegZneg, 17 V3d_YposZneg.
    const LightDef THE_LIGHTS[] = { { 25, 0xff8c8c8c }, { 22, 0xff8c8c8c }, { 17, 0xff4d4d4d }, { -1, 0xff222222 } };
    const Quantity_Color aWhite = ModelPrs_NamedColor::Get (516);
    int anIndex = 0;
    for (const LightDef& aDef : THE_LIGHTS) {
        Handle(Graphic3d_CLight) aLight;
        if (aDef.myOrientation < 0) {
            aLight = new V3d_AmbientLight (aWhite);
        } else {
            // The last argument makes it a headlight, which turns with the camera.
            aLight = new V3d_DirectionalLight (static_cast<V3d_TypeOfOrientation> (aDef.myOrientation), aWhite, true);
        }
        myViewer->AddLight (aLight);
        Quantity_Color aColor;
        // Grey levels: 0x8c is 140, and 140 / 255 is about 0.55 for each of the three components.
        // This colour replaces the white given above. The cast keeps the bits, though the value
        // exceeds the range of a signed int.
        Quantity_Color::Argb2color (static_cast<Standard_Integer> (aDef.myArgb), aColor);
        aLight->SetColor (aColor);
        myViewer->SetLightOn (aLight);
        myLights[anIndex++] = aLight;
    }
}

} // namespace internal
} // namespace velto

#include <ModelPrs_OCCViewPortImplBackend.hxx>

bool velto::internal::ModelPrs_OCCSceneBackend::AttachViewPort (ModelPrs_OCCViewPortImplBackend& theViewPort,
                                                                const Handle(OpenGl_GraphicDriver)& theDriver)
{
    // View() hands over the viewport's own handle, which AttachView fills only when it succeeds.
    return AttachView (theDriver, theViewPort.View());
}
