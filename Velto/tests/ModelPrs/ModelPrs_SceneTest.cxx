// A scene without a viewport: roots, visiting, observers, and updates that
// wait for the first attachment.

#include <ModelPrs_OCCSceneBackend.hxx>
#include <ModelPrs_Scene.hxx>
#include <ModelPrs_SceneImpl.hxx>
#include <ModelPrs_SceneNode.hxx>
#include <ModelPrs_SceneNodeImpl.hxx>
#include <ModelPrs_SceneNodeVisitor.hxx>
#include <ModelPrs_SceneSelectionChangesObserver.hxx>
#include <ModelPrs_Selection.hxx>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::internal;

namespace {

// Drives a scene through its public calls and its backend, and reads the outcome from counters in
// two small doubles. The visitor goes in through Accept and counts the nodes it enters; the
// observer is registered with a scene and counts the calls that come when a test invokes
// SelectionChanged on a backend directly. No test attaches a working view, so the expectations
// describe the state a scene has before one exists. Scenes and nodes are locals of their test, so
// no state passes from one test to the next.
class SceneTestVisitor : public ModelPrs_SceneNodeVisitor
{
public:
    bool VisitEnter (const ModelPrs_SceneNode&) override
    {
        ++myEntered;
        return true;
    }
    void VisitLeave (const ModelPrs_SceneNode&) override {}
    // Nothing resets the count, so each Accept below gets a visitor of its own.
    int myEntered = 0;
};

class SceneTestObserver : public ModelPrs_SceneSelectionChangesObserver
{
public:
    void SelectionChanged (const ModelPrs_Selection& theSelection) override
    {
        ++myCalls;
        myWasEmpty = theSelection.IsEmpty();
    }
    int  myCalls    = 0;
    bool myWasEmpty = false;
};

}

TEST (ModelPrs_SceneTest, RootsAndVisiting)
{
    ModelPrs_Scene aScene;
    SceneTestVisitor anEmpty;
    aScene.Accept (anEmpty);
    EXPECT_EQ (anEmpty.myEntered, 0); // the hidden root is never visited

    ModelPrs_SceneNode aRoot1, aRoot2, aChild;
    aScene.AddRoot (aRoot1);
    aScene.AddRoot (aRoot2);
    aRoot1.AddChildNode (aChild);
    SceneTestVisitor aVisitor;
    aScene.Accept (aVisitor);
    // aRoot1, aRoot2 and aChild, which is reached through aRoot1.
    EXPECT_EQ (aVisitor.myEntered, 3);

    aScene.RemoveRoot (aRoot1);
    SceneTestVisitor anAfterRemoval;
    aScene.Accept (anAfterRemoval);
    // Removing aRoot1 takes aChild out of the walk too: 3 - 2 leaves aRoot2.
    EXPECT_EQ (anAfterRemoval.myEntered, 1);

    aScene.Clear();
    SceneTestVisitor anAfterClear;
    aScene.Accept (anAfterClear);
    EXPECT_EQ (anAfterClear.myEntered, 0);
}

TEST (ModelPrs_SceneTest, HiddenRootGivesTheDefaults)
{
    ModelPrs_Scene aScene;
    const ModelPrs_SceneNode& aRoot = aScene.SceneImpl()->Root();
    EXPECT_EQ (aRoot.DisplayMode(), ModelPrs_DM_ShadedWithBoundaries);
    EXPECT_EQ (aRoot.VisibilityMode(), ModelPrs_VM_Visible);
    EXPECT_EQ (aRoot.SelectionMode(), ModelPrs_SM_None);
}

TEST (ModelPrs_SceneTest, UpdateAndWaitBeforeAttachment)
{
    ModelPrs_Scene aScene;
    ModelPrs_SceneNode aRoot;
    aScene.AddRoot (aRoot);
    aScene.Update(); // no context: nothing to show
    aScene.Wait();   // no thread: returns at once
    // The marks stay for the first update after a viewport attached.
    EXPECT_EQ (aRoot.NodeImpl()->State() & ModelPrs_SNS_AllChanges, ModelPrs_SNS_AllChanges);
}

TEST (ModelPrs_SceneTest, ObserversOfEachScene)
{
    ModelPrs_Scene aScene1, aScene2;
    // With a shared backend the call on aScene2 below would also reach the observer, and the count
    // of 1 would prove nothing.
    ASSERT_NE (aScene1.SceneImpl()->Backend(), aScene2.SceneImpl()->Backend());

    SceneTestObserver anObserver;
    aScene1.Register (anObserver);
    aScene1.Register (anObserver); // once is enough
    aScene1.SceneImpl()->Backend()->SelectionChanged();
    aScene2.SceneImpl()->Backend()->SelectionChanged();
    // One call shows two things: the double registration notifies once, and the change in aScene2
    // stays there.
    EXPECT_EQ (anObserver.myCalls, 1);
    // myWasEmpty starts as false, so true can only come from the callback.
    EXPECT_TRUE (anObserver.myWasEmpty);

    aScene1.Unregister (anObserver);
    aScene1.SceneImpl()->Backend()->SelectionChanged();
    EXPECT_EQ (anObserver.myCalls, 1);
    aScene1.Unregister (anObserver); // not registered: nothing
}

TEST (ModelPrs_SceneTest, BackendBeforeAttachment)
{
    ModelPrs_OCCSceneBackend aBackend;
    EXPECT_TRUE (aBackend.InteractiveContext().IsNull());
    EXPECT_FALSE (aBackend.IsDispatcherRunning());
    EXPECT_EQ (aBackend.UpdateFlags(), 0);

    Handle(V3d_View) aView;
    EXPECT_FALSE (aBackend.AttachView (Handle(OpenGl_GraphicDriver)(), aView)); // a null driver creates nothing
    EXPECT_TRUE (aBackend.Viewer().IsNull());
    EXPECT_TRUE (aView.IsNull());

    // The ghost style: black, 85 % transparent, shaded.
    const Handle(Prs3d_Drawer)& aGhost = aBackend.GhostStyle();
    // The lines below dereference the handle, so a null has to stop the test here.
    ASSERT_FALSE (aGhost.IsNull());
    EXPECT_NEAR (aGhost->Transparency(), 0.85, 1e-6);
    EXPECT_EQ (aGhost->DisplayMode(), 1);
    EXPECT_TRUE (aGhost->Color().IsEqual (Quantity_Color (0., 0., 0., Quantity_TOC_RGB)));
}
