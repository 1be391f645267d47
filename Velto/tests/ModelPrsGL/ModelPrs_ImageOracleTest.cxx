// Pictures of real models through the kit's scene and off-screen viewport,
// against a plain kernel program drawing the same shapes with the same
// camera, lights and background in the same run (software renderers of other
// versions draw slightly differently, so nothing drawn is kept).

#include <VeltoTest.hxx>
#include <VeltoTest_GL.hxx>

#include <ModelPrs_NamedColor.hxx>
#include <ModelPrs_OCCSceneBackend.hxx>
#include <ModelPrs_OffscreenViewPort.hxx>
#include <ModelPrs_Scene.hxx>
#include <ModelPrs_SceneImpl.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <Image_AlienPixMap.hxx>
#include <Image_PixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <STEPControl_Reader.hxx>
#include <V3d_AmbientLight.hxx>
#include <V3d_DirectionalLight.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Standard_Failure.hxx>
#include <Xw_Window.hxx>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <cstring>

using namespace velto;
using namespace velto::internal;

namespace {

// Loads STEP models and renders each shape twice at 300 by 300 pixels, then counts how many pixels
// agree. The test reads a shape, draws it through a scene and viewport, and passes the same shape
// to a function that builds its own display connection, driver, viewer and view. Both results are
// tightly packed RGBA rows, top row first, so equal indices mean the same pixel. A failed load
// gives a null shape and a failed rendering an empty vector, and the test asserts on both before
// comparing.
const int THE_ORACLE_SIZE = 300;

TopoDS_Shape ModelPrs_OracleRead (const std::string& theFile)
{
    STEPControl_Reader aReader;
    if (aReader.ReadFile (VeltoTest::DataPath ("step/" + theFile).c_str()) != IFSelect_RetDone) {
        return TopoDS_Shape();
    }
    // All roots are transferred first, because OneShape only gathers what has been transferred;
    // several results come back as one compound.
    aReader.TransferRoots();
    return aReader.OneShape();
}

// The kernel program: the scene's default lights made as the kit's scene
// describes them, a plain background, the camera direction 19 and a fit.
std::vector<uint8_t> ModelPrs_OracleKernelPicture (const TopoDS_Shape& theShape, const Quantity_Color& theBackground)
{
    // A busy virtual display refuses a connection now and then: a few tries.
    Handle(Aspect_DisplayConnection) aDisplay;
    // The constructor throws when the display cannot be opened, which leaves the handle null and
    // keeps the loop going. Five failures cost about half a second in pauses and end in an empty
    // picture.
    for (int anAttempt = 0; aDisplay.IsNull() && anAttempt < 5; ++anAttempt) {
        try {
            aDisplay = new Aspect_DisplayConnection();
        } catch (const Standard_Failure&) {
            std::this_thread::sleep_for (std::chrono::milliseconds (100));
        }
    }
    if (aDisplay.IsNull()) {
        return {};
    }
    Handle(OpenGl_GraphicDriver) aDriver = new OpenGl_GraphicDriver (aDisplay, true);
    Handle(V3d_Viewer)               aViewer  = new V3d_Viewer (aDriver);
    const struct
    {
        int      Orientation;
        unsigned Argb;
    } THE_LIGHTS[] = {{25, 0xff8c8c8c}, {22, 0xff8c8c8c}, {17, 0xff4d4d4d}};
    for (const auto& aLight : THE_LIGHTS) {
        // The last argument makes this a headlight, so its direction is relative to the camera.
        // White is only a starting value, replaced by SetColor before anything is drawn.
        Handle(V3d_DirectionalLight) aDirectional = new V3d_DirectionalLight (
            static_cast<V3d_TypeOfOrientation> (aLight.Orientation), ModelPrs_NamedColor::Get (ModelPrs_NamedColor::White), true);
        aViewer->AddLight (aDirectional);
        Quantity_Color aColor;
        // The value does not fit a signed int; the cast keeps its bits, so 0xff8c8c8c still gives
        // 140 for red, green and blue.
        Quantity_Color::Argb2color (static_cast<int> (aLight.Argb), aColor);
        aDirectional->SetColor (aColor);
        aViewer->SetLightOn (aDirectional);
    }
    Handle(V3d_AmbientLight) anAmbient = new V3d_AmbientLight (ModelPrs_NamedColor::Get (ModelPrs_NamedColor::White));
    aViewer->AddLight (anAmbient);
    Quantity_Color anAmbientColor;
    Quantity_Color::Argb2color (static_cast<int> (0xff222222), anAmbientColor);
    anAmbient->SetColor (anAmbientColor);
    aViewer->SetLightOn (anAmbient);

    Handle(AIS_InteractiveContext) aContext = new AIS_InteractiveContext (aViewer);
    Handle(AIS_Shape)              aShape   = new AIS_Shape (theShape);
    aContext->Display (aShape, AIS_Shaded, 0, false);
    // A new view takes over the lights already active in the viewer, so they are switched on
    // before this point.
    Handle(V3d_View)  aView   = aViewer->CreateView();
    Handle(Xw_Window) aWindow = new Xw_Window (aDisplay, "oracle", 0, 0, THE_ORACLE_SIZE, THE_ORACLE_SIZE);
    // A virtual window is not mapped on the screen; the picture is taken with ToPixMap.
    aWindow->SetVirtual (true);
    aView->SetWindow (aWindow);
    aView->SetBackgroundColor (theBackground);
    aView->SetProj (V3d_XposYnegZpos);
    // The fit depends on the window's proportions and the viewing direction, so it follows
    // SetWindow and SetProj.
    aView->FitAll (0.01, false);
    Image_PixMap         aPixMap;
    V3d_ImageDumpOptions anOptions;
    anOptions.Width      = THE_ORACLE_SIZE;
    anOptions.Height     = THE_ORACLE_SIZE;
    anOptions.BufferType = Graphic3d_BT_RGBA;
    std::vector<uint8_t> aBytes;
    if (aView->ToPixMap (aPixMap, anOptions)) {
        // Copying by row drops any padding at the row ends and gives top-down order whatever the
        // layout in memory: 300 rows of 1200 bytes, 360000 in all.
        for (size_t y = 0; y < aPixMap.SizeY(); ++y) {
            const uint8_t* aRow = aPixMap.Row (y);
            aBytes.insert (aBytes.end(), aRow, aRow + aPixMap.SizeX() * 4);
        }
    }
    aView->Remove();
    return aBytes;
}

} // namespace

TEST (ModelPrs_ImageOracleGL, ModelsMatchTheKernelPicture)
{
    VELTO_REQUIRE_DISPLAY();
    for (const char* aFile : {"screw.step", "as1-oc-214-mat.stp"}) {
        const TopoDS_Shape aShape = ModelPrs_OracleRead (aFile);
        ASSERT_FALSE (aShape.IsNull()) << aFile;

        ModelPrs_Scene             aScene;
        ModelPrs_OffscreenViewPort aViewPort;
        aViewPort.Resize (THE_ORACLE_SIZE, THE_ORACLE_SIZE);
        aViewPort.SetCameraPositionType (ModelPrs_CPT_XposYnegZpos);
        aViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (60, 70, 80)));
        ASSERT_TRUE (aViewPort.AttachToScene (aScene)) << aFile;
        auto& aBackend = dynamic_cast<ModelPrs_OCCSceneBackend&> (*aScene.SceneImpl()->Backend());
        {
            // The scene's mutex is held while its context is changed, and the block releases it
            // before the fit and the grab.
            std::lock_guard<std::recursive_mutex> aLock (aBackend.Mutex());
            aBackend.InteractiveContext()->Display (new AIS_Shape (aShape), AIS_Shaded, 0, false);
            aBackend.UpdateFlags() |= 2;
        }
        aViewPort.FitAll();
        const std::vector<uint8_t> Ours = aViewPort.GrabToBuffer();
        // The same 60, 70, 80 as the viewport's background, scaled to 0..1 and marked as sRGB;
        // without that mark they would be taken as linear values and come out lighter.
        const std::vector<uint8_t> aKernel =
            ModelPrs_OracleKernelPicture (aShape, Quantity_Color (60. / 255., 70. / 255., 80. / 255., Quantity_TOC_sRGB));
        ASSERT_EQ (Ours.size(), size_t (THE_ORACLE_SIZE) * THE_ORACLE_SIZE * 4) << aFile;
        ASSERT_EQ (aKernel.size(), Ours.size()) << aFile;

        // When set, the variable names the folder for both pictures, such as screw.step.ours.png
        // and screw.step.kernel.png. They are written before the comparison, so a mismatch can be
        // looked at.
        if (std::getenv ("VELTO_ORACLE_DUMP")) {
            for (int k = 0; k < 2; ++k) {
                Image_AlienPixMap anImage;
                anImage.InitTrash (Image_Format_RGBA, THE_ORACLE_SIZE, THE_ORACLE_SIZE);
                anImage.SetTopDown (true);
                const std::vector<uint8_t>& aSrc = k == 0 ? Ours : aKernel;
                for (int y = 0; y < THE_ORACLE_SIZE; ++y) {
                    std::memcpy (anImage.ChangeRow (y), &aSrc[size_t (y) * THE_ORACLE_SIZE * 4], THE_ORACLE_SIZE * 4);
                }
                anImage.Save (TCollection_AsciiString ((std::string (std::getenv ("VELTO_ORACLE_DUMP")) + "/" + aFile
                                                        + (k == 0 ? ".ours.png" : ".kernel.png")).c_str()));
            }
        }
        size_t aClose = 0, aModel = 0;
        const size_t aPixels = Ours.size() / 4;
        for (size_t i = 0; i < aPixels; ++i) {
            bool anOk = true;
            for (int c = 0; c < 3; ++c) {
                // Red, green and blue must each lie within 8 levels; alpha is not compared.
                // Against a kernel red of 60, 68 passes and 69 does not.
                anOk = anOk && std::abs (int (Ours[4 * i + c]) - int (aKernel[4 * i + c])) <= 8;
            }
            aClose += anOk ? 1 : 0;
            // Counts kernel pixels whose red is clearly not the background's 60: 140 counts, 65
            // does not.
            aModel += (std::abs (int (aKernel[4 * i]) - 60) > 8) ? 1 : 0;
        }
        // Of 90000 pixels more than 4500 must show the model. This gives the next check its force:
        // a bare background from the viewport would miss all of those, while only about 900 pixels
        // may differ.
        EXPECT_GT (aModel, aPixels / 20) << aFile << ": the model should cover part of the picture";
        EXPECT_GE (double (aClose), 0.99 * double (aPixels)) << aFile;
    }
}
