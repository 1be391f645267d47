// Updates, waits and picks on a scene of 200 occurrences while another thread
// owns an off-screen viewport of the same scene and grabs frames from it (and
// clicks into it): what the sanitizer build checks for races. The checks
// here only make sure that the work really ran.

#include <VeltoTest_GL.hxx>

#include <ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <ModelPrs_OCCSceneBackend.hxx>
#include <ModelPrs_OCCViewPortImplBackend.hxx>
#include <ModelPrs_OffscreenViewPort.hxx>
#include <ModelPrs_OffscreenViewPortImpl.hxx>
#include <ModelPrs_Scene.hxx>
#include <ModelPrs_SceneImpl.hxx>
#include <ModelPrs_SceneNode.hxx>
#include <ModelPrs_SceneNodeFactory.hxx>
#include <ModelPrs_SceneNodeVisitor.hxx>
#include <ModelPrs_SceneSelectionChangesObserver.hxx>
#include <ModelPrs_Selection.hxx>
#include <ModelPrs_SelectionVisitor.hxx>
#include <ModelPrs_ViewPortImpl.hxx>

#include <Base_UTF16String.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_Transformation.hxx>

#include <AIS_InteractiveContext.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <V3d_View.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace velto;
using namespace velto::internal;

namespace {

ModelData_Transformation StressShift (double theX, double theY)
{
    gp_Trsf aTrsf;
    aTrsf.SetTranslation (gp_Vec (theX, theY, 0.));
    return ModelData_Transformation (aTrsf);
}

//! Two parts, 100 placements each, on a 20 x 10 grid.
ModelData_Assembly StressAssembly()
{
    const ModelData_Part aBox (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()), Base_UTF16String ("box"));
    const ModelData_Part aPin (ModelData_BRepRepresentation (BRepPrimAPI_MakeCylinder (0.5, 1.).Shape()), Base_UTF16String ("pin"));
    ModelData_Assembly anAssembly (Base_UTF16String ("grid"));
    for (int i = 0; i < 200; ++i) {
        anAssembly.AddInstance (i % 2 ? aPin : aBox, StressShift (2. * (i % 20), 2. * (i / 20)), Base_UTF16String ("o"));
    }
    return anAssembly;
}

//! The nodes just below the root: one per placement.
class StressChildren : public ModelPrs_SceneNodeVisitor
{
public:
    bool VisitEnter (const ModelPrs_SceneNode& theNode) override
    {
        if (myDepth++ == 1) {
            myNodes.push_back (theNode);
        }
        return myDepth < 2;
    }
    void VisitLeave (const ModelPrs_SceneNode&) override { --myDepth; }

    std::vector<ModelPrs_SceneNode> myNodes;
    int                             myDepth = 0;
};

//! Counts selections; called on whichever thread detected them.
class StressSelection : public ModelPrs_SceneSelectionChangesObserver
{
public:
    void SelectionChanged (const ModelPrs_Selection& theSelection) override
    {
        struct Reader : public ModelPrs_SelectionVisitor
        {
            void operator() (const ModelPrs_SceneNode&) override { ++myNodes; }
            void operator() (const ModelPrs_SceneNode&, const std::vector<ModelData_Shape>&) override { ++myNodes; }
            int myNodes = 0;
        } aReader;
        theSelection.Accept (aReader);
        ++myCalls;
        if (aReader.myNodes > 0) {
            ++myHits;
        }
    }
    std::atomic<int> myCalls { 0 };
    std::atomic<int> myHits { 0 };
};

} // namespace

TEST (ModelPrs_SceneStressGLTest, UpdatesAndPicksWhileAnotherThreadGrabsFrames)
{
    VELTO_REQUIRE_DISPLAY();
    ModelPrs_Scene aScene;
    ModelPrs_OCCSceneBackend& aBackend = dynamic_cast<ModelPrs_OCCSceneBackend&> (*aScene.SceneImpl()->Backend());

    const ModelPrs_SceneNodeFactory aFactory (ModelPrs_SceneNodeFactoryParameters (
        std::make_shared<ModelData_RepresentationMaskSelector> (1), false, ModelAlgo_BRepMesherParameters()));
    ModelPrs_SceneNode aRoot = aFactory.Create (StressAssembly());
    aRoot.SetSelectionMode (ModelPrs_SM_Node);
    StressChildren aChildren;
    aRoot.Accept (aChildren);
    ASSERT_EQ (aChildren.myNodes.size(), 200u);
    aScene.AddRoot (aRoot);

    StressSelection aSelection;
    aScene.Register (aSelection);

    // The viewport lives and dies on its own thread, as the desktop's render
    // thread owns its viewport; it clicks into the grid now and then.
    std::atomic<bool>   anAttached { false }, aFailed { false }, aStop { false };
    std::atomic<int>    aFrames { 0 };
    Handle(V3d_View)    aView;
    std::thread aGrabber ([&]() {
        ModelPrs_OffscreenViewPort aViewPort;
        aViewPort.Resize (200, 120);
        if (!aViewPort.AttachToScene (aScene)) {
            aFailed = true;
            return;
        }
        aViewPort.FitAll();
        aViewPort.GrabToBuffer();
        aView = dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*aViewPort.ViewPortImpl()->Backend()).OCCBackend()->View();
        anAttached = true;
        for (int i = 0; !aStop; ++i) {
            if (i % 3 == 0) {
                const ModelData_Point2d aPoint (20 + (i * 37) % 160, 20 + (i * 23) % 80);
                aViewPort.ViewPortImpl()->MousePressEvent (ModelPrs_MouseEvent (aPoint, 1, 0));
                aViewPort.ViewPortImpl()->MouseReleaseEvent (ModelPrs_MouseEvent (aPoint, 0, 0));
            }
            if (i % 7 == 0) {
                aViewPort.FitAll();
            }
            if (aViewPort.GrabToBuffer().empty()) {
                aFailed = true;
            }
            ++aFrames;
        }
    });
    while (!anAttached && !aFailed) {
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }

    int aDetected = 0;
    for (int aCycle = 0; aCycle < 12 && !aFailed; ++aCycle) {
        // A few kinds of change per cycle: colours, visibility, placement;
        // every four cycles on another node.
        ModelPrs_SceneNode& aNode = aChildren.myNodes[(aCycle / 4 * 67) % 200];
        switch (aCycle % 4) {
            case 0: aNode.SetAppearance (ModelData_Appearance (ModelData_Color (1.f, 0.2f * (aCycle % 5), 0.f))); break;
            case 1: aNode.SetVisibilityMode (ModelPrs_VM_Hidden); break;
            case 2: aNode.SetVisibilityMode (ModelPrs_VM_Visible); break;
            default: aNode.SetTransformation (StressShift (-3., 0.5 * aCycle)); break;
        }
        aScene.Update();
        if (aCycle % 2) {
            aScene.Wait();
        }
        // A pick through the kernel view while frames are drawn from it.
        std::lock_guard<std::recursive_mutex> aLock (aBackend.Mutex());
        Standard_Integer aX = 0, aY = 0;
        aView->Convert (2. * (aCycle % 20) + 0.5, 2. * (aCycle % 10) + 0.5, 0.5, aX, aY);
        const Handle(AIS_InteractiveContext)& aContext = aBackend.InteractiveContext();
        aContext->MoveTo (aX, aY, aView, false);
        if (aContext->HasDetected()) {
            ++aDetected;
        }
        aContext->SelectDetected (AIS_SelectionScheme_Replace);
        aBackend.OnSelectionChanged();
    }
    aScene.Wait();
    // A few frames more after the last update, then the viewport goes.
    const int aFramesAtEnd = aFrames;
    while (aFrames < aFramesAtEnd + 3 && !aFailed) {
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }
    aStop = true;
    aGrabber.join();
    aScene.Unregister (aSelection);

    EXPECT_FALSE (aFailed);
    EXPECT_GT (aFrames, 3);
    EXPECT_GT (aDetected, 0);
    EXPECT_GT (aSelection.myHits, 0);

    std::lock_guard<std::recursive_mutex> aLock (aBackend.Mutex());
    AIS_ListOfInteractive aShown;
    aBackend.InteractiveContext()->DisplayedObjects (aShown);
    EXPECT_GE (aShown.Extent(), 200); // every node hidden was shown again
}
