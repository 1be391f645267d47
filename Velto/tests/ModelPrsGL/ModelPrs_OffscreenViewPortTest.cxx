// The off-screen viewport on a virtual display: image sizes and row order,
// backgrounds in sRGB, the view cube on and off, files written by a grab,
// picking and area fits through viewport events, camera directions and fits
// against the kernel's own view, animations and the frame-time limit on an
// injected clock.

#include <VeltoTest.hxx>
#include <VeltoTest_GL.hxx>

#include <Base_UTF16String.hxx>
#include <ModelPrs_OCCOpenGlRendererBackend.hxx>
#include <ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <ModelPrs_OCCRendererBackend.hxx>
#include <ModelPrs_OCCSceneBackend.hxx>
#include <ModelPrs_OCCViewPortAnimation.hxx>
#include <ModelPrs_OCCViewPortAnimationData.hxx>
#include <ModelPrs_OffscreenViewPort.hxx>
#include <ModelPrs_OffscreenViewPortImpl.hxx>
#include <ModelPrs_Scene.hxx>
#include <ModelPrs_SceneImpl.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_Camera.hxx>
#include <Image_AlienPixMap.hxx>
#include <V3d.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>
#include <cstdlib>

using namespace velto;
using namespace velto::internal;

namespace {

// An off-screen viewport attached to a scene of its own, with access to the
// kernel view behind it.
struct ModelPrs_GLViewPort
{
    explicit ModelPrs_GLViewPort (unsigned int theWidth = 160, unsigned int theHeight = 120)
    {
        myViewPort.Resize (theWidth, theHeight);
    }

    bool Attach() { return myViewPort.AttachToScene (myScene); }

    ModelPrs_OCCOpenGlViewPortImplBackend& Backend() const
    {
        return dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*myViewPort.ViewPortImpl()->Backend());
    }
    const Handle(V3d_View)& View() const { return Backend().OCCBackend()->View(); }
    ModelPrs_OCCSceneBackend& SceneBackend() const
    {
        return dynamic_cast<ModelPrs_OCCSceneBackend&> (*myScene.SceneImpl()->Backend());
    }

    //! Shows a kernel shape straight in the scene's context.
    Handle(AIS_Shape) ShowBox (double theSize = 10., const gp_Pnt& theCorner = gp_Pnt())
    {
        Handle(AIS_Shape) aShape = new AIS_Shape (BRepPrimAPI_MakeBox (theCorner, theSize, theSize, theSize).Shape());
        std::lock_guard<std::recursive_mutex> aLock (SceneBackend().Mutex());
        SceneBackend().InteractiveContext()->Display (aShape, AIS_Shaded, 0, false);
        SceneBackend().UpdateFlags() |= 2;
        return aShape;
    }

    std::vector<uint8_t> Grab() const { return myViewPort.GrabToBuffer(); }

    ModelPrs_Scene             myScene;
    ModelPrs_OffscreenViewPort myViewPort;
};

const uint8_t* ModelPrs_Pixel (const std::vector<uint8_t>& theBuffer, int theWidth, int theX, int theY)
{
    return &theBuffer[(size_t (theY) * theWidth + theX) * 4];
}

//! A steady clock the tests move by hand.
struct ModelPrs_ManualClock
{
    ModelPrs_ManualClock()
    {
        ModelPrs_OCCRendererBackend::SetClock ([this]() { return myNow; });
        ModelPrs_OCCViewPortAnimation::SetClock ([this]() { return myNow; });
    }
    ~ModelPrs_ManualClock()
    {
        ModelPrs_OCCRendererBackend::SetClock (nullptr);
        ModelPrs_OCCViewPortAnimation::SetClock (nullptr);
    }
    void Advance (int theMs) { myNow += std::chrono::milliseconds (theMs); }
    std::chrono::steady_clock::time_point myNow = std::chrono::steady_clock::time_point() + std::chrono::hours (1);
};

} // namespace

TEST (ModelPrs_OffscreenViewPortGL, SizeRowsAndBackgrounds)
{
    VELTO_REQUIRE_DISPLAY();
    {
        ModelPrs_OffscreenViewPort aDetached;
        EXPECT_TRUE (aDetached.GrabToBuffer().empty());
    }
    ModelPrs_GLViewPort aPort (800, 600);
    // A vertical gradient: red at the top, blue at the bottom.
    aPort.myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (1.f, 0.f, 0.f, 1.f), ModelData_Color (0.f, 0.f, 1.f, 1.f)));
    ASSERT_TRUE (aPort.Attach());
    const std::vector<uint8_t> aFirst = aPort.Grab();
    ASSERT_EQ (aFirst.size(), 1920000u);
    EXPECT_EQ (aPort.Grab(), aFirst); // nothing changed, same picture
    const uint8_t* aTop    = ModelPrs_Pixel (aFirst, 800, 400, 0);
    const uint8_t* aBottom = ModelPrs_Pixel (aFirst, 800, 400, 599);
    EXPECT_GT (aTop[0], 240);
    EXPECT_LT (aTop[2], 15);
    EXPECT_GT (aBottom[2], 240);
    EXPECT_LT (aBottom[0], 15);

    // A solid background comes back as its sRGB bytes.
    aPort.myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (51, 102, 153)));
    const std::vector<uint8_t> aSolid = aPort.Grab();
    ASSERT_EQ (aSolid.size(), 1920000u);
    for (const auto& aPoint : {std::make_pair (0, 0), std::make_pair (799, 599), std::make_pair (400, 300)}) {
        const uint8_t* aPixel = ModelPrs_Pixel (aSolid, 800, aPoint.first, aPoint.second);
        EXPECT_NEAR (aPixel[0], 51, 1);
        EXPECT_NEAR (aPixel[1], 102, 1);
        EXPECT_NEAR (aPixel[2], 153, 1);
    }
}

TEST (ModelPrs_OffscreenViewPortGL, ViewCubeOffAndOn)
{
    VELTO_REQUIRE_DISPLAY();
    ModelPrs_GLViewPort aPort (300, 300);
    aPort.myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0, 0, 0)));
    ASSERT_TRUE (aPort.Attach());
    EXPECT_FALSE (aPort.myViewPort.ViewCubeEnabled());
    auto aCountLit = [] (const std::vector<uint8_t>& theBuffer, int theX0, int theY0, int theX1, int theY1) {
        int aCount = 0;
        for (int y = theY0; y < theY1; ++y) {
            for (int x = theX0; x < theX1; ++x) {
                const uint8_t* aPixel = ModelPrs_Pixel (theBuffer, 300, x, y);
                aCount += (aPixel[0] + aPixel[1] + aPixel[2]) > 30 ? 1 : 0;
            }
        }
        return aCount;
    };
    const std::vector<uint8_t> anOff = aPort.Grab();
    ASSERT_EQ (anOff.size(), 300u * 300u * 4u);
    EXPECT_EQ (aCountLit (anOff, 0, 0, 300, 300), 0);

    aPort.myViewPort.SetViewCubeEnabled (true);
    aPort.myViewPort.SetViewCubeGeometry (ModelData_Box2d (ModelData_Point2d (10, 10), ModelData_Point2d (110, 110)));
    const std::vector<uint8_t> anOn = aPort.Grab();
    ASSERT_EQ (anOn.size(), anOff.size());
    EXPECT_GT (aCountLit (anOn, 10, 10, 110, 110), 1000);
    EXPECT_EQ (aCountLit (anOn, 150, 150, 300, 300), 0);
    // The cube exists for the handler from the start and is pickable.
    ASSERT_TRUE (aPort.Backend().ViewCube());

    // The face labels draw: black text on the light faces, seen on white.
    aPort.myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (255, 255, 255)));
    aPort.myViewPort.SetCameraPositionType (ModelPrs_CPT_XposYnegZpos);
    const std::vector<uint8_t> aLabels = aPort.Grab();
    int aDark = 0;
    for (int y = 10; y < 110; ++y) {
        for (int x = 10; x < 110; ++x) {
            const uint8_t* aPixel = ModelPrs_Pixel (aLabels, 300, x, y);
            aDark += (aPixel[0] < 80 && aPixel[1] < 80 && aPixel[2] < 80) ? 1 : 0;
        }
    }
    EXPECT_GT (aDark, 20);
}

TEST (ModelPrs_OffscreenViewPortGL, GrabToImageWritesTheGrabbedPixels)
{
    VELTO_REQUIRE_DISPLAY();
    ModelPrs_GLViewPort aPort (64, 48);
    aPort.myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (200, 40, 90)));
    const std::string aPath = VeltoTest::TempDir() + "/grab.png";
    EXPECT_FALSE (aPort.myViewPort.GrabToImage (Base_UTF16String (aPath))); // not attached
    ASSERT_TRUE (aPort.Attach());
    const std::vector<uint8_t> aBuffer = aPort.Grab();
    ASSERT_TRUE (aPort.myViewPort.GrabToImage (Base_UTF16String (aPath)));
    Image_AlienPixMap anImage;
    ASSERT_TRUE (anImage.Load (TCollection_AsciiString (aPath.c_str())));
    ASSERT_EQ (anImage.SizeX(), 64u);
    ASSERT_EQ (anImage.SizeY(), 48u);
    for (int y : {0, 47}) {
        // Raw channel values, as stored in the file (no colour-space change).
        const Quantity_ColorRGBA aColor = anImage.PixelColor (10, y, false);
        const uint8_t*           aPixel = ModelPrs_Pixel (aBuffer, 64, 10, y);
        EXPECT_NEAR (aColor.GetRGB().Red() * 255., aPixel[0], 1.5);
        EXPECT_NEAR (aColor.GetRGB().Blue() * 255., aPixel[2], 1.5);
    }
    // A folder that is not there: reported, nothing written.
    EXPECT_FALSE (aPort.myViewPort.GrabToImage (Base_UTF16String (VeltoTest::TempDir() + "/no/such/folder/grab.png")));
}

TEST (ModelPrs_OffscreenViewPortGL, CameraDirectionsAndFitsMatchTheKernel)
{
    VELTO_REQUIRE_DISPLAY();
    ModelPrs_GLViewPort aPort (200, 150);
    ASSERT_TRUE (aPort.Attach());
    aPort.ShowBox (10.);
    aPort.Grab();
    const Handle(V3d_View)& aView = aPort.View();
    ASSERT_FALSE (aView.IsNull());

    // The oracle: the kernel's own SetProj on the same view, from the camera
    // our event left.
    Handle(Graphic3d_Camera) anOurs = new Graphic3d_Camera();
    for (int aType = 0; aType < 26; ++aType) {
        aPort.myViewPort.SetCameraPositionType (static_cast<ModelPrs_CameraPositionType> (aType));
        aPort.Grab();
        anOurs->Copy (aView->Camera());
        aView->SetProj (static_cast<V3d_TypeOfOrientation> (aType));
        const gp_XYZ aDir = anOurs->Direction().XYZ(), aPeerDir = aView->Camera()->Direction().XYZ();
        const gp_XYZ anUp = anOurs->Up().XYZ(), aPeerUp = aView->Camera()->Up().XYZ();
        EXPECT_NEAR ((aDir - aPeerDir).Modulus(), 0., 1e-12) << aType;
        EXPECT_NEAR ((anUp - aPeerUp).Modulus(), 0., 1e-12) << aType;
    }

    // FitAll and FitBox: the camera the kernel's view gets for the same scene
    // and box, computed again on the same view.
    // The kernel's fit, computed on the same view from the camera the
    // viewport starts from, just before the viewport's frame.
    Handle(Graphic3d_Camera) aBefore = new Graphic3d_Camera(), aKernel = new Graphic3d_Camera();
    aView->Camera()->SetScale (aView->Camera()->Scale() * 3.);
    aBefore->Copy (aView->Camera());
    aView->FitAll (0.01, false);
    aKernel->Copy (aView->Camera());
    aView->Camera()->Copy (aBefore);
    aPort.myViewPort.FitAll();
    aPort.Grab();
    EXPECT_NEAR (aView->Camera()->Scale(), aKernel->Scale(), 1e-9 * aKernel->Scale());
    EXPECT_NEAR (aView->Camera()->Center().Distance (aKernel->Center()), 0., 1e-9 * 10.);

    aBefore->Copy (aView->Camera());
    aView->FitAll (Bnd_Box (gp_Pnt (0, 0, 0), gp_Pnt (3, 4, 5)), 0.01, false);
    aKernel->Copy (aView->Camera());
    aView->Camera()->Copy (aBefore);
    aPort.myViewPort.FitBox (ModelData_Box (ModelData_Point (0, 0, 0), ModelData_Point (3, 4, 5)));
    aPort.Grab();
    EXPECT_NEAR (aView->Camera()->Scale(), aKernel->Scale(), 1e-9 * aKernel->Scale());
    EXPECT_NEAR (aView->Camera()->Center().Distance (aKernel->Center()), 0., 1e-9 * 5.);
}

TEST (ModelPrs_OffscreenViewPortGL, PickingAndAreaFitThroughEvents)
{
    VELTO_REQUIRE_DISPLAY();
    ModelPrs_GLViewPort aPort (200, 200);
    ASSERT_TRUE (aPort.Attach());
    Handle(AIS_Shape) aBox = aPort.ShowBox (10.);
    aPort.myViewPort.FitAll();
    aPort.Grab();
    const Handle(V3d_View)& aView = aPort.View();

    // A click at the projected centre of the box selects it, as MoveTo and
    // Select do on the kernel's view.
    Standard_Integer aX = 0, aY = 0;
    aView->Convert (5., 5., 5., aX, aY);
    ModelPrs_ViewPortImpl& aFront = *aPort.myViewPort.ViewPortImpl();
    aFront.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (aX, aY), 1, 0));
    aFront.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (aX, aY), 0, 0));
    aPort.Grab();
    {
        std::lock_guard<std::recursive_mutex> aLock (aPort.SceneBackend().Mutex());
        const Handle(AIS_InteractiveContext)& aContext = aPort.SceneBackend().InteractiveContext();
        EXPECT_EQ (aContext->NbSelected(), 1);
        EXPECT_TRUE (aContext->IsSelected (aBox));
    }

    // An area fit around the box's projection ends with the box framed.
    aPort.myViewPort.SetCameraPositionType (ModelPrs_CPT_Zpos);
    aPort.myViewPort.FitBox (ModelData_Box (ModelData_Point (-40, -40, 0), ModelData_Point (50, 50, 10)));
    aPort.Grab();
    Standard_Integer aX0 = 0, aY0 = 0, aX1 = 0, aY1 = 0;
    aView->Convert (0., 0., 10., aX0, aY0);
    aView->Convert (10., 10., 10., aX1, aY1);
    aFront.SetMouseMode (1);
    aFront.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (aX0, aY0), 1, 0));
    aFront.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (aX1, aY1), 1, 0));
    aFront.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (aX1, aY1), 1, 0));
    for (int i = 0; i < 200 && (i < 2 || aPort.Backend().OCCBackend()->HasAnimation()); ++i) {
        aPort.Grab();
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
    }
    aView->Convert (0., 0., 10., aX0, aY0);
    aView->Convert (10., 10., 10., aX1, aY1);
    EXPECT_GT (std::abs (aX1 - aX0), 150);
    EXPECT_GT (std::abs (aY1 - aY0), 150);
}

// A click with Ctrl held adds the object under the cursor to the selection
// or takes it out if it is in; a plain click selects that object alone.
TEST (ModelPrs_OffscreenViewPortGL, ControlClickTogglesAnObjectInTheSelection)
{
    VELTO_REQUIRE_DISPLAY();
    ModelPrs_GLViewPort aPort (200, 200);
    ASSERT_TRUE (aPort.Attach());
    const Handle(AIS_Shape) aBoxes[] = { aPort.ShowBox (10.), aPort.ShowBox (10., gp_Pnt (30., 0., 0.)) };
    aPort.myViewPort.SetCameraPositionType (ModelPrs_CPT_Zpos);
    aPort.myViewPort.FitAll();
    aPort.Grab();
    const Handle(V3d_View)& aView = aPort.View();
    ModelPrs_ViewPortImpl&  aFront = *aPort.myViewPort.ViewPortImpl();
    const int               aCtrl  = 0x04000000;

    struct Step
    {
        int  myBox;
        int  myModifiers;
        bool myIsSelected[2];
    };
    const Step aSteps[] = {
        { 0, 0, { true, false } },     // a plain click selects
        { 1, aCtrl, { true, true } },  // Ctrl adds the second
        { 0, aCtrl, { false, true } }, // and takes the first out again
        { 0, aCtrl, { true, true } },  // and back in
        { 1, 0, { false, true } },     // a plain click keeps only its own
    };
    for (size_t i = 0; i < sizeof (aSteps) / sizeof (aSteps[0]); ++i) {
        const Step& aStep = aSteps[i];
        SCOPED_TRACE (i);
        Standard_Integer aX = 0, aY = 0;
        aView->Convert (aStep.myBox * 30. + 5., 5., 10., aX, aY);
        aFront.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (aX, aY), 1, aStep.myModifiers));
        aFront.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (aX, aY), 0, aStep.myModifiers));
        aPort.Grab();
        std::lock_guard<std::recursive_mutex> aLock (aPort.SceneBackend().Mutex());
        const Handle(AIS_InteractiveContext)& aContext = aPort.SceneBackend().InteractiveContext();
        EXPECT_EQ (aContext->IsSelected (aBoxes[0]), aStep.myIsSelected[0]);
        EXPECT_EQ (aContext->IsSelected (aBoxes[1]), aStep.myIsSelected[1]);
        EXPECT_EQ (aContext->NbSelected(), int (aStep.myIsSelected[0]) + int (aStep.myIsSelected[1]));
    }
}

TEST (ModelPrs_OffscreenViewPortGL, AnimationsOnAClock)
{
    VELTO_REQUIRE_DISPLAY();
    ModelPrs_ManualClock aClock;
    ModelPrs_GLViewPort  aPort (200, 200);
    ASSERT_TRUE (aPort.Attach());
    aPort.ShowBox (10.);
    aPort.Grab();
    const Handle(V3d_View)& aView   = aPort.View();
    const Handle(Graphic3d_Camera)& aCamera = aView->Camera();

    // Easing: a cubic ease-in and ease-out.
    EXPECT_FLOAT_EQ (ModelPrs_OCCViewPortAnimation::Ease (0.f), 0.f);
    EXPECT_FLOAT_EQ (ModelPrs_OCCViewPortAnimation::Ease (0.25f), 0.0625f);
    EXPECT_FLOAT_EQ (ModelPrs_OCCViewPortAnimation::Ease (0.5f), 0.5f);
    EXPECT_FLOAT_EQ (ModelPrs_OCCViewPortAnimation::Ease (1.f), 1.f);

    // A fit: straight over 250 ms, ending exactly on the kernel's fit.
    aCamera->SetScale (aCamera->Scale() * 7.);
    const double aStartScale = aCamera->Scale();
    Handle(Graphic3d_Camera) aTarget = new Graphic3d_Camera();
    aTarget->Copy (aCamera);
    {
        Handle(Graphic3d_Camera) aSaved = new Graphic3d_Camera();
        aSaved->Copy (aCamera);
        aView->FitAll (0.01, false);
        aTarget->Copy (aCamera);
        aCamera->Copy (aSaved);
    }
    auto aData = std::make_shared<ModelPrs_OCCViewPortFitAllAnimationData>();
    std::shared_ptr<ModelPrs_OCCViewPortAnimation> anAnimation = aData->Create (aView);
    ASSERT_TRUE (anAnimation);
    EXPECT_EQ (anAnimation->Duration(), 250);
    anAnimation->Start();
    aClock.Advance (125);
    ASSERT_TRUE (anAnimation->Step());
    EXPECT_NEAR (aCamera->Scale(), aStartScale + 0.5 * (aTarget->Scale() - aStartScale), 1e-9 * aStartScale);
    aClock.Advance (200);
    ASSERT_TRUE (anAnimation->Step());
    EXPECT_FALSE (anAnimation->IsRunning());
    EXPECT_NEAR (aCamera->Scale(), aTarget->Scale(), 1e-12 * aStartScale);
    EXPECT_FALSE (anAnimation->Step());
    // Fitting a fitted view makes no animation.
    EXPECT_FALSE (std::make_shared<ModelPrs_OCCViewPortFitAllAnimationData>()->Create (aView));

    // A turn from the front to the top: on a sphere over 312 ms, ending on the
    // kernel's direction, the up pointing from the old eye to the new.
    aView->SetProj (V3d_Yneg);
    aView->FitAll (0.01, false);
    const gp_Pnt anOldEye = aCamera->Eye();
    auto aTurn = std::make_shared<ModelPrs_OCCViewPortRotationAnimationData> (V3d_Zpos)->Create (aView);
    ASSERT_TRUE (aTurn);
    EXPECT_EQ (aTurn->Duration(), 312);
    aTurn->Start();
    aClock.Advance (156);
    aTurn->Step();
    const double aMidDistance = aCamera->Eye().Distance (aCamera->Center());
    aClock.Advance (400);
    aTurn->Step();
    EXPECT_NEAR (aCamera->Direction().XYZ().Subtracted (gp_XYZ (0, 0, -1)).Modulus(), 0., 1e-9);
    const gp_XYZ anUp = aCamera->Eye().XYZ() - anOldEye.XYZ();
    EXPECT_GT (aCamera->Up().XYZ().Dot (anUp.Normalized()), 0.99);
    EXPECT_NEAR (aMidDistance, aCamera->Eye().Distance (aCamera->Center()), 1e-6 * aMidDistance); // on the sphere

    // Through the viewport: an animated fit returns with the flag set before
    // its first step, and frames go on until it ends.
    aCamera->SetScale (aCamera->Scale() * 5.);
    aPort.Backend().FitAll (true);
    aPort.Grab();
    EXPECT_TRUE (aPort.Backend().OCCBackend()->HasAnimation());
    for (int i = 0; i < 6; ++i) {
        aClock.Advance (100);
        aPort.Grab();
    }
    EXPECT_FALSE (aPort.Backend().OCCBackend()->HasAnimation());
}

TEST (ModelPrs_OffscreenViewPortGL, FrameTimeLimit)
{
    VELTO_REQUIRE_DISPLAY();
    ModelPrs_ManualClock aClock;
    ModelPrs_GLViewPort  aPort (100, 100);
    ASSERT_TRUE (aPort.Attach());
    ModelPrs_Renderer& aRenderer = aPort.myViewPort.ViewPortImpl()->Renderer();
    aRenderer.Render(); // applies the size
    aRenderer.Render();
    EXPECT_FALSE (aRenderer.Render()); // nothing asks for a frame

    // An invalidated view waits for the frame time.
    aPort.View()->Invalidate();
    aClock.Advance (32);
    EXPECT_FALSE (aRenderer.Render());
    aClock.Advance (1);
    EXPECT_TRUE (aRenderer.Render());

    // After a frame that took 50 ms, the limit is 50 ms.
    auto& anOCCRenderer = *dynamic_cast<ModelPrs_OCCOpenGlRendererBackend&> (*aRenderer.Backend()).OCCBackend();
    anOCCRenderer.UpdateTimeData (aClock.myNow - std::chrono::milliseconds (50));
    EXPECT_EQ (anOCCRenderer.LastFrameDuration(), 50);
    aPort.View()->Invalidate();
    aClock.Advance (49);
    EXPECT_FALSE (aRenderer.Render());
    aClock.Advance (1);
    EXPECT_TRUE (aRenderer.Render());

    // A handled event redraws at once (the clock moves by a millisecond only,
    // so that the frame's end differs from the last one).
    aPort.myViewPort.SetCameraPositionType (ModelPrs_CPT_Zpos);
    aClock.Advance (1);
    EXPECT_TRUE (aRenderer.Render());
    // A resize too, and it marks the cube placement for recomputation.
    aPort.Backend().ViewCubeRenderingData()->ChangesAccepted();
    aPort.myViewPort.Resize (120, 100);
    aClock.Advance (1);
    EXPECT_TRUE (aRenderer.Render()); // the resize event reaches the renderer, which applies it
    EXPECT_TRUE (aPort.Backend().ViewCubeRenderingData()->IsChanged());
}
