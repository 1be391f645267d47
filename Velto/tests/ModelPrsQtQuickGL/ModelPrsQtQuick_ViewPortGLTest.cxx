// The kit's Qt Quick viewport in a QML window: its picture of a scene is the
// off-screen viewport's picture of the same scene and camera, and its
// properties, styles and cursors reach the kit.

#include <Velto/tests/common/VeltoTest.hxx>
#include <Velto/tests/common/VeltoTest_GL.hxx>
#include <Velto/tests/common/VeltoTest_QuickFrames.hxx>

#include <ModelPrsQtQuick_BackgroundStyle.hxx>
#include <ModelPrsQtQuick_ViewCubeStyle.hxx>
#include <ModelPrsQtQuick_ViewPort.hxx>
#include <ModelPrsQtQuick_ViewPortImpl.hxx>

#include <ModelPrs_OCCSceneBackend.hxx>
#include <ModelPrs_OffscreenViewPort.hxx>
#include <ModelPrs_Scene.hxx>
#include <ModelPrs_SceneImpl.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <STEPControl_Reader.hxx>

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

using namespace velto;

namespace {

// Both pictures are compared pixel by pixel, so this has to equal the width and height written out
// in the QML text below.
const int THE_QTQUICK_SIZE = 300;

// Polls theDone about every 5 ms. QTest::qWait runs the event loop between the checks, so timers,
// signals and window updates go on, which a plain sleep would block. A condition that already
// holds returns true without processing any event; false means more than theMs milliseconds
// passed.
bool ModelPrsQtQuickWait (const std::function<bool()>& theDone, int theMs = 20000)
{
    QElapsedTimer aTimer;
    aTimer.start();
    while (!theDone()) {
        if (aTimer.elapsed() > theMs) {
            return false;
        }
        QTest::qWait (5);
    }
    return true;
}

// A file that can't be read gives a null shape, which the caller has to check. OneShape packs
// several transferred roots into one compound.
TopoDS_Shape ModelPrsQtQuickRead (const std::string& theFile)
{
    STEPControl_Reader aReader;
    if (aReader.ReadFile (VeltoTest::DataPath ("step/" + theFile).c_str()) != IFSelect_RetDone) {
        return TopoDS_Shape();
    }
    aReader.TransferRoots();
    return aReader.OneShape();
}

// Displays the shape directly in the scene's interactive context, without a scene node. The
// backend's mutex is held over both the display and the flag change, as a viewport may be drawing
// the scene on another thread. The last argument of Display leaves the viewer without a redraw,
// and the flag is or-ed in so that bits already pending stay set.
void ModelPrsQtQuickShow (ModelPrs_Scene& theScene, const TopoDS_Shape& theShape)
{
    auto& aBackend = dynamic_cast<internal::ModelPrs_OCCSceneBackend&> (*theScene.SceneImpl()->Backend());
    std::lock_guard<std::recursive_mutex> aLock (aBackend.Mutex());
    aBackend.InteractiveContext()->Display (new AIS_Shape (theShape), AIS_Shaded, 0, false);
    aBackend.UpdateFlags() |= 2;
}

} // namespace

TEST (ModelPrsQtQuick_ViewPortGLTest, PictureMatchesTheOffscreenViewPort)
{
    VELTO_REQUIRE_DISPLAY();
    const TopoDS_Shape aShape = ModelPrsQtQuickRead ("screw.step");
    ASSERT_FALSE (aShape.IsNull());
    // The types must be registered before the QML is loaded: its import of Velto 1.2 would fail
    // otherwise and leave no root object.
    ModelPrsQtQuick_ViewPort::RegisterQtTypes();
    QQmlApplicationEngine anEngine;
    // Top and bottom colour are equal, so the background is flat: 0x3c, 0x46, 0x50 are 60, 70, 80,
    // the colour the off-screen viewport gets below. The cube is off so that it does not cover
    // part of the picture.
    anEngine.loadData (QByteArrayLiteral ("import QtQuick 2.12\nimport QtQuick.Window 2.12\nimport Velto 1.2\n"
                                          "Window { width: 300; height: 300; visible: true\n"
                                          "  ModelPrsQtQuick_ViewPort { objectName: 'view'; anchors.fill: parent; viewCubeEnabled: false\n"
                                          "    backgroundStyle: ModelPrsQtQuick_BackgroundStyle { topColor: '#3c4650'; bottomColor: '#3c4650' } } }"));
    ASSERT_FALSE (anEngine.rootObjects().isEmpty());
    auto* aWindow = qobject_cast<QQuickWindow*> (anEngine.rootObjects().first());
    auto* aView   = aWindow->findChild<ModelPrsQtQuick_ViewPort*> ("view");
    ASSERT_NE (aView, nullptr);
    EXPECT_FALSE (aView->viewCubeEnabled());
    auto* aStyle = qobject_cast<ModelPrsQtQuick_BackgroundStyle*> (aView->backgroundStyle());
    ASSERT_NE (aStyle, nullptr);
    EXPECT_EQ (aStyle->topColor(), QColor ("#3c4650"));

    ModelPrs_Scene aScene;
    ASSERT_TRUE (aView->AttachToScene (aScene));
    // The first frames initialise the kit's renderer on Qt's context.
    ASSERT_TRUE (ModelPrsQtQuickWait ([&] {
        // Qt Quick draws a frame only when something asks for one, so each poll asks again until
        // the renderer is there.
        aView->update();
        return aView->Impl()->Renderer().HasBackend() && aView->Impl()->Renderer().IsAttached();
    }));
    ModelPrsQtQuickShow (aScene, aShape);
    // The direction is the one given to the off-screen viewport. The fit comes last because it
    // depends on both the shape and the direction.
    aView->Impl()->SetCameraPositionType (ModelPrs_CPT_XposYnegZpos, false);
    aView->fitAll();
    const VeltoTest::QuickFrames aFrames (aWindow);
    // Each round notes the frame count, asks for a frame and waits up to 3 seconds for the count
    // to rise. A round that times out does not fail here; the comparison of the pictures decides.
    for (int i = 0; i < 10; ++i) {
        const int aSeen = aFrames.Count();
        aView->update();
        ModelPrsQtQuickWait ([&] { return aFrames.Count() > aSeen; }, 3000);
        QTest::qWait (40);
    }
    // Dropping the alpha channel leaves just the colours to compare.
    const QImage Ours = aWindow->grabWindow().convertToFormat (QImage::Format_RGB888);

    ModelPrs_Scene             anOffscreenScene;
    ModelPrs_OffscreenViewPort anOffscreen;
    anOffscreen.Resize (THE_QTQUICK_SIZE, THE_QTQUICK_SIZE);
    anOffscreen.SetCameraPositionType (ModelPrs_CPT_XposYnegZpos);
    anOffscreen.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (60, 70, 80)));
    ASSERT_TRUE (anOffscreen.AttachToScene (anOffscreenScene));
    ModelPrsQtQuickShow (anOffscreenScene, aShape);
    anOffscreen.FitAll();
    const std::vector<uint8_t> aKernel = anOffscreen.GrabToBuffer();
    // Four bytes per pixel without row padding: 300 * 300 * 4 = 360000. The pixel index in the
    // loop below relies on this size.
    ASSERT_EQ (aKernel.size(), size_t (THE_QTQUICK_SIZE) * THE_QTQUICK_SIZE * 4);
    ASSERT_EQ (Ours.size(), QSize (THE_QTQUICK_SIZE, THE_QTQUICK_SIZE));
    // The two pictures are written to disk only when this variable names a directory, to look at
    // them after a mismatch.
    if (const char* aDump = std::getenv ("VELTO_ORACLE_DUMP")) {
        Ours.save (QString::fromUtf8 (aDump) + "/qtquick-ours.png");
        QImage (aKernel.data(), THE_QTQUICK_SIZE, THE_QTQUICK_SIZE, QImage::Format_RGBA8888).save (QString::fromUtf8 (aDump) + "/qtquick-offscreen.png");
    }
    // aClose counts pixels where red, green and blue each differ by at most 8. aModel counts
    // off-screen pixels whose red is more than 8 away from the background's 60, so it tells how
    // much of the picture the shape covers.
    size_t aClose = 0, aModel = 0;
    for (int y = 0; y < THE_QTQUICK_SIZE; ++y) {
        for (int x = 0; x < THE_QTQUICK_SIZE; ++x) {
            const QRgb    a = Ours.pixel (x, y);
            // Rows follow each other from the top; x = 5, y = 2 starts at byte (2 * 300 + 5) * 4 =
            // 2420.
            const uint8_t* b = &aKernel[(size_t (y) * THE_QTQUICK_SIZE + size_t (x)) * 4];
            aClose += (std::abs (qRed (a) - b[0]) <= 8 && std::abs (qGreen (a) - b[1]) <= 8 && std::abs (qBlue (a) - b[2]) <= 8) ? 1 : 0;
            aModel += std::abs (int (b[0]) - 60) > 8 ? 1 : 0;
        }
    }
    const size_t aPixels = size_t (THE_QTQUICK_SIZE) * THE_QTQUICK_SIZE;
    // More than 4500 of the 90000 pixels must show the shape; without this, two empty backgrounds
    // would count as a match.
    EXPECT_GT (aModel, aPixels / 20);
    // At least 89100 pixels must agree, which leaves up to 900 for small differences in drawing.
    EXPECT_GE (double (aClose), 0.99 * double (aPixels));
}

// The viewport here has neither a window nor a scene, so the setters have to work before anything
// is drawn.
TEST (ModelPrsQtQuick_ViewPortGLTest, PropertiesStylesAndCursorsReachTheKit)
{
    VELTO_REQUIRE_DISPLAY();
    ModelPrsQtQuick_ViewPort aView;
    QSignalSpy aSelection (&aView, &ModelPrsQtQuick_ViewPort::selectionEnabledChanged);
    const bool anOld = aView.selectionEnabled();
    // Setting the value it already has must not emit the signal, or QML bindings would be
    // evaluated for nothing.
    aView.setSelectionEnabled (anOld);
    EXPECT_EQ (aSelection.count(), 0);
    aView.setSelectionEnabled (!anOld);
    EXPECT_EQ (aSelection.count(), 1);
    EXPECT_EQ (aView.Impl()->SelectionEnabled(), !anOld);

    aView.setViewCubeGeometry (QRect (10, 20, 100, 50));
    EXPECT_EQ (aView.viewCubeGeometry(), QRect (10, 20, 100, 50));
    // The box holds the first and last pixel, not the position plus the size: 10 + 100 - 1 = 109
    // and 20 + 50 - 1 = 69.
    const ModelData_Box2d aBox = aView.Impl()->ViewCubeGeometry();
    EXPECT_EQ (aBox.MinCorner().X(), 10.);
    EXPECT_EQ (aBox.MinCorner().Y(), 20.);
    EXPECT_EQ (aBox.MaxCorner().X(), 109.);
    EXPECT_EQ (aBox.MaxCorner().Y(), 69.);

    // A style object set from QML is applied, and so is every change of it.
    ModelPrsQtQuick_ViewCubeStyle aCubeStyle;
    aView.setViewCubeStyle (&aCubeStyle);
    QSignalSpy aNormal (&aCubeStyle, &ModelPrsQtQuick_ViewCubeStyle::normalColorChanged);
    aCubeStyle.setNormalColor (QColor (10, 20, 30));
    EXPECT_EQ (aNormal.count(), 1);
    // The 8-bit channel is only scaled, 10 / 255 or about 0.039, with no sRGB conversion on the
    // way.
    EXPECT_NEAR (aView.ViewCubeStyle().NormalColor().R(), 10. / 255., 1e-6);
    aCubeStyle.setNormalColor (QColor (10, 20, 30));
    EXPECT_EQ (aNormal.count(), 1);
    // The plain QObject is a child of the viewport and is deleted with it. The property reads null
    // afterwards, so the earlier style is no longer set when it goes out of scope, which happens
    // before the viewport's own end.
    aView.setViewCubeStyle (new QObject (&aView)); // another class: none
    EXPECT_EQ (aView.viewCubeStyle(), nullptr);

    // Cursors: the seven entries, an out-of-range value changes nothing.
    aView.Impl()->SetCursor (static_cast<internal::ModelPrs_CursorType> (3));
    EXPECT_EQ (aView.cursor().shape(), Qt::ClosedHandCursor);
    aView.Impl()->SetCursor (static_cast<internal::ModelPrs_CursorType> (5));
    EXPECT_EQ (aView.cursor().shape(), Qt::BitmapCursor);
    EXPECT_FALSE (aView.cursor().pixmap().isNull());
    // The valid values run from 0 to 6, so 7 is the first one outside and the bitmap cursor set by
    // 5 has to stay.
    aView.Impl()->SetCursor (static_cast<internal::ModelPrs_CursorType> (7));
    EXPECT_EQ (aView.cursor().shape(), Qt::BitmapCursor);
}
