// The projection engine against the kernel's hidden-line removal, side by
// side in one run: the exact generator against HLRBRep_Algo and the mesh
// generator against HLRBRep_PolyAlgo on the same triangulation, at 1 and 8
// threads. Usage: bench_ModelProjectorBench [--oracle] file.brep|file.step ...
// (--oracle: only the lengths against HLRBRep_Algo in three views).

#include <ModelProjector_BRepProjectionGenerator.hxx>
#include <ModelProjector_PolyProjectionGenerator.hxx>

#include <Velto/tests/ModelProjector/ProjectorTestTools.hxx>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <STEPControl_Reader.hxx>

#include <tbb/global_control.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace ModelProjectorBench {

static double Seconds (std::chrono::steady_clock::time_point theStart)
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - theStart).count();
}

static TopoDS_Shape Read (const std::string& thePath)
{
    TopoDS_Shape aShape;
    if (thePath.size() > 5 && thePath.substr (thePath.size() - 5) == ".brep") {
        BRep_Builder aBuilder;
        BRepTools::Read (aShape, thePath.c_str(), aBuilder);
        return aShape;
    }
    STEPControl_Reader aReader;
    if (aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone) {
        aReader.TransferRoots();
        aShape = aReader.OneShape();
    }
    return aShape;
}

static gp_Dir View (int theIndex)
{
    const double anAngle = 0.37 + theIndex * 0.61;
    return gp_Dir (std::cos (anAngle), std::sin (anAngle), 0.4 + 0.1 * theIndex);
}

static void Exact (const TopoDS_Shape& theShape, int theThreads)
{
    using namespace ProjectorTest;
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::internal::ModelProjector_BRepProjectionGenerator aGenerator;
    auto          aStart = std::chrono::steady_clock::now();
    aGenerator.LoadModel (theShape);
    const double aLoad = Seconds (aStart);
    aStart             = std::chrono::steady_clock::now();
    aGenerator.Perform (PlaneOf (View (0)));
    const auto   aCurves = Curves (aGenerator.GenerateProjectedModel());
    const double aFirst  = aLoad + Seconds (aStart);
    aStart               = std::chrono::steady_clock::now();
    for (int i = 1; i <= 10; ++i) {
        aGenerator.Perform (PlaneOf (View (i)));
        aGenerator.GenerateProjectedModel();
    }
    const double aFurther = Seconds (aStart) / 10.0;

    aStart                        = std::chrono::steady_clock::now();
    const OracleDrawing anOracle  = ExactOracle (theShape, PlaneOf (View (0)));
    const double        aPeerView = Seconds (aStart);
    std::printf ("  exact %d thr: first %.3f s (load %.3f), further %.3f s/view, %zu curves, visible %.2f | HLRBRep_Algo %.3f s/view, visible %.2f, hidden %.2f | first x%.2f further x%.2f\n",
                 theThreads, aFirst, aLoad, aFurther, aCurves.size(), TotalLength (aCurves), aPeerView, anOracle.myVisibleLength,
                 anOracle.myHiddenLength, aPeerView / aFirst, aPeerView / aFurther);
    std::fflush (stdout);
}

//! Visible and hidden lengths against HLRBRep_Algo in the views of the
//! oracle tests (along Z, oblique, isometric).
static void Oracle (const TopoDS_Shape& theShape)
{
    using namespace ProjectorTest;
    for (const gp_Dir& aView : {gp_Dir (0, 0, 1), gp_Dir (1, 0.2, 0.1), gp_Dir (1, 1, 1)}) {
        velto::internal::ModelProjector_BRepProjectionGenerator aGenerator;
        auto aStart = std::chrono::steady_clock::now();
        aGenerator.LoadModel (theShape);
        aGenerator.Perform (PlaneOf (aView));
        const auto   aCurves  = Curves (aGenerator.GenerateProjectedModel());
        const double aSeconds = Seconds (aStart);
        double       aHidden  = 0.0;
        const auto&  aCollection = aGenerator.GetPrjGenCollection();
        for (size_t i = 0; i < aCollection.NumOfPrjCurves(); ++i) {
            if (aCollection.GetVisibilityStatus (i) == velto::internal::ModelProjector_Curve::Hidden) {
                aHidden += Length (aCollection.Curve2dPrj (i));
            }
        }
        const OracleDrawing anOracle = ExactOracle (theShape, PlaneOf (aView));
        const double        aVisible = TotalLength (aCurves);
        std::printf ("  view (%.1f %.1f %.1f): visible %.2f vs %.2f (%+.2f %%), hidden %.2f vs %.2f (%+.2f %% of all), %.2f s\n", aView.X(),
                     aView.Y(), aView.Z(), aVisible, anOracle.myVisibleLength,
                     100.0 * (aVisible - anOracle.myVisibleLength) / anOracle.myVisibleLength, aHidden, anOracle.myHiddenLength,
                     100.0 * (aHidden - anOracle.myHiddenLength) / (anOracle.myVisibleLength + anOracle.myHiddenLength), aSeconds);
        std::fflush (stdout);
    }
}

static void Svg (const TopoDS_Shape& theShape, const gp_Dir& theView, const char* thePath)
{
    using namespace ProjectorTest;
    velto::internal::ModelProjector_BRepProjectionGenerator aGenerator;
    aGenerator.LoadModel (theShape);
    aGenerator.Perform (PlaneOf (theView));
    const auto          aCurves  = Curves (aGenerator.GenerateProjectedModel());
    const OracleDrawing anOracle = ExactOracle (theShape, PlaneOf (theView));
    std::vector<Chord2d> aOurs = Polyline (aCurves, 64), aTheirs = Polyline (anOracle.myVisible, 1);
    double aXMin = 1e300, aYMin = 1e300, aXMax = -1e300, aYMax = -1e300;
    for (const auto& aS : aTheirs) {
        for (const gp_Pnt2d& aP : {aS.first, aS.second}) {
            aXMin = std::min (aXMin, aP.X()); aXMax = std::max (aXMax, aP.X());
            aYMin = std::min (aYMin, aP.Y()); aYMax = std::max (aYMax, aP.Y());
        }
    }
    const double aScale = 1000.0 / std::max (aXMax - aXMin, aYMax - aYMin);
    FILE* aFile = std::fopen (thePath, "w");
    std::fprintf (aFile, "<svg xmlns='http://www.w3.org/2000/svg' width='1040' height='1040'><rect width='1040' height='1040' fill='white'/>\n");
    auto aDraw = [&] (const std::vector<Chord2d>& theChords, const char* theColor, double theWidth) {
        for (const auto& aS : theChords) {
            std::fprintf (aFile, "<line x1='%.2f' y1='%.2f' x2='%.2f' y2='%.2f' stroke='%s' stroke-width='%.1f'/>\n",
                          20 + (aS.first.X() - aXMin) * aScale, 20 + (aYMax - aS.first.Y()) * aScale, 20 + (aS.second.X() - aXMin) * aScale,
                          20 + (aYMax - aS.second.Y()) * aScale, theColor, theWidth);
        }
    };
    aDraw (aTheirs, "blue", 5.0);
    aDraw (aOurs, "red", 1.5);
    std::fprintf (aFile, "</svg>\n");
    std::fclose (aFile);
}

static void Poly (const TopoDS_Shape& theShape, int theThreads)
{
    using namespace ProjectorTest;
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const velto::ModelData_IndexedTriangleSet aMesh = MergedMesh (theShape);
    velto::internal::ModelProjector_PolyProjectionGenerator aGenerator;
    auto aStart = std::chrono::steady_clock::now();
    aGenerator.LoadModel (PolyModel (aMesh));
    aGenerator.Perform (PlaneOf (View (0)));
    const auto   aCurves = Curves (aGenerator.GenerateProjectedModel());
    const double aOurs   = Seconds (aStart);
    aStart               = std::chrono::steady_clock::now();
    const OracleDrawing anOracle = PolyOracle (theShape, PlaneOf (View (0)));
    const double        aPeer    = Seconds (aStart);
    std::printf ("  poly %d thr: %d triangles, %.3f s, %zu segments, visible %.2f | HLRBRep_PolyAlgo %.3f s, visible %.2f | x%.2f\n",
                 theThreads, aMesh.NumberOfFaces(), aOurs, aCurves.size(), TotalLength (aCurves), aPeer, anOracle.myVisibleLength,
                 aPeer / aOurs);
    std::fflush (stdout);
}

} // namespace ModelProjectorBench

int main (int argc, char** argv)
{
    if (argc == 7 && std::string (argv[1]) == "--svg") {
        ModelProjectorBench::Svg (ModelProjectorBench::Read (argv[2]), gp_Dir (std::atof (argv[3]), std::atof (argv[4]), std::atof (argv[5])),
                                  argv[6]);
        return 0;
    }
    const bool anOracleOnly = argc > 1 && std::string (argv[1]) == "--oracle";
    for (int i = anOracleOnly ? 2 : 1; i < argc; ++i) {
        const std::string  aPath  = argv[i];
        const TopoDS_Shape aShape = ModelProjectorBench::Read (aPath);
        if (aShape.IsNull()) {
            std::printf ("%s: cannot read\n", aPath.c_str());
            continue;
        }
        std::printf ("%s\n", aPath.c_str());
        if (anOracleOnly) {
            ModelProjectorBench::Oracle (aShape);
            continue;
        }
        for (int aThreads : {1, 8}) {
            ModelProjectorBench::Exact (aShape, aThreads);
        }
        BRepMesh_IncrementalMesh (aShape, 0.01 * ProjectorTest::ModelSize (aShape), false, 0.3);
        for (int aThreads : {1, 8}) {
            ModelProjectorBench::Poly (aShape, aThreads);
        }
        std::fflush (stdout);
    }
    return 0;
}
