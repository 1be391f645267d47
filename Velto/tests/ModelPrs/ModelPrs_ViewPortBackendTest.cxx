// The generic viewport back-end: compare-and-store setters, settings pushed
// to a new renderer, input shared between the view-cube handler and the
// gesture detector, and the events each gesture posts.

#include "ModelPrs_ViewPortTestBackend.hxx"

#include <ModelPrs_BackgroundStyleImpl.hxx>

#include <gtest/gtest.h>

using namespace ModelPrsTest;

namespace {

// Feeds setters and mouse input into a viewport front and checks what comes out on two sides. The
// recording back-end keeps the queued events, which Drain processes and returns as kind numbers,
// while the counting front notes update requests, cursors and menus as they happen. Input is
// offered to the view-cube handler first and reaches the gesture detector only if the cube does
// not take it; a fake cube stands in to show that order. Most tests call Drain after each step,
// since whatever is left in the queue would show up in the next check.
const int VP_L = 1, VP_R = 2, VP_SHIFT = 0x2000000, VP_CTRL = 0x4000000;

struct BackendFixture
{
    // Front is initialized from Backend, so Backend has to stay declared first: members are built
    // in the order of their declaration.
    BackendFixture() : Backend (std::make_shared<RecordingBackend>()), Front (Backend) {}

    //! Kinds queued since the last call.
    std::vector<int> Drain()
    {
        // Forgets the events recorded earlier, so the result holds only what the next call
        // delivers. The tests rely on this when they read Raw by index after a Drain.
        Backend->Clear();
        Backend->ProcessEvents (false);
        return Backend->Kinds();
    }

    std::shared_ptr<RecordingBackend> Backend;
    CountingFront                     Front;
};

// A cube whose one element fills its viewport, to drive the handler.
class BackendFakeCube : public ModelPrs_ViewCube
{
public:
    void SetStyle (const ModelPrs_ViewCubeStyle&) override {}
    bool SetStateToDetected (ElementState theState) override
    {
        // Reports a change only for a real transition of a detected element. Before the first
        // MoveTo nothing is detected, so no state can be set.
        if (!myDetected || theState == myState) {
            return false;
        }
        myState = theState;
        return true;
    }
    bool MoveTo (const ModelData_Point2d&) override
    {
        // Nothing clears this again: after one MoveTo the element counts as detected wherever the
        // pointer is.
        myDetected = true;
        return true;
    }
    ModelPrs_CameraPositionType LastOrientation() const override { return ModelPrs_CPT_Zpos; }
    bool                        myDetected = false;
    ElementState                myState    = Normal;
};

} // namespace

TEST (ModelPrs_ViewPortBackend, DefaultsReadThroughTheFront)
{
    BackendFixture f;
    EXPECT_EQ (f.Front.ControlMouseButton(), ModelPrs_MouseEvent::LeftButton);
    EXPECT_TRUE (f.Front.SelectionEnabled());
    EXPECT_FALSE (f.Front.HighlightEnabled());
    EXPECT_EQ (f.Front.CameraProjectionType(), 0);
    EXPECT_EQ (f.Front.CurrentMouseMode(), 0);
    EXPECT_TRUE (f.Front.BackgroundStyle().IsGradient());
    EXPECT_NEAR (f.Front.BackgroundStyle().TopColor().G(), 108. / 255., 1e-6);
    EXPECT_FALSE (f.Front.Render()); // no renderer back-end
    EXPECT_EQ (f.Front.ViewCubeGeometry().MinCorner().X(), 10.);
    EXPECT_EQ (f.Front.ViewCubeGeometry().MaxCorner().Y(), 210.);

    // A front without overriding host drops every request silently.
    ModelPrs_ViewPortImpl aPlain (std::make_shared<RecordingBackend>());
    aPlain.FitAll (false);
    aPlain.SetMouseMode (1);
}

TEST (ModelPrs_ViewPortBackend, SettersPostOnlyChanges)
{
    BackendFixture f;
    // These four calls repeat the values a new viewport already has, including the size of 0 by 0,
    // so they must cause neither an update nor an event.
    f.Front.SetTrihedronEnabled (false);
    f.Front.SetGridPlaneEnabled (false);
    f.Front.SetCameraProjectionType (ModelPrs_CPT_Orthographic);
    f.Front.Resize (ModelPrs_Size (0, 0));
    EXPECT_EQ (f.Front.Updates, 0);
    EXPECT_TRUE (f.Drain().empty());

    f.Front.SetTrihedronEnabled (true);
    f.Front.SetGridPlaneEnabled (true);
    f.Front.SetCameraProjectionType (ModelPrs_CPT_Perspective);
    f.Front.Resize (ModelPrs_Size (0, 1));
    f.Front.Resize (ModelPrs_Size (0, 1));
    // Five calls but four updates: the second Resize repeats the size just stored.
    EXPECT_EQ (f.Front.Updates, 4);
    // The kinds come in the order of the calls: 19 for the trihedron, 18 for the grid plane, 15
    // for the projection and 29 for the size.
    EXPECT_EQ (f.Drain(), std::vector<int> ({19, 18, 15, 29}));

    // A style sharing the stored style's object is unchanged, whatever its colours.
    ModelPrs_BackgroundStyle aSame = f.Front.BackgroundStyle();
    aSame.SetColor (ModelData_Color (1.f, 0.f, 0.f, 1.f));
    f.Front.SetBackgroundStyle (aSame);
    ModelPrs_ViewCubeStyle aCubeStyle = f.Front.ViewCubeStyle();
    f.Front.SetViewCubeStyle (aCubeStyle);
    EXPECT_TRUE (f.Drain().empty());
    // Styles are compared by the object they share and not by value. This one has the same red
    // that was just written into the stored style, but it is a new object and so counts as a
    // change; the default cube style below does too.
    f.Front.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (1.f, 0.f, 0.f, 1.f)));
    f.Front.SetViewCubeStyle (ModelPrs_ViewCubeStyle());
    EXPECT_EQ (f.Drain(), std::vector<int> ({27, 28}));
}

TEST (ModelPrs_ViewPortBackend, BoundingBoxTolerance)
{
    BackendFixture      f;
    const ModelData_Box aBox (ModelData_Point (0, 0, 0), ModelData_Point (1, 1, 1));
    f.Backend->SetBoundingBox (aBox);
    EXPECT_EQ (f.Drain(), std::vector<int> ({30}));
    // A corner moved by 1e-8 is within the tolerance and posts nothing, while the 1e-6 below is
    // beyond it. The limit lies somewhere between the two.
    f.Backend->SetBoundingBox (ModelData_Box (ModelData_Point (1e-8, 0, 0), ModelData_Point (1, 1, 1)));
    EXPECT_TRUE (f.Drain().empty());
    f.Backend->SetBoundingBox (ModelData_Box (ModelData_Point (1e-6, 0, 0), ModelData_Point (1, 1, 1)));
    EXPECT_EQ (f.Drain(), std::vector<int> ({30}));
}

TEST (ModelPrs_ViewPortBackend, SynchronizeSettingsOrder)
{
    BackendFixture f;
    f.Backend->DoInitializeRenderer();
    // A new renderer gets every setting, changed or not, in a fixed order: projection, cube style,
    // background, trihedron, grid plane, size. The indices into Raw below depend on it, with 3 for
    // the trihedron and 5 for the size.
    EXPECT_EQ (f.Drain(), std::vector<int> ({15, 28, 27, 19, 18, 29}));
    const auto& aRaw = f.Backend->Raw;
    EXPECT_EQ (ModelPrs_EventData<ModelPrs_OneValueEventImpl<ModelPrs_Size>> (aRaw[5])->Value(), ModelPrs_Size (0, 0));
    EXPECT_FALSE (ModelPrs_EventData<ModelPrs_OneValueEventImpl<bool>> (aRaw[3])->Value());
}

TEST (ModelPrs_ViewPortBackend, ViewCubeSwitchAndGeometry)
{
    BackendFixture f;
    f.Front.SetViewCubeEnabled (true); // already on: the handler reports no change
    EXPECT_EQ (f.Front.Updates, 0);
    f.Front.SetViewCubeEnabled (false);
    EXPECT_FALSE (f.Front.ViewCubeEnabled());
    EXPECT_EQ (f.Front.Updates, 1);
    // Equal to the default geometry of 10 to 210, so the update count stays at 1.
    f.Front.SetViewCubeGeometry (ModelData_Box2d (ModelData_Point2d (10, 10), ModelData_Point2d (210, 210)));
    EXPECT_EQ (f.Front.Updates, 1);
    f.Front.SetViewCubeGeometry (ModelData_Box2d (ModelData_Point2d (0, 0), ModelData_Point2d (50, 50)));
    EXPECT_EQ (f.Front.Updates, 2);
    EXPECT_TRUE (f.Drain().empty()); // neither posts an event
}

TEST (ModelPrs_ViewPortBackend, GesturesPostEventsAndCursors)
{
    BackendFixture f;
    // Left drag rotates; Control pans; Shift zooms.
    for (int aModifiers : {0, VP_CTRL, VP_SHIFT}) {
        f.Front.Cursors.clear();
        f.Front.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (10, 10), VP_L, aModifiers));
        f.Front.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (30, 10), VP_L, aModifiers));
        f.Front.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (40, 10), VP_L, aModifiers));
        f.Front.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (40, 10), 0, aModifiers));
        const int aBegin = aModifiers == 0 ? 4 : aModifiers == VP_CTRL ? 2 : 6;
        // Four inputs end in two events, such as 4 and 5 for a plain drag. The second move adds no
        // third one, and the last event carries its position, x = 40.
        EXPECT_EQ (f.Drain(), std::vector<int> ({aBegin, aBegin + 1})) << aModifiers;
        EXPECT_EQ (f.Backend->Events.back().Point.X(), 40.);
        const int aCursor = aModifiers == 0 ? 5 : aModifiers == VP_CTRL ? 3 : 1;
        // The cursor changes once when the drag begins and goes back to 0 at the release; the
        // second move does not set it again.
        EXPECT_EQ (f.Front.Cursors, std::vector<int> ({aCursor, 0}));
    }

    // Hover posts nothing until highlighting is on; clicks need selection.
    f.Front.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (5, 5), 0, 0));
    EXPECT_TRUE (f.Drain().empty());
    f.Front.SetHighlightEnabled (true);
    f.Front.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (5, 5), 0, 0));
    EXPECT_EQ (f.Drain(), std::vector<int> ({1}));
    f.Front.SetSelectionEnabled (false);
    // Highlighting is still on here, yet this hover posts nothing either: switching selection off
    // silences hovering as well as clicks.
    f.Front.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (6, 5), 0, 0));
    f.Front.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (5, 5), VP_L, 0));
    f.Front.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (5, 5), 0, 0));
    EXPECT_TRUE (f.Drain().empty());
    f.Front.SetSelectionEnabled (true);
    f.Front.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (5, 5), VP_L, VP_CTRL));
    f.Front.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (5, 5), 0, VP_CTRL));
    // Press and release at one point make a click, even with Control held; it takes movement to
    // turn the same input into a pan.
    EXPECT_EQ (f.Drain(), std::vector<int> ({10}));
    EXPECT_EQ (ModelPrs_EventData<ModelPrs_TapEventImpl> (f.Backend->Raw[0])->Modifiers, VP_CTRL);

    // A right click asks for a menu only without modifiers.
    f.Front.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (7.9, 3), VP_R, VP_SHIFT));
    f.Front.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (7.9, 3), 0, VP_SHIFT));
    EXPECT_TRUE (f.Front.Menus.empty());
    f.Front.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (7.9, 3), VP_R, 0));
    f.Front.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (7.9, 3), 0, 0));
    ASSERT_EQ (f.Front.Menus.size(), 1u);
    // Menu positions are whole pixels with the fraction cut off: 7.9 becomes 7, not 8.
    EXPECT_EQ (f.Front.Menus[0].X(), 7.);

    // The wheel zooms through a touch-gesture event carrying the factor.
    f.Front.WheelEvent (ModelPrs_WheelEvent (ModelData_Point2d (1, 1), 46, 0, 0));
    EXPECT_EQ (f.Drain(), std::vector<int> ({11}));
    // The wheel delta of 46 arrives as a factor of 2.
    EXPECT_DOUBLE_EQ (ModelPrs_EventData<ModelPrs_TouchGestureEventImpl> (f.Backend->Raw[0])->Scale, 2.);
}

TEST (ModelPrs_ViewPortBackend, FitAreaMode)
{
    BackendFixture f;
    f.Front.SetMouseMode (1);
    f.Front.SetMouseMode (1);
    // Setting the mode that is already active does nothing, so cursor 2 is recorded once.
    EXPECT_EQ (f.Front.Cursors, std::vector<int> ({2}));
    f.Front.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (10, 10), VP_L, 0));
    f.Front.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (20, 30), VP_L, 0));
    f.Front.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (20, 30), VP_L, 0));
    // The band drawn while dragging is flushed before the fit it ends in.
    EXPECT_EQ (f.Drain(), std::vector<int> ({26, 13}));
    // The band is in y-up coordinates of the drawing area (height 0 here).
    const auto* aBand = ModelPrs_EventData<ModelPrs_TwoPointEventImpl> (f.Backend->Raw[0]);
    // The pointer's y of 30 is subtracted from the height: 0 - 30 = -30.
    EXPECT_EQ (aBand->Second.Y(), -30.);
    f.Front.SetMouseMode (0);
    // The drag changed no cursor of its own; only leaving the mode sets it back to 0.
    EXPECT_EQ (f.Front.Cursors, std::vector<int> ({2, 0}));
}

TEST (ModelPrs_ViewPortBackend, ViewCubeHandlerTakesInputFirst)
{
    BackendFixture f;
    auto    aCube = std::make_shared<BackendFakeCube>();
    // The area spans x from 0 to 100 and y from -100 to 0. A pointer y of 50 becomes -50 and falls
    // inside.
    aCube->SetViewPort ({{0, -100, 100, 100}}); // size 0: y becomes -y
    f.Backend->myCube = aCube;
    // The cube is put in place before this call, so that the handler has one to drive.
    f.Backend->InitializeViewCubeHandler();

    struct Case
    {
        const char* Name;
        double      ReleaseX;
        bool        Turns;
    };
    // The press is at x = 10, so a release at 16 is 6 pixels away and still a click, while 17 is 7
    // away and a drag. The limit itself belongs to the click.
    const Case THE_CASES[] = {{"a click turns the camera", 16., true},
                              {"a drag past 6 pixels does not", 17., false}};
    for (const Case& aCase : THE_CASES) {
        f.Front.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (10, 50), VP_L, 0));
        EXPECT_EQ (aCube->myState, ModelPrs_ViewCube::Pressed) << aCase.Name;
        f.Front.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (aCase.ReleaseX, 50), VP_L, 0));
        f.Front.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (aCase.ReleaseX, 50), 0, 0));
        // The pressed state ends at the release in both cases, whether the camera turns or not.
        EXPECT_EQ (aCube->myState, ModelPrs_ViewCube::Normal) << aCase.Name;
        // The detector never started a camera gesture.
        EXPECT_EQ (f.Drain(), aCase.Turns ? std::vector<int> ({16}) : std::vector<int>()) << aCase.Name;
    }

    // Modifiers are not the cube's: the press goes to the detector.
    f.Front.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (10, 50), VP_L, VP_SHIFT));
    EXPECT_EQ (aCube->myState, ModelPrs_ViewCube::Normal);
    f.Front.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (30, 50), VP_L, VP_SHIFT));
    f.Front.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (30, 50), 0, VP_SHIFT));
    // The usual pair of a Shift drag, from a press at the very point where the cube took the plain
    // one.
    EXPECT_EQ (f.Drain(), std::vector<int> ({6, 7}));

    // A point on the border counts as inside; hover highlights.
    f.Front.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (100, 0), 0, 0));
    // The point (100, 0) is a corner of the area, on two borders at once. Highlighting in the
    // viewport was never switched on, so the cube's own hover does not depend on it.
    EXPECT_EQ (aCube->myState, ModelPrs_ViewCube::Hovered);

    // Once the cube is gone, the handler takes nothing.
    f.Backend->myCube.reset();
    // Both pointers have to go, since either one keeps the cube alive.
    aCube.reset();
    f.Front.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (10, 50), VP_L, 0));
    f.Front.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (30, 50), VP_L, 0));
    f.Front.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (30, 50), 0, 0));
    // The same plain press that the cube took before now starts a rotation. The list holds nothing
    // else, so the hover above posted no event.
    EXPECT_EQ (f.Drain(), std::vector<int> ({4, 5}));
}

TEST (ModelPrs_Styles, BackgroundAndViewCubeDefaults)
{
    typedef velto::internal::ModelPrs_BackgroundStyleImpl Impl;
    // Colours that differ by 0.00005 count as one, while the 0.0002 of the next style makes a
    // gradient.
    EXPECT_FALSE (ModelPrs_BackgroundStyle (ModelData_Color (0.5f, 0.5f, 0.5f, 1.f), ModelData_Color (0.50005f, 0.5f, 0.5f, 1.f)).IsGradient());
    ModelPrs_BackgroundStyle aGradient (ModelData_Color (0.5f, 0.5f, 0.5f, 1.f), ModelData_Color (0.5002f, 0.5f, 0.5f, 1.f));
    EXPECT_TRUE (aGradient.IsGradient());
    aGradient.SetColor (ModelData_Color (0.1f, 0.2f, 0.3f, 1.f));
    // A single colour replaces both ends, so the style stops being a gradient.
    EXPECT_FALSE (aGradient.IsGradient());
    // Transparency depends on alpha and not on the colour: both styles are black, and only the one
    // with alpha 0 is transparent.
    EXPECT_TRUE (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)).StyleImpl()->IsTransparent());
    EXPECT_FALSE (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 1.f)).StyleImpl()->IsTransparent());
    EXPECT_TRUE (Impl (Impl::TransparentTag()).IsTransparent());

    const ModelPrs_ViewCubeStyle aStyle;
    EXPECT_FLOAT_EQ (aStyle.NormalColor().R(), 240.f / 255.f);
    EXPECT_FLOAT_EQ (aStyle.HoveredColor().B(), 226.f / 255.f);
    EXPECT_FLOAT_EQ (aStyle.PressedColor().G(), 162.f / 255.f);
    EXPECT_FLOAT_EQ (aStyle.NormalColor().A(), 0.f);
    EXPECT_FLOAT_EQ (aStyle.TextColor().R(), 0.f);
    EXPECT_FLOAT_EQ (aStyle.TrihedronTextColor().G(), 0.f);

    BackendFakeCube aCube;
    // The font grows with the viewport and is cut to a whole number. At the ratio of the first
    // case, 12.5 pixels to one unit, 23 pixels come to 1.84 and the size is 1. An empty viewport
    // gives 0.
    for (auto aCase : {std::make_pair (200, 16), std::make_pair (23, 1), std::make_pair (0, 0)}) {
        aCube.SetViewPort ({{0, 0, aCase.first, aCase.first}});
        EXPECT_EQ (aCube.FontSize(), aCase.second) << aCase.first;
    }
}
