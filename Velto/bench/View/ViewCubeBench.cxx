// One pick query reads the meshes of all 26 view-cube elements. The kernel's
// own view cube builds its rounded-box triangulation when its presentation is
// computed; both are timed here in one run. Needs an X display (xvfb-run).

#include <ModelPrs_OCCViewCubeHelper.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_ViewCube.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Prs3d_Presentation.hxx>
#include <V3d_Viewer.hxx>

#include <benchmark/benchmark.h>

#include <cstdlib>

using velto::ModelPrs_CameraPositionType;
using velto::internal::ModelPrs_OCCViewCubeHelper;

static void BM_SideParams_AllElements (benchmark::State& theState)
{
    for (auto _ : theState) {
        size_t aTotal = 0;
        for (int v = 0; v < 26; ++v) {
            const auto aParams = ModelPrs_OCCViewCubeHelper::SideParams (static_cast<ModelPrs_CameraPositionType> (v));
            aTotal += aParams.VertexIndices.size();
        }
        benchmark::DoNotOptimize (aTotal);
    }
}
BENCHMARK (BM_SideParams_AllElements);

static void BM_KernelViewCube_Compute (benchmark::State& theState)
{
    if (!std::getenv ("DISPLAY")) {
        theState.SkipWithError ("no X display: run under xvfb-run");
        return;
    }
    Handle (Aspect_DisplayConnection) aDisplay = new Aspect_DisplayConnection();
    Handle (OpenGl_GraphicDriver) aDriver = new OpenGl_GraphicDriver (aDisplay, false);
    aDriver->ChangeOptions().buffersNoSwap = true;
    Handle (V3d_Viewer) aViewer = new V3d_Viewer (aDriver);
    Handle (AIS_InteractiveContext) aContext = new AIS_InteractiveContext (aViewer);
    Handle (AIS_ViewCube) aCube = new AIS_ViewCube();
    aCube->SetSize (0.8, false);
    aCube->SetRoundRadius (0.15); // 0.12 of 0.8, as our cube
    aContext->Display (aCube, false);
    Handle (Prs3d_Presentation) aPrs = new Prs3d_Presentation (aViewer->StructureManager());
    for (auto _ : theState) {
        aPrs->Clear();
        aCube->Compute (aContext->MainPrsMgr(), aPrs, 0);
        benchmark::DoNotOptimize (aPrs->NumberOfGroups());
    }
}
BENCHMARK (BM_KernelViewCube_Compute);

BENCHMARK_MAIN();
