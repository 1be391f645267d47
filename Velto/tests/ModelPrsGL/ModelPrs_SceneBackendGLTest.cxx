// The kernel scene back-end on a real interactive context: attachment, the
// queue and its thread, waiting, failures on the thread, and what an update
// of a node tree puts into the context.

#include <ModelPrsGL_Scene.hxx>

#include <ModelPrs_InteractiveEventObserver.hxx>
#include <ModelPrs_NamedColor.hxx>
#include <ModelPrs_NotifyListener.hxx>
#include <ModelPrs_OneValueEventImpl.hxx>
#include <ModelPrs_SceneEventType.hxx>
#include <ModelPrs_SceneNode.hxx>
#include <ModelPrs_SceneNodeFactory.hxx>
#include <ModelPrs_SceneNodeImpl.hxx>
#include <ModelPrs_SceneSelectionChangesObserver.hxx>
#include <ModelPrs_Selection.hxx>
#include <ModelPrs_SelectionVisitor.hxx>
#include <ModelData_Shape.hxx>

#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>

#include <VeltoLogCapture.hxx>

#include <ModelPrs_BackgroundStyle.hxx>
#include <ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <ModelPrs_OCCViewPortImplBackend.hxx>
#include <ModelPrs_OffscreenViewPort.hxx>
#include <ModelPrs_OffscreenViewPortImpl.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <V3d_Viewer.hxx>

#include <cmath>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

using namespace velto;
using namespace velto::internal;

namespace {

class BackendGLTestCounter : public ModelPrs_InteractiveEventObserver
{
public:
    BackendGLTestCounter() : ModelPrs_InteractiveEventObserver (2) {}
    void Notify (const ModelPrs_InteractiveEvent&) override { ++myCalls; }
    std::atomic<int> myCalls { 0 };
};

class BackendGLTestListener : public ModelPrs_NotifyListener
{
public:
    explicit BackendGLTestListener (bool theThrow) : myThrow (theThrow) {}
    void Notify() override
    {
        ++myCalls;
        if (myThrow) {
            throw std::runtime_error ("listener failed");
        }
    }
    bool             myThrow;
    std::atomic<int> myCalls { 0 };
};

ModelPrs_SceneEvent BackendGLTestNotify (const std::shared_ptr<ModelPrs_NotifyListener>& theListener)
{
    return ModelPrs_SceneEvent (ModelPrs_SET_Notify,
                                std::make_shared<ModelPrs_OneValueEventImpl<std::shared_ptr<ModelPrs_NotifyListener> > > (theListener));
}

ModelPrs_SceneNode BackendGLTestBox (double theX, double theZ = 0.)
{
    ModelPrs_SceneNodeFactory aFactory (ModelPrs_SceneNodeFactoryParameters (
        std::make_shared<ModelData_RepresentationMaskSelector> (1), false, ModelAlgo_BRepMesherParameters()));
    return aFactory.Create (ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (gp_Pnt (theX, 0., theZ), 1., 2., 3.).Shape()));
}

//! An 8-bit sRGB channel in linear light, where the renderer blends.
double BackendGLTestLinear (uint8_t theValue)
{
    const double aValue = theValue / 255.;
    return aValue <= 0.04045 ? aValue / 12.92 : std::pow ((aValue + 0.055) / 1.055, 2.4);
}

}

TEST (ModelPrs_SceneBackendGLTest, AttachmentCreatesViewerContextAndStyles)
{
    VELTO_REQUIRE_DISPLAY();
    VeltoTest::ModelPrsGLScene aScene;
    ModelPrs_OCCSceneBackend& aBackend = aScene.Backend();
    ASSERT_FALSE (aScene.myView.IsNull());
    ASSERT_FALSE (aBackend.InteractiveContext().IsNull());
    EXPECT_TRUE (aBackend.IsDispatcherRunning());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE (aBackend.Light (i).IsNull()) << i;
    }
    EXPECT_TRUE (aBackend.Light (4).IsNull());
    EXPECT_EQ (aBackend.Viewer()->ActiveLights().Extent(), 4);

    const Handle(AIS_InteractiveContext)& aContext = aBackend.InteractiveContext();
    EXPECT_FALSE (aContext->AutomaticHilight());
    const Handle(Prs3d_Drawer)& aSelected = aContext->HighlightStyle (Prs3d_TypeOfHighlight_Selected);
    const Handle(Prs3d_Drawer)& aHover    = aContext->HighlightStyle (Prs3d_TypeOfHighlight_Dynamic);
    EXPECT_TRUE (aSelected->Color().IsEqual (ModelPrs_NamedColor::Get (45)));
    EXPECT_TRUE (aHover->Color().IsEqual (ModelPrs_NamedColor::Get (46)));
    EXPECT_EQ (aSelected->ZLayer(), Graphic3d_ZLayerId_Top);
    EXPECT_EQ (aHover->Method(), Aspect_TOHM_COLOR);

    // A second viewport gets a view of its own and nothing else.
    Handle(V3d_View) aSecond;
    ASSERT_TRUE (aBackend.AttachView (aScene.myDriver, aSecond));
    EXPECT_NE (aSecond, aScene.myView);
    EXPECT_EQ (aBackend.InteractiveContext(), aContext);
    EXPECT_EQ (aBackend.Viewer()->ActiveLights().Extent(), 4);
}

TEST (ModelPrs_SceneBackendGLTest, UpdatesNotifyAsTheirItemsAreApplied)
{
    VELTO_REQUIRE_DISPLAY();
    VeltoTest::ModelPrsGLScene aScene;
    ModelPrs_OCCSceneBackend& aBackend = aScene.Backend();
    const boost::intrusive_ptr<BackendGLTestCounter> aCounter (new BackendGLTestCounter());
    aBackend.Register (aCounter);

    // Waiting on an empty queue returns and sends nothing.
    aScene.myScene.Wait();
    EXPECT_EQ (aCounter->myCalls, 0);

    // Nothing changed: only the update item (the hidden root's defaults are new once).
    aScene.myScene.Update();
    aScene.myScene.Wait();
    aCounter->myCalls = 0;
    aBackend.UpdateFlags() = 0;
    aScene.myScene.Update();
    aScene.myScene.Wait();
    EXPECT_EQ (aCounter->myCalls, 1);
    EXPECT_EQ (aBackend.UpdateFlags() & 2, 2);

    // A new box: display (by the pipeline, no item), bounding box, update.
    ModelPrs_SceneNode aBox = BackendGLTestBox (0.);
    aScene.myScene.AddRoot (aBox);
    aCounter->myCalls = 0;
    aScene.myScene.Update();
    aScene.myScene.Wait();
    EXPECT_EQ (aCounter->myCalls, 2);
    EXPECT_EQ (aScene.DisplayedCount(), 1);
    EXPECT_LT (aBackend.BoundingBox().MinCorner().X(), 0.5); // the box is in the shared box

    // Appearance only: the appearance item and the update item, no new box.
    aBox.SetAppearance (ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f)));
    aCounter->myCalls = 0;
    aScene.myScene.Update();
    aScene.myScene.Wait();
    // The appearance item, the node shown again with it, the box (a display
    // record may show what was hidden) and the update item.
    EXPECT_EQ (aCounter->myCalls, 4);

    // Ignored kinds change nothing and tell nobody.
    aCounter->myCalls = 0;
    for (const int aKind : { 2, 4, 6, 14, 17, 20, 22, 24, 99, -1 }) {
        aBackend.AddEvent (ModelPrs_SceneEvent (aKind));
    }
    aScene.myScene.Wait();
    EXPECT_EQ (aCounter->myCalls, 0);

    // After Clear nothing is displayed.
    aScene.myScene.Clear();
    aScene.myScene.Update();
    aScene.myScene.Wait();
    EXPECT_EQ (aScene.DisplayedCount(), 0);
    aBackend.Unregister (aCounter);
}

TEST (ModelPrs_SceneBackendGLTest, AFailingItemIsLoggedAndTheThreadGoesOn)
{
    VELTO_REQUIRE_DISPLAY();
    VeltoTest::ModelPrsGLScene aScene;
    VeltoTest::LogCapture aLog (Base_Logger::ERROR);
    const std::shared_ptr<BackendGLTestListener> aFailing = std::make_shared<BackendGLTestListener> (true);
    aScene.Backend().AddEvent (BackendGLTestNotify (aFailing));
    aScene.myScene.Wait(); // would never return if the thread had ended
    EXPECT_EQ (aFailing->myCalls, 1);
    EXPECT_EQ (aLog.Count ("[listener failed]"), 1u);
}

TEST (ModelPrs_SceneBackendGLTest, DestructionAppliesQueuedItems)
{
    VELTO_REQUIRE_DISPLAY();
    const std::shared_ptr<BackendGLTestListener> aListener = std::make_shared<BackendGLTestListener> (false);
    {
        VeltoTest::ModelPrsGLScene aScene;
        for (int i = 0; i < 50; ++i) {
            aScene.Backend().AddEvent (BackendGLTestNotify (aListener));
        }
    }
    EXPECT_EQ (aListener->myCalls, 50);
}

TEST (ModelPrs_SceneBackendGLTest, RootWithoutModesIsShadedWithBoundariesAndNotSelectable)
{
    VELTO_REQUIRE_DISPLAY();
    VeltoTest::ModelPrsGLScene aScene;
    ModelPrs_SceneNode aBox = BackendGLTestBox (0.);
    aScene.myScene.AddRoot (aBox);
    aScene.myScene.Update();
    aScene.myScene.Wait();

    std::lock_guard<std::recursive_mutex> aLock (aScene.Backend().Mutex());
    AIS_ListOfInteractive aList;
    aScene.Context()->DisplayedObjects (aList);
    ASSERT_EQ (aList.Extent(), 1);
    const Handle(AIS_InteractiveObject)& anObject = aList.First();
    EXPECT_EQ (anObject->DisplayMode(), ModelPrs_DM_ShadedWithBoundaries);
    TColStd_ListOfInteger aModes;
    aScene.Context()->ActivatedModes (anObject, aModes);
    EXPECT_TRUE (aModes.IsEmpty());
}

TEST (ModelPrs_SceneBackendGLTest, FilterBitsAndGhosts)
{
    VELTO_REQUIRE_DISPLAY();
    VeltoTest::ModelPrsGLScene aScene;
    aScene.myScene.SetFilter (static_cast<ModelPrs_SelectionFilterType> (0x5));
    aScene.myScene.Wait();
    {
        std::lock_guard<std::recursive_mutex> aLock (aScene.Backend().Mutex());
        EXPECT_EQ (aScene.Context()->Filters().Extent(), 2); // circular edges and faces of revolution
    }

    // A hidden node leaves the view and is drawn as a faint ghost on top.
    ModelPrs_SceneNode aBox = BackendGLTestBox (0.);
    aScene.myScene.AddRoot (aBox);
    aScene.myScene.Update();
    aScene.myScene.Wait();
    aBox.SetVisibilityMode (ModelPrs_VM_Hidden);
    aScene.myScene.Update();
    aScene.myScene.Wait();
    std::lock_guard<std::recursive_mutex> aLock (aScene.Backend().Mutex());
    EXPECT_EQ (aScene.DisplayedCount(), 0);
    AIS_ListOfInteractive anErased;
    aScene.Context()->ErasedObjects (anErased);
    ASSERT_EQ (anErased.Extent(), 1);
    EXPECT_TRUE (aScene.Context()->MainPrsMgr()->IsHighlighted (anErased.First(), 1));
}

TEST (ModelPrs_SceneBackendGLTest, PickSelectsTheNodeUnderThePixel)
{
    VELTO_REQUIRE_DISPLAY();
    VeltoTest::ModelPrsGLScene aScene;
    ModelPrs_SceneNode aLeft  = BackendGLTestBox (0.);
    ModelPrs_SceneNode aRight = BackendGLTestBox (10.);
    aLeft.SetSelectionMode (ModelPrs_SM_Node);
    aRight.SetSelectionMode (ModelPrs_SM_Node);
    aScene.myScene.AddRoot (aLeft);
    aScene.myScene.AddRoot (aRight);
    aScene.myScene.Update();
    aScene.myScene.Wait();

    struct Picked : public ModelPrs_SceneSelectionChangesObserver
    {
        void SelectionChanged (const ModelPrs_Selection& theSelection) override
        {
            struct Reader : public ModelPrs_SelectionVisitor
            {
                void operator() (const ModelPrs_SceneNode& theNode) override { myNodes.push_back (theNode); }
                void operator() (const ModelPrs_SceneNode& theNode, const std::vector<ModelData_Shape>&) override
                {
                    myNodes.push_back (theNode);
                }
                std::vector<ModelPrs_SceneNode> myNodes;
            } aReader;
            theSelection.Accept (aReader);
            myNodes = aReader.myNodes;
        }
        std::vector<ModelPrs_SceneNode> myNodes;
    } anObserver;
    aScene.myScene.Register (anObserver);

    std::lock_guard<std::recursive_mutex> aLock (aScene.Backend().Mutex());
    aScene.myView->FitAll (0.1, false);
    aScene.myView->Redraw();
    Standard_Integer aX = 0, aY = 0;
    aScene.myView->Convert (10.5, 1., 1.5, aX, aY); // the centre of the right box
    aScene.Context()->MoveTo (aX, aY, aScene.myView, false);
    aScene.Context()->SelectDetected();
    aScene.Backend().OnSelectionChanged();
    aScene.myScene.Unregister (anObserver);

    ASSERT_EQ (anObserver.myNodes.size(), 1u);
    // The node of the box's representation, below the root the factory made.
    ModelPrs_SceneNode aPicked = anObserver.myNodes.front();
    while (!aPicked.Parent().IsNull() && aPicked != aRight && aPicked != aLeft) {
        aPicked = aPicked.Parent();
    }
    EXPECT_EQ (aPicked, aRight);
}

// The ghost of a hidden node on the drawn image: a faint black veil (15 %
// black, 85 % of what lies behind) over the background, and over a visible
// object nearer the eye too, as it is drawn on top of everything.
TEST (ModelPrs_SceneBackendGLTest, GhostIsBlendedOnTopInTheImage)
{
    VELTO_REQUIRE_DISPLAY();
    ModelPrs_Scene aScene;
    ModelPrs_SceneNode aGhost = BackendGLTestBox (0.);
    ModelPrs_SceneNode aFront = BackendGLTestBox (0.5, 5.); // half over the ghost, nearer the eye
    aFront.SetAppearance (ModelData_Appearance (ModelData_Color (0.f, 0.f, 1.f)));
    aScene.AddRoot (aGhost);
    aScene.AddRoot (aFront);

    ModelPrs_OffscreenViewPort aPort;
    aPort.Resize (200, 200);
    aPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.8f, 0.7f, 0.6f)));
    aPort.SetViewCubeEnabled (false);
    ASSERT_TRUE (aPort.AttachToScene (aScene));
    aScene.Update();
    aScene.Wait();
    aPort.SetCameraPositionType (ModelPrs_CPT_Zpos);
    aPort.FitAll();
    const std::vector<uint8_t> aShown = aPort.GrabToBuffer();
    aGhost.SetVisibilityMode (ModelPrs_VM_Hidden);
    aScene.Update();
    aScene.Wait();
    const std::vector<uint8_t> aGhosted = aPort.GrabToBuffer();
    ASSERT_EQ (aShown.size(), 200u * 200u * 4u);
    ASSERT_EQ (aGhosted.size(), aShown.size());

    const Handle(V3d_View) aView =
        dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*aPort.ViewPortImpl()->Backend()).OCCBackend()->View();
    const auto aPixel = [&] (const std::vector<uint8_t>& theImage, double theX, double theY, double theZ) {
        Standard_Integer aX = 0, aY = 0;
        aView->Convert (theX, theY, theZ, aX, aY);
        return &theImage[(size_t (aY) * 200 + size_t (aX)) * 4];
    };
    const struct
    {
        const char* Where;
        double      X, Y, Z;
    } aCases[] = {
        { "over the background", 0.25, 1., 3. },     // the ghost alone
        { "over the nearer box", 0.75, 1., 8. },     // the ghost over the visible box
    };
    const uint8_t* aBackground = &aGhosted[(3 * 200 + 3) * 4]; // a corner, outside the fitted boxes
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.Where);
        // Behind the ghost: the background where the hidden box was, the
        // nearer box where it covers it.
        const uint8_t* aBehind = aCase.Z > 5. ? aPixel (aShown, aCase.X, aCase.Y, aCase.Z) : aBackground;
        const uint8_t* aSeen   = aPixel (aGhosted, aCase.X, aCase.Y, aCase.Z);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR (BackendGLTestLinear (aSeen[c]), 0.85 * BackendGLTestLinear (aBehind[c]), 0.02)
                << "channel " << c << ": " << int (aSeen[c]) << " over " << int (aBehind[c]);
        }
    }

    // Shown again, the box is back in its own layer, behind the nearer one.
    aGhost.SetVisibilityMode (ModelPrs_VM_Visible);
    aScene.Update();
    aScene.Wait();
    EXPECT_TRUE (aPort.GrabToBuffer() == aShown);
}
