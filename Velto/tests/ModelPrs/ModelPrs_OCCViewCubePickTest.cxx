// Picking the view cube by ray: each of the 26 elements, seen along its own
// direction, is hit by the ray through its projected centroid; the segment
// and triangle tests; and the kernel view's arithmetic that needs no drawing.

#include <ModelPrs_OCCView.hxx>
#include <ModelPrs_OCCViewCube.hxx>
#include <ModelPrs_OCCViewPortImplBackend.hxx>

#include <Graphic3d_Camera.hxx>
#include <V3d.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <thread>

using namespace velto;
using namespace velto::internal;

namespace {

// The cube turned like a camera looking at the element along its direction.
NCollection_Mat4<float> ModelPrs_LookAlong (ModelPrs_CameraPositionType theType)
{
    const gp_Dir aDir = V3d::GetProjAxis (static_cast<V3d_TypeOfOrientation> (theType));
    Handle(Graphic3d_Camera) aCamera = new Graphic3d_Camera();
    aCamera->SetEye (gp_Pnt (aDir.XYZ() * 10.));
    aCamera->SetCenter (gp_Pnt (0., 0., 0.));
    aCamera->SetUp (std::abs (aDir.Z()) > 0.9 ? gp_Dir (0., 1., 0.) : gp_Dir (0., 0., 1.));
    return aCamera->OrientationMatrixF();
}

} // namespace

TEST (ModelPrs_OCCViewCube, EveryElementIsHitThroughItsCentroid)
{
    ModelPrs_OCCViewCube aCube;
    aCube.SetViewPort ({{0, 0, 200, 200}});
    for (int aType = 0; aType < 26; ++aType) {
        const auto anOrientation = static_cast<ModelPrs_CameraPositionType> (aType);
        aCube.SetWorldMat (ModelPrs_LookAlong (anOrientation));
        NCollection_Mat4<float> aWorldView, aProjection;
        aCube.ResetTransformations (aWorldView, aProjection);

        const ModelPrs_OCCViewCubeHelper::CubeSideParams aParams = ModelPrs_OCCViewCubeHelper::SideParams (anOrientation);
        ASSERT_FALSE (aParams.Vertices.empty()) << aType;
        gp_XYZ aCentroid;
        const size_t aNb = aParams.Vertices.size() / 3;
        for (size_t i = 0; i < aNb; ++i) {
            aCentroid += gp_XYZ (aParams.Vertices[3 * i], aParams.Vertices[3 * i + 1], aParams.Vertices[3 * i + 2]);
        }
        aCentroid /= double (aNb);
        const NCollection_Vec4<float> aClip = aProjection * aWorldView
                                            * NCollection_Vec4<float> (float (aCentroid.X()), float (aCentroid.Y()), float (aCentroid.Z()), 1.f);
        const double aX = (aClip.x() / aClip.w() + 1.) * 100., aY = (aClip.y() / aClip.w() + 1.) * 100.;

        ASSERT_TRUE (aCube.MoveTo (ModelData_Point2d (aX, aY))) << aType;
        EXPECT_EQ (aCube.LastOrientation(), anOrientation) << aType;
    }
}

TEST (ModelPrs_OCCViewCube, IdentityLooksAtTheTopAndMissesOutside)
{
    ModelPrs_OCCViewCube aCube;
    aCube.SetViewPort ({{10, 20, 100, 100}});
    ASSERT_TRUE (aCube.MoveTo (ModelData_Point2d (60, 70)));
    EXPECT_EQ (aCube.LastOrientation(), ModelPrs_CPT_Zpos);
    EXPECT_TRUE (aCube.SetStateToDetected (ModelPrs_ViewCube::Hovered));
    EXPECT_FALSE (aCube.SetStateToDetected (ModelPrs_ViewCube::Hovered));

    // A corner of the viewport lies outside the cube (edge 0.8 of 2): nothing,
    // and the element detected before is back to normal.
    const auto aTop = aCube.FindElement (60, 70);
    EXPECT_FALSE (aCube.MoveTo (ModelData_Point2d (11, 21)));
    EXPECT_EQ (aTop->State(), ModelPrs_ViewCube::Normal);
    EXPECT_EQ (aCube.LastOrientation(), 0);
    EXPECT_FALSE (aCube.SetStateToDetected (ModelPrs_ViewCube::Pressed));
}

TEST (ModelPrs_OCCViewCubeHelper, SegmentAgainstTriangle)
{
    const gp_XYZ a (0, 0, 0), b (1, 0, 0), c (0, 1, 0);
    struct Case
    {
        gp_XYZ Start, End;
        bool   Hit;
    };
    const Case THE_CASES[] = {
        {gp_XYZ (0.2, 0.2, 1), gp_XYZ (0.2, 0.2, -1), true},
        {gp_XYZ (0.8, 0.8, 1), gp_XYZ (0.8, 0.8, -1), false}, // outside the triangle
        {gp_XYZ (0.2, 0.2, 1), gp_XYZ (0.2, 0.2, 0.5), false}, // stops short
        {gp_XYZ (0, 0, 1), gp_XYZ (1, 1, 1), false},           // parallel
    };
    for (const Case& aCase : THE_CASES) {
        gp_XYZ aHit;
        EXPECT_EQ (ModelPrs_OCCViewCubeHelper::Intersect (aCase.Start, aCase.End, a, b, c, aHit), aCase.Hit);
    }
    gp_XYZ aHit;
    EXPECT_FALSE (ModelPrs_OCCViewCubeHelper::Intersect (gp_XYZ (0, 0, 1), gp_XYZ (0, 0, -1), a, a, c, aHit)); // degenerate
}

TEST (ModelPrs_OCCViewPortImplBackend, GridAndZoomArithmetic)
{
    struct Case
    {
        ModelData_Box Box;
        double        Step, Size;
    };
    const Case THE_CASES[] = {
        {ModelData_Box (ModelData_Point (0, 0, 0), ModelData_Point (0, 0, 5)), 100., 400.005},
        {ModelData_Box (ModelData_Point (0, 0, 0), ModelData_Point (80, 20, 0)), 10., 40.001},
        {ModelData_Box(), 100., 400.005},
    };
    for (const Case& aCase : THE_CASES) {
        double anX = 0., anY = 0., aStep = 0., aSize = 0.;
        ModelPrs_OCCViewPortImplBackend::GridValues (aCase.Box, anX, anY, aStep, aSize);
        EXPECT_EQ (aStep, aCase.Step);
        EXPECT_NEAR (aSize, aCase.Size, 1e-6);
    }
    typedef ModelPrs_OCCViewPortImplBackend B;
    EXPECT_DOUBLE_EQ (B::ZoomCoefficient (ModelData_Point2d (0, 0), ModelData_Point2d (0, 0), 1.), 1.);
    EXPECT_DOUBLE_EQ (B::ZoomCoefficient (ModelData_Point2d (0, 0), ModelData_Point2d (100, 0), 1.), 2.);
    EXPECT_DOUBLE_EQ (B::ZoomCoefficient (ModelData_Point2d (0, 0), ModelData_Point2d (-100, 0), 1.), 0.5); // left: out
    EXPECT_DOUBLE_EQ (B::ZoomCoefficient (ModelData_Point2d (0, 0), ModelData_Point2d (0, 100), 2.), 1. / 3.); // down: out

    // The cube's viewport: (10, 20)-(110, 120) at scale 2 in a 1000 pixel high area.
    const std::array<int, 4> aVp = ModelPrs_OCCView::CubeViewPort (10, 20, 110, 120, 2., 1000);
    EXPECT_EQ (aVp, (std::array<int, 4> {{20, 760, 200, 200}}));
}

// Picking and hovering come from the GUI thread while the render thread sets
// the cube's matrix and viewport and reads the element states; run under
// ThreadSanitizer this shows the shared state guarded.
TEST (ModelPrs_OCCViewCube, PickingWhileTheRenderThreadUpdates)
{
    ModelPrs_OCCViewCube aCube;
    aCube.SetViewPort ({{0, 0, 200, 200}});
    std::atomic<bool> aStop (false);
    std::thread       aRender ([&]() {
        int aStates = 0;
        for (int i = 0; !aStop; ++i) {
            aCube.SetWorldMat (ModelPrs_LookAlong (static_cast<ModelPrs_CameraPositionType> (i % 26)));
            aCube.SetViewPort ({{0, 0, 200 + i % 2, 200}});
            std::lock_guard<std::recursive_mutex> aLock (aCube.Mutex());
            for (const auto& aSide : aCube.Sides()) {
                aStates += aSide->State();
            }
        }
        (void) aStates;
    });
    for (int i = 0; i < 2000; ++i) {
        if (aCube.MoveTo (ModelData_Point2d (100 + i % 7, 100 - i % 5))) {
            aCube.SetStateToDetected (i % 2 ? ModelPrs_ViewCube::Hovered : ModelPrs_ViewCube::Pressed);
            (void) aCube.LastOrientation();
        }
    }
    aStop = true;
    aRender.join();
}
