// The drawing tests stand on this: a kernel view on a hidden window of the
// virtual display renders, and a background given in sRGB comes back as the
// same bytes (7.6 treats the plain RGB constructor as linear).

#include <VeltoTest_GL.hxx>

#include <Aspect_DisplayConnection.hxx>
#include <Image_AlienPixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <gtest/gtest.h>

#include <cmath>

TEST (ModelPrs_VirtualDisplayTest, HiddenViewRendersItsBackgroundInSRGB)
{
    VELTO_REQUIRE_DISPLAY();

    Handle(Aspect_DisplayConnection) aConnection = new Aspect_DisplayConnection();
    Handle(OpenGl_GraphicDriver) aDriver = new OpenGl_GraphicDriver (aConnection, true);
    Handle(V3d_Viewer) aViewer = new V3d_Viewer (aDriver);
    Handle(V3d_View) aView = aViewer->CreateView();
    Handle(Xw_Window) aWindow = new Xw_Window (aConnection, "velto-test", 0, 0, 64, 48);
    aWindow->SetVirtual (true);
    aView->SetWindow (aWindow);
    aView->SetBackgroundColor (Quantity_Color (0.2, 0.3, 0.4, Quantity_TOC_sRGB));
    aView->Redraw();

    Image_PixMap anImage;
    ASSERT_TRUE (anImage.InitZero (Image_Format_RGBA, 64, 48));
    ASSERT_TRUE (aView->ToPixMap (anImage, 64, 48));
    const Image_ColorRGBA aPixel = anImage.Value<Image_ColorRGBA> (24, 32);
    EXPECT_NEAR (aPixel.r(), 51, 1);
    EXPECT_NEAR (aPixel.g(), 77, 1);
    EXPECT_NEAR (aPixel.b(), 102, 1);
}
