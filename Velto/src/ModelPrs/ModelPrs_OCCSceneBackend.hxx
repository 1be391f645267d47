#ifndef _ModelPrs_OCCSceneBackend_HeaderFile
#define _ModelPrs_OCCSceneBackend_HeaderFile

#include <ModelPrs_AsyncEventDispatcher.hxx>
#include <ModelPrs_Event.hxx>
#include <ModelPrs_OCCSceneData.hxx>
#include <ModelPrs_OCCSceneDataToDisplay.hxx>
#include <ModelPrs_OCCSceneDataToErase.hxx>
#include <ModelPrs_OCCSceneDataToSelect.hxx>
#include <ModelPrs_OCCSceneDataToTransform.hxx>
#include <ModelPrs_OCCSceneDataToUpdateAppearance.hxx>
#include <ModelPrs_SceneBackend.hxx>
#include <ModelPrs_VisibilityMode.hxx>

#include <ModelData_Box.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Graphic3d_CLight.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Prs3d_Drawer.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <V3d_Viewer.hxx>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velto {
namespace internal {

class ModelPrs_OCCSceneNodeDataManager;
class ModelPrs_OCCViewPortImplBackend;

typedef ModelPrs_Event ModelPrs_SceneEvent;

//! The scene back-end over the kernel's interactive context. Update walks
//! the nodes on the caller's thread and computes new presentations in
//! parallel; every other change is queued and applied on the back-end's own
//! thread. One recursive mutex guards the context, the viewer and the shared
//! data; viewports take it around each frame and each input event.
class VELTO_EXPORT ModelPrs_OCCSceneBackend : public ModelPrs_SceneBackend, public ModelPrs_AsyncEventDispatcherListener
{
public:
    //! What the renderer reads (under the mutex) on every frame.
    struct SharedData
    {
        //! Bit value 2: the presentation changed since the last redraw; 1: a
        //! paced redraw is wanted. The renderer sets the word to 0 after drawing.
        int           myFlags = 0;
        ModelData_Box myBoundingBox;
    };

    template <typename T>
    using List = ModelPrs_OCCSceneDataList<T>;

    ModelPrs_OCCSceneBackend();
    ~ModelPrs_OCCSceneBackend() override;

    //! Creates on first use the viewer (with the default lights) and the
    //! interactive context, gives the viewport a new view and starts the
    //! back-end's thread. False for a null driver or a kernel failure (logged).
    bool AttachViewPort (ModelPrs_OCCViewPortImplBackend& theViewPort, const Handle(OpenGl_GraphicDriver)& theDriver);

    //! The work of AttachViewPort; the new view is stored in theView.
    bool AttachView (const Handle(OpenGl_GraphicDriver)& theDriver, Handle(V3d_View)& theView);

    void AddEvent (const ModelPrs_SceneEvent& theEvent);
    void StartDispatcher() const;
    void StopDispatcher() const;

    //! Whether the back-end's thread runs (a viewport is attached).
    bool IsDispatcherRunning() const { return myDispatcher->IsRunning(); }

    void Update (const ModelPrs_SceneNode& theRoot, Base_ProgressStatus& theStatus) override;
    void Wait() override;
    void SetFilter (ModelPrs_SelectionFilterType theFilter) override;
    void OnSelectionChanged() override;
    void OnEvent (const ModelPrs_Event& theEvent) override;

    void Display (const List<ModelPrs_OCCSceneDataToDisplay>& theList);
    void Erase (const List<ModelPrs_OCCSceneDataToErase>& theList);
    void Remove (const List<ModelPrs_OCCSceneData>& theList);
    void Transform (const List<ModelPrs_OCCSceneDataToTransform>& theList);
    void UpdateAppearance (const List<ModelPrs_OCCSceneDataToUpdateAppearance>& theList);
    void Select (const List<ModelPrs_OCCSceneDataToSelect>& theList, bool theFlag);
    void Deselect (const List<ModelPrs_OCCSceneDataToSelect>& theList);
    void DeselectAll();
    void EraseAll();
    void RemoveAll();

    //! Shows the records at once, under the mutex (the display pipeline
    //! calls it from its serial stage).
    void SyncDisplay (const List<ModelPrs_OCCSceneDataToDisplay>& theList);

    //! Asks the renderer for a redraw at the next frame.
    void DoUpdate();

    void SetDefaultLights();

    //! The (recursive) lock of everything below; viewports take it too.
    std::recursive_mutex& Mutex() const { return myMutex; }

    SharedData&    Shared() { return mySharedData; }
    int&           UpdateFlags() { return mySharedData.myFlags; }
    ModelData_Box& BoundingBox() { return mySharedData.myBoundingBox; }

    const Handle(AIS_InteractiveContext)& InteractiveContext() const { return myContext; }
    const Handle(V3d_Viewer)&             Viewer() const { return myViewer; }
    const Handle(Graphic3d_CLight)&       Light (int theIndex) const { return myLights[theIndex]; }
    const Handle(Prs3d_Drawer)&           GhostStyle() const { return myGhostStyle; }

    ModelPrs_OCCSceneNodeDataManager& NodeDataManager() const { return *myNodeDataManager; }

    // Ghost drawing of hidden objects (kept visible as faint silhouettes).
    void InvertGhostMode (const Handle(AIS_InteractiveObject)& theObject, ModelPrs_VisibilityMode theVisibility);
    void DisableGhostModeForHiddenObject (const Handle(AIS_InteractiveObject)& theObject);
    void EnableGhostModeForHiddenObjects();
    void DisableGhostModeForHiddenObjects();

    //! Reads the context's selection into the scene's selection and tells
    //! the observers.
    void DetectSelected();

    void DoSetSelectionMode (const Handle(AIS_InteractiveObject)& theObject, const std::vector<int>& theModes);

protected:
    void DoDisplay (const ModelPrs_Event& theEvent);
    void DoErase (const ModelPrs_Event& theEvent);
    void DoRemove (const ModelPrs_Event& theEvent);
    void DoSelect (const ModelPrs_Event& theEvent);
    void DoDeselect (const ModelPrs_Event& theEvent);
    void DoDeselectAll();
    void DoTransform (const ModelPrs_Event& theEvent);
    void DoUpdateAppearance (const ModelPrs_Event& theEvent);
    void DoSetFilter (const ModelPrs_Event& theEvent);
    void DoRemoveFilters();
    void DoUpdateBoundingBox();

    //! One record of SyncDisplay, with the mutex held.
    void DisplayOne (const ModelPrs_OCCSceneDataToDisplay& theRecord);

    void ApplySelection (const ModelPrs_Event& theEvent, bool theSelect);
    void AddFilters (int theBits);
    void ActivateMixedSelection (const Handle(AIS_InteractiveObject)& theObject, int theBits);
    void BuildGhostStyle();
    bool IsSubShapePick (const Handle(StdSelect_BRepOwner)& theOwner) const;
    ModelPrs_SceneNode SceneNodeOf (const Handle(AIS_InteractiveObject)& theObject) const;

private:
    SharedData                                        mySharedData;
    mutable std::recursive_mutex                      myMutex;
    Handle(AIS_InteractiveContext)                    myContext;
    Handle(V3d_Viewer)                                myViewer;
    Handle(Graphic3d_CLight)                          myLights[6];
    mutable std::unique_ptr<ModelPrs_AsyncEventDispatcher> myDispatcher;
    std::unique_ptr<ModelPrs_OCCSceneNodeDataManager> myNodeDataManager;
    Handle(Prs3d_Drawer)                              myGhostStyle;

    // The thread inside SyncDisplay: displaying must never re-enter itself
    // (a task stolen while the mutex is held would change the context while
    // it is in use).
    std::atomic<std::thread::id>                      mySyncDisplayThread;
};

} // namespace internal
} // namespace velto

#endif
