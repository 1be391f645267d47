#include <UZQuickOccGL_Window.hxx>

#include <UZQuickOcc_ClipPlane.hxx>
#include <UZQuickOcc_ViewCube.hxx>

#include <ModelPrs_View3dObject.hxx>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <IntCurvesFace_ShapeIntersector.hxx>
#include <Prs3d_Drawer.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_Filter.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <TopoDS.hxx>
#include <gp_Lin.hxx>

#include <gtest/gtest.h>

using UZQuickOccGL::Window;
using velto::internal::UZQuickOcc_View3dRenderer;
typedef velto::internal::UZQuickOcc_View3dEvent UZEvent;

namespace {

::testing::Environment* const THE_UZQUICKOCCGL_ENV = ::testing::AddGlobalTestEnvironment (new UZQuickOccGL::CloseEnvironment());

Handle(AIS_Shape) UZQuickOccGLBox (double theX = 0., double theSize = 100.)
{
    return new AIS_Shape (BRepPrimAPI_MakeBox (gp_Pnt (theX, 0., 0.), theSize, theSize * 0.8, theSize * 0.6).Shape());
}

// A fresh scene in the shared window: nothing shown, the camera fitted
// at once (no animation), the given objects displayed shaded.
void UZQuickOccGLScene (Window& theWin, const std::vector<Handle(AIS_Shape)>& theObjects, int theSelectionMode = 0)
{
    velto::UZQuickOcc_View3d& anItem = *theWin.myItem;
    anItem.RemoveAll();
    anItem.UnSelectAll();
    anItem.RemoveFilters();
    for (const Handle(AIS_Shape)& anObject : theObjects) {
        anItem.Display (velto::ModelPrs_View3dObject (anObject), AIS_Shaded, theSelectionMode);
    }
    theWin.Settle (1);
    theWin.Locked ([] (UZQuickOcc_View3dRenderer& theRenderer) {
        const Handle(V3d_View)& aView = theRenderer.ViewPort()->View();
        aView->SetProj (V3d_XposYnegZpos);
        aView->FitAll (0.01, false);
    });
    theWin.Settle();
}

} // namespace

TEST (UZQuickOccGL_View3dTest, ShadedBoxMatchesTheKernelPicture)
{
    VELTO_REQUIRE_DISPLAY();
    Window& aWin = Window::Instance();
    ASSERT_TRUE (aWin.Open());
    UZQuickOccGLScene (aWin, {UZQuickOccGLBox()});
    const QImage Ours = aWin.Grab();

    UZQuickOccGL::KernelView aKernel;
    aKernel.myContext->Display (UZQuickOccGLBox(), AIS_Shaded, 0, false);
    QImage aReference;
    aWin.Locked ([&] (UZQuickOcc_View3dRenderer& theRenderer) { aReference = aKernel.Picture (theRenderer.ViewPort()->View()); });
    if (const char* aDump = std::getenv ("VELTO_ORACLE_DUMP")) {
        Ours.save (QString::fromUtf8 (aDump) + "/uzquick-ours.png");
        aReference.save (QString::fromUtf8 (aDump) + "/uzquick-kernel.png");
    }
    ASSERT_EQ (Ours.size(), aReference.size());
    EXPECT_GE (UZQuickOccGL::CloseShare (Ours, aReference), 0.99);
    // The gradient runs from the top colour to the bottom one.
    const QRgb aTop = Ours.pixel (2, 2), aBottom = Ours.pixel (2, Ours.height() - 3);
    EXPECT_LT (qBlue (aTop), qBlue (aBottom));
    EXPECT_LT (qRed (aTop), qRed (aBottom));
}
